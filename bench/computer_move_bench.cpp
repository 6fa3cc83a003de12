// A computer player's thinking time: nine players on the five-letter list,
// every seat played by the same strength through the game's own turns
// (game/unattended_game.h). Each move's ChooseComputerMove is timed on its
// own; the counters give the median and the 99th percentile over all moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/bench_lists.h"
#include "computer/computer_player.h"
#include "game/move_letters.h"
#include "game/position_for_computer.h"
#include "game/unattended_game.h"
#include "screen/terminal_scripted.h"

namespace lockup::bench {
namespace {

constexpr int32_t kGames = 12;
constexpr int32_t kMostTurnsAGame = 400;

// Every seat's move is supplied: the strength's own choice, timed.
struct TimedSeats {
  ComputerWorkspace* work;
  std::vector<double>* milliseconds;
};

SuppliedMove TimedMove(GameState& game, int32_t seat, void* context) {
  const TimedSeats& timed = *static_cast<TimedSeats*>(context);
  SuppliedMove move;  // a move sent back resigns, as in the game
  if (game.computer_turn.moves_chosen > 0) return move;
  const ComputerPosition position = PositionForComputer(game);
  const auto started = std::chrono::steady_clock::now();
  const ComputerMove chosen =
      ChooseComputerMove(position, seat, game.players[seat].strength, *timed.work);
  const auto ended = std::chrono::steady_clock::now();
  timed.milliseconds->push_back(std::chrono::duration<double, std::milli>(ended - started).count());
  move.move = chosen.kind;
  move.word = chosen.word;
  return move;
}

// Plays one game, adding the time of every move to `milliseconds`.
void PlayTimedGame(GameState& game, ComputerStrength strength, ComputerWorkspace& work,
                   int32_t index, std::vector<double>& milliseconds) {
  ShippedList& list = ListOf(5);
  ResetScriptedTerminal();
  std::copy(list.words, list.words + list.count, game.word_list);
  game.word_count = list.count;
  UnattendedSetup setup;
  setup.deal_seed = static_cast<uint32_t>(4000000 + 7919 * index);
  setup.word_length = 5;
  setup.player_count = 9;
  for (int32_t p = 1; p <= 9; ++p) setup.strengths[p] = strength;
  SetUpUnattendedGame(game, setup, work);
  TimedSeats timed{&work, &milliseconds};
  game.move_supply = MoveSupply{TimedMove, &timed};
  for (int32_t p = 1; p <= 9; ++p) game.players[p].moves_supplied = true;
  PlayUnattendedGame(game, kMostTurnsAGame);
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[at];
}

void BM_ComputerMoveNinePlayersFiveLetters(benchmark::State& state) {
  static ComputerWorkspace work;
  const auto strength = static_cast<ComputerStrength>(state.range(0));
  std::vector<double> milliseconds;
  for (auto _ : state) {
    milliseconds.clear();
    for (int32_t g = 0; g < kGames; ++g) {
      auto game = std::make_unique<GameState>();
      PlayTimedGame(*game, strength, work, g, milliseconds);
    }
  }
  state.counters["moves"] = static_cast<double>(milliseconds.size());
  state.counters["median_ms"] = Percentile(milliseconds, 0.5);
  state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
  state.counters["most_ms"] = Percentile(milliseconds, 1.0);
}
BENCHMARK(BM_ComputerMoveNinePlayersFiveLetters)
    ->ArgName("strength")
    ->Arg(static_cast<int64_t>(ComputerStrength::kEasy))
    ->Arg(static_cast<int64_t>(ComputerStrength::kMedium))
    ->Arg(static_cast<int64_t>(ComputerStrength::kHard))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lockup::bench
