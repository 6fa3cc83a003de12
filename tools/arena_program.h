// An outside player for the arena: a program started without a shell, that
// reads the arena's lines on its standard input and answers on its standard
// output (tools/ARENA_PROTOCOL.md). Only the arena uses it; the game knows
// nothing of processes or pipes.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace lockup::arena {

struct PlayerProgram {
  pid_t pid = -1;
  int to_program = -1;    // its standard input
  int from_program = -1;  // its standard output
  std::string unread;     // bytes read past the last whole line
};

// The command split at blanks into words: the program and its arguments,
// nothing read by a shell.
std::vector<std::string> CommandWords(std::string_view command);

// Starts the program (execvp of words[0]) in `directory`; false with `why`
// if it could not be started. Its standard error stays the arena's.
bool StartProgram(const std::vector<std::string>& words, const std::string& directory,
                  PlayerProgram& program, std::string& why);

// One line to the program; false with `why` when it no longer reads.
bool SendLine(PlayerProgram& program, std::string_view line, std::string& why);

// The program's next line, without its end, waiting at most `seconds`; false
// with `why` when none came in time, the program ended or closed its output.
bool ReadLineFrom(PlayerProgram& program, double seconds, std::string& line, std::string& why);

// Closes its input and reaps it, killing it if it has not ended within a
// short grace.
void EndProgram(PlayerProgram& program);

}  // namespace lockup::arena
