// Whole-file reads and the atomic whole-file write over the Windows file API.
#include "base/file_io.h"

#include <windows.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "base/file_name.h"
#include "support/temp_dir.h"

namespace stickwise {
namespace {

namespace fs = std::filesystem;

// Checks write_file_atomic and read_file_bytes against real files in a temporary directory owned
// by the fixture. gtest builds a new fixture for each test, so no file passes from one test to the
// next, and the fatal assertion in SetUp keeps the body from running when the directory has no
// path. After writing, or failing to, the tests read contents back and count directory entries, so
// that a temporary file left behind shows up as one entry too many.
class FileIo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }

    size_t entries() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()));
    }

    test::TempDir dir_;
};

TEST_F(FileIo, WritesBytesUnchangedUnderAnyName)
{
    // The explicit length 8 keeps the zero byte and what follows it; built from the literal alone,
    // the string would end after "a".
    const struct { const char* name; std::string bytes; } cases[] = {
        {"kit-recording.json", std::string("a\0b\xff\r\n\n\x1a", 8)},  // no line-end or end-of-file translation
        {"Übung – ドラム.json", "{\n  \"device\": \"TD-17\"\n}"},
        {"big.json", std::string(3'000'000, 'x')},
        {"empty.json", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir_.path() / text_path(c.name);
        // The first write makes the second one a replacement. For "empty.json" the size must then
        // drop from 11 bytes to 0, which shows that nothing of the old content survives.
        ASSERT_TRUE(write_file_atomic(path, "old content").ok());
        ASSERT_TRUE(write_file_atomic(path, c.bytes).ok());
        auto read = read_file_bytes(path);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read.value(), c.bytes);
        EXPECT_EQ(fs::file_size(path), c.bytes.size());
        EXPECT_EQ(path_text(path.filename()), c.name);
    }
    EXPECT_EQ(entries(), std::size(cases));  // no temporary file left beside them
}

TEST_F(FileIo, FailuresAreTheSystemText)
{
    const fs::path root = dir_.path();
    auto missing_folder = write_file_atomic(root / "no-such-folder" / "x.json", "x");
    ASSERT_FALSE(missing_folder.ok());
    EXPECT_EQ(missing_folder.error(), "No such file or directory");

    auto onto_folder = write_file_atomic(root, "x");
    ASSERT_FALSE(onto_folder.ok());
    EXPECT_EQ(onto_folder.error(), "Is a directory");
    EXPECT_EQ(entries(), 0u);

    auto missing = read_file_bytes(root / "absent.json");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "No such file or directory");

    auto folder = read_file_bytes(root);
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error(), "Is a directory");
}

TEST_F(FileIo, ReadsOnlyFilesOnDisk)
{
    // The null device opens like a file but is none.
    auto device = read_file_bytes("NUL");
    ASSERT_FALSE(device.ok());
    EXPECT_EQ(device.error(), kNotARegularFile);
}

TEST_F(FileIo, LeavesAReadOnlyFileAlone)
{
    const fs::path path = dir_.path() / "settings.json";
    ASSERT_TRUE(write_file_atomic(path, "old").ok());
    ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    // The attribute is cleared before the assertions, because a fatal one returns at once and
    // would leave a read-only file for the directory's cleanup.
    auto written = write_file_atomic(path, "new");
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error(), "Permission denied");
    EXPECT_EQ(read_file_bytes(path).value(), "old");
    EXPECT_EQ(entries(), 1u);
}

}  // namespace
}  // namespace stickwise
