// ASCII case and white space, and the extension rule of file names.
#include <gtest/gtest.h>

#include "base/ascii.h"
#include "base/file_name.h"
#include "support/platform.h"

namespace stickwise {
namespace {

// Checks the ASCII-only text helpers and the conversions between UTF-8 text and file paths, mostly
// from tables of inputs and wanted results. Bytes outside ASCII have to come through unchanged.
TEST(Ascii, LowerAndTrimLeaveOtherBytesAlone)
{
    EXPECT_EQ(ascii_lower("Kick [Rim] \xC3\x89Z"), "kick [rim] \xC3\x89z");
    EXPECT_TRUE(equals_ignoring_ascii_case("NaMe", "name"));
    EXPECT_FALSE(equals_ignoring_ascii_case("name", "names"));
    // The second bytes, 0x89 and 0xA9, differ by 0x20 just as ASCII cases do, so folding that bit
    // without a range check would wrongly match them.
    EXPECT_FALSE(equals_ignoring_ascii_case("\xC3\x89", "\xC3\xA9"));
    EXPECT_EQ(trim_ascii_space(" \t\r\n\v\fSnare 2 \n"), "Snare 2");
    EXPECT_EQ(trim_ascii_space("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");  // only ASCII white space
    EXPECT_EQ(trim_ascii_space(" \t "), "");
}

TEST(FileName, TextAndPathRoundTrip)
{
    // The literal is split after \x9C because a hex escape takes in every hex digit that follows,
    // and the "b" of "bung" is one.
    for (const char* text : {"take.json", "\xC3\x9C" "bung \xE2\x80\x93 \xE3\x83\x89\xE3\x83\xA9\xE3\x83\xA0/take.json", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(path_text(text_path(text)), text);
    }
    EXPECT_EQ(text_path("Caf\xC3\xA9").filename(), std::filesystem::path(u8"Caf\u00e9"));
}

TEST(FileName, Extension)
{
    const struct { const char* path; const char* extension; } cases[] = {
        {"take.JSON", "json"},  {"song/notes.Mid", "mid"}, {"a.chart.mid", "mid"}, {"..mid", "mid"},
        {".json", ""},          {"..", ""},                {"folder/", ""},        {"take.", ""},
        {"take", ""},           {"", ""},                  {"song.mid/notes", ""},  {"take.jsoN\xC3\xA9", "json\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(file_extension(text_path(c.path)), c.extension);
    }
    if (test::file_names_are_bytes()) {
        EXPECT_EQ(file_extension("notes\xFF.mid"), "");  // not UTF-8
    }
}

}  // namespace
}  // namespace stickwise
