// letter-lockup --stats over 10,000 records: the records are written once
// into a scratch directory (games of two to four seats, people and
// computers, a daily game now and then, a damaged file among them), then
// GatherStatistics reads and counts them all.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/game_statistics.h"

namespace lockup::bench {
namespace {

constexpr int32_t kRecords = 10000;

std::string RecordText(int32_t index) {
  static const char* const kPeople[] = {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay"};
  static const char* const kKinds[] = {"person", "easy", "medium", "hard", "random"};
  // Two to four seats: index 7 gives 2 + 7 % 3 = 3.
  const int32_t seats = 2 + index % 3;
  char date[64];
  // Days stop at 28, so the date exists in every month.
  std::snprintf(date, sizeof date, "2026-%02d-%02d %02d:%02d:%02d +0000", 1 + index % 12,
                1 + index % 28, index % 24, index % 60, (index / 60) % 60);
  std::string text = "letter-lockup game record 1\ndate: " + std::string(date) +
                     "\nversion: 1.0\nseed: " + std::to_string(index) +
                     "\nletters: 4\nword list: words.4le fnv1a64:0123456789abcdef\n"
                     "time limits: none\n";
  // Only multiples of ten get here, so index % 20 is 0 or 10 and the day is 10 or 20.
  if (index % 10 == 0) text += "daily: 2026-12-" + std::to_string(10 + index % 20) + "\n";
  text += "players: " + std::to_string(seats) + "\n";
  std::string names[4];
  for (int32_t seat = 0; seat < seats; ++seat) {
    // Seat 0 is a person in every record. For index 7, seat 1 takes kKinds[8 % 5], hard, and seat
    // 2 takes kKinds[9 % 5], random.
    const char* kind = seat == 0 ? "person" : kKinds[(index + seat) % 5];
    names[seat] = std::string(kind) == "person" ? kPeople[(index + seat) % 6] : "Computer";
    // Seat 1 stays plain "Computer" and later seats add their number, so no two seats in a record
    // share a name; at most four neighbouring picks from six people cannot repeat either.
    if (names[seat] == "Computer" && seat > 1) names[seat] += " " + std::to_string(seat);
    text += "player " + std::to_string(seat + 1) + ": " + names[seat] + " " + kind + "\n";
  }
  text += "order of play:";
  for (int32_t seat = 1; seat <= seats; ++seat) text += " " + std::to_string(seat);
  text += "\nresult: won " + names[index % seats] + "\nended: normal\nmoves: 24\n";
  for (int32_t move = 1; move <= 24; ++move) {
    text += "move " + std::to_string(move) + ": " + names[move % seats] +
            (move == 24 ? " claim: won\n" : " save bale: saved\n");
  }
  return text;
}

std::string WrittenRecords() {
  // The process id keeps two runs at the same time out of each other's directory.
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("lockup-stats-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(directory);
  for (int32_t index = 0; index < kRecords; ++index) {
    // The temporary stream closes at the end of the statement, so each file is written out before
    // the next is opened.
    std::ofstream(directory / ("record-" + std::to_string(index) + ".txt")) << RecordText(index);
  }
  // Record 0 is cut inside its first player line, after "player 1: Ann p", so the order of play,
  // the result and the moves are all gone.
  std::ofstream(directory / "damaged.txt") << RecordText(0).substr(0, 200);
  return directory.string();
}

// Writing and removing the files stay outside the loop, so only the reading is timed; each
// iteration reads the same directory again.
void BM_StatisticsOverTenThousandRecords(benchmark::State& state) {
  const std::string directory = WrittenRecords();
  size_t length = 0;
  for (auto _ : state) {
    const StatisticsReport report = GatherStatistics(directory);
    length = report.text.size() + report.skipped.size();
    benchmark::DoNotOptimize(length);
  }
  state.counters["records"] = kRecords;
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_StatisticsOverTenThousandRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lockup::bench
