/*
 * Indexes a copy of the dictionary in two hash tables, one from a word to its position and one
 * from its sorted letters to the number of distinct words sharing them. Neighbour lists are filled
 * in on first use, as positions in one shared array. PrepareNeighbourCache must run before each
 * search, and the other functions serve only while cache.usable is true. Position 0 stands for
 * "not there" throughout, so positions count from 1.
 */
#include "solver/neighbour_cache.h"

#include <cstring>

#include "solver/neighbours.h"
#include "solver/search_work.h"
#include "words/program_stops.h"

namespace lockup {

namespace {

constexpr int32_t kNotCollected = -1;
// Kept in place of a real count when the list does not fit, so that later requests for the same
// word also stop the program.
constexpr int32_t kTooManyNeighbours = kCandidateCapacity + 1;
// The most candidates a head word can have: every one-letter change and every
// other arrangement.
constexpr int32_t kMostNeighbours = kVariantCapacity + kArrangementCapacity;

// Packs the letters into one number, first letter highest: "cat" becomes 0x636174. The unsigned
// cast keeps a negative char from spilling into the other bytes.
uint64_t KeyOf(const char* letters, int32_t word_length) {
  uint64_t key = 0;
  for (int32_t k = 0; k < word_length; ++k) key = key << 8 | static_cast<unsigned char>(letters[k]);
  return key;
}

// An insertion sort before packing, so that all arrangements share a key: "cat" and "tac" both
// give that of "act", 0x616374.
uint64_t SortedKeyOf(const char* letters, int32_t word_length) {
  unsigned char sorted[kLongestSolverWord];
  for (int32_t k = 0; k < word_length; ++k) {
    const auto letter = static_cast<unsigned char>(letters[k]);
    int32_t place = k;
    while (place > 0 && sorted[place - 1] > letter) {
      sorted[place] = sorted[place - 1];
      --place;
    }
    sorted[place] = letter;
  }
  uint64_t key = 0;
  for (int32_t k = 0; k < word_length; ++k) key = key << 8 | sorted[k];
  return key;
}

bool AllLetters(const WordField& word, int32_t word_length) {
  for (int32_t k = 0; k < word_length; ++k) {
    if (word.letters[k] < 'a' || word.letters[k] > 'z') return false;
  }
  return true;
}

// Returns the key's slot or, when the key is absent, the free slot where it belongs; a caller that
// adds must set both key and value. A value of 0 marks a free slot. Collisions move on to the next
// slot, so the table must keep at least one free or the loop would not end. The mask requires
// kHashSlots to be a power of two.
HashSlot& SlotFor(HashSlot* table, uint64_t key) {
  uint32_t slot = static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ULL) >> 50) & (kHashSlots - 1);
  while (table[slot].value != 0 && table[slot].key != key) slot = (slot + 1) & (kHashSlots - 1);
  return table[slot];
}

int32_t PositionOf(NeighbourCache& cache, const char* letters) {
  const HashSlot& slot = SlotFor(cache.positions, KeyOf(letters, cache.word_length));
  return slot.value;
}

// Compares the contents rather than the address, so an edit made in place in the caller's list is
// noticed. Count and width are compared first, which keeps memcmp within the copy.
bool SameDictionary(const NeighbourCache& cache, WordListView dictionary, int32_t count,
                    int32_t word_length) {
  return cache.count == count && cache.word_length == word_length &&
         cache.entry_width == dictionary.entry_width &&
         std::memcmp(cache.entries, dictionary.first_entry,
                     static_cast<size_t>(count) * static_cast<size_t>(dictionary.entry_width)) == 0;
}

// Halving lookups find exactly the words hashing finds only in a sorted list.
bool IsSorted(const NeighbourCache& cache) {
  // Equal entries pass, since repeated words are allowed.
  for (int32_t p = 2; p <= cache.count; ++p) {
    if (std::memcmp(cache.words[p - 1].letters, cache.words[p].letters,
                    static_cast<size_t>(cache.word_length)) > 0) {
      return false;
    }
  }
  return true;
}

// The head word's candidates, in CollectNeighbours' order, as positions.
int32_t LookUpNeighbours(SearchWork& work, int32_t head_position, int32_t found[kMostNeighbours]) {
  NeighbourCache& cache = work.cache;
  const WordField& head = cache.words[head_position];
  const int32_t length = cache.word_length;
  int32_t count = 0;
  if (AllLetters(head, length)) {
    // OneLetterVariants' order, each variant made by changing one byte of the
    // head word's key.
    const uint64_t key = KeyOf(head.letters, length);
    // Replaces byte k of the key: in "cat", k = 1 gives a shift of 8, and the letter 'o' yields
    // the key of "cot".
    auto look_up = [&](int32_t k, char letter) {
      const int shift = 8 * (length - 1 - k);
      const uint64_t variant = (key & ~(uint64_t{0xFF} << shift)) |
                               uint64_t{static_cast<unsigned char>(letter)} << shift;
      const int32_t position = SlotFor(cache.positions, variant).value;
      if (position != 0) found[count++] = position;
    };
    // Smaller letters from the front, then larger ones from the back, give ascending variants. For
    // "cat": "aat", "bat", "caa" to "cas", then "cau" to "caz", "cbt" to "czt", "dat" to "zat".
    for (int32_t k = 0; k < length; ++k) {
      for (char letter = 'a'; letter < head.letters[k]; ++letter) look_up(k, letter);
    }
    for (int32_t k = length - 1; k >= 0; --k) {
      for (char letter = static_cast<char>(head.letters[k] + 1); letter <= 'z'; ++letter) {
        look_up(k, letter);
      }
    }
  } else {
    const int32_t variant_count = OneLetterVariants(head, length, work.variants);
    for (int32_t k = 0; k < variant_count; ++k) {
      const int32_t position = PositionOf(cache, work.variants[k].letters);
      if (position != 0) found[count++] = position;
    }
  }
  // Most words are alone in their anagram class: then no arrangement is worth
  // looking up.
  if (SlotFor(cache.anagram_counts, SortedKeyOf(head.letters, length)).value < 2) return count;
  const int32_t arrangement_count =
      Rearrangements(head, length, work.key_list, work.arrangement_scratch);
  // Repeated arrangements are not filtered out, as in CollectNeighbours.
  for (int32_t k = 0; k < arrangement_count; ++k) {
    const char* arrangement = work.key_list[k].letters;
    if (SameWord(arrangement, head.letters, length)) continue;
    const int32_t position = PositionOf(cache, arrangement);
    if (position != 0) found[count++] = position;
  }
  return count;
}

}  // namespace

void PrepareNeighbourCache(NeighbourCache& cache, WordListView dictionary, int32_t dictionary_count,
                           int32_t word_length) {
  if (SameDictionary(cache, dictionary, dictionary_count, word_length)) return;
  // Cleared before the size checks, so that a refused dictionary does not leave the previous index
  // in use.
  cache.usable = false;
  cache.count = 0;
  if (dictionary_count > kMostIndexedWords || dictionary.entry_width > kWordFieldWidth ||
      word_length > dictionary.entry_width) {
    return;
  }
  cache.word_length = word_length;
  cache.entry_width = dictionary.entry_width;
  cache.count = dictionary_count;
  const size_t width = static_cast<size_t>(dictionary.entry_width);
  std::memcpy(cache.entries, dictionary.first_entry, static_cast<size_t>(dictionary_count) * width);
  std::memset(cache.positions, 0, sizeof cache.positions);
  std::memset(cache.anagram_counts, 0, sizeof cache.anagram_counts);
  for (int32_t p = 1; p <= dictionary_count; ++p) {
    WordField& word = cache.words[p];
    word = WordOf(dictionary.first_entry + static_cast<size_t>(p - 1) * width, word_length);
    // Neighbours found with the old dictionary are forgotten, position by position.
    cache.first_neighbour[p] = kNotCollected;
    const uint64_t key = KeyOf(word.letters, word_length);
    HashSlot& slot = SlotFor(cache.positions, key);
    if (slot.value != 0) continue;  // a repeated entry: the first stands for both
    slot.key = key;
    slot.value = p;
    const uint64_t letters = SortedKeyOf(word.letters, word_length);
    // Only distinct words get here, so a count of 1 means the word has no anagram in the
    // dictionary; LookUpNeighbours then skips the arrangements.
    HashSlot& anagrams = SlotFor(cache.anagram_counts, letters);
    anagrams.key = letters;
    anagrams.value += 1;
  }
  cache.neighbours_used = 0;
  // An unsorted list stays remembered but unusable, so the same list is not indexed again at the
  // next search.
  cache.usable = IsSorted(cache);
}

int32_t IndexedPosition(NeighbourCache& cache, const char* letters) {
  return PositionOf(cache, letters);
}

void CollectKnownNeighbours(SearchWork& work, const WordField& head, int32_t word_length,
                            WordListView dictionary, int32_t dictionary_count) {
  NeighbourCache& cache = work.cache;
  const int32_t head_position = PositionOf(cache, head.letters);
  // Such a word has no position to store a list under, so it is looked up afresh each time. Its
  // candidates are dictionary words, and their positions are filled in for the visited marks.
  if (head_position == 0) {  // a root word outside the dictionary
    CollectNeighbours(work, head, word_length, dictionary, dictionary_count);
    for (int32_t k = 0; k < work.candidate_count; ++k) {
      work.candidate_positions[k] = PositionOf(cache, work.candidates[k].letters);
    }
    return;
  }
  if (cache.first_neighbour[head_position] == kNotCollected) {
    // Sized for every possible candidate, so the lookup can finish before the count is checked
    // against kCandidateCapacity.
    int32_t found[kMostNeighbours];
    const int32_t count = LookUpNeighbours(work, head_position, found);
    cache.first_neighbour[head_position] = cache.neighbours_used;
    if (count > kCandidateCapacity) {
      cache.neighbour_count[head_position] = kTooManyNeighbours;
    } else {
      cache.neighbour_count[head_position] = count;
      for (int32_t k = 0; k < count; ++k) {
        // Positions are stored in 16 bits, so kMostIndexedWords must stay below 65536.
        cache.neighbours[cache.neighbours_used++] = static_cast<uint16_t>(found[k]);
      }
    }
  }
  const int32_t count = cache.neighbour_count[head_position];
  if (count > kCandidateCapacity) StopInternalError(kStopCandidatesFull);
  const uint16_t* neighbours = cache.neighbours + cache.first_neighbour[head_position];
  for (int32_t k = 0; k < count; ++k) {
    // Copied out because DropVisited compacts the candidates in place; the stored list must stay
    // whole for later searches.
    work.candidates[k] = cache.words[neighbours[k]];
    work.candidate_positions[k] = neighbours[k];
  }
  work.candidate_count = count;
  work.no_breakout = count == 0;
}

}  // namespace lockup
