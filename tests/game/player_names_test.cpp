#include "game/player_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lockup {
namespace {

std::string NameFrom(const std::string& typed) {
  auto player = std::make_unique<PlayerRecord>();
  TakeName(typed, *player);
  return std::string(player->name, static_cast<size_t>(player->name_length));
}

TEST(PlayerNames, DropWhatWouldSteerTheTerminal) {
  const struct {
    std::string typed;
    std::string name;
  } cases[] = {
      {"\x1b[31mEve\x1b[0m", "Eve"},   // colour sequence
      {"\x1b[31mRED \x1b[0m", "RED"},  // as pasted, the blank behind trimmed
      {"\x1bOPAl", "Al"},              // SS3 with the byte it shifts (F1)
      {"\x1bN#Bo", "Bo"},              // SS2
      {"Ann\x1b", "Ann"},              // a lone Escape at the end
      {"ab\xff"
       "cd",
       "abcd"},                          // one invalid byte goes alone
      {"\x1b[1;2HJo", "Jo"},             // cursor movement
      {"\x1b]0;title\x07Zed", "Zed"},    // window title, ended by BEL
      {"\x1b]0;title\x1b\\Zed", "Zed"},  // window title, ended by ST
      {"\x1b"
       "cKim",
       "Kim"},  // full reset
      {"A\tB\x07"
       "C\x7f"
       "D\x01",
       "ABCD"},  // other control characters
      {"\xc2\x9b"
       "31mKay",
       "31mKay"},  // C1 control introducer
      {"Ra\xff\xfe"
       "ul\xe2\x82",
       "Raul"},                                // malformed UTF-8
      {"\x1b[31m0123456789AB", "0123456789"},  // dropped before the cut
      {"\xef\xbf\xbd", "\xef\xbf\xbd"},        // a real replacement character shows
  };
  for (const auto& c : cases) EXPECT_EQ(NameFrom(c.typed), c.name) << c.typed;
}

TEST(PlayerNames, FieldIsBlankPaddedBehindTheName) {
  auto player = std::make_unique<PlayerRecord>();
  for (char& byte : player->name) byte = 'x';
  TakeName("Ann  ", *player);
  EXPECT_EQ(player->name_length, 3);
  EXPECT_EQ(std::string(player->name, kNameBytes), "Ann" + std::string(kNameBytes - 3, ' '));
}

}  // namespace
}  // namespace lockup
