#include "game/game_driver.h"

#include <memory>
#include <string>

#include "computer/computer_workspace.h"
#include "game/another_game.h"
#include "game/board_messages.h"
#include "game/computer_seats.h"
#include "game/daily_deal.h"
#include "game/game_record.h"
#include "game/list_setup.h"
#include "game/puzzle_picking.h"
#include "game/setup_dialog.h"
#include "game/solution_reports.h"
#include "game/turn_play.h"
#include "screen/terminal.h"
#include "screen/title_screens.h"
#include "words/program_stops.h"
#include "words/random_numbers.h"

namespace lockup {

namespace {

void ShowGameOver(GameState& game) {
  ShowMessage(game, {"Game over; thank you."}, BoardWait::kNone);
}

// One deal, from the word list to "Game over; thank you.".
TurnOutcome PlayDeal(GameState& game, std::unique_ptr<ComputerWorkspace>& computer_workspace) {
  LoadWordList(game);
  SetPlayerFlags(game);
  PickPuzzles(game);
  SetUpLists(game);
  BeginGameRecord(game);
  // One workspace serves every computer seat: they move one at a time.
  if (AnyComputerPlays(game)) {
    computer_workspace = std::make_unique<ComputerWorkspace>();
    game.computer_workspace = computer_workspace.get();
  }
  StudyPuzzles(game);
  const TurnOutcome outcome = PlayTurns(game);
  FinishGameRecord(game);
  EndGame(game, outcome);
  return outcome;
}

// Ours: people are offered another game; a game to watch and the daily deal
// end with their first.
bool OffersAnotherGame(const GameState& game, const GameOptions& options) {
  return !options.watch && !options.daily && !NoPersonPlays(game);
}

// Everything after the setup questions.
[[noreturn]] void PlaySetUpGame(GameState& game, const GameOptions& options) {
  std::unique_ptr<ComputerWorkspace> computer_workspace;
  MatchScore match;
  TurnOutcome outcome = TurnOutcome::kTurnPasses;
  for (;;) {
    outcome = PlayDeal(game, computer_workspace);
    if (!OffersAnotherGame(game, options) || !AskForAnotherGame(game)) break;
    CountGame(match, game, outcome);
    ShowMatch(game, match);
    SeatPlayersForAnotherGame(game);
    ClearScreen();  // the deal's lines start on a clear screen, as after the setup
    SetTextPosition(1, 1);
  }
  // Ours: the daily deal's result to share comes first.
  const std::string share =
      options.daily ? DailyShareLine(game, outcome, game.records.daily) + "\n" : "";
  StopProgram(
      share + ReplayNote(game.deal_seed) + (options.watch ? " --watch" : "") + RecordNote(game),
      kExitNormal);
}

}  // namespace

TurnOutcome PlayTurns(GameState& game) {
  game.players_left = game.player_count;
  game.current_player = 0;
  game.move_log = MoveLog{};
  for (;;) {
    AdvanceToNextPlayer(game);
    const TurnOutcome outcome = PlayTurn(game);
    if (GameDecided(outcome)) return outcome;
  }
}

void EndGame(GameState& game, TurnOutcome outcome) {
  game.computer_turn = ComputerTurn{};  // a key struck in the last turn skips no report
  ReportEndOfGame(game, outcome);
  ShowGameOver(game);
}

uint32_t SeedFromClock() {
  const ClockReading now = ReadClock();
  return static_cast<uint32_t>(((now.hour * 60 + now.minute) * 60 + now.second) * 100 +
                               now.hundredths);
}

std::string ReplayNote(uint32_t seed) {
  return "To play this deal again: letter-lockup --seed " + std::to_string(seed);
}

void RunGame(GameState& game, const GameOptions& options) {
  game.records.on = options.record;
  game.deal_seed = options.seed_given ? options.seed : SeedFromClock();
  if (options.daily) {
    const std::string date = options.daily_date.empty() ? LocalDate() : options.daily_date;
    date.copy(game.records.daily, sizeof game.records.daily - 1);
    game.deal_seed = DailySeed(date);
  }
  SeedRandom(game.random, game.deal_seed);
  ProbeDisplay(game);
  ShowTitle(game.display_kind);
  ShowCredits(game.display_kind);
  if (options.watch) {
    AskWatchSetup(game);
  } else if (options.daily) {
    AskDailySetup(game);
  } else {
    AskSetup(game, SetupOffer::kComputerPlayers);
  }
  PlaySetUpGame(game, options);
}

}  // namespace lockup
