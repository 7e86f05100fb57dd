// The colours the review pages pick by rule, named by their Palette role, so that the rules can be
// tested without a Palette; the drawing code turns them into colours.
#pragma once

#include <cstdint>

namespace stickwise {

enum class Tone : uint8_t { Text, TextMuted, Accent, Good, Bad, Warning, Crosstalk };

}  // namespace stickwise
