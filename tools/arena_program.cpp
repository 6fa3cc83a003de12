/*
 * Runs an outside program and exchanges single lines with it over two pipes. StartProgram forks,
 * joins the pipes to the child's standard input and output and fills in a PlayerProgram; SendLine
 * and ReadLineFrom work on that, and EndProgram closes the pipes and reaps the child. The
 * functions share its pid: the one that reaps the child sets it to -1, so that a later call does
 * not wait for or kill a process number that may belong to another process.
 */
#include "tools/arena_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace lockup::arena {

namespace {

constexpr int kLongestLine = 4096;
constexpr int kGraceMilliseconds = 500;

// What became of a program that stopped answering.
std::string HowItEnded(PlayerProgram& program) {
  int status = 0;
  // WNOHANG asks without waiting: a child that is still running gives 0 and is left for EndProgram
  // to reap.
  if (program.pid > 0 && waitpid(program.pid, &status, WNOHANG) == program.pid) {
    program.pid = -1;
    if (WIFSIGNALED(status)) {
      return std::string("it was killed by signal ") + std::to_string(WTERMSIG(status));
    }
    return "it exited with status " + std::to_string(WEXITSTATUS(status));
  }
  return "it closed its output";
}

}  // namespace

std::vector<std::string> CommandWords(std::string_view command) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < command.size()) {
    while (at < command.size() && (command[at] == ' ' || command[at] == '\t')) ++at;
    const size_t from = at;
    while (at < command.size() && command[at] != ' ' && command[at] != '\t') ++at;
    // Blanks at the end of the command leave an empty stretch, which is no word. Quotes mean
    // nothing here: a quoted name with one blank in it becomes two words.
    if (at > from) words.emplace_back(command.substr(from, at - from));
  }
  return words;
}

bool StartProgram(const std::vector<std::string>& words, const std::string& directory,
                  PlayerProgram& program, std::string& why) {
  if (words.empty()) {
    why = "no command";
    return false;
  }
  int to_child[2], from_child[2], exec_error[2];
  if (pipe2(to_child, O_CLOEXEC) != 0 || pipe2(from_child, O_CLOEXEC) != 0 ||
      pipe2(exec_error, O_CLOEXEC) != 0) {
    why = std::string("no pipe: ") + std::strerror(errno);
    return false;
  }
  // The pointers lead into words, and execvp needs the null at the end. Building this before the
  // fork spares the child any allocation.
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    why = std::string("no fork: ") + std::strerror(errno);
    return false;
  }
  if (child == 0) {
    // The copies made by dup2 lack the close-on-exec flag, so descriptors 0 and 1 stay open in the
    // program.
    dup2(to_child[0], 0);
    dup2(from_child[1], 1);
    close(to_child[0]);
    close(to_child[1]);
    close(from_child[0]);
    close(from_child[1]);
    close(exec_error[0]);
    // An ignored signal stays ignored across exec, so the program is given the default back.
    signal(SIGPIPE, SIG_DFL);
    int error = 0;
    if (chdir(directory.c_str()) == 0) {
      execvp(argv[0], argv.data());
    }
    // Reached only if chdir or execvp failed; either one leaves its reason in errno.
    error = errno;
    (void)!write(exec_error[1], &error, sizeof error);
    // Leaves without flushing output buffers copied from the parent, which would print their text
    // twice.
    _exit(127);
  }
  // The parent must drop the child's ends: while it held a write end itself, its reads would not
  // see the end of that pipe.
  close(to_child[0]);
  close(from_child[1]);
  close(exec_error[1]);
  int error = 0;
  // Waits for the outcome of the exec: success closes the pipe and gives 0 bytes, failure sends
  // the error number.
  const ssize_t got = read(exec_error[0], &error, sizeof error);
  close(exec_error[0]);
  program.pid = child;
  program.to_program = to_child[1];
  program.from_program = from_child[0];
  program.unread.clear();
  if (got == static_cast<ssize_t>(sizeof error)) {
    why = "cannot run " + words[0] + ": " + std::strerror(error);
    EndProgram(program);
    return false;
  }
  return true;
}

bool SendLine(PlayerProgram& program, std::string_view line, std::string& why) {
  std::string bytes(line);
  bytes += '\n';
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t wrote = write(program.to_program, bytes.data() + sent, bytes.size() - sent);
    if (wrote < 0 && errno == EINTR) continue;
    // A pipe without a reader gives an error here only while this process ignores SIGPIPE; by
    // default the signal would end it.
    if (wrote <= 0) {
      why = "it stopped reading (" + HowItEnded(program) + ")";
      return false;
    }
    sent += static_cast<size_t>(wrote);
  }
  return true;
}

bool ReadLineFrom(PlayerProgram& program, double seconds, std::string& line, std::string& why) {
  // One deadline for the whole line, so a program sending a byte at a time gains no extra time.
  // The steady clock does not follow changes of the system time.
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(seconds));
  for (;;) {
    // A line already held is returned without a look at the clock; with "7 8\n9" unread, the call
    // gives "7 8" and leaves "9" for the next one.
    const size_t end = program.unread.find('\n');
    if (end != std::string::npos) {
      line = program.unread.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      program.unread.erase(0, end + 1);
      return true;
    }
    // Stops a program that does not end its line: with reads of 512 bytes, unread cannot grow
    // beyond 4096 + 512.
    if (program.unread.size() > kLongestLine) {
      why = "a line longer than " + std::to_string(kLongestLine) + " bytes";
      return false;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    // Whole milliseconds, rounded toward zero: with 0.6 ms left the time counts as up.
    if (left <= 0) {
      char text[64];
      std::snprintf(text, sizeof text, "no answer within %g s", seconds);
      why = text;
      return false;
    }
    pollfd wait{program.from_program, POLLIN, 0};
    const int ready = poll(&wait, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    char bytes[512];
    // Poll also wakes when the other end is closed; the read then gives what is left in the pipe,
    // and after that 0.
    const ssize_t got = read(program.from_program, bytes, sizeof bytes);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // Give an ending program a moment to be reaped, to say how it ended.
      for (int k = 0; k < 20 && program.pid > 0; ++k) {
        int status = 0;
        if (waitpid(program.pid, &status, WNOHANG) != 0) {
          why = WIFSIGNALED(status)
                    ? "it was killed by signal " + std::to_string(WTERMSIG(status))
                    : "it exited with status " + std::to_string(WEXITSTATUS(status));
          program.pid = -1;
          return false;
        }
        usleep(5000);
      }
      why = "it closed its output";
      return false;
    }
    program.unread.append(bytes, static_cast<size_t>(got));
  }
}

void EndProgram(PlayerProgram& program) {
  // The program sees the end of its input, its cue to finish before the grace of 50 waits of 10 ms
  // runs out.
  if (program.to_program >= 0) close(program.to_program);
  if (program.from_program >= 0) close(program.from_program);
  program.to_program = program.from_program = -1;
  if (program.pid <= 0) return;
  for (int waited = 0; waited < kGraceMilliseconds; waited += 10) {
    if (waitpid(program.pid, nullptr, WNOHANG) != 0) {
      program.pid = -1;
      return;
    }
    usleep(10000);
  }
  kill(program.pid, SIGKILL);
  // SIGKILL cannot be caught or ignored, so this wait may block; it also keeps the dead child from
  // staying behind as a zombie.
  waitpid(program.pid, nullptr, 0);
  program.pid = -1;
}

}  // namespace lockup::arena
