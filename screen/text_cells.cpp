/*
 * Works on UTF-8 text in two independent ways: measuring it in characters, and stepping over
 * terminal escape sequences. Decoding is the base of the measuring half, since the cell counts run
 * DecodeCharacter repeatedly and let it advance a shared byte position. The byte-limited cut
 * instead looks only at continuation bits, and the escape skipping only at byte ranges. Nothing is
 * kept between calls, and positions are byte offsets, not cell numbers.
 */
#include "screen/text_cells.h"

namespace lockup {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
constexpr char kEscapeByte = 0x1B;
constexpr char kBellByte = 0x07;

// The cast to unsigned matters where char is signed: bytes from 0x80 up would otherwise compare as
// negative numbers.
bool InRange(char byte, int32_t low, int32_t high) {
  const auto code = static_cast<unsigned char>(byte);
  return code >= low && code <= high;
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}
}  // namespace

// The caller must pass `at` inside the text, because the lead byte is read without a check. `at`
// moves past that byte first, so even a malformed byte makes progress and the counting loops end.
char32_t DecodeCharacter(std::string_view text, int32_t& at) {
  const auto size = static_cast<int32_t>(text.size());
  const auto lead = static_cast<unsigned char>(text[static_cast<size_t>(at)]);
  ++at;
  if (lead < 0x80) return lead;
  int32_t extra = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    return kReplacement;
  }
  // A character cut off by the end of the text costs one replacement per byte: for E2 82, E2 fails
  // here, then 82 fails as a lead byte.
  if (at + extra > size) return kReplacement;
  for (int32_t k = 0; k < extra; ++k) {
    const auto byte = static_cast<unsigned char>(text[static_cast<size_t>(at + k)]);
    if (!IsContinuation(byte)) return kReplacement;
    value = (value << 6) | (byte & 0x3F);
  }
  at += extra;
  // Overlong forms, surrogates and values past Unicode are not characters.
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[extra] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
    return kReplacement;
  }
  return value;
}

int32_t EncodeCharacter(char32_t character, char* out) {
  if (character < 0x80) {
    out[0] = static_cast<char>(character);
    return 1;
  }
  if (character < 0x800) {
    out[0] = static_cast<char>(0xC0 | (character >> 6));
    out[1] = static_cast<char>(0x80 | (character & 0x3F));
    return 2;
  }
  if (character < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (character >> 12));
    out[1] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (character & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (character >> 18));
  out[1] = static_cast<char>(0x80 | ((character >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (character & 0x3F));
  return 4;
}

int32_t CellCount(std::string_view text) {
  int32_t cells = 0;
  for (int32_t at = 0; at < static_cast<int32_t>(text.size()); ++cells) DecodeCharacter(text, at);
  return cells;
}

int32_t BytesForCells(std::string_view text, int32_t cells) {
  int32_t at = 0;
  for (int32_t taken = 0; taken < cells && at < static_cast<int32_t>(text.size()); ++taken) {
    DecodeCharacter(text, at);
  }
  return at;
}

int32_t BytesOfWholeCharacters(std::string_view text, int32_t byte_limit) {
  if (byte_limit <= 0) return 0;
  if (static_cast<int32_t>(text.size()) <= byte_limit) return static_cast<int32_t>(text.size());
  // The byte just after the cut decides: if it is a continuation byte, the cut splits a character
  // and moves back. With C3 A9 C3 A9 and a limit of 3, byte 3 is A9, so 2 bytes are kept.
  int32_t kept = byte_limit;
  while (kept > 0 && IsContinuation(static_cast<unsigned char>(text[static_cast<size_t>(kept)]))) {
    --kept;
  }
  return kept;
}

bool StartsEscapeString(char introducer) {
  return introducer != '\0' && std::string_view("]PX^_").find(introducer) != std::string_view::npos;
}

int32_t PastEscapeSequence(std::string_view text, int32_t at) {
  const auto size = static_cast<int32_t>(text.size());
  if (at >= size) return at;
  const char introducer = text[static_cast<size_t>(at)];
  if (introducer == '[') {
    ++at;
    while (at < size && InRange(text[static_cast<size_t>(at)], 0x20, 0x3F)) ++at;
    // A byte that cannot end the sequence is left unread, so it counts as ordinary text.
    if (at < size && InRange(text[static_cast<size_t>(at)], 0x40, 0x7E)) ++at;
    return at;
  }
  if (StartsEscapeString(introducer)) {
    ++at;
    // BEL is consumed with the string, but an Escape is left in place so that the caller can treat
    // it as the start of another sequence.
    while (at < size && text[static_cast<size_t>(at)] != kEscapeByte) {
      if (text[static_cast<size_t>(at++)] == kBellByte) break;
    }
    return at;
  }
  if (introducer == 'N' || introducer == 'O') {
    ++at;
    if (at < size && InRange(text[static_cast<size_t>(at)], 0x20, 0x7E)) ++at;
    return at;
  }
  while (at < size && InRange(text[static_cast<size_t>(at)], 0x20, 0x2F)) ++at;
  // For "(B" the loop takes "(" and this line takes "B"; for "7" the loop takes nothing.
  if (at < size && InRange(text[static_cast<size_t>(at)], 0x30, 0x7E)) ++at;
  return at;
}

}  // namespace lockup
