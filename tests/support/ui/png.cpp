// PNG files through stb_image_write, and pixel probes.
#include "support/ui/png.h"

#include <sstream>
#include <system_error>

#include <stb_image_write.h>

namespace stickwise::test {

bool write_png(const std::filesystem::path& path, const platform::Screenshot& shot)
{
    if (shot.width <= 0 || shot.height <= 0) return false;
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    return stbi_write_png(path.c_str(), shot.width, shot.height, 4, shot.rgba.data(), shot.width * 4) != 0;
}

ui::Color pixel_at(const platform::Screenshot& shot, int x, int y)
{
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return {};
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(shot.width) + static_cast<size_t>(x)) * 4;
    return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2], shot.rgba[i + 3]};
}

std::string probe(const platform::Screenshot& shot, std::string_view what, int x, int y, ui::Color expected)
{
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
    return std::filesystem::path("build") / "screenshots";
#endif
}

}  // namespace stickwise::test
