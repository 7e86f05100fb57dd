// Windows takes its fonts from WINDIR\Fonts alone, whatever letters the folder's name has.
#include "platform/font_sources.h"

#include <gtest/gtest.h>

#include "base/file_name.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace stickwise::platform {
namespace {

namespace fs = std::filesystem;

// Builds a Windows folder with a non-ASCII name in a temporary directory, points WINDIR at it, and
// checks both the sources found and the families made from them. With WINDIR unset there must be
// no fonts at all.
TEST(SystemFontSources, FontsFolderFromWindir)
{
    test::TempDir dir;
    const fs::path windir = dir.path() / text_path("W\xC3\xADndows \xE2\x80\x93 Zo\xC3\xAB");
    // The files hold a plain word instead of font data, and still end up in the families: loading
    // does not judge their contents.
    dir.write(path_text(windir.filename() / "Fonts" / "segoeui.ttf"), "regular");
    dir.write(path_text(windir.filename() / "Fonts" / "segoeuib.ttf"), "bold");
    test::ScopedEnv env("WINDIR", windir);

    const FontSources sources = system_font_sources();
    EXPECT_EQ(sources.windir, windir);
    EXPECT_TRUE(sources.font_dirs.empty());

    const FontDefinitions defs = load_system_fonts();
    EXPECT_EQ(defs.families.at("proportional"), (std::vector<std::string>{"segoeui.ttf", "builtin"}));
    // No semibold file was written, so that family is the regular list; bold has its own face in
    // front.
    EXPECT_EQ(defs.families.at("semibold"), defs.families.at("proportional"));
    EXPECT_EQ(defs.families.at("bold"), (std::vector<std::string>{"segoeuib.ttf", "segoeui.ttf", "builtin"}));
    EXPECT_EQ(defs.families.at("monospace"), (std::vector<std::string>{"builtin"}));
}

TEST(SystemFontSources, NoWindirNoFonts)
{
    test::ScopedEnv env("WINDIR", nullptr);
    EXPECT_EQ(system_font_sources().windir, std::nullopt);
    EXPECT_TRUE(load_system_fonts().fonts.empty());
}

}  // namespace
}  // namespace stickwise::platform
