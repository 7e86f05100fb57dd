// What differs between the systems that the tests run on.
#pragma once

namespace stickwise::test {

// True where a file name is any bytes (POSIX), so it can hold bytes that are not UTF-8 text;
// false where names are UTF-16 (Windows) and every name is text.
bool file_names_are_bytes();

// True where the system fonts come from the desktop's font folders (Linux, with DejaVu and Open
// Sans installed for the tests); false where they come from WINDIR\Fonts alone (Windows).
bool fonts_from_font_folders();

}  // namespace stickwise::test
