// Text from outside (an argument, a file name) made safe to show on a
// terminal: every control character becomes '?', so that a name cannot steer
// the terminal.
#pragma once

#include <string>
#include <string_view>

namespace lockup {

// Bytes 0 to 31 and 127 as '?', and so are the C1 controls (U+0080 to
// U+009F) in their UTF-8 form, each as one '?'; everything else is kept.
std::string Printable(std::string_view text);

}  // namespace lockup
