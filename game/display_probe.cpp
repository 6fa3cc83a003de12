/*
 * Stores the first text mode that SetTextMode accepts in display_kind, which RunGame passes to the
 * title and credits screens right after this call.
 */
#include "game/display_probe.h"

#include "screen/terminal.h"
#include "words/program_stops.h"

namespace lockup {

void ProbeDisplay(GameState& game) {
  if (SetTextMode(TextMode::kColour)) {
    game.display_kind = TextMode::kColour;
    return;
  }
  if (SetTextMode(TextMode::kMonochrome)) {
    game.display_kind = TextMode::kMonochrome;
    return;
  }
  WriteLine("Sorry, but the program does not recognize your graphics hardware.");
  WriteLine(TextModeProblem());
  StopTerminated();
}

}  // namespace lockup
