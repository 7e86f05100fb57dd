// POSIX file names are bytes.
#include "support/file_names.h"

namespace stickwise::test {

bool file_names_are_bytes() { return true; }

}  // namespace stickwise::test
