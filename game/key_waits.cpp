#include "game/key_waits.h"

#include <algorithm>

#include "game/board_messages.h"
#include "game/computer_seats.h"
#include "game/computer_turn.h"
#include "screen/text_cells.h"

namespace lockup {

namespace {

constexpr std::string_view kMoreToCome = "  (Strike any key...)";

// Bytes of the longest start of `text` that ends with a word, is followed by
// a blank and holds at most `cells` characters; one ending in a punctuation
// mark is taken before one that does not. 0 when no word fits.
int32_t SplitAfterWord(std::string_view text, int32_t cells) {
  int32_t after_any_word = 0;
  int32_t after_punctuation = 0;
  for (size_t at = 1; at < text.size(); ++at) {
    if (text[at] != ' ' || text[at - 1] == ' ') continue;
    if (CellCount(text.substr(0, at)) > cells) break;
    after_any_word = static_cast<int32_t>(at);
    constexpr std::string_view kPunctuation = ",.;:!?";
    if (kPunctuation.find(text[at - 1]) != std::string_view::npos) {
      after_punctuation = static_cast<int32_t>(at);
    }
  }
  return after_punctuation > 0 ? after_punctuation : after_any_word;
}

}  // namespace

char WaitForKeyOnBoard(GameState& game) {
  if (NoPersonPlays(game)) return AnswerForNobody(game);
  return ReadKeyOnBoard(game);
}

void ShowWithKeyWait(GameState& game, std::initializer_list<std::string_view> body,
                     std::string_view ending) {
  // The body run together; names and fixed texts stay far below this.
  char whole[2 * kMessageBytes];
  size_t length = 0;
  for (const std::string_view piece : body) {
    const size_t room = sizeof whole - length;
    const std::string_view kept = piece.substr(0, std::min(piece.size(), room));
    kept.copy(whole + length, kept.size());
    length += kept.size();
  }
  std::string_view rest(whole, length);
  const int32_t ending_cells = CellCount(ending);
  while (CellCount(rest) + ending_cells > kMessageCharacters) {
    const int32_t split =
        SplitAfterWord(rest, kMessageCharacters - static_cast<int32_t>(kMoreToCome.size()));
    if (split == 0) break;  // one long word: the line keeps what fits
    SetMessage(game, {rest.substr(0, static_cast<size_t>(split)), kMoreToCome});
    WaitForKeyOnBoard(game);
    rest.remove_prefix(static_cast<size_t>(split));
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  SetMessage(game, {rest, ending});
  WaitForKeyOnBoard(game);
}

}  // namespace lockup
