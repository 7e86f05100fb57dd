// Windows file names are UTF-16 text.
#include "support/file_names.h"

namespace stickwise::test {

bool file_names_are_bytes() { return false; }

}  // namespace stickwise::test
