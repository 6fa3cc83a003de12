// The soak is only as good as its checks: each broken state must be named.
#include "tests/soak/game_invariants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/game_fixtures.h"

namespace lockup::testing {
namespace {

// Two players in mid-game: "cog" deleted by player 1, "cot" saved by player
// 2; both ladders run over the pool that is left.
std::unique_ptr<GameState> MidGame(Dictionary& dictionary) {
  dictionary.word_length = 3;
  // In ascending order, as the pool check needs it. The pool set below is the same list without
  // "cog".
  dictionary.words = {"bat", "bog", "cat", "cog", "cot", "dog", "dot", "hot", "tab"};
  auto game = std::make_unique<GameState>();
  SetDictionary(*game, 3, {"bat", "bog", "cat", "cot", "dog", "dot", "hot", "tab"});
  game->player_count = 2;
  game->players_left = 2;
  game->current_player = 1;
  game->start_word = Word("cat");
  game->players[1].target_word = Word("dog");
  game->players[2].target_word = Word("hot");
  // Index 0 is a filler, since players count from 1. Twelve letters make four words for player 1,
  // nine make three for player 2.
  const char* ladders[] = {"", "catcotdotdog", "catcothot"};
  const int32_t lengths[] = {0, 4, 3};
  for (int32_t p = 1; p <= 2; ++p) {
    PlayerRecord& player = game->players[p];
    player.save_list[0] = game->start_word;
    player.save_list[1] = player.target_word;
    player.save_count = 2;
    // Copies no terminator; the ladder length alone says where the words end.
    std::memcpy(player.ladder.text, ladders[p], std::strlen(ladders[p]));
    player.ladder_length = lengths[p];
    player.dealt_ladder = player.ladder;
    // Player 2's ladder has three words, but a dealt length below four would fail the capacity
    // check.
    player.dealt_ladder_length = 4;
  }
  game->players[1].delete_list[0] = Word("cog");
  game->players[1].delete_count = 1;
  game->players[2].save_list[2] = Word("cot");
  game->players[2].save_count = 3;
  game->deleted_words[0] = Word("cog");
  game->deleted_count = 1;
  const char* saved[] = {"cat", "cot", "dog", "hot"};
  // Appended in ascending order, as saved_words must be: the start word, both targets and the
  // saved "cot".
  for (const char* word : saved) game->saved_words[game->saved_count++] = Word(word);
  return game;
}

// Shows that the game the next test starts from breaks no rule, so that a report there comes from
// the change made.
TEST(GameInvariants, HoldInAConsistentGame) {
  Dictionary dictionary;
  const auto game = MidGame(dictionary);
  EXPECT_EQ(CheckInvariants(*game, dictionary, InvariantScope::kBetweenMoves), "");
}

// Only the first broken rule is reported, so each change must get past the earlier checks and fail
// at the one meant. "catdothot" consists of pool words and runs from start to target, but "cat" to
// "dot" changes two letters. A saved "cog" leaves pool and deleted words in agreement and is then
// missed in the pool.
TEST(GameInvariants, NameWhatIsBroken) {
  struct Case {
    const char* what;
    std::function<void(GameState&)> breaks;
    InvariantScope scope;
    // A part of the expected report, long enough to tell which check spoke.
    const char* named;
  };
  const Case cases[] = {
      {"pool out of order", [](GameState& g) { std::swap(g.word_list[0], g.word_list[1]); },
       InvariantScope::kAnyRead, "not strictly ascending"},
      {"a deleted word left in the pool",
       [](GameState& g) { g.deleted_words[g.deleted_count++] = Word("tab"); },
       InvariantScope::kAnyRead, "not the dictionary less the deleted words"},
      {"a word gone from the pool without a deletion", [](GameState& g) { g.word_count--; },
       InvariantScope::kAnyRead, "not the dictionary less the deleted words"},
      {"a saved word deleted", [](GameState& g) { g.saved_words[g.saved_count++] = Word("cog"); },
       InvariantScope::kAnyRead, "not in the word pool"},
      {"a save list over its capacity", [](GameState& g) { g.players[2].save_count = 61; },
       InvariantScope::kAnyRead, "a save_count is 61"},
      {"a saved word missing from saved_words", [](GameState& g) { g.saved_count = 3; },
       InvariantScope::kBetweenMoves, "saved_words (3 words)"},
      {"a deletion in no column", [](GameState& g) { g.players[1].delete_count = 0; },
       InvariantScope::kBetweenMoves, "what the delete lists hold"},
      {"players_left miscounted", [](GameState& g) { g.players_left = 1; },
       InvariantScope::kBetweenMoves, "players_left is 1 but 2"},
      {"a ladder step that is no move",
       [](GameState& g) { std::memcpy(g.players[2].ladder.text, "catdothot", 9); },
       InvariantScope::kBetweenMoves, "not one move"},
      {"a ladder through a deleted word",
       [](GameState& g) { std::memcpy(g.players[1].ladder.text, "catcogdogdog", 12); },
       InvariantScope::kBetweenMoves, "'cog' is not in the word pool"},
      {"a player in the game without a ladder",
       [](GameState& g) { std::memcpy(g.players[2].ladder.text, "No solution--", 13); },
       InvariantScope::kBetweenMoves, "without a ladder"},
  };
  for (const Case& test : cases) {
    Dictionary dictionary;
    // A new game for each case, so that the changes do not add up.
    const auto game = MidGame(dictionary);
    test.breaks(*game);
    // The second call, for the failure text, gives the same report, because the checks change
    // nothing.
    EXPECT_NE(CheckInvariants(*game, dictionary, test.scope).find(test.named), std::string::npos)
        << test.what << ": " << CheckInvariants(*game, dictionary, test.scope);
  }
}

TEST(GameInvariants, KnowOneMoveFromTwo) {
  EXPECT_TRUE(IsOneMove("cat", "cot"));
  EXPECT_TRUE(IsOneMove("stop", "pots"));  // an anagram
  EXPECT_FALSE(IsOneMove("cat", "cat"));
  EXPECT_FALSE(IsOneMove("cat", "dot"));
  // "post" alone would be an anagram; the extra blank makes the lengths differ, which is never a
  // move.
  EXPECT_FALSE(IsOneMove("stop", "post "));
}

}  // namespace
}  // namespace lockup::testing
