// Whole-file reads and the atomic whole-file write.
#include "base/file_io.h"

#include <filesystem>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace stickwise {
namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(root_.empty()); }

    size_t entries() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(root_), fs::directory_iterator()));
    }

    test::TempDir dir_;
    const fs::path& root_ = dir_.path();
};

TEST_F(FileIo, WriteCreatesThenReplacesWholeFiles)
{
    const fs::path path = root_ / "kit-recording.json";
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(write_file_atomic(path, binary).ok());
    auto first = read_file_bytes(path);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value(), binary);

    const std::string big(3'000'000, 'x');
    ASSERT_TRUE(write_file_atomic(path, big).ok());
    EXPECT_EQ(read_file_bytes(path).value(), big);

    ASSERT_TRUE(write_file_atomic(path, "").ok());
    EXPECT_EQ(read_file_bytes(path).value(), "");
    EXPECT_EQ(entries(), 1u);  // no temporary file left beside it
}

TEST_F(FileIo, ReplacedFileKeepsItsPermissions)
{
    const fs::path path = root_ / "settings.json";
    ASSERT_TRUE(write_file_atomic(path, "old").ok());
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(write_file_atomic(path, "new").ok());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(FileIo, FailuresAreTheSystemText)
{
    auto missing_folder = write_file_atomic(root_ / "no-such-folder" / "x.json", "x");
    ASSERT_FALSE(missing_folder.ok());
    EXPECT_EQ(missing_folder.error(), "No such file or directory");

    auto onto_folder = write_file_atomic(root_, "x");
    ASSERT_FALSE(onto_folder.ok());
    EXPECT_EQ(onto_folder.error(), "Is a directory");
    EXPECT_EQ(entries(), 0u);

    auto missing = read_file_bytes(root_ / "absent.json");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "No such file or directory");

    auto folder = read_file_bytes(root_);
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error(), "Is a directory");
}

}  // namespace
}  // namespace stickwise
