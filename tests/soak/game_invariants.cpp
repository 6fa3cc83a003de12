/*
 * Checks a game state against a word list and returns the first broken rule as text.
 * CheckInvariants tests the capacities first, because the later checks use those counts as loop
 * bounds and array indexes. It then packs the pool into numbers, compares it with the dictionary,
 * and goes on to the saved and deleted words and, between moves, to the lists, players and
 * ladders. The checks share one Problem, which keeps the first report. Lookups in the pool are
 * binary searches, so they depend on the pool check having found it ascending.
 */
#include "tests/soak/game_invariants.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string_view>

namespace lockup::testing {

namespace {

// Words as std::string over the significant characters.
std::string Key(const char* letters, int32_t word_length) {
  return std::string(letters, static_cast<size_t>(word_length));
}
// A word as a number that sorts as the word does (unsigned bytes, first
// letter highest): the pool is compared with the dictionary at every answer,
// and numbers compare much faster than texts.
using PackedWord = uint64_t;
// "cat" becomes 0x636174. Eight letters would fit, and the game's words have at most five. Numbers
// sort like texts only among words of equal length. Without the unsigned cast a byte from 0x80 up
// could turn negative and fill the higher bytes with ones.
PackedWord Pack(std::string_view word) {
  PackedWord packed = 0;
  for (const char c : word) packed = packed << 8 | static_cast<unsigned char>(c);
  return packed;
}
PackedWord Pack(const char* letters, int32_t word_length) {
  return Pack(std::string_view(letters, static_cast<size_t>(word_length)));
}
// The last letter sits in the lowest byte, so the word is filled from its end: 0x636174 gives 't',
// then 'a', then 'c'.
std::string Unpack(PackedWord packed, int32_t word_length) {
  std::string word(static_cast<size_t>(word_length), ' ');
  for (int32_t k = word_length - 1; k >= 0; --k, packed >>= 8) {
    word[static_cast<size_t>(k)] = static_cast<char>(packed & 0xFF);
  }
  return word;
}

struct Problem {
  std::ostringstream text;
  bool found = false;
};

// Keeps the first report and drops later ones, so a check may go on after a finding without hiding
// its cause. The caller still evaluates the arguments of a dropped report, so they must be valid
// then too.
template <typename... Pieces>
void Report(Problem& problem, const Pieces&... pieces) {
  if (problem.found) return;
  problem.found = true;
  (problem.text << ... << pieces);
}

void CheckCapacities(const GameState& game, Problem& problem) {
  // Both ends of the range count as inside. A value out of range is reported but does not end the
  // function, so the code below must cope with it.
  auto within = [&](const char* what, int64_t value, int64_t low, int64_t high) {
    if (value < low || value > high) {
      Report(problem, what, " is ", value, ", outside ", low, " to ", high);
    }
  };
  within("player_count", game.player_count, 1, kMaxPlayers);
  within("word_length", game.word_length, 3, 5);
  within("word_count", game.word_count, 0, kWordListCapacity);
  within("saved_count", game.saved_count, 0, kSavedWordsCapacity);
  within("deleted_count", game.deleted_count, 0, kDeletedWordsCapacity);
  within("players_left", game.players_left, 0, game.player_count);
  within("current_player", game.current_player, 0, game.player_count);
  within("board_message_length", game.board_message_length, 0, kMessageBytes);
  // A word length of zero has been reported by now but still gets here; the lower bound of 1 keeps
  // it from being a divisor.
  const int32_t max_words = kLadderTextWidth / std::max(game.word_length, 1);
  // The player count may be out of range as well, and the cap keeps the loop inside the players
  // array.
  for (int32_t p = 1; p <= std::min(game.player_count, kMaxPlayers); ++p) {
    const PlayerRecord& player = game.players[p];
    within("a name_length", player.name_length, 0, kNameBytes);
    // The start word and the target take the first two places of a save list, so it never holds
    // fewer than two words.
    within("a save_count", player.save_count, 2, kSaveListCapacity);
    within("a delete_count", player.delete_count, 0, kDeleteListCapacity);
    within("a ladder_length", player.ladder_length, 0, max_words);
    // A dealt ladder has at least four words, that is three moves. The current ladder may be
    // shorter, as moves change it.
    within("a dealt_ladder_length", player.dealt_ladder_length, 4, max_words);
  }
  const LastMoveMark& mark = game.last_move_mark;
  within("the arrow's player", mark.player, 0, game.player_count);
  within("the arrow's list kind", mark.list_kind, -1, 1);
  // The player number is tested again because a bad one was merely reported above, and it is about
  // to be used as an index.
  if (mark.list_kind != kMarkNone && mark.player >= 1 && mark.player <= kMaxPlayers) {
    const PlayerRecord& player = game.players[mark.player];
    // The arrow's index counts from 1, so an index equal to the count marks the newest word of the
    // list.
    within("the arrow's index", mark.index, 1,
           mark.list_kind == kMarkSaveList ? player.save_count : player.delete_count);
  }
}

// The pool strictly ascending, and exactly the dictionary less the deleted
// words (each deleted word taken out once).
void CheckWordPool(const GameState& game, const Dictionary& dictionary,
                   const std::vector<PackedWord>& pool, Problem& problem) {
  const int32_t length = game.word_length;
  for (size_t k = 1; k < pool.size(); ++k) {
    // Equal neighbours fail too, which rules out a word held twice. The report counts entries from
    // 1, so k = 1 names entries 1 and 2.
    if (!(pool[k - 1] < pool[k])) {
      Report(problem, "word_list entries ", k, " and ", k + 1, " (", Unpack(pool[k - 1], length),
             ", ", Unpack(pool[k], length), ") are not strictly ascending");
      return;
    }
  }
  std::vector<PackedWord> deleted;
  for (int32_t k = 0; k < game.deleted_count; ++k) {
    deleted.push_back(Pack(game.deleted_words[k].letters, length));
  }
  // Sorted here because this check also runs at reads where the order of deleted_words is not
  // examined.
  std::sort(deleted.begin(), deleted.end());
  const char* kNotLess = "word_list is not the dictionary less the deleted words: ";
  size_t in_pool = 0;
  size_t in_deleted = 0;
  // Walks the three ascending lists together: each dictionary word must be the next one of the
  // pool or the next deleted one. With bat, bog, cat and cog in the dictionary and "cog" deleted,
  // the pool's place moves three times and the deleted list's once. The dictionary file must
  // therefore be ascending as well.
  for (const std::string& word : dictionary.words) {
    const PackedWord packed = Pack(word);
    if (in_pool < pool.size() && pool[in_pool] == packed) {
      ++in_pool;
    } else if (in_deleted < deleted.size() && deleted[in_deleted] == packed) {
      ++in_deleted;
    } else {
      Report(problem, kNotLess, "'", word, "' is neither in the pool nor deleted");
      return;
    }
  }
  // An entry that was not matched in its turn stops its list there. If "tab" is deleted but still
  // in the pool, the pool's copy is matched first and the deleted one is left over.
  if (in_pool < pool.size()) {
    Report(problem, kNotLess, "the pool holds '", Unpack(pool[in_pool], length), "'");
  } else if (in_deleted < deleted.size()) {
    Report(problem, kNotLess, "'", Unpack(deleted[in_deleted], length),
           "' is deleted but in the pool too");
  }
}

void CheckSavedAndDeleted(const GameState& game, const std::vector<PackedWord>& pool,
                          Problem& problem) {
  const int32_t length = game.word_length;
  std::vector<PackedWord> deleted;
  for (int32_t k = 0; k < game.deleted_count; ++k) {
    deleted.push_back(Pack(game.deleted_words[k].letters, length));
  }
  std::sort(deleted.begin(), deleted.end());
  for (int32_t k = 0; k < game.saved_count; ++k) {
    const std::string word = Key(game.saved_words[k].letters, length);
    // A saved word stays in the pool; only a deletion takes a word out.
    if (!std::binary_search(pool.begin(), pool.end(), Pack(word))) {
      Report(problem, "saved word '", word, "' is not in the word pool");
    }
    if (std::binary_search(deleted.begin(), deleted.end(), Pack(word))) {
      Report(problem, "'", word, "' is both saved and deleted");
    }
  }
}

// Sorted lists and what the players' columns hold.
void CheckLists(const GameState& game, Problem& problem) {
  const int32_t length = game.word_length;
  std::vector<std::string> saved;
  for (int32_t k = 0; k < game.saved_count; ++k) {
    saved.push_back(Key(game.saved_words[k].letters, length));
  }
  // Equal neighbours pass here, unlike in deleted_words. The comparison with the columns below
  // counts repeats, so a word must occur equally often on both sides.
  if (!std::is_sorted(saved.begin(), saved.end())) {
    Report(problem, "saved_words is not in ascending order");
  }
  std::vector<std::string> deleted;
  for (int32_t k = 0; k < game.deleted_count; ++k) {
    deleted.push_back(Key(game.deleted_words[k].letters, length));
    if (k > 0 && !(deleted[k - 1] < deleted[k])) {
      Report(problem, "deleted_words is not strictly ascending at entry ", k + 1);
    }
  }

  // saved_words: the start word, every target and every word saved since.
  const std::string start = Key(game.start_word.letters, length);
  std::vector<std::string> from_columns{start};
  std::vector<std::string> deleted_in_columns;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    const PlayerRecord& player = game.players[p];
    const std::string target = Key(player.target_word.letters, length);
    from_columns.push_back(target);
    // These two words open each player's save list but are counted separately above. The loop
    // below therefore starts at index 2, or the start word would be counted once more for every
    // player.
    if (player.save_count >= 2 && (Key(player.save_list[0].letters, length) != start ||
                                   Key(player.save_list[1].letters, length) != target)) {
      Report(problem, "player ", p, "'s save list does not begin with the start word and target");
    }
    for (int32_t k = 2; k < player.save_count; ++k) {
      from_columns.push_back(Key(player.save_list[k].letters, length));
    }
    for (int32_t k = 0; k < player.delete_count; ++k) {
      deleted_in_columns.push_back(Key(player.delete_list[k].letters, length));
    }
  }
  // The columns come player by player in the order of play, so they are sorted before the
  // comparison. With start word "cat", targets "dog" and "hot" and one saved "cot", the result is
  // cat, cot, dog, hot.
  std::sort(from_columns.begin(), from_columns.end());
  if (from_columns != saved) {
    Report(problem, "saved_words (", saved.size(),
           " words) is not the start word, the targets and the save lists (", from_columns.size(),
           " words)");
  }
  std::sort(deleted_in_columns.begin(), deleted_in_columns.end());
  if (deleted_in_columns != deleted) {
    Report(problem, "deleted_words (", deleted.size(),
           " words) is not what the delete lists hold (", deleted_in_columns.size(), " words)");
  }
}

void CheckLadder(const GameState& game, int32_t p, const std::vector<PackedWord>& pool,
                 Problem& problem) {
  const PlayerRecord& player = game.players[p];
  const int32_t length = game.word_length;
  // These eleven characters stand in the ladder's text when the player has none. Cutting them into
  // words would yield fragments, so the check ends here.
  if (std::string_view(player.ladder.text, 11) == "No solution") {
    Report(problem, "player ", p, " is in the game without a ladder");
    return;
  }
  // Tested before the cutting below, which would otherwise read past the ladder's text. The
  // shortest ladder is the start word followed directly by the target.
  if (player.ladder_length < 2 || player.ladder_length * length > kLadderTextWidth) {
    Report(problem, "player ", p, "'s ladder has ", player.ladder_length, " words");
    return;
  }
  std::vector<std::string> words;
  for (int32_t k = 0; k < player.ladder_length; ++k) {
    // The words stand side by side without separators: "catcotdotdog" with three letters is cat,
    // cot, dot, dog.
    words.push_back(Key(player.ladder.text + k * length, length));
  }
  if (words.front() != Key(game.start_word.letters, length) ||
      words.back() != Key(player.target_word.letters, length)) {
    Report(problem, "player ", p, "'s ladder runs from ", words.front(), " to ", words.back(),
           ", not from the start word to the target");
  }
  for (size_t k = 0; k < words.size(); ++k) {
    if (!std::binary_search(pool.begin(), pool.end(), Pack(words[k]))) {
      Report(problem, "player ", p, "'s ladder word '", words[k], "' is not in the word pool");
    }
    // The first word has no predecessor, so steps are tested from the second on.
    if (k > 0 && !IsOneMove(words[k - 1], words[k])) {
      Report(problem, "player ", p, "'s ladder steps from ", words[k - 1], " to ", words[k],
             ", which is not one move");
    }
  }
}

void CheckPlayers(const GameState& game, const std::vector<PackedWord>& pool, Problem& problem) {
  int32_t in_game = 0;
  for (int32_t p = 1; p <= game.player_count; ++p) in_game += game.players[p].in_game ? 1 : 0;
  if (game.players_left != in_game) {
    Report(problem, "players_left is ", game.players_left, " but ", in_game,
           " players are in the game");
  }
  if (in_game == 0) Report(problem, "a turn begins with nobody in the game");
  // A current player of 0 means that nobody has the turn, and nothing is tested then.
  if (game.current_player >= 1 && !game.players[game.current_player].in_game) {
    Report(problem, "player ", game.current_player, " has the turn but is out of the game");
  }
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (game.players[p].in_game) CheckLadder(game, p, pool, problem);
  }
}

}  // namespace

// Leaves the dictionary as it was when the file does not open. An empty file counts as read and
// gives no words.
bool ReadDictionary(const std::string& path, int32_t word_length, Dictionary& dictionary) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  dictionary.word_length = word_length;
  dictionary.words.clear();
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Cuts a longer line and pads a shorter one with blanks, so that each entry has exactly the
    // length that packing and comparing rely on.
    line.resize(static_cast<size_t>(word_length), ' ');
    dictionary.words.push_back(line);
  }
  return true;
}

bool AsksForMove(std::string_view message_line) {
  // Parts of the messages are enough, since the player's name varies.
  for (std::string_view piece : {"Save, Delete", "error on response", "try again:"}) {
    if (message_line.find(piece) != std::string_view::npos) return true;
  }
  return false;
}

bool IsOneMove(const std::string& word, const std::string& next) {
  if (word.size() != next.size() || word == next) return false;
  int32_t differences = 0;
  for (size_t k = 0; k < word.size(); ++k) differences += word[k] != next[k] ? 1 : 0;
  if (differences == 1) return true;
  std::string word_letters = word;
  std::string next_letters = next;
  // Two words are rearrangements of each other when their sorted letters agree: "stop" and "pots"
  // both give "opst". "cat" and "dot" differ in two places and give "act" and "dot", so that is no
  // single move.
  std::sort(word_letters.begin(), word_letters.end());
  std::sort(next_letters.begin(), next_letters.end());
  return word_letters == next_letters;
}

std::string CheckInvariants(const GameState& game, const Dictionary& dictionary,
                            InvariantScope scope) {
  Problem problem;
  CheckCapacities(game, problem);
  if (!problem.found && game.word_length != dictionary.word_length) {
    Report(problem, "word_length is ", game.word_length, " but the dictionary's is ",
           dictionary.word_length);
  }
  // The checks below index arrays by the counts and cut words by the length, so nothing more may
  // run on a state that failed here.
  if (problem.found) return problem.text.str();
  std::vector<PackedWord> pool;
  pool.reserve(static_cast<size_t>(game.word_count));
  for (int32_t k = 0; k < game.word_count; ++k) {
    pool.push_back(Pack(game.word_list[k].letters, game.word_length));
  }
  CheckWordPool(game, dictionary, pool, problem);
  // Each stage runs only if the one before found nothing, because it builds on that result.
  if (!problem.found) CheckSavedAndDeleted(game, pool, problem);
  if (!problem.found && scope == InvariantScope::kBetweenMoves) {
    CheckLists(game, problem);
    CheckPlayers(game, pool, problem);
  }
  return problem.text.str();
}

}  // namespace lockup::testing
