/*
 * Shows a word ladder on the board's message line, waiting for a key after each message. Both
 * entry points go through ShowLadderMessages and differ only in the head and the tail they give
 * it.
 */
#include "game/ladder_lines.h"

#include <initializer_list>
#include <string_view>

#include "game/board_messages.h"
#include "game/key_waits.h"
#include "game/player_ladders.h"
#include "screen/text_cells.h"

namespace lockup {

namespace {

// Ours: a ladder too long for one message line goes on over several, whole
// words each. The head goes before the first words only.
void ShowLadderMessages(GameState& game, std::initializer_list<std::string_view> head,
                        const LadderText& ladder, int32_t length, std::string_view tail) {
  const int32_t words = LadderWordCount(length, game.word_length);
  const int32_t word_cells = game.word_length + 1;
  const int32_t tail_cells = CellCount(tail);
  int32_t next_word = 1;
  SetMessage(game, head);
  do {
    int32_t placed = 0;
    // The first word goes in whatever its width, or a long head would leave the loop without
    // progress. With 5-letter words, no head and a 20-cell tail, 10 words of 6 cells fit in 80.
    while (next_word <= words &&
           (placed == 0 ||
            CellCount(CurrentMessage(game)) + word_cells + tail_cells <= kMessageCharacters)) {
      AppendToMessage(game, LadderWord(ladder, game.word_length, next_word));
      AppendToMessage(game, " ");
      ++next_word;
      ++placed;
    }
    AppendToMessage(game, tail);
    WaitForKeyOnBoard(game);
    // Drops the head and the words just shown. A ladder without words still gets one message and
    // one key wait.
    SetMessage(game, {});
  } while (next_word <= words);
}

}  // namespace

void ShowNamedLadderLine(GameState& game, int32_t player, const LadderText& ladder,
                         int32_t length) {
  ShowLadderMessages(game, {"For ", PlayerName(game, player), ":  "}, ladder, length,
                     "  (Strike any key...)");
}

void ShowLadderLine(GameState& game, const LadderText& ladder, int32_t length) {
  ShowLadderMessages(game, {}, ladder, length, " (Strike any key...)");
}

}  // namespace lockup
