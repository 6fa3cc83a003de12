// The two title pages shown before the setup questions; each waits for a key.
#pragma once

namespace lockup {

void ShowTitle(char display_kind);
void ShowCredits(char display_kind);

}  // namespace lockup
