// The statistics over a directory of records: each person's games by the
// kind of opponent, streaks in the order of the games' dates, the daily
// games counted once a date, and files that are no records skipped.
#include "game/game_statistics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

using testing::ScratchDirectory;

struct Seat {
  const char* name;
  const char* kind;
};

// A finished record of the seats (in the order of setup) and result.
std::string Record(const std::string& date, const std::vector<Seat>& seats,
                   const std::string& result, const std::string& daily = "") {
  std::string text = "letter-lockup game record 1\ndate: " + date +
                     " +0000\nversion: 1.0\nseed: 1\nletters: 4\nword list: words.4le "
                     "fnv1a64:0123456789abcdef\ntime limits: none\n";
  if (!daily.empty()) text += "daily: " + daily + "\n";
  text += "players: " + std::to_string(seats.size()) + "\n";
  std::string order = "order of play:";
  for (size_t k = 0; k < seats.size(); ++k) {
    text += "player " + std::to_string(k + 1) + ": " + seats[k].name + " " + seats[k].kind + "\n";
    order += " " + std::to_string(k + 1);
  }
  text += order + "\nresult: " + result +
          "\nended: " + (result == "stopped" ? "ctrl-c" : "normal") +
          "\nmoves: 1\nmove 1: " + seats[0].name + " resign: resigned\n";
  return text;
}

TEST(Statistics, CountsEachPersonByOpponentWithStreaksAndDailies) {
  ScratchDirectory directory;
  const std::string games = (directory.path() / "games").string();
  std::filesystem::create_directories(games);
  const auto write = [&](const std::string& name, const std::string& text) {
    directory.WriteFile("games/" + name, text);
  };
  // Named out of their dates' order: the dates decide the streaks.
  write("a.txt",
        Record("2026-12-01 10:00:00", {{"Ann", "person"}, {"Computer", "hard"}}, "won Ann"));
  write("c.txt",
        Record("2026-12-03 10:00:00", {{"Ann", "person"}, {"Computer", "hard"}}, "won Computer"));
  write("b.txt",
        Record("2026-12-02 10:00:00", {{"Ann", "person"}, {"Computer", "easy"}}, "won Ann"));
  write("d.txt",
        Record("2026-12-04 10:00:00",
               {{"Bob Lee", "person"}, {"Ann", "person"}, {"Computer", "medium"}}, "drawn"));
  write("e.txt", Record("2026-12-05 10:00:00", {{"Ann", "person"}, {"Computer", "hard"}}, "won Ann",
                        "2026-12-05"));
  // The same daily deal again that day, and a game stopped: neither counts.
  write("f.txt", Record("2026-12-05 11:00:00", {{"Ann", "person"}, {"Computer", "hard"}},
                        "won Computer", "2026-12-05"));
  write("g.txt",
        Record("2026-12-06 10:00:00", {{"Ann", "person"}, {"Bob Lee", "person"}}, "stopped"));
  write("h.txt", Record("2026-12-07 10:00:00", {{"Ann", "person"}}, "won Ann"));
  // Files that are no records.
  write("broken.txt", Record("2026-12-08 10:00:00", {{"Ann", "person"}}, "won Ann").substr(0, 150));
  write("notes.txt", "shopping: eggs\n");
  write("picture.png", "\x89PNG");
  write(".20261208-100000-7-1.77-1.tmp", "letter-lockup game record 1\n");

  const StatisticsReport report = GatherStatistics(games);
  EXPECT_EQ(report.text,
            "Ann: 6 games, 4 won, 1 drawn, 1 lost; winning streak 2, longest 2\n"
            "  against easy:     1 game, 1 won, 0 drawn, 0 lost\n"
            "  against medium:   1 game, 0 won, 1 drawn, 0 lost\n"
            "  against hard:     3 games, 2 won, 0 drawn, 1 lost\n"
            "  against people:   1 game, 0 won, 1 drawn, 0 lost\n"
            "  alone:            1 game, 1 won, 0 drawn, 0 lost\n"
            "  daily:            1 played, 1 won; latest 2026-12-05 won\n"
            "Bob Lee: 1 game, 0 won, 1 drawn, 0 lost; winning streak 0, longest 0\n"
            "  against medium:   1 game, 0 won, 1 drawn, 0 lost\n"
            "  against people:   1 game, 0 won, 1 drawn, 0 lost\n");
  ASSERT_EQ(report.skipped.size(), 2u);
  EXPECT_EQ(report.skipped[0].rfind("Skipped broken.txt, line ", 0), 0u) << report.skipped[0];
  EXPECT_EQ(report.skipped[1], "Skipped notes.txt, line 1: not a LETTER LOCKUP game record");
}

TEST(Statistics, SaysSoWhenThereIsNothingToCount) {
  ScratchDirectory directory;
  const StatisticsReport report = GatherStatistics((directory.path() / "none").string());
  EXPECT_EQ(report.text, "No finished games of people are recorded.\n");
  EXPECT_TRUE(report.skipped.empty());
}

}  // namespace
}  // namespace lockup
