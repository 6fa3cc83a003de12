// A computer player's thinking time: nine players on the five-letter list,
// every seat played by the same strength through the game's own turns on the
// scripted terminal. Each move's ChooseComputerMove is timed on its own; the
// counters give the median and the 99th percentile over all moves played.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_lists.h"
#include "computer/computer_player.h"
#include "game/game_driver.h"
#include "game/list_setup.h"
#include "game/move_letters.h"
#include "game/position_for_computer.h"
#include "game/puzzle_picking.h"
#include "screen/terminal_scripted.h"

namespace lockup::bench {
namespace {

constexpr int32_t kGames = 12;
constexpr int32_t kMostMovesAGame = 400;

bool AsksForMove(const std::string& message) {
  return message.find("Save, Delete, Win") != std::string::npos ||
         message.find("try again: S, D") != std::string::npos ||
         message.find("Do S, D, W") != std::string::npos;
}

// Plays one game, adding the time of every move to `milliseconds`.
void PlayTimedGame(GameState& game, ComputerStrength strength, ComputerWorkspace& work,
                   int32_t index, std::vector<double>& milliseconds) {
  ShippedList& list = ListOf(5);
  ResetScriptedTerminal();
  SetScriptedClock(11, index % 60, (7 * index) % 60, (13 * index) % 100);
  game.word_length = 5;
  game.player_count = 9;
  std::copy(list.words, list.words + list.count, game.word_list);
  game.word_count = list.count;
  SetPlayerFlags(game);
  PickPuzzles(game);
  SetUpLists(game);
  int32_t moves = 0;
  SetReadHook([&](ScriptedRead) {
    if (UnreadKeyCount() > 0) return;
    const std::string message = ScreenRow(24);
    if (!AsksForMove(message)) {
      // The end of the game asks whether to show the ladders.
      return ScriptKeys(message.find("Y or N") != std::string::npos ? "n" : " ");
    }
    if (++moves > kMostMovesAGame) return ScriptKeys("ry");
    const ComputerPosition position = PositionForComputer(game);
    const auto started = std::chrono::steady_clock::now();
    const ComputerMove move = ChooseComputerMove(position, game.current_player, strength, work);
    ChooseComputerMove(PositionForComputer(game), game.current_player, strength, work);
    const auto ended = std::chrono::steady_clock::now();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(ended - started).count());
    std::string keys(1, LetterOf(move.kind));
    if (TakesWord(move.kind)) keys.append(move.word.letters, 5);
    ScriptKeys(keys + "y");
  });
  try {
    PlayTurns(game);
  } catch (const ScriptExhausted&) {
  }
  SetReadHook(nullptr);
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
