/*
 * Turns the computer's choice of move into a sentence of advice for a person. The hard player
 * picks the move, the position is read into the shared workspace, and a Save or deletion is tried
 * on a copy of the word states, so that measures before and after can be compared and the first
 * telling change named. The workspace's trial fields are overwritten on the way, while the game's
 * random source and message line are put back.
 */
#include "game/move_hints.h"

#include <cstring>
#include <string_view>

#include "computer/computer_player.h"
#include "computer/position_reading.h"
#include "game/board_messages.h"
#include "game/computer_seats.h"
#include "game/computer_turn.h"
#include "game/key_waits.h"
#include "game/move_log.h"
#include "game/position_for_computer.h"

namespace lockup {

namespace {

std::string Quoted(const GameState& game, const WordField& word) {
  return "\"" + std::string(word.letters, static_cast<size_t>(game.word_length)) + "\"";
}

std::string CountOfSaves(int32_t count) {
  static constexpr std::string_view kNumbers[] = {"no",   "one", "two",   "three", "four",
                                                  "five", "six", "seven", "eight", "nine"};
  const std::string number =
      count >= 0 && count <= 9 ? std::string(kNumbers[count]) : std::to_string(count);
  return number + (count == 1 ? " more save" : " more saves");
}

// "Ann", "Ann and Bob", "Ann, Bob and Cid".
std::string NamesOf(const GameState& game, uint32_t players) {
  std::string names;
  int32_t left = 0;
  // The names are counted first so the separators come out right: with three, left falls to 2 and
  // adds a comma, to 1 and adds "and", to 0 and adds nothing.
  for (int32_t p = 1; p <= game.player_count; ++p) left += (players >> p) & 1u;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (((players >> p) & 1u) == 0) continue;
    names += PlayerName(game, p);
    --left;
    if (left > 1) names += ", ";
    if (left == 1) names += " and ";
  }
  return names;
}

// The next player in the game after the mover.
int32_t NextToMove(const GameState& game) {
  for (int32_t step = 1; step < game.player_count; ++step) {
    // Goes round from the last player to the first: with four players and player 3 to move, steps
    // 1, 2 and 3 give 4, 1 and 2. The mover himself is never reached, so 0 means nobody else is
    // in.
    const int32_t p = (game.current_player - 1 + step) % game.player_count + 1;
    if (game.players[p].in_game) return p;
  }
  return 0;
}

// A rival who would win by saving `word` (0 for none), the next to move first.
int32_t RivalWinningWith(const GameState& game, ComputerWorkspace& work, int32_t word) {
  const int32_t next = NextToMove(game);
  if (next != 0 && ClaimStands(work, next, word)) return next;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (p != game.current_player && game.players[p].in_game && ClaimStands(work, p, word)) return p;
  }
  return 0;
}

std::string WinsWithIt(const GameState& game, int32_t rival) {
  return std::string(PlayerName(game, rival)) + " would win with it " +
         (rival == NextToMove(game) ? "next turn." : "on his turn.");
}

std::string WhySave(const GameState& game, ComputerWorkspace& work, int32_t word) {
  const int32_t me = game.current_player;
  const PlayerMeasure& before = work.measures[me];
  // The word is tried on the copy, so work.state and work.measures stay as the base for
  // comparison.
  std::memcpy(work.trial_state, work.state, sizeof work.state);
  work.trial_state[word] = kWordSaved;
  PlayerMeasure& after = work.trial_measures[me];
  MeasurePlayer(work, work.trial_state, before.target, after);
  // Fewer saves needed is the gain told first: from 2 to 1 gives "you then need one more save.",
  // from 1 to 0 the win claim.
  if (after.saves_needed < before.saves_needed) {
    if (after.saves_needed <= 0) return "you can then claim the win.";
    return "you then need " + CountOfSaves(after.saves_needed) + ".";
  }
  if (after.cut_size > before.cut_size) return "it makes your ladders harder to cut.";
  return "it keeps a way to your target open.";
}

std::string WhyDelete(const GameState& game, const ComputerPosition& position,
                      ComputerWorkspace& work, int32_t word) {
  const int32_t me = game.current_player;
  uint32_t before = 0;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (game.players[p].in_game && p != me) before |= PlayerBit(p);
  }
  // Bits of rivals in the game now but not after the deletion: 0b1100 before and 0b0100 after
  // leave 0b1000, player 3.
  const uint32_t cut = before & ~PlayersLeftAfterDeletion(position, work, word);
  if (cut != 0) return "it cuts " + NamesOf(game, cut) + " off.";
  // With nobody cut off, denying a rival his winning word is the next reason, ahead of the smaller
  // gains measured below.
  const int32_t rival = RivalWinningWith(game, work, word);
  if (rival != 0) return WinsWithIt(game, rival);
  std::memcpy(work.trial_state, work.state, sizeof work.state);
  work.trial_state[word] = kWordGone;
  // The first rival in number order whose measures worsen gives the reason; for one rival, more
  // saves needed is told ahead of a smaller cut.
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (p == me || !game.players[p].in_game) continue;
    PlayerMeasure& after = work.trial_measures[p];
    MeasurePlayer(work, work.trial_state, work.measures[p].target, after);
    if (after.saves_needed > work.measures[p].saves_needed) {
      return std::string(PlayerName(game, p)) + " then needs " + CountOfSaves(after.saves_needed) +
             ".";
    }
    if (after.cut_size < work.measures[p].cut_size) {
      return "it leaves " + std::string(PlayerName(game, p)) + " fewer ways to the target.";
    }
  }
  return "it takes a word from your rivals' ladders.";
}

}  // namespace

bool AsksForHint(const GameState& game, char key) {
  return key == kHintKey && game.computer_workspace != nullptr && AnyComputerPlays(game) &&
         !MoverIsComputer(game);
}

std::string HintText(GameState& game, ComputerMove& advised) {
  const int32_t me = game.current_player;
  // The computer's random draws are the game's: taken from a copy.
  const RandomSource kept = game.random;
  ComputerWorkspace& work = *game.computer_workspace;
  const ComputerPosition position = PositionForComputer(game);
  advised = ChooseComputerMove(position, me, ComputerStrength::kHard, work);
  std::string why;
  // The reasons need the graph, states and measures of the position as it stands; when it can't be
  // read, why stays empty.
  if (ReadPosition(position, work)) {
    const int32_t word = FindGraphWord(work.graph, advised.word.letters);
    if (word >= 0 && advised.kind == Move::kSave) why = WhySave(game, work, word);
    if (word >= 0 && advised.kind == Move::kDelete) why = WhyDelete(game, position, work, word);
  }
  // Put back only after both the choice and the reading, so draws made by either leave the game's
  // sequence untouched.
  game.random = kept;
  switch (advised.kind) {
    case Move::kWin:
      return "Hint: claim the win: your saved words already make a ladder.";
    case Move::kSaveToWin:
      return "Hint: save-to-win " + Quoted(game, advised.word) + ": it completes your ladder.";
    case Move::kDeleteToDraw:
      return "Hint: delete-to-draw " + Quoted(game, advised.word) + ": it cuts you both off.";
    case Move::kSave:
      return "Hint: save " + Quoted(game, advised.word) + ": " + why;
    case Move::kDelete:
      return "Hint: delete " + Quoted(game, advised.word) + ": " + why;
    default:
      return "Hint: resign: no move keeps you in the game.";
  }
}

void GiveHint(GameState& game) {
  char message[kMessageBytes];
  // The hint is shown on the same message line, so bytes and length are kept together and restored
  // together.
  const int32_t length = game.board_message_length;
  std::memcpy(message, game.board_message, sizeof message);
  ComputerMove advised;
  const std::string hint = HintText(game, advised);
  LogHint(game, advised.kind, advised.word);
  ShowWithKeyWait(game, {hint}, "  (Strike any key...)");
  std::memcpy(game.board_message, message, sizeof message);
  game.board_message_length = length;
}

}  // namespace lockup
