#include "game/player_names.h"

#include <cstdint>

#include "screen/text_cells.h"

namespace lockup {

namespace {

constexpr char kEscape = 0x1B;
constexpr char kBellCode = 0x07;

bool InRange(char byte, int32_t low, int32_t high) {
  const auto code = static_cast<unsigned char>(byte);
  return code >= low && code <= high;
}

// `at` is just past an Escape; returns the position past the sequence it
// introduces: a control sequence "[...", a string "]..." (also P, X, ^, _)
// ended by BEL or the next Escape, SS2 or SS3 ("N", "O") with the one byte
// they shift, or a two- or three-byte sequence.
int32_t SkipEscapeSequence(std::string_view text, int32_t at) {
  const auto size = static_cast<int32_t>(text.size());
  if (at >= size) return at;
  const char introducer = text[static_cast<size_t>(at)];
  if (introducer == '[') {
    ++at;
    while (at < size && InRange(text[static_cast<size_t>(at)], 0x20, 0x3F)) ++at;
    if (at < size && InRange(text[static_cast<size_t>(at)], 0x40, 0x7E)) ++at;
    return at;
  }
  if (std::string_view("]PX^_").find(introducer) != std::string_view::npos) {
    ++at;
    while (at < size && text[static_cast<size_t>(at)] != kEscape) {
      if (text[static_cast<size_t>(at++)] == kBellCode) break;
    }
    return at;
  }
  if (introducer == 'N' || introducer == 'O') {
    ++at;
    if (at < size && InRange(text[static_cast<size_t>(at)], 0x20, 0x7E)) ++at;
    return at;
  }
  while (at < size && InRange(text[static_cast<size_t>(at)], 0x20, 0x2F)) ++at;
  if (at < size && InRange(text[static_cast<size_t>(at)], 0x30, 0x7E)) ++at;
  return at;
}

// C0 controls, DEL and C1 controls would steer the terminal, not show.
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
      at = SkipEscapeSequence(typed_line, at + 1);
      continue;
    }
    const int32_t begin = at;
    const char32_t character = DecodeCharacter(typed_line, at);
    const std::string_view encoded =
        typed_line.substr(static_cast<size_t>(begin), static_cast<size_t>(at - begin));
    if (!IsPrintable(character)) continue;
    if (character == 0xFFFD && !IsGenuineReplacement(encoded)) continue;
    for (const char byte : encoded) player.name[bytes++] = byte;
    ++characters;
  }
  for (int32_t k = bytes; k < kNameBytes; ++k) player.name[k] = ' ';
  while (bytes > 0 && player.name[bytes - 1] == ' ') --bytes;
  player.name_length = bytes;
}

}  // namespace lockup
