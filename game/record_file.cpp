/*
 * Finds the directory for game records, digests files, and writes a record so that its name
 * appears only once the text is complete. Writing goes in a fixed order: make the directories,
 * create a temporary file, write and sync it, close it, link it under the first free name, then
 * remove the temporary name. Failures come back as text in the result, and the temporary file is
 * unlinked on those paths too.
 */
#include "game/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lockup {

namespace {

constexpr int32_t kNameTries = 100;

std::string ErrorText(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

// Every missing directory of the path, made private as the XDG rules ask.
bool MakeDirectories(const std::string& directory, std::string& problem) {
  // Starting at 1 skips the root slash, and the step at size() takes the whole path: "/a/b" makes
  // "/a" at 2, then "/a/b" at 4.
  for (size_t slash = 1; slash <= directory.size(); ++slash) {
    if (slash < directory.size() && directory[slash] != '/') continue;
    const std::string part = directory.substr(0, slash);
    if (mkdir(part.c_str(), 0700) == 0 || errno == EEXIST) continue;
    problem = ErrorText(part, errno);
    return false;
  }
  // EEXIST is also what mkdir reports for a plain file of that name, so the end of the path still
  // has to be checked.
  struct stat status {};
  if (stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    problem = directory + ": not a directory";
    return false;
  }
  return true;
}

// write() may take only part of the text, so the rest is offered again until nothing is left; a
// call interrupted by a signal is simply repeated.
bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t wrote = write(descriptor, text.data(), text.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    text.remove_prefix(static_cast<size_t>(wrote));
  }
  return true;
}

}  // namespace

std::string RecordDirectory() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return std::string(state) + "/letter-lockup/games";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') {
    return std::string(home) + "/.local/state/letter-lockup/games";
  }
  return "";
}

uint64_t DigestBytes(std::string_view bytes, uint64_t digest) {
  for (const char byte : bytes) {
    // Without the cast, a byte of 0x80 or more could be sign-extended where char is signed and
    // change the upper bits of the digest.
    digest ^= static_cast<unsigned char>(byte);
    digest *= 1099511628211ull;
  }
  return digest;
}

bool DigestFile(const char* path, uint64_t& digest) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  digest = kDigestStart;
  char buffer[8192];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    digest = DigestBytes(std::string_view(buffer, got), digest);
  }
  // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
  const bool read_whole = std::ferror(file) == 0;
  std::fclose(file);
  return read_whole;
}

std::string DigestText(uint64_t digest) {
  char text[32];
  std::snprintf(text, sizeof text, "fnv1a64:%016llx", static_cast<unsigned long long>(digest));
  return text;
}

RecordWriting WriteRecordFile(const std::string& directory, const std::string& stem,
                              std::string_view text) {
  RecordWriting writing;
  if (directory.empty()) {
    writing.problem = "no directory for records (neither XDG_STATE_HOME nor HOME is set)";
    return writing;
  }
  if (!MakeDirectories(directory, writing.problem)) return writing;

  // The process's own temporary name, so two writers never share one.
  std::string temporary;
  int descriptor = -1;
  for (int32_t attempt = 1; descriptor < 0 && attempt <= kNameTries; ++attempt) {
    temporary = directory + "/." + stem + "." + std::to_string(getpid()) + "-" +
                std::to_string(attempt) + ".tmp";
    // O_EXCL makes an existing name fail with EEXIST, and only that failure is worth another
    // number; the others end the loop.
    descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  if (descriptor < 0) {
    writing.problem = ErrorText(temporary, errno);
    return writing;
  }
  // The text is synced before any record name points to it.
  const bool whole = WriteAll(descriptor, text) && fsync(descriptor) == 0;
  // Kept now because close() may overwrite errno before the message is built.
  const int write_error = errno;
  if (close(descriptor) != 0 || !whole) {
    unlink(temporary.c_str());
    writing.problem = ErrorText(temporary, whole ? errno : write_error);
    return writing;
  }
  for (int32_t attempt = 1; attempt <= kNameTries; ++attempt) {
    const std::string path =
        directory + "/" + stem + (attempt == 1 ? "" : "-" + std::to_string(attempt)) + ".txt";
    // link() fails when the name exists, where rename() would replace the older record. With
    // "game.txt" taken, the second attempt tries "game-2.txt".
    if (link(temporary.c_str(), path.c_str()) == 0) {
      unlink(temporary.c_str());
      writing.written = true;
      writing.path = path;
      return writing;
    }
    if (errno != EEXIST) {
      writing.problem = ErrorText(path, errno);
      break;
    }
  }
  // Still empty here only when each of the tries met a taken name.
  if (writing.problem.empty()) writing.problem = directory + ": every name for the record is taken";
  unlink(temporary.c_str());
  return writing;
}

}  // namespace lockup
