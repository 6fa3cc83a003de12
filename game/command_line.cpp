/*
 * Turns the program's arguments into a CommandLine value and leaves all printing and exiting to
 * the caller. Each argument is split at its first '=', looked up in kOptions and passed to that
 * option's handler, which writes into the result. The first fault ends the parse with a fresh
 * usage-error result in place of what was gathered so far. Options that exclude each other are
 * checked after the loop, so their order does not matter.
 */
#include "game/command_line.h"

#include <cstdint>
#include <utility>

#include "words/printable_text.h"

namespace lockup {

namespace {

// Shown alone by UsageText and as the head of HelpText. These texts are not built from kOptions,
// so a new option has to be added here and in the description as well.
constexpr std::string_view kUsage =
    "Usage: letter-lockup [--watch] [--seed N] [--no-record]\n"
    "       letter-lockup --replay FILE | --stats\n"
    "       letter-lockup --help | --version\n"
    "       letter-lockup --daily [--no-record]\n";

constexpr std::string_view kDescription =
    "\n"
    "Play LETTER LOCKUP, a hot-seat word-ladder game for one to nine players who\n"
    "share one keyboard and an 80 x 25 terminal. The game reads its word lists\n"
    "(words.3le, words.4le and words.5le) from the current directory.\n"
    "\n"
    "  --watch           watch a game of computer players alone, their strengths\n"
    "                    mixed; the game asks only how many play and the word\n"
    "                    length, and answers its own questions\n"
    "  --seed N          deal from seed N, a whole number from 0 to 4294967295:\n"
    "                    the same seed, answers and keys give the same order of\n"
    "                    play and the same puzzles\n"
    "  --daily           today's daily deal, the same for everybody on one date:\n"
    "                    you against the hard computer, four letters, no time\n"
    "                    limit; the game asks only the display and your name and\n"
    "                    ends with a line to share that gives away no word\n"
    "  --no-record       leave no record file of the game (records go to\n"
    "                    $XDG_STATE_HOME/letter-lockup/games/)\n"
    "  --replay FILE     show the recorded game FILE on the board, a move a key\n"
    "                    (Space or Right: next; Backspace or Left: back; q: leave)\n"
    "  --stats           print each person's results over the recorded games\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "Without --seed the seed is drawn from the clock, and the game says at its end\n"
    "how to play the same deal again.\n"
    "\n"
    "Exit status: 0 at the end of a game, 1 a stop for an error, 2 wrong\n"
    "arguments, 130 Ctrl-C, 128 plus the signal's number when a signal ends it.\n";

// A whole number from 0 to 2^32 - 1, digits only.
bool ReadSeed(std::string_view text, uint32_t& seed) {
  // Ten digits are the length of 4294967295, and at most 9999999999 can be read, which a uint64_t
  // holds without overflow. Leading zeros count towards the ten.
  if (text.empty() || text.size() > 10) return false;
  uint64_t value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return false;
    value = value * 10 + static_cast<uint64_t>(digit - '0');
  }
  // Needed besides the length check: 4294967296 also has ten digits. The seed is written only once
  // this has passed, so a refused text leaves it as it was.
  if (value > UINT32_MAX) return false;
  seed = static_cast<uint32_t>(value);
  return true;
}

bool ApplySeed(CommandLine& line, std::string_view value) {
  if (!ReadSeed(value, line.options.seed)) {
    line.problem =
        "the seed must be a whole number from 0 to 4294967295, not '" + std::string(value) + "'";
    return false;
  }
  // Zero is a valid seed, so a separate flag has to tell a seed given from none.
  line.options.seed_given = true;
  return true;
}

bool ApplyWatch(CommandLine& line, std::string_view) {
  line.options.watch = true;
  return true;
}

bool ApplyDaily(CommandLine& line, std::string_view) {
  line.options.daily = true;
  return true;
}

bool ApplyNoRecord(CommandLine& line, std::string_view) {
  line.options.record = false;
  return true;
}

// Only stores the name; nothing is opened here. --replay and --stats set the same action, so the
// later one on the line decides.
bool ApplyReplay(CommandLine& line, std::string_view value) {
  line.action = CommandAction::kReplay;
  line.file = std::string(value);
  return true;
}

bool ApplyStats(CommandLine& line, std::string_view) {
  line.action = CommandAction::kStats;
  return true;
}

bool ApplyHelp(CommandLine& line, std::string_view) {
  line.action = CommandAction::kHelp;
  return true;
}

bool ApplyVersion(CommandLine& line, std::string_view) {
  line.action = CommandAction::kVersion;
  return true;
}

// One row of the option table. A handler that returns false must first set line.problem, which the
// parser then reports; a handler whose option takes no value is given an empty one.
struct OptionRule {
  std::string_view name;
  bool takes_value;
  bool (*apply)(CommandLine& line, std::string_view value);  // false: a usage error
};

// Names are matched whole, so a shortened form such as "--rec" is unknown.
constexpr OptionRule kOptions[] = {
    {"--help", false, ApplyHelp},          {"--version", false, ApplyVersion},
    {"--seed", true, ApplySeed},           {"--watch", false, ApplyWatch},
    {"--no-record", false, ApplyNoRecord}, {"--replay", true, ApplyReplay},
    {"--stats", false, ApplyStats},        {"--daily", false, ApplyDaily},
};

// Starts from a new CommandLine, so options accepted before the fault are dropped. Every problem
// text passes through here, which lets the callers quote arguments raw.
CommandLine UsageError(std::string problem) {
  CommandLine line;
  line.action = CommandAction::kUsageError;
  line.problem = Printable(problem);  // an argument's control characters as '?'
  return line;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    // Reached only when "--" stands where an option could: in "--seed -- " the dashes are taken as
    // the seed's value and refused as a number.
    if (argument == "--") {  // the end of the options; the game takes no other arguments
      if (k + 1 < argc) return UsageError("unexpected argument '" + std::string(argv[k + 1]) + "'");
      break;
    }
    // Only the first '=' divides: "--replay=a=b" gives the name "--replay" and the value "a=b".
    // Without one, find returns npos and the name is the whole argument.
    const size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const OptionRule* rule = nullptr;
    for (const OptionRule& option : kOptions) {
      if (option.name == name) rule = &option;
    }
    if (rule == nullptr) {
      // A lone "-" is reported as an unexpected argument, "-x" as an unknown option.
      const bool looks_like_option = argument.size() > 1 && argument[0] == '-';
      return UsageError(
          std::string(looks_like_option ? "unknown option '" : "unexpected argument '") +
          std::string(argument) + "'");
    }
    std::string_view value;
    if (rule->takes_value) {
      if (equals != std::string_view::npos) {
        value = argument.substr(equals + 1);
      } else if (k + 1 < argc) {
        // Takes the next argument whatever it looks like and steps past it, so "--replay --stats"
        // asks for a file named "--stats".
        value = argv[++k];
      } else {
        return UsageError("option '" + std::string(name) + "' needs a value");
      }
    } else if (equals != std::string_view::npos) {
      // Keeps "--watch=no" from being taken as plain "--watch".
      return UsageError("option '" + std::string(name) + "' takes no value");
    }
    if (!rule->apply(line, value)) {
      return UsageError(line.problem);
    }
    // --help and --version answer at once, whatever follows.
    if (line.action == CommandAction::kHelp || line.action == CommandAction::kVersion) {
      return line;
    }
  }
  // Ours: the daily deal takes its seed from the date and plays a setup of its own.
  if (line.options.daily && (line.options.seed_given || line.options.watch)) {
    return UsageError(std::string("option '--daily' cannot be combined with '") +
                      (line.options.watch ? "--watch" : "--seed") + "'");
  }
  return line;
}

std::string_view UsageText() {
  return kUsage;
}

// The description opens with a newline, which makes the blank line between the two parts.
std::string HelpText() {
  return std::string(kUsage) + std::string(kDescription);
}

}  // namespace lockup
