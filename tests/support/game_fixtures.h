// Helpers shared by the scenario tests: a game state with a small dictionary,
// word list files in a scratch directory, and runs that end in a stop.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "screen/terminal_scripted.h"

namespace lockup::testing {

// A word of up to six letters, blank-padded.
WordField Word(std::string_view letters);
std::string Letters(const WordField& word, int32_t word_length);

// Puts the words, which must be sorted, into game.word_list.
void SetDictionary(GameState& game, int32_t word_length,
                   std::initializer_list<std::string_view> words);

// An empty directory of its own for one test, made the current directory
// until the object goes away; XDG_STATE_HOME points at its "state" below it
// meanwhile, so that the game's records stay inside.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path RecordDirectory() const { return path_ / "state/letter-lockup/games"; }
  // Writes the file byte for byte.
  void WriteFile(const std::string& name, std::string_view contents) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
  bool had_state_home_ = false;
  std::string previous_state_home_;
};

// Runs the code, which must end in StopProgram, and returns the stop; a run
// that returns normally fails the test.
ScriptedStop RunUntilStop(const std::function<void()>& code);

}  // namespace lockup::testing
