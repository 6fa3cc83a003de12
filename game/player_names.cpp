/*
 * Filters a typed line into a player's fixed-width name field, one decoded character at a time.
 * Characters are counted against the limit and bytes for the length, since one character may take
 * several bytes.
 */
#include "game/player_names.h"

#include <cstdint>

#include "screen/text_cells.h"

namespace lockup {

namespace {

constexpr char kEscape = 0x1B;

// Ours: C0 controls, DEL and C1 controls would steer the terminal, not show.
bool IsPrintable(char32_t character) {
  return character >= 0x20 && character != 0x7F && !(character >= 0x80 && character <= 0x9F);
}

bool IsGenuineReplacement(std::string_view bytes) {
  return bytes == "\xEF\xBF\xBD";
}

}  // namespace

void TakeName(std::string_view typed_line, PlayerRecord& player) {
  int32_t bytes = 0;
  int32_t characters = 0;
  int32_t at = 0;
  const auto size = static_cast<int32_t>(typed_line.size());
  while (at < size && characters < kNameCharacters) {
    if (typed_line[static_cast<size_t>(at)] == kEscape) {
      at = PastEscapeSequence(typed_line, at + 1);
      continue;
    }
    const int32_t begin = at;
    const char32_t character = DecodeCharacter(typed_line, at);
    const std::string_view encoded =
        typed_line.substr(static_cast<size_t>(begin), static_cast<size_t>(at - begin));
    if (!IsPrintable(character)) continue;
    // U+FFFD is kept only when its own three bytes EF BF BD were typed; when it comes from other
    // bytes, those bytes are dropped.
    if (character == 0xFFFD && !IsGenuineReplacement(encoded)) continue;
    for (const char byte : encoded) player.name[bytes++] = byte;
    ++characters;
  }
  // Trailing blanks count as padding even when typed: "AB  " gets length 2, and a line of blanks
  // gets 0.
  for (int32_t k = bytes; k < kNameBytes; ++k) player.name[k] = ' ';
  while (bytes > 0 && player.name[bytes - 1] == ' ') --bytes;
  player.name_length = bytes;
}

}  // namespace lockup
