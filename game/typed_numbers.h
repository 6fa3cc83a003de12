// Reading a number typed on a line: an integer or a decimal fraction, with
// blanks around it or not.
#pragma once

#include <string_view>

namespace lockup {

enum class TypedNumber {
  kBlank,      // nothing but blanks: the caller reads the next line
  kNumber,     // `value` holds it
  kNotNumber,  // anything else, including values too large to hold
};

TypedNumber ParseTypedNumber(std::string_view line, float& value);

}  // namespace lockup
