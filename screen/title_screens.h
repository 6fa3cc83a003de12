// The two title pages shown before the setup questions; each clears the
// screen, draws its lines and waits for one key, which it discards.
// `display_kind` is the text mode the screen accepted.
#pragma once

#include "screen/terminal.h"

namespace lockup {

void ShowTitle(TextMode display_kind);
void ShowCredits(TextMode display_kind);

}  // namespace lockup
