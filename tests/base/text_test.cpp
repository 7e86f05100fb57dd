// ASCII case and white space, and the extension rule of file names.
#include <gtest/gtest.h>

#include "base/ascii.h"
#include "base/file_name.h"

namespace stickwise {
namespace {

TEST(Ascii, LowerAndTrimLeaveOtherBytesAlone)
{
    EXPECT_EQ(ascii_lower("Kick [Rim] \xC3\x89Z"), "kick [rim] \xC3\x89z");
    EXPECT_TRUE(equals_ignoring_ascii_case("NaMe", "name"));
    EXPECT_FALSE(equals_ignoring_ascii_case("name", "names"));
    EXPECT_FALSE(equals_ignoring_ascii_case("\xC3\x89", "\xC3\xA9"));
    EXPECT_EQ(trim_ascii_space(" \t\r\n\v\fSnare 2 \n"), "Snare 2");
    EXPECT_EQ(trim_ascii_space("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");  // only ASCII white space
    EXPECT_EQ(trim_ascii_space(" \t "), "");
}

TEST(FileName, Extension)
{
    const struct { const char* path; const char* extension; } cases[] = {
        {"take.JSON", "json"},  {"song/notes.Mid", "mid"}, {"a.chart.mid", "mid"}, {"..mid", "mid"},
        {".json", ""},          {"..", ""},                {"folder/", ""},        {"take.", ""},
        {"take", ""},           {"", ""},                  {"notes\xFF.mid", ""},  {"song.mid/notes", ""},
        {"take.jsoN\xC3\xA9", "json\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(file_extension(c.path), c.extension);
    }
}

}  // namespace
}  // namespace stickwise
