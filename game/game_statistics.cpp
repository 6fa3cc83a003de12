/*
 * Turns a directory of record files into win, draw and loss counts for each person.
 * GatherStatistics reads the headers, sorts the games by date and only then passes them to
 * CountGame, because streaks, the first try at a daily deal and the latest daily results all
 * depend on that order. PersonText then words one person's counts, and PrintStatistics writes them
 * out. A file that cannot be read as a record is noted and passed over, so it does not stop the
 * others from being counted.
 */
#include "game/game_statistics.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "game/record_file.h"
#include "game/record_reading.h"
#include "words/printable_text.h"

namespace lockup {

namespace {

struct Tally {
  int32_t games = 0;
  int32_t won = 0;
  int32_t drawn = 0;
  int32_t lost = 0;
};

enum class Result { kWon, kDrawn, kLost };

// A game counts once in `all` but once under each kind of opponent in `against`, so those tallies
// can add up to more games than `all`.
struct PersonRecord {
  Tally all;
  std::map<std::string, Tally> against;  // by opponent kind: a strength, "people", "alone"
  int32_t streak = 0;
  int32_t longest_streak = 0;
  std::vector<std::pair<std::string, Result>> dailies;  // date, result, in the order played
};

void Count(Tally& tally, Result result) {
  ++tally.games;
  if (result == Result::kWon) ++tally.won;
  if (result == Result::kDrawn) ++tally.drawn;
  if (result == Result::kLost) ++tally.lost;
}

std::string TallyText(const Tally& tally) {
  return std::to_string(tally.games) + (tally.games == 1 ? " game, " : " games, ") +
         std::to_string(tally.won) + " won, " + std::to_string(tally.drawn) + " drawn, " +
         std::to_string(tally.lost) + " lost";
}

// The strengths first, in their order, then other kinds, then people, then alone.
int32_t KindRank(const std::string& kind) {
  static const char* const kOrder[] = {"easy", "medium", "hard", "random"};
  for (int32_t k = 0; k < 4; ++k) {
    if (kind == kOrder[k]) return k;
  }
  if (kind == "people") return 6;
  if (kind == "alone") return 7;
  return 5;
}

struct DatedRecord {
  std::string date;
  std::string name;
  ParsedRecord record;
};

// Scores the game separately for each person seated; computer seats get no entry.
void CountGame(const ParsedRecord& record, std::map<std::string, PersonRecord>& people,
               std::set<std::pair<std::string, std::string>>& dailies_counted) {
  for (size_t seat = 0; seat < record.seats.size(); ++seat) {
    const RecordedSeat& person = record.seats[seat];
    if (person.kind != "person") continue;
    // insert both looks up and marks the pair, and its second is false when this person already
    // had that daily. Other games skip the test and leave no mark.
    if (!record.daily.empty() && !dailies_counted.insert({person.name, record.daily}).second) {
      continue;  // a daily deal played again that day
    }
    Result result = Result::kLost;
    if (record.result == "won " + person.name) result = Result::kWon;
    if (record.result == "drawn") result = Result::kDrawn;
    PersonRecord& counted = people[person.name];
    Count(counted.all, result);
    // A set, so that two hard computers count as one game against hard: a person facing hard, hard
    // and another person adds 1 to hard, 1 to people and 1 to `all`.
    std::set<std::string> kinds;
    for (size_t other = 0; other < record.seats.size(); ++other) {
      if (other == seat) continue;
      const std::string& kind = record.seats[other].kind;
      kinds.insert(kind == "person" ? "people" : kind);
    }
    if (kinds.empty()) kinds.insert("alone");
    for (const std::string& kind : kinds) Count(counted.against[kind], result);
    // A draw ends a streak as a loss does: won, won, drawn, won leaves streak 1 and longest 2.
    counted.streak = result == Result::kWon ? counted.streak + 1 : 0;
    counted.longest_streak = std::max(counted.longest_streak, counted.streak);
    if (!record.daily.empty()) counted.dailies.push_back({record.daily, result});
  }
}

std::string PersonText(const std::string& name, const PersonRecord& person) {
  std::string text = name + ": " + TallyText(person.all) + "; winning streak " +
                     std::to_string(person.streak) + ", longest " +
                     std::to_string(person.longest_streak) + "\n";
  // Copied out because a map stays in key order; the stable sort keeps that order among kinds of
  // equal rank.
  std::vector<std::pair<std::string, Tally>> kinds(person.against.begin(), person.against.end());
  std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) {
    return KindRank(a.first) < KindRank(b.first);
  });
  for (const auto& [kind, tally] : kinds) {
    std::string label = kind == "alone" ? "  alone: " : "  against " + kind + ": ";
    // Pads to 20 columns without cutting a longer label; "  against easy: " has 16 and gains 4
    // blanks.
    label.resize(std::max<size_t>(label.size(), 20), ' ');
    text += label + TallyText(tally) + "\n";
  }
  if (!person.dailies.empty()) {
    int32_t won = 0;
    for (const auto& daily : person.dailies) won += daily.second == Result::kWon ? 1 : 0;
    std::string label = "  daily: ";
    label.resize(20, ' ');
    text += label + std::to_string(person.dailies.size()) + " played, " + std::to_string(won) +
            " won; latest";
    // The latest seven at most: of 10 dailies, indexes 3 to 9. The size is tested first because it
    // is unsigned and subtracting 7 from less would wrap.
    const size_t first = person.dailies.size() > 7 ? person.dailies.size() - 7 : 0;
    for (size_t k = first; k < person.dailies.size(); ++k) {
      const Result result = person.dailies[k].second;
      text += std::string(k == first ? " " : ", ") + person.dailies[k].first + " " +
              (result == Result::kWon     ? "won"
               : result == Result::kDrawn ? "drawn"
                                          : "lost");
    }
    text += "\n";
  }
  return text;
}

}  // namespace

StatisticsReport GatherStatistics(const std::string& directory) {
  StatisticsReport report;
  std::vector<DatedRecord> records;
  DIR* listing = opendir(directory.c_str());
  // A directory that cannot be opened is treated as an empty one, and the report says that no
  // finished games are recorded.
  if (listing != nullptr) {
    while (const dirent* entry = readdir(listing)) {
      const std::string name = entry->d_name;
      // The length test comes before the compare, whose size() - 4 would wrap on a name shorter
      // than that.
      if (name.empty() || name[0] == '.' || name.size() < 5 ||
          name.compare(name.size() - 4, 4, ".txt") != 0) {
        continue;
      }
      DatedRecord dated;
      RecordProblem problem;
      if (!ReadRecordFile(directory + "/" + name, dated.record, problem, RecordPart::kHeader)) {
        report.skipped.push_back(
            "Skipped " + name +
            (problem.line > 0 ? ", line " + std::to_string(problem.line) : std::string()) + ": " +
            problem.what);
        continue;
      }
      dated.date = dated.record.date;
      dated.name = name;
      records.push_back(std::move(dated));
    }
    closedir(listing);
  }
  std::sort(report.skipped.begin(), report.skipped.end());
  // readdir promises no order, so the file name settles equal dates and makes repeated runs agree.
  std::sort(records.begin(), records.end(), [](const DatedRecord& a, const DatedRecord& b) {
    return std::tie(a.date, a.name) < std::tie(b.date, b.name);
  });
  std::map<std::string, PersonRecord> people;
  std::set<std::pair<std::string, std::string>> dailies_counted;
  for (const DatedRecord& dated : records) {
    if (dated.record.result == "stopped") continue;
    CountGame(dated.record, people, dailies_counted);
  }
  for (const auto& [name, person] : people) report.text += PersonText(name, person);
  if (report.text.empty()) report.text = "No finished games of people are recorded.\n";
  return report;
}

int PrintStatistics() {
  const std::string directory = RecordDirectory();
  const StatisticsReport report = GatherStatistics(directory);
  for (const std::string& line : report.skipped) {
    std::fprintf(stderr, "%s\n", Printable(line).c_str());
  }
  // Names come from files anybody may have edited; the line ends stay.
  std::string line;
  for (const char character : report.text) {
    // A line is printed only at its line end, so the report text must finish with one; PersonText
    // and the fallback sentence both do.
    if (character != '\n') {
      line += character;
      continue;
    }
    std::fprintf(stdout, "%s\n", Printable(line).c_str());
    line.clear();
  }
  // Flushing first brings out write errors that buffering would hide, such as a full disk; they
  // give status 1.
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace lockup
