#include "game/game_driver.h"

#include "game/board_messages.h"
#include "game/list_setup.h"
#include "game/puzzle_picking.h"
#include "game/setup_dialog.h"
#include "game/solution_reports.h"
#include "game/turn_play.h"
#include "screen/terminal.h"
#include "screen/title_screens.h"
#include "words/program_stops.h"

namespace lockup {

namespace {

void ShowGameOver(GameState& game) {
  ShowMessage(game, {"Game over; thank you."}, BoardWait::kNone);
}

}  // namespace

TurnOutcome PlayTurns(GameState& game) {
  game.players_left = game.player_count;
  game.current_player = 0;
  for (;;) {
    AdvanceToNextPlayer(game);
    const TurnOutcome outcome = PlayTurn(game);
    if (GameDecided(outcome)) return outcome;
  }
}

void EndGame(GameState& game, TurnOutcome outcome) {
  ReportEndOfGame(game, outcome);
  ShowGameOver(game);
}

void RunGame(GameState& game) {
  ProbeDisplay(game);
  ShowTitle(game.display_kind);
  ShowCredits(game.display_kind);
  AskSetup(game);
  LoadWordList(game);
  SetPlayerFlags(game);
  PickPuzzles(game);
  SetUpLists(game);
  StudyPuzzles(game);
  EndGame(game, PlayTurns(game));
  StopProgram("", kExitNormal);
}

}  // namespace lockup
