// The two title pages shown before the setup questions; each clears the
// screen, draws its lines and waits for one key, which it discards.
// `display_kind` is 'c' (colour or gray) or 'm' (monochrome).
#pragma once

namespace lockup {

void ShowTitle(char display_kind);
void ShowCredits(char display_kind);

}  // namespace lockup
