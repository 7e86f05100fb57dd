// POSIX file names are bytes; the fonts are in the XDG font folders.
#include "support/platform.h"

namespace stickwise::test {

bool file_names_are_bytes() { return true; }
bool fonts_from_font_folders() { return true; }

}  // namespace stickwise::test
