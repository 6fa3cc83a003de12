// The files of the game's records: where they go, a digest of a file's bytes,
// and writing one whole or not at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lockup {

// $XDG_STATE_HOME/letter-lockup/games, or $HOME/.local/state/letter-lockup/games
// when XDG_STATE_HOME is unset, empty or not an absolute path; "" when neither
// gives a directory.
std::string RecordDirectory();

// FNV-1a over 64 bits, continued from `digest` (start from kDigestStart).
constexpr uint64_t kDigestStart = 14695981039346656037ull;
uint64_t DigestBytes(std::string_view bytes, uint64_t digest = kDigestStart);
// The digest of a whole file's bytes; false when it cannot be read.
bool DigestFile(const char* path, uint64_t& digest);
// "fnv1a64:" and 16 lower-case hexadecimal digits.
std::string DigestText(uint64_t digest);

struct RecordWriting {
  bool written = false;
  std::string path;     // the record's path once written
  std::string problem;  // what went wrong, when not written
};

// Writes `text` as a new file `stem`.txt in `directory`, making the directory
// (and its parents) first: into a temporary file of the same directory that
// is then linked under its name, so the name appears only with the whole
// text behind it. A name already taken gets -2, -3, ... after the stem; an
// existing file is never replaced.
RecordWriting WriteRecordFile(const std::string& directory, const std::string& stem,
                              std::string_view text);

}  // namespace lockup
