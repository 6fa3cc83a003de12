// Another game with the same players after "Game over; thank you.": the same
// seats, word length and time limits, a deal of its own from a seed of its
// own, the match so far; no ends the run on the last board.
#include "game/another_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "computer/computer_player.h"
#include "game/board_messages.h"
#include "game/game_driver.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

constexpr char kChainList[] = "aaa\nbaa\nbba\nbbb\ncbb\nccb\nccc\ndcc\nddc\nddd\n";
constexpr char kQuestion[] = "Another game with the same players? Y or N";

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// The players after the setup: whoever is asked for a move resigns, every
// report is declined, every other wait gets a key, and the question of
// another game is answered from `answers` in turn. Notes each game's winner,
// deal and seed as it ends.
class ResigningPlayers : public ::testing::Test {
 protected:
  struct Deal {
    std::string winner;
    std::string order;  // the names in the order of play
    std::string words;  // the start word and the targets
    uint32_t seed = 0;
    int32_t word_length = 0;
    bool time_limit_on = false;
    float turn_seconds = 0.0f;
    std::string seats;  // name:computer strength or "person", in the order of play
  };

  void SetUp() override { directory.WriteFile("words.3le", kChainList); }

  ScriptedStop Play(std::string_view setup_keys, std::string answers,
                    GameOptions options = GameOptions{true, 77}) {
    ResetScriptedTerminal();
    game = std::make_unique<GameState>();
    game->computer_pace_seconds = 0.0f;
    answers_ = std::move(answers);
    ScriptKeys(setup_keys);
    SetReadHook([this](ScriptedRead) { Answer(); });
    ScriptedStop stop;
    try {
      stop = testing::RunUntilStop([&] { RunGame(*game, options); });
    } catch (const ScriptExhausted& exhausted) {
      ADD_FAILURE() << "the game waited for " << exhausted.waiting_for << " at \""
                    << CurrentMessage(*game) << "\"";
    }
    SetReadHook(nullptr);
    return stop;
  }

  void Answer() {
    // A computer types its own turn; a key would only hurry it.
    if (UnreadKeyCount() > 0 || game->computer_turn.typing) return;
    // A game that never ends: the script runs out and the test fails on it.
    if (++answers_given_ > 5000) {
      return;
    }
    const std::string message(CurrentMessage(*game));
    if (Contains(message, kQuestion)) {
      NoteDeal();
      if (answers_.empty()) return;  // the script ends: the test fails on it
      ScriptKeys(answers_.substr(0, 1));
      answers_.erase(0, 1);
      return;
    }
    if (Contains(message, "you are the only one left")) {
      winner_ = message.substr(0, message.find(','));
    }
    const PlayerRecord& mover = game->players[game->current_player];
    if (!mover.is_computer &&
        (Contains(message, "please Save, Delete") || Contains(message, "error on response"))) {
      return ScriptKeys("r");
    }
    if (!mover.is_computer && Contains(message, "Please confirm")) return ScriptKeys("y");
    if (Contains(message, "Y or N")) return ScriptKeys("n");
    ScriptKeys(" ");
  }

  void NoteDeal() {
    if (!deals.empty() && deals.back().seed == game->deal_seed) return;  // asked again
    Deal deal;
    deal.winner = winner_;
    deal.words = testing::Letters(game->start_word, game->word_length);
    for (int32_t p = 1; p <= game->player_count; ++p) {
      const PlayerRecord& player = game->players[p];
      const std::string name(PlayerName(*game, p));
      deal.order += (p > 1 ? " " : "") + name;
      deal.words += " " + testing::Letters(player.target_word, game->word_length);
      deal.seats += name + ":" +
                    (player.is_computer ? std::to_string(static_cast<int>(player.strength))
                                        : std::string("person")) +
                    " ";
    }
    deal.seed = game->deal_seed;
    deal.word_length = game->word_length;
    deal.time_limit_on = game->time_limit_on;
    deal.turn_seconds = game->turn_seconds;
    deals.push_back(deal);
  }

  // The board messages that begin so, in the order shown.
  static std::vector<std::string> MessagesStarting(std::string_view start) {
    std::vector<std::string> found;
    for (const std::string& message : MessageLog()) {
      if (message.rfind(start, 0) == 0) found.push_back(message);
    }
    return found;
  }

  testing::ScratchDirectory directory;
  std::unique_ptr<GameState> game;
  std::vector<Deal> deals;
  std::string answers_;
  std::string winner_;
  int32_t answers_given_ = 0;
};

// Ann and Bob, three letters, a time limit of 5 minutes to study and 2 a turn.
constexpr char kTwoPeople[] = "xxc20Ann\nBob\n3y5\n2\n";

TEST_F(ResigningPlayers, AnotherGameKeepsThePlayersAndSettingsAndDealsFromANewSeed) {
  const ScriptedStop stop = Play(kTwoPeople, "yyn");
  ASSERT_EQ(deals.size(), 3u);
  for (const Deal& deal : deals) {
    EXPECT_EQ(deal.word_length, 3);
    EXPECT_TRUE(deal.time_limit_on);
    EXPECT_FLOAT_EQ(deal.turn_seconds, 120.0f);
    EXPECT_TRUE(deal.order == "Ann Bob" || deal.order == "Bob Ann") << deal.order;
  }
  EXPECT_EQ(deals[0].seed, 77u);
  EXPECT_NE(deals[1].seed, deals[0].seed);
  EXPECT_NE(deals[2].seed, deals[1].seed);
  // The setup and the title pages were not shown again.
  const auto& lines = ConsoleLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "How many players?"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Do you want a time limit on moves? Y or N"), 1);
  // The end names the last deal's seed, and that seed deals it again.
  EXPECT_EQ(stop.status, kExitNormal);
  EXPECT_EQ(stop.last_words.substr(0, stop.last_words.find('\n')), ReplayNote(deals[2].seed));
  const Deal last = deals[2];
  deals.clear();
  Play(kTwoPeople, "n", GameOptions{true, last.seed});
  ASSERT_EQ(deals.size(), 1u);
  EXPECT_EQ(deals[0].order, last.order);
  EXPECT_EQ(deals[0].words, last.words);
}

TEST_F(ResigningPlayers, TheMatchLineCountsTheGamesSoFarInSeatOrder) {
  Play(kTwoPeople, "yyn");
  ASSERT_EQ(deals.size(), 3u);
  int32_t ann = 0;
  int32_t bob = 0;
  std::vector<std::string> expected;
  for (size_t k = 0; k + 1 < deals.size(); ++k) {
    ++(deals[k].winner == "Ann" ? ann : bob);
    expected.push_back("Match: Ann " + std::to_string(ann) + ", Bob " + std::to_string(bob) +
                       ", draws 0.  (Strike any key...)");
  }
  EXPECT_EQ(MessagesStarting("Match: "), expected);
}

TEST_F(ResigningPlayers, NoLeavesTheLastBoardWithGameOver) {
  const ScriptedStop stop = Play(kTwoPeople, "xn");  // x is asked again
  EXPECT_EQ(stop.status, kExitNormal);
  EXPECT_EQ(ScreenRow(24), "Game over; thank you.");
  EXPECT_NE(ScreenRow(1).find("LETTER LOCKUP"), std::string::npos) << "the whole last board";
  EXPECT_EQ(MessageLog().back(), "Game over; thank you.");
  EXPECT_TRUE(testing::LogShowsInOrder({kQuestion, "Game over; thank you."}));
  EXPECT_TRUE(MessagesStarting("Match: ").empty());
  EXPECT_EQ(UnreadKeyCount(), 0);
}

TEST_F(ResigningPlayers, AnotherGameAgainstTheComputerKeepsItsSeat) {
  Play("xxc21eAnn\n3n", "yn");  // Ann against the easy computer
  ASSERT_EQ(deals.size(), 2u);
  EXPECT_EQ(deals[1].seats.size(), deals[0].seats.size());
  for (const Deal& deal : deals) {
    EXPECT_TRUE(Contains(deal.seats, "Ann:person")) << deal.seats;
    EXPECT_TRUE(
        Contains(deal.seats, ":" + std::to_string(static_cast<int>(ComputerStrength::kEasy))))
        << deal.seats;
  }
}

TEST_F(ResigningPlayers, AGameToWatchDoesNotAsk) {
  GameOptions watch{true, 5};
  watch.watch = true;
  const ScriptedStop stop = Play("xxc23", "", watch);
  EXPECT_EQ(stop.status, kExitNormal);
  EXPECT_TRUE(deals.empty());
  EXPECT_EQ(MessageLog().back(), "Game over; thank you.");
}

TEST(MatchScore, EachEndingCountsForItsWinnerOrAsADraw) {
  struct Case {
    TurnOutcome outcome;
    int32_t ann_wins, bob_wins, draws;
  };
  const Case cases[] = {
      {TurnOutcome::kWonByClaim, 0, 1, 0},       // Bob, the mover, claimed
      {TurnOutcome::kWonBySurvival, 1, 0, 0},    // Ann is the one left
      {TurnOutcome::kDrawClaimFailed, 1, 0, 0},  // Bob claimed the draw and lost to Ann
      {TurnOutcome::kDrawn, 0, 0, 1},
  };
  for (const Case& c : cases) {
    auto game = testing::CatGame({{"Bob", "dog"}, {"Ann", "hat"}});
    // Ann sat first, Bob second; Bob moves first.
    game->records.seat_of[1] = 2;
    game->records.seat_of[2] = 1;
    game->current_player = 1;
    game->players[1].in_game = false;
    MatchScore match;
    CountGame(match, *game, c.outcome);
    EXPECT_EQ(match.wins[1], c.ann_wins) << static_cast<int>(c.outcome);
    EXPECT_EQ(match.wins[2], c.bob_wins) << static_cast<int>(c.outcome);
    EXPECT_EQ(match.draws, c.draws) << static_cast<int>(c.outcome);
  }
}

}  // namespace
}  // namespace lockup
