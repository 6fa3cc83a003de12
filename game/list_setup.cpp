/*
 * Readies a game's words: the dictionary for the chosen word length, the players' flags, and the
 * lists built from the dealt start word and targets. A refused dictionary stops the run, so code
 * after the load can count on a usable list.
 */
#include "game/list_setup.h"

#include "screen/terminal.h"
#include "words/program_stops.h"
#include "words/word_arrays.h"
#include "words/word_list_file.h"

namespace lockup {

std::string WordListFileName(int32_t word_length) {
  std::string name = "words.Nle";
  // Index 6 is the N: length 4 gives "words.4le"; a length of 10 or more would keep only its last
  // digit.
  name[6] = static_cast<char>('0' + word_length % 10);
  return name;
}

void LoadWordList(GameState& game) {
  const std::string name = WordListFileName(game.word_length);
  const char* file_name = name.c_str();
  const WordListReading reading = ReadWordListFile(file_name, game.word_length, game.word_list,
                                                   kWordListCapacity, game.word_count, StopIfAsked);
  if (reading.problem == WordListProblem::kNone) return;
  const WordListMessage message = DescribeWordListProblem(reading, file_name, kWordListCapacity);
  for (int32_t k = 0; k < message.line_count; ++k) WriteLine(message.Line(k));
  // The not-found text says it all: a blank stop text.
  if (reading.problem == WordListProblem::kNotFound) StopProgram(" ", kExitError);
  StopTerminated();
}

void SetPlayerFlags(GameState& game) {
  for (int32_t p = 1; p <= game.player_count; ++p) {
    game.players[p].in_game = true;
    game.players[p].on_ladder_hit = false;
    game.players[p].cut_off_untold = false;
  }
}

void SetUpLists(GameState& game) {
  game.deleted_count = 0;
  game.saved_words[0] = game.start_word;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    game.saved_words[p] = game.players[p].target_word;
  }
  // One start word plus a target each: three players give 4, filling slots 0 to 3.
  game.saved_count = game.player_count + 1;
  // Sorted for the lookups and the win-claim search; the save lists below keep their order of
  // entry.
  SortWords(game.saved_count, game.saved_words, game.word_length);
  for (int32_t p = 1; p <= game.player_count; ++p) {
    auto& player = game.players[p];
    player.save_list[0] = game.start_word;
    player.save_list[1] = player.target_word;
    player.save_count = 2;
    player.delete_count = 0;
  }
  game.last_move_mark = LastMoveMark{};
}

}  // namespace lockup
