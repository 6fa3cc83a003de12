// One whole run of the game, from the title pages to the text left after the
// end: every draw comes from the one seed, given or taken from the clock.
#include "game/game_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

// Ten words in a chain, each one letter from the next.
constexpr char kChainList[] = "aaa\nbaa\nbba\nbbb\ncbb\nccb\nccc\ndcc\nddc\nddd\n";

// Title pages, setup for Ann and Bob (no computer player), the study period;
// then the first to move resigns, the other is left alone and wins, every
// report is declined, and so is another game.
constexpr char kKeys[] =
    "xxc20Ann\nBob\n3nx"
    "ry"
    "x"
    "nnn"
    "n";

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

struct PlayedRun {
  ScriptedStop stop;
  std::vector<std::string> messages;
  std::string deal;  // the order of play and the puzzle words
  uint32_t seed = 0;
};

class WholeRun : public ::testing::Test {
 protected:
  void SetUp() override { directory.WriteFile("words.3le", kChainList); }

  PlayedRun Play(const GameOptions& options, const ClockReading& clock) {
    ResetScriptedTerminal();
    SetScriptedClock(clock.hour, clock.minute, clock.second, clock.hundredths);
    ScriptKeys(kKeys);
    auto game = std::make_unique<GameState>();
    PlayedRun run;
    run.stop = testing::RunUntilStop([&] { RunGame(*game, options); });
    run.messages = MessageLog();
    run.deal = testing::Letters(game->start_word, 3);
    for (int32_t p = 1; p <= game->player_count; ++p) {
      run.deal += " " + std::string(game->players[p].name, 3) + ":" +
                  testing::Letters(game->players[p].target_word, 3);
    }
    run.seed = game->deal_seed;
    EXPECT_EQ(UnreadKeyCount(), 0);
    return run;
  }

  testing::ScratchDirectory directory;
};

TEST_F(WholeRun, TheSameSeedPlaysTheSameGameAtAnyTime) {
  const GameOptions seeded{true, 4523117};
  const PlayedRun first = Play(seeded, {9, 15, 0, 0});
  EXPECT_EQ(first.stop.status, kExitNormal);
  EXPECT_EQ(FirstLine(first.stop.last_words),
            "To play this deal again: letter-lockup --seed 4523117");
  ASSERT_FALSE(first.messages.empty());
  EXPECT_EQ(first.messages.back(), "Game over; thank you.");
  EXPECT_EQ(first.seed, 4523117u);

  const PlayedRun again = Play(seeded, {23, 59, 58, 37});
  EXPECT_EQ(again.deal, first.deal);
  EXPECT_EQ(again.messages, first.messages);
  EXPECT_EQ(FirstLine(again.stop.last_words), FirstLine(first.stop.last_words));
}

TEST_F(WholeRun, WithoutASeedTheClockGivesOneAndTheEndNamesIt) {
  const PlayedRun run = Play(GameOptions{}, {10, 20, 30, 45});
  EXPECT_EQ(run.seed, ((10u * 60 + 20) * 60 + 30) * 100 + 45);
  EXPECT_EQ(run.stop.status, kExitNormal);
  EXPECT_EQ(FirstLine(run.stop.last_words),
            "To play this deal again: letter-lockup --seed 3723045");

  const PlayedRun replay = Play(GameOptions{true, run.seed}, {17, 0, 0, 1});
  EXPECT_EQ(replay.deal, run.deal);
  EXPECT_EQ(replay.messages, run.messages);
}

TEST_F(WholeRun, OtherSeedsDealOtherGames) {
  std::vector<std::string> deals;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    deals.push_back(Play(GameOptions{true, seed}, {9, 15, 0, 0}).deal);
  }
  std::sort(deals.begin(), deals.end());
  EXPECT_GT(std::unique(deals.begin(), deals.end()) - deals.begin(), 1);
}

}  // namespace
}  // namespace lockup
