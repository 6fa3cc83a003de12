/*
 * Prepares what scenario tests start from: padded words, a dictionary written straight into the
 * game state, a private working directory, and a stop caught as a value. ScratchDirectory changes
 * two things that belong to the whole process, the current directory and XDG_STATE_HOME, and its
 * destructor puts both back, so objects that overlap must end in reverse order.
 */
#include "tests/support/game_fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>

namespace lockup::testing {

WordField Word(std::string_view letters) {
  WordField word = BlankWord();
  for (size_t k = 0; k < letters.size() && k < sizeof word.letters; ++k) {
    word.letters[k] = letters[k];
  }
  return word;
}

std::string Letters(const WordField& word, int32_t word_length) {
  return std::string(word.letters, static_cast<size_t>(word_length));
}

void SetDictionary(GameState& game, int32_t word_length,
                   std::initializer_list<std::string_view> words) {
  game.word_length = word_length;
  game.word_count = 0;
  for (std::string_view letters : words) {
    if (game.word_count >= kWordListCapacity) break;
    PoolEntry& entry = game.word_list[game.word_count++];
    for (int32_t k = 0; k < kPoolEntryWidth; ++k) {
      // Short words are padded with blanks, and letters past the entry's width are dropped.
      entry.letters[k] = k < static_cast<int32_t>(letters.size()) ? letters[k] : ' ';
    }
  }
}

ScratchDirectory::ScratchDirectory() {
  static std::atomic<int> serial{0};
  previous_ = std::filesystem::current_path();
  // The process id keeps test programs running at once apart, the serial number the objects of one
  // program.
  path_ = std::filesystem::temp_directory_path() /
          ("lockup-test-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
  std::filesystem::current_path(path_);
  // The game's records of this test's games stay in this directory too.
  const char* state = std::getenv("XDG_STATE_HOME");
  // Unset and empty are told apart, so that an unset variable is unset again at the end.
  had_state_home_ = state != nullptr;
  // Copied before the setenv below, which may invalidate the text getenv returned.
  if (had_state_home_) previous_state_home_ = state;
  setenv("XDG_STATE_HOME", (path_ / "state").c_str(), 1);
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  if (had_state_home_) {
    setenv("XDG_STATE_HOME", previous_state_home_.c_str(), 1);
  } else {
    unsetenv("XDG_STATE_HOME");
  }
  std::filesystem::current_path(previous_, ignored);
  // Owner rights are added back because remove_all cannot empty a directory that a test has made
  // unwritable.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDirectory::WriteFile(const std::string& name, std::string_view contents) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

ScriptedStop RunUntilStop(const std::function<void()>& code) {
  try {
    code();
  } catch (const ScriptedStop& stop) {
    return stop;
  }
  ADD_FAILURE() << "the code returned without stopping the program";
  // ADD_FAILURE does not leave the function, so a value is still needed.
  return ScriptedStop{"", -1};
}

}  // namespace lockup::testing
