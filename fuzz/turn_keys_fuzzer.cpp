// Turns driven by arbitrary keys, from the first turn to the end of the game
// or of the keys. After every key read the game state must keep its
// invariants (tests/soak/game_invariants.h); stops are allowed only where the
// program stops by design (Ctrl-C).
//
// Input: byte 1 the players, the computer seats among them and the time
// limit, byte 2 the word list and the clock, the rest keys. Computer seats
// play their own turns (at no pace): they read keys only to drop those struck
// meanwhile, and must trip no stop and break no invariant either.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "computer/computer_player.h"
#include "computer/computer_workspace.h"
#include "game/game_driver.h"
#include "game/game_state.h"
#include "game/list_setup.h"
#include "game/puzzle_picking.h"
#include "screen/terminal.h"
#include "screen/terminal_scripted.h"
#include "solver/search_workspace.h"
#include "tests/soak/game_invariants.h"
#include "words/random_numbers.h"
#include "words/word_list_file.h"

namespace {

using namespace lockup;
using lockup::testing::Dictionary;
using lockup::testing::InvariantScope;

// The keys are used up.
struct KeysDone {};

[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "turn keys: %s\n", what.c_str());
  std::abort();
}

struct List {
  std::vector<PoolEntry> entries;
  int32_t count = 0;
  Dictionary dictionary;
};

const List& Lists(int32_t which) {
  static const std::vector<List> lists = [] {
    std::vector<List> loaded(4);
    const std::string files[] = {"/tests/soak/lists/small/words.3le",
                                 "/tests/soak/lists/small/words.4le",
                                 "/tests/soak/lists/small/words.5le", "/data/words.3le"};
    const int32_t lengths[] = {3, 4, 5, 3};
    for (size_t k = 0; k < loaded.size(); ++k) {
      const std::string name = LOCKUP_SOURCE_DIR + files[k];
      loaded[k].entries.resize(kWordListCapacity);
      const WordListReading reading = ReadWordListFile(name, lengths[k], loaded[k].entries.data(),
                                                       kWordListCapacity, loaded[k].count, nullptr);
      if (reading.problem != WordListProblem::kNone) Fault("cannot read " + name);
      if (!lockup::testing::ReadDictionary(name, lengths[k], loaded[k].dictionary)) {
        Fault("cannot read " + name);
      }
    }
    return loaded;
  }();
  return lists[static_cast<size_t>(which)];
}

void CheckBetweenKeys(const GameState& game, const Dictionary& dictionary) {
  // A computer that has typed its move has changed nothing yet.
  const bool between_moves =
      (game.current_player > 0 && testing::AsksForMove(ScreenRow(24))) || game.computer_turn.typing;
  const InvariantScope scope =
      between_moves ? InvariantScope::kBetweenMoves : InvariantScope::kAnyRead;
  const std::string problem = testing::CheckInvariants(game, dictionary, scope);
  if (!problem.empty()) Fault(problem + " (message line \"" + ScreenRow(24) + "\")");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const List& list = Lists(data[1] % 4);
  static constexpr float kTurnSeconds[] = {0.0f, 0.05f, 1.0f, 30.0f};

  ResetScriptedTerminal();
  SetScriptedClock(10, data[1] >> 2, data[2] % 60, data[2] % 100);
  // One game state and one search workspace for every input: allocated
  // afresh each time, they would cost more than most inputs' turns.
  static const auto game = std::make_unique<GameState>();
  static SearchWorkspace workspace;
  static const auto computer_workspace = std::make_unique<ComputerWorkspace>();
  *game = GameState{};
  // The deal comes from the game's generator alone; the input chooses it.
  SeedRandom(game->random, static_cast<uint32_t>(data[1]) << 8 | data[2]);
  game->player_count = 1 + data[0] % 4;
  // The last seats, up to all of them.
  const int32_t first_computer = game->player_count + 1 - ((data[0] >> 2) & 3);
  for (int32_t p = 1; p <= game->player_count; ++p) {
    static constexpr std::string_view kNames[] = {"", "Ann", "Bob", "Carmen", "Dmitri"};
    std::memcpy(game->players[p].name, kNames[p].data(), kNames[p].size());
    game->players[p].name_length = static_cast<int32_t>(kNames[p].size());
    game->players[p].is_computer = p >= first_computer;
    game->players[p].strength = static_cast<ComputerStrength>((data[2] + p) % 4);
  }
  game->computer_pace_seconds = 0.0f;
  game->computer_workspace = computer_workspace.get();
  game->word_length = list.dictionary.word_length;
  game->time_limit_on = (data[0] & 0x10) != 0;
  game->turn_seconds = kTurnSeconds[(data[0] >> 5) % 4];
  std::memcpy(game->word_list, list.entries.data(),
              static_cast<size_t>(list.count) * sizeof(PoolEntry));
  game->word_count = list.count;
  game->search_workspace = std::move(workspace);

  try {
    SetPlayerFlags(*game);
    PickPuzzles(*game);
    SetUpLists(*game);
  } catch (const ScriptedStop& stop) {
    Fault("no puzzles dealt: " + stop.last_words);
  }

  ScriptKeys(std::string_view(reinterpret_cast<const char*>(data + 3), size - 3));
  GameState& state = *game;
  SetReadHook([&state, &list](ScriptedRead) {
    CheckBetweenKeys(state, list.dictionary);
    if (UnreadKeyCount() == 0) throw KeysDone{};
  });
  try {
    EndGame(state, PlayTurns(state));
    if (MessageLog().empty() || MessageLog().back() != "Game over; thank you.") {
      // The final board is drawn without a wait: its line is on the screen.
      if (ScreenRow(24) != "Game over; thank you.") Fault("the game ended without its last board");
    }
  } catch (const KeysDone&) {
  } catch (const ScriptExhausted&) {
    // The last key read was no key (a NUL), and the wait that followed found
    // the script used up.
  } catch (const ScriptedStop& stop) {
    if (stop.last_words != "^C" || stop.status != kExitCtrlC) {
      Fault("unexpected stop \"" + stop.last_words + "\" (message line \"" + ScreenRow(24) + "\")");
    }
  }
  SetReadHook(nullptr);
  workspace = std::move(game->search_workspace);
  return 0;
}
