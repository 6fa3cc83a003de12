// Dealing nine five-letter puzzles: the searches the players wait on before
// the game begins.
#include <benchmark/benchmark.h>

#include "bench/bench_lists.h"
#include "game/puzzle_picking.h"
#include "screen/terminal_scripted.h"
#include "words/random_numbers.h"

namespace lockup::bench {
namespace {

void BM_DealNineFiveLetterPuzzles(benchmark::State& state) {
  static GameState game;
  ShippedList& list = ListOf(5);
  game.word_length = 5;
  game.player_count = 9;
  std::copy(list.words, list.words + list.count, game.word_list);
  game.word_count = list.count;
  uint32_t seed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetScriptedTerminal();          // forgets the progress lines of the last deal
    SeedRandom(game.random, seed++);  // a new deal each time, the same on every run
    state.ResumeTiming();
    PickPuzzles(game);
    benchmark::DoNotOptimize(game.players[9].ladder);
  }
}
BENCHMARK(BM_DealNineFiveLetterPuzzles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lockup::bench
