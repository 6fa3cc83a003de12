/*
 * Translates the game's word lists into graph indices and answers questions about the position by
 * number. ReadPosition must come first: it keeps the graph if it still matches the game or
 * rebuilds it, marks each word open, saved or gone, and measures each player still in the game.
 * The questions below it work on that snapshot, so it has to be read again after the game changes.
 * Those that suppose a save or a deletion alter one word's state, search, and put it back; all
 * searches share work.search.
 */
#include "game/computer_position.h"

#include <algorithm>
#include <cstring>

#include "game/move_checks.h"
#include "game/player_ladders.h"
#include "solver/search_workspace.h"

namespace lockup {

namespace {

bool SameLetters(const char* a, const char* b, int32_t word_length) {
  return std::memcmp(a, b, static_cast<size_t>(word_length)) == 0;
}

// The longest ladder, in words, that the game's search still finds.
int32_t MostLadderWords(int32_t word_length) {
  return LimitsForWordLength(word_length).longest_ladder_words;
}

// The graph is the dictionary the game started with: the pool and the
// deleted words together.
bool GraphFitsGame(const GameState& game, const ComputerWorkspace& work) {
  // Walks both lists once, which relies on the pool having the same order as the graph. With a
  // graph of CAT, COT, DOG, a pool of CAT, DOG and one deleted word, COT is counted as gone and
  // the other two match, so the graph fits.
  const WordGraph& graph = work.graph;
  if (graph.word_length != game.word_length ||
      graph.word_count != game.word_count + game.deleted_count) {
    return false;
  }
  int32_t next = 0;
  int32_t gone = 0;
  for (int32_t w = 0; w < graph.word_count; ++w) {
    if (next < game.word_count &&
        SameLetters(graph.words[w].letters, game.word_list[next].letters, game.word_length)) {
      ++next;
      continue;
    }
    ++gone;
  }
  return next == game.word_count && gone == game.deleted_count;
}

bool RebuildGraph(const GameState& game, ComputerWorkspace& work) {
  const int32_t total = game.word_count + game.deleted_count;
  // The fixed arrays below are filled without further checks, so sizes that do not fit are turned
  // away here. Building from no words leaves an empty graph instead of one from an earlier game.
  if (game.word_count < 0 || game.deleted_count < 0 || game.deleted_count > kDeletedWordsCapacity ||
      total > kGraphWordCapacity || game.word_length > kGraphLongestWord) {
    BuildWordGraph(work.graph, ViewOf(work.dictionary), 0, game.word_length);
    return false;
  }
  // The merge needs the deleted words in letter order; they are sorted in a copy because the game
  // is only read here.
  WordField deleted[kDeletedWordsCapacity];
  std::copy(game.deleted_words, game.deleted_words + game.deleted_count, deleted);
  const size_t length = static_cast<size_t>(game.word_length);
  std::sort(deleted, deleted + game.deleted_count,
            [length](const WordField& a, const WordField& b) {
              return std::memcmp(a.letters, b.letters, length) < 0;
            });
  int32_t from_pool = 0;
  int32_t from_deleted = 0;
  for (int32_t k = 0; k < total; ++k) {
    // Takes the pool's word while it comes first or the deleted words have run out. Pool CAT, DOG
    // and deleted COT give CAT, COT, DOG, the order GraphFitsGame expects.
    const bool take_pool =
        from_deleted >= game.deleted_count ||
        (from_pool < game.word_count &&
         std::memcmp(game.word_list[from_pool].letters, deleted[from_deleted].letters, length) < 0);
    PoolEntry& entry = work.dictionary[k];
    // Blanks the entry first so that no letters of a longer word from an earlier game remain
    // behind a shorter one.
    std::memset(entry.letters, ' ', kPoolEntryWidth);
    std::memcpy(entry.letters,
                take_pool ? game.word_list[from_pool++].letters : deleted[from_deleted++].letters,
                length);
  }
  return BuildWordGraph(work.graph, ViewOf(work.dictionary), total, game.word_length);
}

// Runs `ask` with `word` taken out of play (or saved), then puts it back.
template <typename Ask>
auto WithWordAs(ComputerWorkspace& work, int32_t word, uint8_t as, Ask&& ask) {
  // The answer is held by value, so the state can be restored before it is returned; `ask` sees
  // the changed state through the workspace.
  const uint8_t held = work.state[word];
  work.state[word] = as;
  const auto answer = ask();
  work.state[word] = held;
  return answer;
}

}  // namespace

bool ReadPosition(const GameState& game, ComputerWorkspace& work) {
  // A deletion that moves a word from the pool to the deleted list leaves their union the same, so
  // the graph can be kept from turn to turn and only the states are refreshed.
  if (!GraphFitsGame(game, work) && !RebuildGraph(game, work)) return false;
  const WordGraph& graph = work.graph;
  work.most_ladder_words = MostLadderWords(game.word_length);
  int32_t next = 0;
  for (int32_t w = 0; w < graph.word_count; ++w) {
    const bool in_pool =
        next < game.word_count &&
        SameLetters(graph.words[w].letters, game.word_list[next].letters, game.word_length);
    if (in_pool) ++next;
    work.state[w] = in_pool ? kWordOpen : kWordGone;
  }
  // Runs after the pool pass, which would otherwise reset these words to open. A saved word no
  // longer in the pool stays gone.
  for (int32_t k = 0; k < game.saved_count && k < kSavedWordsCapacity; ++k) {
    const int32_t w = FindGraphWord(graph, game.saved_words[k].letters);
    if (w >= 0 && work.state[w] != kWordGone) work.state[w] = kWordSaved;
  }
  work.start = FindGraphWord(graph, game.start_word.letters);
  if (work.start < 0) return false;
  for (int32_t p = 1; p <= game.player_count && p <= kMaxPlayers; ++p) {
    PlayerMeasure& measure = work.measures[p];
    measure.in_game = game.players[p].in_game;
    measure.target = FindGraphWord(graph, game.players[p].target_word.letters);
    // The target is looked up even for a player who is out, but his distances are not measured and
    // may be left from an earlier position; test in_game before using them.
    if (measure.target < 0) return false;
    if (measure.in_game) MeasurePlayer(work, work.state, measure.target, measure);
  }
  return true;
}

// Fills everything known of one player's way to the target. The state is passed separately from
// the workspace, so a caller can measure a supposed position too. The three searches run one after
// another on the same scratch.
void MeasurePlayer(ComputerWorkspace& work, const uint8_t* state, int32_t target,
                   PlayerMeasure& measure) {
  measure.target = target;
  measure.saves_needed =
      OpenWordsFrom(work.graph, state, work.start, target, measure.from_start, work.search);
  // Searching backwards from the target gives each word's distance to it in one pass. The total is
  // already known from the first search, so the result is not used.
  OpenWordsFrom(work.graph, state, target, work.start, measure.to_target, work.search);
  measure.cut_size = SmallestCut(work.graph, state, work.start, target, measure.cut_words,
                                 measure.cut_count, measure.carries_flow, work.search);
}

// A negative index is refused, so a result of FindGraphWord can be passed in directly.
bool MayDelete(const GameState& game, const ComputerWorkspace& work, int32_t player, int32_t word) {
  if (word < 0 || word >= work.graph.word_count || work.state[word] != kWordOpen) return false;
  return RoomToDeleteFor(game, player);
}

bool MaySave(const GameState& game, const ComputerWorkspace& work, int32_t player, int32_t word) {
  if (word < 0 || word >= work.graph.word_count || work.state[word] != kWordOpen) return false;
  return RoomToSaveFor(game, player);
}

// Asks whether a win would be granted now, or, with extra_word at 0 or above, once that word were
// saved too. The `true` limits the search to saved words, where KeepsLadderWithout passes `false`
// and open words serve as well.
bool ClaimStands(ComputerWorkspace& work, int32_t player, int32_t extra_word) {
  const int32_t target = work.measures[player].target;
  const auto claim = [&] {
    return LadderWords(work.graph, work.state, work.start, target, work.most_ladder_words, true,
                       work.search) > 0;
  };
  if (extra_word < 0) return claim();
  return WithWordAs(work, extra_word, kWordSaved, claim);
}

bool KeepsLadderWithout(const GameState& game, ComputerWorkspace& work, int32_t player,
                        int32_t word) {
  const PlayerRecord& record = game.players[player];
  // A player who is out counts as having no ladder, so he adds no bit to PlayersLeftAfterDeletion.
  if (!record.in_game) return false;
  // The game searches again only for the players whose ladder holds the word.
  if (!LadderHoldsWord(record.ladder, record.ladder_length, game.word_length,
                       work.graph.words[word].letters)) {
    return true;
  }
  const int32_t target = work.measures[player].target;
  // The recorded ladder is broken, but another may exist: the search runs with the word gone and
  // accepts any ladder within the length limit.
  return WithWordAs(work, word, kWordGone, [&] {
    return LadderWords(work.graph, work.state, work.start, target, work.most_ladder_words, false,
                       work.search) > 0;
  });
}

// One bit for each player who would still have a ladder: if players 1 and 3 keep one, the result
// is PlayerBit(1) | PlayerBit(3). Zero means the deletion would leave nobody with a ladder.
uint32_t PlayersLeftAfterDeletion(const GameState& game, ComputerWorkspace& work, int32_t word) {
  uint32_t left = 0;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (KeepsLadderWithout(game, work, p, word)) left |= PlayerBit(p);
  }
  return left;
}

}  // namespace lockup
