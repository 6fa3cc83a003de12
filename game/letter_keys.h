// Letters answer the game's questions in either case.
#pragma once

namespace lockup {

// Whether the key is the capital letter given or its lower case.
constexpr bool IsLetterKey(char key, char capital) {
  return key == capital || key == capital - 'A' + 'a';
}

}  // namespace lockup
