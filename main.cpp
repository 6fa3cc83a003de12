// LETTER LOCKUP: a hot-seat word-ladder game for one to nine players.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "game/command_line.h"
#include "game/game_driver.h"
#include "game/game_replay.h"
#include "game/game_statistics.h"
#include "lockup_version.h"

namespace {

// The status of a command-line answer written to standard output; a failed
// write (a full disk, a closed pipe) is said on standard error.
int AnswerWritten(const char* what) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "letter-lockup: cannot write the %s: %s\n", what, std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const lockup::CommandLine line = lockup::ParseCommandLine(argc, argv);
  switch (line.action) {
    case lockup::CommandAction::kHelp:
      std::fputs(lockup::HelpText().c_str(), stdout);
      return AnswerWritten("help");
    case lockup::CommandAction::kVersion:
      std::printf("letter-lockup %s\n%s", lockup::kProgramVersion, lockup::kVersionNotice);
      return AnswerWritten("version");
    case lockup::CommandAction::kUsageError:
      std::fprintf(stderr, "letter-lockup: %s\n", line.problem.c_str());
      std::fputs(std::string(lockup::UsageText()).c_str(), stderr);
      return lockup::kExitUsage;
    case lockup::CommandAction::kReplay:
      lockup::RunReplay(line.file);
    case lockup::CommandAction::kStats:
      return lockup::PrintStatistics();
    case lockup::CommandAction::kPlay:
      break;
  }
  // The game state is large (the dictionary, every player's lists and ladders).
  auto game = std::make_unique<lockup::GameState>();
  lockup::RunGame(*game, line.options);
}
