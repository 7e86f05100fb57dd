// Font lookup and the atlas: DejaVu first, with the glyphs of the program's texts.
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "support/ui/imgui_harness.h"
#include "support/temp_dir.h"

namespace stickwise::platform {
namespace {

TEST(FontDirs, LookupOrder)
{
    EXPECT_EQ(font_dirs(nullptr, "/home/kit", nullptr),
              (std::vector<std::filesystem::path>{"/home/kit/.local/share/fonts", "/home/kit/.fonts",
                                                  "/usr/local/share/fonts", "/usr/share/fonts"}));
    EXPECT_EQ(font_dirs("/data", "/home/kit", "/opt/share::/usr/share"),
              (std::vector<std::filesystem::path>{"/data/fonts", "/home/kit/.fonts", "/opt/share/fonts", "/usr/share/fonts"}));
    EXPECT_EQ(font_dirs("", nullptr, ""),
              (std::vector<std::filesystem::path>{"/usr/local/share/fonts", "/usr/share/fonts"}));
}

TEST(FontDirs, FindsTheFirstFileOfTheNameBelowTheFolders)
{
    test::TempDir a, b;
    b.write("deep/er/Font.ttf", "b");
    a.write("x/Font.ttf", "a");
    a.write("x/Other.ttf", "a");
    EXPECT_EQ(find_file_below({a.path() / "missing", b.path(), a.path()}, "Font.ttf"), b.path() / "deep/er/Font.ttf");
    EXPECT_EQ(find_file_below({a.path()}, "font.ttf"), std::nullopt);
}

TEST(SystemFonts, DejaVuComesFirstAndTheBuiltinFontStaysBehind)
{
    const FontDefinitions defs = load_system_fonts();
    ASSERT_NE(defs.find("DejaVuSans.ttf"), nullptr);
    ASSERT_NE(defs.find("DejaVuSansMono.ttf"), nullptr);
    EXPECT_EQ(defs.families.at("proportional"), (std::vector<std::string>{"DejaVuSans.ttf", "builtin"}));
    EXPECT_EQ(defs.families.at("monospace"), (std::vector<std::string>{"DejaVuSansMono.ttf", "builtin"}));
}

TEST(SystemFonts, AMissingFileChangesNothing)
{
    FontDefinitions defs = default_font_definitions();
    EXPECT_FALSE(add_font_file(defs, kProportionalFamily, "/nonexistent/Font.ttf"));
    EXPECT_TRUE(defs.fonts.empty());
    EXPECT_EQ(defs.families.at("proportional"), (std::vector<std::string>{"builtin"}));
}

TEST(SystemFonts, TheAtlasHasTheGlyphsOfOurTexts)
{
    test::ImGuiHarness gui;
    ImFont* body = ImGui::GetIO().FontDefault;
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->FontSize, 14.5f);
    for (ImWchar c : {u'·', u'–', u'—', u'’', u'•', u'…', u'×', u'±', u'é'}) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_NE(body->FindGlyphNoFallback(c), nullptr);
    }
    ASSERT_EQ(ImGui::GetIO().Fonts->Fonts.Size, 2);
    EXPECT_FLOAT_EQ(ImGui::GetIO().Fonts->Fonts[1]->FontSize, 13.0f);
}

}  // namespace
}  // namespace stickwise::platform
