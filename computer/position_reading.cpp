/*
 * Reads a game position onto the word graph, then answers what a move would do by running ladder
 * searches over work.state. ReadPosition has to succeed first: it keeps the graph while the
 * dictionary still matches, rebuilds it otherwise, and fills the word states, the start index and
 * the players' measures that the other functions read. Questions about a move not yet made change
 * one entry of work.state, search, and put the entry back, so the workspace cannot be const there.
 */
#include "computer/position_reading.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "solver/ladder_answer.h"
#include "solver/ladder_search.h"
#include "words/move_kinds.h"

namespace lockup {

namespace {

bool SameLetters(const char* a, const char* b, int32_t word_length) {
  return std::memcmp(a, b, static_cast<size_t>(word_length)) == 0;
}

// The graph is the dictionary the game started with: the pool and the
// deleted words together.
bool GraphFitsGame(const ComputerPosition& position, const ComputerWorkspace& work) {
  const WordGraph& graph = work.graph;
  if (graph.word_length != position.word_length ||
      graph.word_count != position.pool_count + position.deleted_count) {
    return false;
  }
  // One pass is enough because the graph and the pool are both in ascending order. With cat, cot,
  // dog in the graph and cat, dog in the pool, cot is passed over: next ends at 2 and gone at 1,
  // which fits one deleted word. Words passed over are counted, not compared with the deleted
  // list.
  int32_t next = 0;
  int32_t gone = 0;
  for (int32_t w = 0; w < graph.word_count; ++w) {
    if (next < position.pool_count &&
        SameLetters(graph.words[w].letters, position.pool[next].letters, position.word_length)) {
      ++next;
      continue;
    }
    ++gone;
  }
  return next == position.pool_count && gone == position.deleted_count;
}

bool RebuildGraph(const ComputerPosition& position, ComputerWorkspace& work) {
  const int32_t total = position.pool_count + position.deleted_count;
  // Checked before any copying, since both scratch tables hold kGraphWordCapacity words. The build
  // with no words empties the graph, so the last game's words do not linger in it.
  if (position.pool_count < 0 || position.deleted_count < 0 || total > kGraphWordCapacity ||
      position.word_length > kGraphLongestWord) {
    BuildWordGraph(work.graph, ViewOf(work.dictionary), 0, position.word_length);
    return false;
  }
  WordField* deleted = work.deleted_sorted;
  std::copy(position.deleted_words, position.deleted_words + position.deleted_count, deleted);
  const size_t length = static_cast<size_t>(position.word_length);
  // BuildWordGraph accepts only strictly ascending words, so the deleted ones are sorted in a copy
  // before the merge with the pool.
  std::sort(deleted, deleted + position.deleted_count,
            [length](const WordField& a, const WordField& b) {
              return std::memcmp(a.letters, b.letters, length) < 0;
            });
  int32_t from_pool = 0;
  int32_t from_deleted = 0;
  for (int32_t k = 0; k < total; ++k) {
    // On equal letters the deleted word goes first. A word in both lists would then come out twice
    // in a row, and BuildWordGraph would refuse the list.
    const bool take_pool =
        from_deleted >= position.deleted_count ||
        (from_pool < position.pool_count &&
         std::memcmp(position.pool[from_pool].letters, deleted[from_deleted].letters, length) < 0);
    PoolEntry& entry = work.dictionary[k];
    std::memset(entry.letters, ' ', kPoolEntryWidth);
    std::memcpy(entry.letters,
                take_pool ? position.pool[from_pool++].letters : deleted[from_deleted++].letters,
                length);
  }
  return BuildWordGraph(work.graph, ViewOf(work.dictionary), total, position.word_length);
}

// Runs `ask` with `word` taken out of play (or saved), then puts it back.
template <typename Ask>
auto WithWordAs(ComputerWorkspace& work, int32_t word, uint8_t as, Ask&& ask) {
  // The answer is kept by value, so the old state is back in place before the caller sees it.
  // `ask` must read work.state itself.
  const uint8_t held = work.state[word];
  work.state[word] = as;
  const auto answer = ask();
  work.state[word] = held;
  return answer;
}

}  // namespace

// On false the workspace may be half filled: the states can be new while some measures are still
// those of an earlier move.
bool ReadPosition(const ComputerPosition& position, ComputerWorkspace& work) {
  if (!GraphFitsGame(position, work) && !RebuildGraph(position, work)) return false;
  const WordGraph& graph = work.graph;
  work.most_ladder_words = LimitsForWordLength(position.word_length).longest_ladder_words;
  int32_t next = 0;
  for (int32_t w = 0; w < graph.word_count; ++w) {
    const bool in_pool =
        next < position.pool_count &&
        SameLetters(graph.words[w].letters, position.pool[next].letters, position.word_length);
    if (in_pool) ++next;
    work.state[w] = in_pool ? kWordOpen : kWordGone;
  }
  // Runs after the pool pass, which would otherwise overwrite the saved marks. A saved word that
  // is missing from the pool stays gone.
  for (int32_t k = 0; k < position.saved_count; ++k) {
    const int32_t w = FindGraphWord(graph, position.saved_words[k].letters);
    if (w >= 0 && work.state[w] != kWordGone) work.state[w] = kWordSaved;
  }
  work.start = FindGraphWord(graph, position.start_word.letters);
  if (work.start < 0) return false;
  // Seats count from 1. A player who is out still needs a target in the graph, but his costs and
  // cut are left as they were, so in_game must be checked before they are used.
  for (int32_t p = 1; p <= position.player_count && p <= kComputerSeatCapacity; ++p) {
    PlayerMeasure& measure = work.measures[p];
    measure.in_game = position.seats[p].in_game;
    measure.target = FindGraphWord(graph, position.seats[p].target.letters);
    if (measure.target < 0) return false;
    if (measure.in_game) MeasurePlayer(work, work.state, measure.target, measure);
  }
  return true;
}

// Two walks from opposite ends give each word its cost both ways. An open word is counted in both,
// so the cheapest ladder through it needs from_start + to_target - 1 saves: 2 and 1 make 2.
void MeasurePlayer(ComputerWorkspace& work, const uint8_t* state, int32_t target,
                   PlayerMeasure& measure) {
  measure.target = target;
  measure.saves_needed =
      OpenWordsFrom(work.graph, state, work.start, target, measure.from_start, work.search);
  OpenWordsFrom(work.graph, state, target, work.start, measure.to_target, work.search);
  measure.cut_size = SmallestCut(work.graph, state, work.start, target, measure.cut_words,
                                 measure.cut_count, measure.carries_flow, work.search);
}

bool MayDelete(const ComputerPosition& position, const ComputerWorkspace& work, int32_t player,
               int32_t word) {
  if (word < 0 || word >= work.graph.word_count || work.state[word] != kWordOpen) return false;
  return position.seats[player].may_delete;
}

bool MaySave(const ComputerPosition& position, const ComputerWorkspace& work, int32_t player,
             int32_t word) {
  if (word < 0 || word >= work.graph.word_count || work.state[word] != kWordOpen) return false;
  return position.seats[player].may_save;
}

// The search steps on saved words only, and that includes the start and the target. A ladder of
// more than most_ladder_words words does not count.
bool ClaimStands(ComputerWorkspace& work, int32_t player, int32_t extra_word) {
  const int32_t target = work.measures[player].target;
  const auto claim = [&] {
    return LadderWords(work.graph, work.state, work.start, target, work.most_ladder_words, true,
                       work.search) > 0;
  };
  if (extra_word < 0) return claim();
  return WithWordAs(work, extra_word, kWordSaved, claim);
}

bool KeepsLadderWithout(const ComputerPosition& position, ComputerWorkspace& work, int32_t player,
                        int32_t word) {
  const SeatPosition& seat = position.seats[player];
  if (!seat.in_game) return false;
  // The game searches again only for the players whose ladder holds the word.
  if (!LadderHoldsWord(seat.ladder, seat.ladder_length, position.word_length,
                       work.graph.words[word].letters)) {
    return true;
  }
  // The player's recorded ladder is broken, so look for another one, this time over open words as
  // well as saved ones.
  const int32_t target = work.measures[player].target;
  return WithWordAs(work, word, kWordGone, [&] {
    return LadderWords(work.graph, work.state, work.start, target, work.most_ladder_words, false,
                       work.search) > 0;
  });
}

// Bit 0 stays clear because players count from 1: players 1 and 3 left give 2 + 8 = 10.
uint32_t PlayersLeftAfterDeletion(const ComputerPosition& position, ComputerWorkspace& work,
                                  int32_t word) {
  uint32_t left = 0;
  for (int32_t p = 1; p <= position.player_count; ++p) {
    if (KeepsLadderWithout(position, work, p, word)) left |= PlayerBit(p);
  }
  return left;
}

// Only the number of players left decides, not which ones.
bool DeletionRefused(const ComputerPosition& position, ComputerWorkspace& work, int32_t word) {
  const uint32_t left = PlayersLeftAfterDeletion(position, work, word);
  return RefusedForLeavingNobody(Move::kDelete, std::popcount(left));
}

}  // namespace lockup
