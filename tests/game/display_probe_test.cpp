/*
 * Checks which text mode ProbeDisplay stores in the game for each answer of the scripted terminal:
 * colour if it is accepted, otherwise monochrome, otherwise a stop with an error. Each test sets
 * the accepted modes after the fixture's reset and before the probe.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/setup_dialog.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

class DisplayProbe : public ::testing::Test {
 protected:
  void SetUp() override { ResetScriptedTerminal(); }
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
};

TEST_F(DisplayProbe, PrefersColour) {
  AcceptTextModes(true, true);
  ProbeDisplay(*game);
  EXPECT_EQ(game->display_kind, TextMode::kColour);
}

TEST_F(DisplayProbe, FallsBackToMonochrome) {
  AcceptTextModes(false, true);
  ProbeDisplay(*game);
  EXPECT_EQ(game->display_kind, TextMode::kMonochrome);
}

TEST_F(DisplayProbe, StopsWhenNeitherModeIsAvailable) {
  AcceptTextModes(false, false);
  // With no mode left the probe ends the program, so it runs inside RunUntilStop, which hands back
  // the status and last words.
  const ScriptedStop stop = testing::RunUntilStop([&] { ProbeDisplay(*game); });
  EXPECT_EQ(stop.last_words, "Stop - Program terminated.");
  EXPECT_EQ(stop.status, kExitError);
  ASSERT_GE(ConsoleLines().size(), 2u);
  EXPECT_EQ(ConsoleLines()[0], "Sorry, but the program does not recognize your graphics hardware.");
  EXPECT_FALSE(ConsoleLines()[1].empty()) << "the second line says what was missing";
}

}  // namespace
}  // namespace lockup
