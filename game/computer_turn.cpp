#include "game/computer_turn.h"

#include "computer/computer_player.h"
#include "game/board_messages.h"
#include "game/move_letters.h"
#include "game/position_for_computer.h"
#include "screen/clock_and_keys.h"

namespace lockup {

namespace {

// A message nobody answers stays this many steps, to be read.
constexpr float kReadingSteps = 4.0f;

// Leaves the board as drawn for `seconds`, unless a key was struck during
// this turn; a key struck now ends the pause and the turn's later ones.
void Pause(GameState& game, float seconds) {
  ComputerTurn& turn = game.computer_turn;
  if (turn.pauses_skipped || seconds <= 0.0f) return;
  bool key_struck = false;
  char key = 0;
  Countdown(seconds, false, true, key_struck, key, 1, 1);
  if (key_struck) turn.pauses_skipped = true;
}

// Keys struck while the computer typed, and not yet read, go unread.
void DropWaitingKeys(GameState& game) {
  for (;;) {
    bool key_struck = false;
    char key = 0;
    PollKey(key_struck, key);
    if (!key_struck) return;
    game.computer_turn.pauses_skipped = true;
  }
}

// A supplied seat is asked at every choice of its turn, as a person would
// be; a computer chooses once and resigns if its move is sent back.
SuppliedMove NextMove(GameState& game, ComputerTurn& turn) {
  const int32_t seat = game.current_player;
  const PlayerRecord& mover = game.players[seat];
  if (mover.moves_supplied && game.move_supply.supply != nullptr) {
    const SuppliedMove move = game.move_supply.supply(game, seat, game.move_supply.context);
    ++turn.moves_chosen;
    return move;
  }
  SuppliedMove move;  // a resignation
  if (turn.moves_chosen++ == 0) {
    const ComputerMove chosen = ChooseComputerMove(PositionForComputer(game), seat, mover.strength,
                                                   *game.computer_workspace);
    move.move = chosen.kind;
    move.word = chosen.word;
  }
  return move;
}

void ChooseKeys(GameState& game) {
  ComputerTurn& turn = game.computer_turn;
  const SuppliedMove move = NextMove(game, turn);
  turn.typing = true;
  turn.key_count = 0;
  turn.next_key = 0;
  turn.keys[turn.key_count++] = LetterOf(move.move);
  if (TakesWord(move.move)) {
    for (int32_t k = 0; k < game.word_length; ++k)
      turn.keys[turn.key_count++] = move.word.letters[k];
  }
  // The confirmation; a key that names no move is asked again at once.
  if (move.move != Move::kNone) turn.keys[turn.key_count++] = 'y';
}

}  // namespace

bool MoverIsComputer(const GameState& game) {
  return game.current_player >= 1 && game.current_player <= game.player_count &&
         game.players[game.current_player].is_computer;
}

char MoverKey(GameState& game) {
  if (!MoverIsComputer(game)) return ReadKeyOnBoard(game);
  ComputerTurn& turn = game.computer_turn;
  ShowBoard(game, BoardWait::kNone);
  if (turn.next_key >= turn.key_count) ChooseKeys(game);
  Pause(game, game.computer_pace_seconds);
  const char key = turn.keys[turn.next_key++];
  if (turn.next_key == turn.key_count) {
    if (!game.board_hidden) DropWaitingKeys(game);  // a replay rebuilding reads no keys
    turn.typing = false;
    game.keys_after_computer_turn = true;
  }
  return key;
}

void ShowComputerStep(GameState& game) {
  ShowBoard(game, BoardWait::kNone);
  Pause(game, game.computer_pace_seconds);
}

char AnswerForNobody(GameState& game) {
  ShowBoard(game, BoardWait::kNone);
  Pause(game, kReadingSteps * game.computer_pace_seconds);
  return 'y';
}

}  // namespace lockup
