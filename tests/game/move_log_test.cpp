// The move log: one entry a ruling, made where the turn loop rules the move,
// for every kind of move and every way a turn or a game can end.
#include "game/move_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/game_driver.h"
#include "screen/terminal_scripted.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"

namespace lockup {
namespace {

using testing::CatGame;
using testing::Letters;
using testing::PlayerSetup;

// The switch has no default, so a compiler that checks switches over enums can point out an effect
// that has no word here. The "?" is for a value outside the listed ones.
const char* EffectWord(MoveEffect effect) {
  switch (effect) {
    case MoveEffect::kSaved:
      return "saved";
    case MoveEffect::kDeleted:
      return "deleted";
    case MoveEffect::kCutOff:
      return "cut off";
    case MoveEffect::kRefused:
      return "refused";
    case MoveEffect::kTurnLost:
      return "turn lost";
    case MoveEffect::kWon:
      return "won";
    case MoveEffect::kLost:
      return "lost";
    case MoveEffect::kDrew:
      return "drew";
    case MoveEffect::kResigned:
      return "resigned";
    case MoveEffect::kTimedOut:
      return "timed out";
    case MoveEffect::kHint:
      return "hint";
  }
  return "?";
}

// "turn 1 player 2 cot: cut off 1 3, winner 2" (the move letter by its key).
std::string Describe(const MoveLogEntry& entry) {
  // Indexed by the numeric value of the move, so the order must match the enum and a new move
  // needs a letter here, as the index is not checked. The dash at 0 is what an entry without a
  // move shows, such as a time-out.
  static const char kLetters[] = {'-', 's', 'd', 'w', 'a', 'e', 'r'};
  std::string text = "turn " + std::to_string(entry.turn) + " player " +
                     std::to_string(entry.player) + " " + kLetters[static_cast<int>(entry.move)];
  // Three blanks mean that the entry has no word, as with a claim or a resignation. The fixed 3
  // fits because the words in these tests have three letters.
  const std::string word = Letters(entry.word, 3);
  if (word != "   ") text += " " + word;
  text += ": ";
  text += EffectWord(entry.effect);
  // Bit p stands for player p and bit 0 is not looked at: players 1 and 3 give the mask 2 + 8 =
  // 10, printed as " 1 3". Draws and lost claims show their players through the same mask.
  for (int32_t p = 1; p <= kMaxPlayers; ++p) {
    if ((entry.cut_off_players & (1u << p)) != 0) text += " " + std::to_string(p);
  }
  // The winner is added when the ruling ended the game. It is 0 when nobody won, as in a draw or a
  // failed claim by a player alone.
  if (entry.outcome != TurnOutcome::kTurnPasses) {
    text += ", winner " + std::to_string(entry.winner);
  }
  return text;
}

std::vector<std::string> LogLines(const GameState& game) {
  std::vector<std::string> lines;
  for (int32_t k = 0; k < game.move_log.count; ++k) {
    lines.push_back(Describe(game.move_log.entries[k]));
  }
  return lines;
}

// One scripted game. The keys run through all its turns, with an x for each message that waits for
// a key, and the log must match line for line.
struct Game {
  const char* name;
  std::vector<PlayerSetup> players;
  const char* keys;
  std::vector<std::string> log;
};

TEST(MoveLog, HoldsOneEntryPerRulingToTheEndOfTheGame) {
  // cot is the only way from cat to cog, dog and dot; hat is one move away;
  // zap lies on no ladder; qqq is no word.
  const Game games[] = {
      {"save, then a claim that stands",
       {{"Bob", "cog"}, {"Ann", "dog"}},
       "scoty"
       "wyxx",
       {"turn 1 player 1 s cot: saved", "turn 2 player 2 w: won, winner 2"}},
      {"save-to-win",
       {{"Bob", "cog"}, {"Ann", "dog"}},
       "acotyxx",
       {"turn 1 player 1 a cot: won, winner 1"}},
      {"a deletion that cuts two off, the mover among them",
       {{"Ann", "dog"}, {"Bob", "hat"}, {"Cid", "dot"}},
       "dcotyxxx",  // the reasons for Ann and Cid, the survivor's win
       {"turn 1 player 1 d cot: cut off 1 3, winner 2"}},
      {"a plain deletion, then resignations",
       {{"Ann", "dog"}, {"Bob", "hat"}, {"Cid", "dot"}},
       "ry"
       "dzapy"
       "ryx",
       {"turn 1 player 1 r: resigned", "turn 2 player 2 d zap: deleted",
        "turn 3 player 3 r: resigned, winner 2"}},
      {"a deletion refused, a word refused",
       {{"Ann", "dog"}, {"Cid", "dot"}},
       "dcotyx"
       "sqqqyx"
       "ryx",
       {"turn 1 player 1 d cot: refused", "turn 2 player 2 s qqq: turn lost",
        "turn 3 player 1 r: resigned, winner 2"}},
      {"drawn",
       {{"Ann", "dog"}, {"Cid", "dot"}},
       "ecotyx",
       {"turn 1 player 1 e cot: drew 1 2, winner 0"}},
      {"a failed draw claim",
       {{"Ann", "hat"}, {"Cid", "dot"}},
       "ecotyxxxx",
       {"turn 1 player 1 e cot: lost 2, winner 2"}},
      {"a failed win claim of the one player",
       {{"Ann", "dog"}},
       "wyxx",
       {"turn 1 player 1 w: lost, winner 0"}},
  };
  for (const Game& played : games) {
    SCOPED_TRACE(played.name);
    std::unique_ptr<GameState> game = CatGame(played.players);
    ScriptKeys(played.keys);
    // Running out of keys becomes a failure that tells what the game was waiting for. It does not
    // end the test, so the log is still compared and shows how far the game came.
    try {
      PlayTurns(*game);
    } catch (const ScriptExhausted& exhausted) {
      ADD_FAILURE() << "the keys ran out at " << exhausted.waiting_for << ": " << ScreenRow(24);
    }
    EXPECT_EQ(LogLines(*game), played.log);
    // Keys left over mean that the game ended sooner than the script expects, even if the log
    // matches.
    EXPECT_EQ(UnreadKeyCount(), 0);
  }
}

// The first key comes at 10 seconds, well past the limit of 2, so the turn times out while it
// waits. A time-out does not pass the turn: the resignation after it is logged for the same player
// under the same turn number.
TEST(MoveLog, KeepsATimeOutInTheTurnItCostTheFirstKeyOf) {
  std::unique_ptr<GameState> game = CatGame({{"Bob", "cog"}, {"Ann", "dog"}});
  game->time_limit_on = true;
  game->turn_seconds = 2.0f;
  ScriptKeysAt(10.0, "ryx");
  PlayTurns(*game);
  EXPECT_EQ(LogLines(*game), (std::vector<std::string>{"turn 1 player 1 -: timed out",
                                                       "turn 1 player 1 r: resigned, winner 2"}));
}

TEST(MoveLog, StartsAfreshWithEachGamesTurns) {
  std::unique_ptr<GameState> game = CatGame({{"Bob", "cog"}, {"Ann", "dog"}});
  ScriptKeys("ryx");
  PlayTurns(*game);
  // The resignation took player 1 out, so both fields are put back by hand to have two players for
  // the second run. Its log must then hold nothing of the first and count from turn 1 again.
  game->players[1].in_game = true;
  game->players[1].self_out = false;
  ScriptKeys("acotyxx");
  PlayTurns(*game);
  EXPECT_EQ(LogLines(*game), (std::vector<std::string>{"turn 1 player 1 a cot: won, winner 1"}));
}

TEST(MoveLog, TakesAHintAsAnEntryOfTheTurnInPlay) {
  std::unique_ptr<GameState> game = CatGame({{"Bob", "cog"}, {"Ann", "dog"}});
  // No turn loop runs here, so the test sets what LogHint takes the turn and the player from: 3
  // begun turns and player 2 give "turn 3 player 2".
  game->move_log.turns_begun = 3;
  game->current_player = 2;
  LogHint(*game, Move::kSave, testing::Word("cot"));
  ASSERT_EQ(game->move_log.count, 1);
  EXPECT_EQ(Describe(game->move_log.entries[0]), "turn 3 player 2 s cot: hint");
}

// The full flag means that an entry was dropped, not that the last place is taken: it stays false
// after exactly kMoveLogCapacity entries and turns true with the next. That entry is lost and the
// older ones stay, as the last turn number kept shows.
TEST(MoveLog, DropsEntriesOnceFullAndSaysSo) {
  auto log = std::make_unique<MoveLog>();
  MoveLogEntry entry;
  for (int32_t k = 1; k <= kMoveLogCapacity; ++k) {
    entry.turn = k;
    AppendToMoveLog(*log, entry);
  }
  EXPECT_FALSE(log->full);
  entry.turn = kMoveLogCapacity + 1;
  AppendToMoveLog(*log, entry);
  EXPECT_TRUE(log->full);
  EXPECT_EQ(log->count, kMoveLogCapacity);
  EXPECT_EQ(log->entries[kMoveLogCapacity - 1].turn, kMoveLogCapacity);
}

}  // namespace
}  // namespace lockup
