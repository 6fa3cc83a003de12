/*
 * Builds the copy in one pass, looking one byte ahead only at 0xC2.
 */
#include "words/printable_text.h"

namespace lockup {

std::string Printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t k = 0; k < text.size(); ++k) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the test below 0x20.
    const auto c = static_cast<unsigned char>(text[k]);
    if (c < 0x20 || c == 0x7F) {
      shown += '?';
    } else if (c == 0xC2 && k + 1 < text.size() &&
               static_cast<unsigned char>(text[k + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[k + 1]) <= 0x9F) {
      shown += '?';
      // The pair is used up: C2 9B gives one '?'.
      ++k;
    } else {
      shown += text[k];
    }
  }
  return shown;
}

}  // namespace lockup
