// The end-of-game reports: the questions, the listing given the current
// deletions with its fresh searches, and the globally optimal ladders.
#include "game/solution_reports.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/player_ladders.h"
#include "screen/terminal_scripted.h"
#include "solver/word_lookup.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"
#include "words/word_arrays.h"

namespace lockup {
namespace {

using testing::CurrentLadder;
using testing::GameReadyForTurns;
using testing::LogHas;
using testing::LogShowsInOrder;
using testing::PlayerSetup;
using testing::SetLadder;
using testing::Word;

constexpr char kGlobalQuestion[] =
    "Want to see globally optimal solutions for all players?  Y or N.";

// Takes the word out of the pool and into the deleted words, as a deletion
// that stood did.
void DeleteByHand(GameState& game, std::string_view letters) {
  const WordField word = Word(letters);
  int32_t position = 0;
  // The word must still be in the pool, as position then tells RemoveWord which entry to take out.
  // A failed ASSERT leaves only this helper, so the calling test would run on.
  ASSERT_EQ(FindWord(word, game.word_length, ViewOf(game.word_list), game.word_count, position), 1);
  RemoveWord(game.word_list, game.word_count, position);
  game.deleted_words[game.deleted_count++] = word;
  SortWords(game.deleted_count, game.deleted_words, game.word_length);
}

// The flag separates a resignation or failed claim from a cut-off, which the reports treat
// differently. Use it once at most for a player: players_left drops even if the player was already
// out.
void MarkOut(GameState& game, int32_t player, bool by_own_move) {
  game.players[player].in_game = false;
  game.players[player].self_out = by_own_move;
  --game.players_left;
}

// The shortest ladder from cat to dog here is cat cot dot dog, four words. Ann's claim of four
// matches it, so her line only says so; a claim of five is longer, so the ladder is written out.
// When Bob claims, or nobody does, Ann gets her ladder although claim_ladder_length is still 4.
TEST(CurrentSolutions, TheClaimantsLineSaysWhenTheWinningLadderIsOptimal) {
  struct Case {
    int32_t claimant;  // 0: no claim decided the game
    int32_t claim_length;
    const char* ann_line;
  };
  const Case cases[] = {
      {1, 4, "For Ann:  Winning solution optimal given current deletions.  (Strike any key...)"},
      {1, 5, "For Ann:  cat cot dot dog   (Strike any key...)"},
      {2, 4, "For Ann:  cat cot dot dog   (Strike any key...)"},
      {0, 4, "For Ann:  cat cot dot dog   (Strike any key...)"},
  };
  for (const Case& c : cases) {
    auto game = GameReadyForTurns(3, {"cat", "cot", "dog", "dot", "hat"}, "cat",
                                  {{"Ann", "dog"}, {"Bob", "hat"}});
    // Ann stays the current player in every case, so the claimant argument alone changes her line
    // between claimants 1, 2 and 0.
    game->current_player = 1;
    game->claim_ladder_length = c.claim_length;
    ScriptKeys("xx");
    ListCurrentSolutions(*game, c.claimant);
    EXPECT_TRUE(LogShowsInOrder({c.ann_line, "For Bob:  cat hat   (Strike any key...)"}));
    EXPECT_TRUE(game->players[1].ladder_shown);
    EXPECT_TRUE(game->players[2].ladder_shown);
    EXPECT_EQ(UnreadKeyCount(), 0);
  }
}

// Deleted: dot and hat. Ann's stored ladder ran through dot, and cat cot cog
// dog is left; Cid's ran through hat, the only way to hap.
std::unique_ptr<GameState> GameAfterDeletions(std::initializer_list<PlayerSetup> players) {
  auto game =
      GameReadyForTurns(3, {"cat", "cog", "cot", "dog", "dot", "hap", "hat"}, "cat", players);
  DeleteByHand(*game, "dot");
  DeleteByHand(*game, "hat");
  return game;
}

// Ann and Cid went out by their own move with ladders through deleted words. Ann's new search
// finds the way round through cog. Cid's finds none, so he gets no line, uses up no key and keeps
// ladder_shown false. Bob is still in, and his ladder holds no deleted word.
TEST(CurrentSolutions, PlayersOutByTheirOwnMoveAreSearchedAgainWhenOutOfDate) {
  auto game = GameAfterDeletions({{"Ann", "dog"}, {"Bob", "cog"}, {"Cid", "hap"}, {"Dan", "cot"}});
  SetLadder(*game, 1, {"cat", "cot", "dot", "dog"});
  SetLadder(*game, 2, {"cat", "cot", "cog"});
  SetLadder(*game, 3, {"cat", "hat", "hap"});
  MarkOut(*game, 1, true);
  MarkOut(*game, 3, true);
  MarkOut(*game, 4, false);  // cut off: never listed
  ScriptKeys("xx");

  ListCurrentSolutions(*game, 0);
  EXPECT_TRUE(LogShowsInOrder({"Just a moment, please...",
                               "For Ann:  cat cot cog dog   (Strike any key...)",
                               "For Bob:  cat cot cog   (Strike any key...)"}));
  EXPECT_EQ(UnreadKeyCount(), 0) << "Cid has no ladder left and Dan was cut off";
  EXPECT_TRUE(IsNoSolution(game->players[3].ladder));
  EXPECT_FALSE(game->players[3].ladder_shown);
  EXPECT_FALSE(game->players[4].ladder_shown);
}

TEST(CurrentSolutions, AnUpToDateLadderIsShownWithoutASearch) {
  auto game = GameAfterDeletions({{"Bob", "cog"}, {"Ann", "dog"}});
  // Not a real ladder, but it holds no deleted word: shown as it stands.
  SetLadder(*game, 1, {"cat", "cog"});
  // Bob is out by his own move, as Ann was in the test before. No search notice may appear, so it
  // is a deleted word in the ladder that calls for a search, not being out.
  MarkOut(*game, 1, true);
  ScriptKeys("xx");
  ListCurrentSolutions(*game, 0);
  EXPECT_FALSE(LogHas("Just a moment, please..."));
  EXPECT_TRUE(LogShowsInOrder({"For Bob:  cat cog   (Strike any key...)"}));
}

// Ann and Dan hold shown ladders of the shortest length, four and three words, and get only the
// notice. The others are written out: Bob's shown ladder has five words against four, Cid was cut
// off, and Eve's was never shown.
TEST(GlobalSolutions, LastShownLadderAsShortAsTheFirstIsNotRepeated) {
  auto game = GameReadyForTurns(
      3, {"cab", "cat", "cog", "cot", "dog", "dot", "hat"}, "cat",
      {{"Ann", "dog"}, {"Bob", "dog"}, {"Cid", "hat"}, {"Dan", "dot"}, {"Eve", "cab"}});
  for (int32_t p = 1; p <= 4; ++p) game->players[p].ladder_shown = true;
  SetLadder(*game, 2, {"cat", "cot", "cog", "dot", "dog"});  // shown, and longer
  MarkOut(*game, 3, false);                                  // cut off
  MarkOut(*game, 4, true);                                   // resigned
  // The q is no answer, so the question comes again, and a capital Y is taken. The five keys after
  // it serve one wait for each player.
  ScriptKeys("qY");
  ScriptKeys("xxxxx");

  OfferGlobalSolutions(*game);
  // Two four-word ladders lead to dog, one through cot and dot, the other through cot and cog. Bob
  // shares Ann's target, so the test expects whichever one she holds instead of naming it.
  const std::string ann_first = CurrentLadder(*game, 1);
  EXPECT_TRUE(
      LogShowsInOrder({kGlobalQuestion, kGlobalQuestion,
                       "For Ann:   Last shown solution is globally optimal.  (Strike any key...)",
                       "For Bob:  " + ann_first + "   (Strike any key...)",
                       "For Cid:  cat hat   (Strike any key...)",
                       "For Dan:   Last shown solution is globally optimal.  (Strike any key...)",
                       "For Eve:  cat cab   (Strike any key...)"}));
  EXPECT_EQ(UnreadKeyCount(), 0);
  // Eve's ladder was written out just now, yet the global listing does not mark it as shown.
  EXPECT_FALSE(game->players[5].ladder_shown);
}

TEST(Reports, AfterAWinClaimTheNoticeAndQuestionThenTheGlobalOffer) {
  auto game = GameReadyForTurns(3, {"cat", "cot", "dog", "dot", "hat"}, "cat",
                                {{"Ann", "dog"}, {"Bob", "hat"}});
  ScriptKeys("nn");
  ReportEndOfGame(*game, TurnOutcome::kWonByClaim);
  EXPECT_TRUE(LogShowsInOrder(
      {"Solutions still exist for you & one or more other players with these deletions.",
       "Want to see optimal solutions given current deletions?  Y or N.", kGlobalQuestion}));
  // Both keys went to the two questions, so the notice before them takes no key; the scripted
  // clock must show at least three seconds instead.
  EXPECT_GE(ScriptedSeconds(), 3.0);
  EXPECT_EQ(UnreadKeyCount(), 0);
}

TEST(Reports, ASoleSurvivorAfterDeletionsOnlyGoesStraightToTheGlobalOffer) {
  auto game = GameReadyForTurns(3, {"cat", "cot", "dog", "dot", "hat"}, "cat",
                                {{"Ann", "dog"}, {"Bob", "hat"}});
  MarkOut(*game, 1, false);
  // The 7 is refused and brings the question back, y asks for Bob's ladder, x ends the wait after
  // it and n turns down the global offer.
  ScriptKeys("7yxn");
  ReportEndOfGame(*game, TurnOutcome::kWonBySurvival);
  EXPECT_TRUE(
      LogShowsInOrder({"Want to see your optimal solution given current deletions?    Y or N.",
                       "Want to see your optimal solution given current deletions?    Y or N.",
                       "For Bob:  cat hat   (Strike any key...)", kGlobalQuestion}));
  EXPECT_FALSE(LogHas("Solutions still exist for one or more other players."));
  EXPECT_TRUE(game->players[2].ladder_shown);
  EXPECT_EQ(UnreadKeyCount(), 0);
}

TEST(Reports, ASurvivorWhoDeclinedIsListedWithThoseOutByTheirOwnMove) {
  auto game = GameReadyForTurns(3, {"cat", "cot", "dog", "dot", "hat"}, "cat",
                                {{"Ann", "dog"}, {"Bob", "hat"}});
  MarkOut(*game, 1, true);
  // The first n declines Bob's own solution and y asks for the others'. Bob is still unshown, so
  // he is listed after Ann and each takes an x; the last n declines the global offer.
  ScriptKeys("nyxxn");
  ReportAfterLastSurvivor(*game, 2);
  EXPECT_TRUE(
      LogShowsInOrder({"Solutions still exist for one or more other players.",
                       "Want to see optimal solutions for others given current deletions?  Y or N.",
                       "For Ann:  " + CurrentLadder(*game, 1) + "   (Strike any key...)",
                       "For Bob:  cat hat   (Strike any key...)", kGlobalQuestion}));
  EXPECT_EQ(UnreadKeyCount(), 0);
}

TEST(Reports, AfterADrawOrNobodyLeftOnlyTheGlobalQuestion) {
  for (TurnOutcome outcome :
       {TurnOutcome::kDrawn, TurnOutcome::kDrawClaimFailed, TurnOutcome::kNobodyLeft}) {
    auto game = GameReadyForTurns(3, {"cat", "cot", "dog", "dot", "hat"}, "cat",
                                  {{"Ann", "dog"}, {"Bob", "hat"}});
    ScriptKeys("n");
    ReportEndOfGame(*game, outcome);
    // One message in all means nothing came before the question, and it keeps the index below in
    // range.
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0], kGlobalQuestion);
  }
}

}  // namespace
}  // namespace lockup
