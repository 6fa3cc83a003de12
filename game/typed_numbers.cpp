/*
 * Turns a typed line into a float: surrounding blanks are cut, the rest is checked against a plain
 * decimal pattern and only then converted. The caller's value is written only when kNumber is
 * returned.
 */
#include "game/typed_numbers.h"

#include <charconv>
#include <limits>

namespace lockup {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Optional sign, digits, optional point and digits; one digit at least.
bool IsPlainDecimal(std::string_view text) {
  size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  size_t digits = 0;
  while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
  }
  // "2.5", "5." and ".5" pass; a lone point has no digits, and "1e3" or "inf" leaves characters
  // over.
  return digits > 0 && at == text.size();
}

}  // namespace

TypedNumber ParseTypedNumber(std::string_view line, float& value) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  if (line.empty()) return TypedNumber::kBlank;
  if (!IsPlainDecimal(line)) return TypedNumber::kNotNumber;

  // from_chars takes no plus sign and, unlike strtod, ignores the locale.
  const bool negative = line.front() == '-';
  if (line.front() == '+' || negative) line.remove_prefix(1);
  double parsed = 0.0;
  const auto result =
      std::from_chars(line.data(), line.data() + line.size(), parsed, std::chars_format::fixed);
  if (result.ec != std::errc() || result.ptr != line.data() + line.size()) {
    return TypedNumber::kNotNumber;
  }
  // Tested as a double before the cast, because converting a value beyond the range of float is
  // undefined behaviour.
  if (!(parsed <= std::numeric_limits<float>::max())) return TypedNumber::kNotNumber;
  value = static_cast<float>(negative ? -parsed : parsed);
  return TypedNumber::kNumber;
}

}  // namespace lockup
