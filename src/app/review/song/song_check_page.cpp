// The Song check page: the chart, the song range and how the take matched it.
#include "app/review/song/song_check_page.h"

namespace stickwise {

void song_check_page([[maybe_unused]] AppState& state, [[maybe_unused]] const PageEnv& env)
{
}

}  // namespace stickwise
