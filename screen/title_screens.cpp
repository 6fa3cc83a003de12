#include "screen/title_screens.h"

namespace lockup {

// Placeholders until the title pages land.
void ShowTitle(char) {}
void ShowCredits(char) {}

}  // namespace lockup
