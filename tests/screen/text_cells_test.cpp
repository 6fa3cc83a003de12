#include "screen/text_cells.h"

#include <gtest/gtest.h>

#include <string>

namespace lockup {
namespace {

// Every typed line is cut by this one rule, whichever terminal read it.
TEST(TextCells, ATypedLineIsCutOnlyBetweenCharacters) {
  const struct {
    std::string text;
    int32_t byte_limit;
    int32_t kept;
  } cases[] = {
      {"Annabelle", 20, 9},                // shorter than the limit: all of it
      {"Annabelle", 4, 4},                 // ASCII: cut at the limit
      {"Annabelle", 0, 0},                 // nothing may be kept
      {"Annabelle", -3, 0},                // nor with a limit below zero
      {"J\xc3\xb6rg", 2, 1},               // inside the two bytes of o-umlaut
      {"J\xc3\xb6rg", 3, 3},               // just behind it
      {"\xe2\x82\xac\xe2\x82\xac", 5, 3},  // inside the second euro sign
      {"\xf0\x9f\x98\x80x", 3, 0},         // inside a four-byte character
      {"ab\xff"
       "cd",
       3, 3},              // a malformed byte is a boundary
      {"\xc3\xb6", 2, 2},  // exactly the limit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BytesOfWholeCharacters(c.text, c.byte_limit), c.kept)
        << c.text << " within " << c.byte_limit;
  }
}

}  // namespace
}  // namespace lockup
