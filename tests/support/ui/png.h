// Screenshots of the real window for tests: written as PNG files, and probed pixel by pixel.
#pragma once

#include <filesystem>
#include <string>

#include "design/palette.h"
#include "platform/frame.h"

namespace stickwise::test {

// Writes the screenshot, creating the folders; false when the file could not be written.
bool write_png(const std::filesystem::path& path, const platform::Screenshot& shot);

// The pixel at (x, y) from the top left, opaque black outside the picture.
ui::Color pixel_at(const platform::Screenshot& shot, int x, int y);

// An empty text when the pixel is the colour; else what was found, for the failure message:
// "card at (40, 60): expected #FFFFFF, got #F4F5FA".
std::string probe(const platform::Screenshot& shot, std::string_view what, int x, int y, ui::Color expected);

// The folder the screenshots of the tests go to: build/screenshots of the source tree.
std::filesystem::path screenshot_dir();

}  // namespace stickwise::test
