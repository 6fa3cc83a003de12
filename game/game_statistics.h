// letter-lockup --stats: each person's results over the recorded games, read
// from the records' directory.
#pragma once

#include <string>
#include <vector>

namespace lockup {

struct StatisticsReport {
  std::string text;                  // the report, one person after another
  std::vector<std::string> skipped;  // one line for each file that is no record
};

// Over every record file (*.txt) of the directory, in the order of their
// dates. Stopped games count for no one; of the daily games only each
// person's first of a date counts.
StatisticsReport GatherStatistics(const std::string& directory);

// Prints the report of RecordDirectory() (the skipped files on standard
// error); returns the exit status.
int PrintStatistics();

}  // namespace lockup
