// Windows file names are UTF-16 text; the fonts are in WINDIR\Fonts.
#include "support/platform.h"

namespace stickwise::test {

bool file_names_are_bytes() { return false; }
bool fonts_from_font_folders() { return false; }

}  // namespace stickwise::test
