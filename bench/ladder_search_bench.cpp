// LadderSearch over the shipped lists: random pairs, the heaviest pairs of a
// sweep, searches right after a deletion (the dictionary changed), and the
// same searches by halving lookups only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "bench/bench_lists.h"
#include "words/word_arrays.h"

namespace lockup::bench {
namespace {

constexpr int32_t kPairCount = 2000;

// Each search is timed on its own so that the median and the slowest search
// can be given beside the mean.
void ReportSpread(benchmark::State& state, std::vector<double>& microseconds) {
  if (microseconds.empty()) return;
  std::sort(microseconds.begin(), microseconds.end());
  state.counters["median_us"] = microseconds[microseconds.size() / 2];
  state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
  state.counters["max_us"] = microseconds.back();
}

// Searches the next pair (round the list) and notes how long it took.
void TimeNextPair(ShippedList& list, const std::vector<std::pair<WordField, WordField>>& pairs,
                  size_t& next, std::vector<double>& microseconds) {
  const auto& [start, target] = pairs[next];
  next = (next + 1) % pairs.size();
  LadderText result;
  int32_t result_length = 0;
  const auto begin = std::chrono::steady_clock::now();
  SearchPair(list, start, target, result_length, result);
  const auto end = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(result);
  microseconds.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
}

void RunPairs(benchmark::State& state, ShippedList& list,
              const std::vector<std::pair<WordField, WordField>>& pairs, bool literal) {
  list.workspace.literal_search = literal;
  std::vector<double> microseconds;
  size_t next = 0;
  for (auto _ : state) {
    TimeNextPair(list, pairs, next, microseconds);
  }
  list.workspace.literal_search = false;
  ReportSpread(state, microseconds);
}

void BM_LadderSearch(benchmark::State& state) {
  ShippedList& list = ListOf(static_cast<int32_t>(state.range(0)));
  RunPairs(state, list, RandomPairs(list, kPairCount, 4242), false);
}
BENCHMARK(BM_LadderSearch)->Arg(3)->Arg(4)->Arg(5);

void BM_LadderSearchHalvingOnly(benchmark::State& state) {
  ShippedList& list = ListOf(static_cast<int32_t>(state.range(0)));
  RunPairs(state, list, RandomPairs(list, kPairCount, 4242), true);
}
BENCHMARK(BM_LadderSearchHalvingOnly)->Arg(3)->Arg(4)->Arg(5);

// The pairs that visited the most words in a sweep of 100,000 random pairs
// over each shipped list.
void BM_LadderSearchHeaviestPairs(benchmark::State& state) {
  const int32_t length = static_cast<int32_t>(state.range(0));
  static const char* const heaviest[6][3][2] = {
      {},
      {},
      {},
      {{"nay", "foe"}, {"nay", "rye"}, {"ski", "eye"}},
      {{"chow", "mica"}, {"mine", "prop"}, {"loam", "pubs"}},
      {{"added", "slosh"}, {"cloth", "wider"}, {"tenon", "clash"}},
  };
  ShippedList& list = ListOf(length);
  std::vector<std::pair<WordField, WordField>> pairs;
  for (const auto& pair : heaviest[length]) {
    WordField start = BlankWord();
    WordField target = BlankWord();
    std::memcpy(start.letters, pair[0], static_cast<size_t>(length));
    std::memcpy(target.letters, pair[1], static_cast<size_t>(length));
    pairs.emplace_back(start, target);
  }
  RunPairs(state, list, pairs, false);
}
BENCHMARK(BM_LadderSearchHeaviestPairs)->Arg(3)->Arg(4)->Arg(5);

// As in the game after a deletion: the dictionary has just changed, so
// nothing learnt by earlier searches can be used. Each iteration takes one
// random word out, searches, and puts the word back.
void BM_LadderSearchAfterDeletion(benchmark::State& state) {
  ShippedList& list = ListOf(static_cast<int32_t>(state.range(0)));
  const auto pairs = RandomPairs(list, kPairCount, 4343);
  std::mt19937 random(77);
  std::uniform_int_distribution<int32_t> pick(1, list.count);
  std::vector<double> microseconds;
  size_t next = 0;
  for (auto _ : state) {
    const int32_t position = pick(random);
    const WordField deleted = WordAt(list, position - 1);
    RemoveWord(list.words, list.count, position);
    TimeNextPair(list, pairs, next, microseconds);
    InsertWord(list.words, list.count, position, deleted);
  }
  ReportSpread(state, microseconds);
}
BENCHMARK(BM_LadderSearchAfterDeletion)->Arg(3)->Arg(4)->Arg(5);

}  // namespace
}  // namespace lockup::bench
