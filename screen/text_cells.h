// Counting and cutting UTF-8 text by screen cells. Every character takes one
// cell; texts the game composes are ASCII, names may hold other scripts.
#pragma once

#include <cstdint>
#include <string_view>

namespace lockup {

// Decodes the character at text[at] and moves `at` past it. Malformed bytes
// decode as one U+FFFD each, so nothing is ever read past the text.
char32_t DecodeCharacter(std::string_view text, int32_t& at);

// Appends the UTF-8 bytes of `character` to `out` (at most 4); returns how many.
int32_t EncodeCharacter(char32_t character, char* out);

// Number of characters (cells) of the text.
int32_t CellCount(std::string_view text);

// Bytes of the longest prefix of `text` that holds at most `cells` characters
// and ends on a character boundary.
int32_t BytesForCells(std::string_view text, int32_t cells);

// Bytes of the longest start of `text` of at most `byte_limit` bytes that does
// not end inside a UTF-8 character: what a typed line keeps when it is cut.
int32_t BytesOfWholeCharacters(std::string_view text, int32_t byte_limit);

// Whether `introducer`, the byte after an Escape, begins a string: OSC "]",
// DCS "P", SOS "X", PM "^" or APC "_". NUL begins none.
bool StartsEscapeString(char introducer);

// `at` is just past an Escape; returns the position past the sequence it
// introduces: a control sequence "[...", a string "]..." (also P, X, ^, _)
// ended by BEL or the next Escape, SS2 or SS3 ("N", "O") with the one byte
// they shift, or a two- or three-byte sequence. A lone Escape at the end
// introduces nothing (`at` itself).
int32_t PastEscapeSequence(std::string_view text, int32_t at);

}  // namespace lockup
