// What a file name can hold on this system.
#pragma once

namespace stickwise::test {

// True where a file name is any bytes (POSIX), so it can hold bytes that are not UTF-8 text;
// false where names are UTF-16 (Windows) and every name is text.
bool file_names_are_bytes();

}  // namespace stickwise::test
