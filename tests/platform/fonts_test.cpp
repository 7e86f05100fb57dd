// Font lookup and the atlas: DejaVu first, with the glyphs of the program's texts.
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "support/platform.h"
#include "support/ui/imgui_harness.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace stickwise::platform {
namespace {

// Follows fonts from lookup to use. First come the folder list and the search below those folders,
// then the families that `load_system_fonts_from` builds with their fallback order, and last the
// atlas that the harness bakes, with its glyphs and the choice of size. Several tests read real
// faces from `/usr/share/fonts`, so Open Sans and DejaVu must be installed there.
TEST(FontDirs, LookupOrder)
{
    EXPECT_EQ(font_dirs(nullptr, "/home/kit", nullptr),
              (std::vector<std::filesystem::path>{"/home/kit/.local/share/fonts", "/home/kit/.fonts",
                                                  "/usr/local/share/fonts", "/usr/share/fonts"}));
    // The first argument replaces `.local/share` below the home folder, while `.fonts` stays. The
    // third is a colon-separated list that replaces the two system folders, and the empty entry
    // between the double colons is dropped.
    EXPECT_EQ(font_dirs("/data", "/home/kit", "/opt/share::/usr/share"),
              (std::vector<std::filesystem::path>{"/data/fonts", "/home/kit/.fonts", "/opt/share/fonts", "/usr/share/fonts"}));
    // Empty strings count as unset, and without a home folder both of its entries disappear.
    EXPECT_EQ(font_dirs("", nullptr, ""),
              (std::vector<std::filesystem::path>{"/usr/local/share/fonts", "/usr/share/fonts"}));
}

TEST(FontDirs, FindsTheFirstFileOfTheNameBelowTheFolders)
{
    test::TempDir a, b;
    b.write("deep/er/Font.ttf", "b");
    a.write("x/Font.ttf", "a");
    a.write("x/Other.ttf", "a");
    // The order of the folders decides: both hold the file, and `b` is listed first. A folder that
    // does not exist is passed over, and subfolders are searched.
    EXPECT_EQ(find_file_below({a.path() / "missing", b.path(), a.path()}, "Font.ttf"), b.path() / "deep/er/Font.ttf");
    // The name must match in case as well.
    EXPECT_EQ(find_file_below({a.path()}, "font.ttf"), std::nullopt);
}

std::vector<std::string> names(const FontDefinitions& defs)
{
    std::vector<std::string> out;
    for (const FontData& f : defs.fonts) out.push_back(f.name);
    return out;
}

TEST(SystemFonts, WithoutWindirOpenSansComesFirstWithDejaVuAndTheBuiltinFontBehind)
{
    const FontDefinitions defs = load_system_fonts_from({std::nullopt, {"/usr/share/fonts"}});
    // A family is a fallback list, read from the front: a glyph missing from one face is sought in
    // the next. The heavier families below put their own face before this same list, while
    // monospace has a list of its own.
    EXPECT_EQ(defs.families.at("proportional"),
              (std::vector<std::string>{"OpenSans-Regular.ttf", "DejaVuSans.ttf", "builtin"}));
    EXPECT_EQ(defs.families.at("semibold"),
              (std::vector<std::string>{"OpenSans-Semibold.ttf", "OpenSans-Regular.ttf", "DejaVuSans.ttf", "builtin"}));
    EXPECT_EQ(defs.families.at("bold"),
              (std::vector<std::string>{"OpenSans-Bold.ttf", "OpenSans-Regular.ttf", "DejaVuSans.ttf", "builtin"}));
    EXPECT_EQ(defs.families.at("monospace"), (std::vector<std::string>{"DejaVuSansMono.ttf", "builtin"}));
    // The environment's own lookup finds the same faces (on Windows it looks in WINDIR alone).
    const test::ScopedEnv no_windir("WINDIR", nullptr);
    if (test::fonts_from_font_folders()) {
        EXPECT_EQ(names(load_system_fonts()), names(defs));
    }
}

TEST(SystemFonts, AMissingWindowsFaceLeavesItsFamilyRegularSilently)
{
    // WINDIR wins over the font folders: its Fonts folder lacks the semibold face.
    test::TempDir windir;
    const auto dejavu = find_file_below({"/usr/share/fonts"}, "DejaVuSans.ttf");
    ASSERT_TRUE(dejavu);
    std::filesystem::create_directories(windir.path() / "Fonts");
    // Copies of DejaVu under the Segoe UI names give the test real font data without needing those
    // fonts installed.
    std::filesystem::copy_file(*dejavu, windir.path() / "Fonts/segoeui.ttf");
    std::filesystem::copy_file(*dejavu, windir.path() / "Fonts/segoeuib.ttf");
    const FontDefinitions defs = load_system_fonts_from({windir.path(), {"/usr/share/fonts"}});
    // This is the order in the font list, not the fallback order: DejaVu is first here but comes
    // after the Segoe names in the families.
    EXPECT_EQ(names(defs), (std::vector<std::string>{"DejaVuSans.ttf", "DejaVuSansMono.ttf", "segoeui.ttf", "segoeuib.ttf"}));
    EXPECT_EQ(defs.families.at("proportional"), (std::vector<std::string>{"segoeui.ttf", "DejaVuSans.ttf", "builtin"}));
    EXPECT_EQ(defs.families.at("semibold"), defs.families.at("proportional"));
    EXPECT_EQ(defs.families.at("bold"),
              (std::vector<std::string>{"segoeuib.ttf", "segoeui.ttf", "DejaVuSans.ttf", "builtin"}));

    // Without the folder at all every family is the regular list.
    const FontDefinitions none = load_system_fonts_from({windir.path() / "missing", {}});
    EXPECT_TRUE(none.fonts.empty());
    for (const char* family : {"proportional", "semibold", "bold"}) {
        EXPECT_EQ(none.families.at(family), (std::vector<std::string>{"builtin"})) << family;
    }
}

TEST(SystemFonts, AMissingFileChangesNothing)
{
    FontDefinitions defs = default_font_definitions();
    // The return value is the sole sign of the missing file; the definitions stay as they were,
    // with the builtin font in place.
    EXPECT_FALSE(add_font_file(defs, kProportionalFamily, "/nonexistent/Font.ttf"));
    EXPECT_TRUE(defs.fonts.empty());
    EXPECT_EQ(defs.families.at("proportional"), (std::vector<std::string>{"builtin"}));
}

TEST(SystemFonts, EveryBakedFontHasTheGlyphsOfOurTexts)
{
    // Windows has Segoe UI; Wine has none of the three faces, and the toolkit's own font has no dashes.
    if (!test::fonts_from_font_folders() && load_system_fonts().fonts.empty()) {
        GTEST_SKIP() << "no system faces in WINDIR\\Fonts";
    }
    test::ImGuiHarness gui;
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // The loop below pairs atlas fonts with `baked_fonts()` by index, so the counts must agree
    // before it starts.
    ASSERT_EQ(atlas.Fonts.Size, static_cast<int>(baked_fonts().size()));
    EXPECT_EQ(ImGui::GetIO().FontDefault, baked_font(atlas, kProportionalFamily, 14.5f));
    EXPECT_FLOAT_EQ(ImGui::GetIO().FontDefault->FontSize, 14.5f);
    for (int i = 0; i < atlas.Fonts.Size; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(atlas.Fonts[i]->FontSize, baked_fonts()[static_cast<size_t>(i)].size_px);
        for (ImWchar c : {u'·', u'×', u'–', u'—', u'’', u'•', u'…', u'±', u'é', u'\uFFFD'}) {
            // The lookup without fallback returns null for a missing glyph. The ordinary lookup
            // would return the replacement glyph and hide the gap.
            EXPECT_NE(atlas.Fonts[i]->FindGlyphNoFallback(c), nullptr) << static_cast<int>(c);
        }
    }
}

TEST(SystemFonts, AFaceIsTheBakedOneAtOrAboveTheSize)
{
    test::ImGuiHarness gui;
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // The nearest baked size that is not smaller wins: 12.6 gives 13, 1 gives 11, and monospace at
    // 11 gives 13. A size that is baked exactly, such as 13.5, is returned as it is.
    const struct { std::string_view family; float asked, baked; } cases[] = {
        {kSemiboldFamily, 13.0f, 13.0f}, {kSemiboldFamily, 12.6f, 13.0f}, {kSemiboldFamily, 1.0f, 11.0f},
        {kSemiboldFamily, 40.0f, 17.0f},  // none above: the largest
        {kBoldFamily, 24.5f, 25.0f},      {kProportionalFamily, 13.5f, 13.5f}, {kMonospaceFamily, 11.0f, 13.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        ImFont* f = baked_font(atlas, c.family, c.asked);
        ASSERT_NE(f, nullptr);
        EXPECT_FLOAT_EQ(f->FontSize, c.baked);
    }
    // With no fonts in the atlas there is nothing to fall back to, and the result is null.
    EXPECT_EQ(baked_font(ImFontAtlas{}, kBoldFamily, 24.0f), nullptr);
}

}  // namespace
}  // namespace stickwise::platform
