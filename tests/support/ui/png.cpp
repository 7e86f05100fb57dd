// PNG files through stb_image_write, and pixel probes.
#include "support/ui/png.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <stb_image_write.h>

namespace stickwise::test {

bool write_png(const std::filesystem::path& path, const platform::Screenshot& shot)
{
    if (shot.width <= 0 || shot.height <= 0) return false;
    std::error_code ec;
    // The error is not looked at here: if the folder is missing, opening the file fails and the
    // result is false.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Encoded in memory and written through the stream, which takes any path on every system.
    std::string bytes;
    // The encoder takes a plain function pointer, so the lambda captures nothing and the string
    // reaches it through the context argument.
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    // Four bytes per pixel, and rows that follow each other without padding, hence the stride of
    // width * 4.
    if (stbi_write_png_to_func(append, &bytes, shot.width, shot.height, 4, shot.rgba.data(), shot.width * 4) == 0) {
        return false;
    }
    // Binary mode matters on Windows, where text mode would write each 0A byte as 0D 0A and ruin
    // the PNG.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

ui::Color pixel_at(const platform::Screenshot& shot, int x, int y)
{
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return {};
    // Rows run from the top. In a picture 100 wide, (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(shot.width) + static_cast<size_t>(x)) * 4;
    return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2], shot.rgba[i + 3]};
}

std::string probe(const platform::Screenshot& shot, std::string_view what, int x, int y, ui::Color expected)
{
    // The picture's own alpha is ignored, so `expected` must be opaque to match.
    const ui::Color got = pixel_at(shot, x, y).with_alpha(255);
    if (got == expected) return {};
    std::ostringstream out;
    out << what << " at (" << x << ", " << y << "): expected " << expected << ", got " << got;
    return out.str();
}

std::filesystem::path screenshot_dir()
{
#ifdef STICKWISE_SOURCE_DIR
    return std::filesystem::path(STICKWISE_SOURCE_DIR) / "build" / "screenshots";
#else
    // Relative to the folder the tests are run from.
    return std::filesystem::path("build") / "screenshots";
#endif
}

}  // namespace stickwise::test
