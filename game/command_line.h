// The game's command line, in the GNU manner: --help and --version print and
// end the program, --seed N (or --seed=N) chooses the deal, anything else is
// a usage error. New options go into the option table of command_line.cpp.
#pragma once

#include <string>
#include <string_view>

#include "game/game_driver.h"
#include "words/program_stops.h"

namespace lockup {

enum class CommandAction {
  kPlay,        // play a game with `options`
  kHelp,        // print HelpText() on standard output, status 0
  kVersion,     // print the program's name and version on standard output, status 0
  kReplay,      // show the game recorded in `file` on the board
  kStats,       // print the statistics of the recorded games
  kUsageError,  // print `problem` and UsageText() on standard error, status kExitUsage
};

struct CommandLine {
  CommandAction action = CommandAction::kPlay;
  GameOptions options;
  std::string file;     // for kReplay
  std::string problem;  // one line saying what was wrong, for kUsageError
};

// argv[0] is the program's name and is not looked at.
CommandLine ParseCommandLine(int argc, const char* const* argv);

std::string_view UsageText();
// The usage, a short description and the options.
std::string HelpText();

}  // namespace lockup
