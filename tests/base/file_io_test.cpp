// Whole-file reads and the atomic whole-file write.
#include "base/file_io.h"

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace stickwise {
namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
protected:
    // An ASSERT that fails in SetUp keeps the test body from running. With an empty root_ the
    // paths below would be relative to the working directory.
    void SetUp() override { ASSERT_FALSE(root_.empty()); }

    // Counts the direct entries only, hidden ones included, so a temporary file left beside the
    // target would raise the number.
    size_t entries() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(root_), fs::directory_iterator()));
    }

    test::TempDir dir_;
    // Initialised from dir_, which therefore has to be declared first.
    const fs::path& root_ = dir_.path();
};

TEST_F(FileIo, WriteCreatesThenReplacesWholeFiles)
{
    const fs::path path = root_ / "kit-recording.json";
    // The length is given because the text contains a zero byte, where a plain C string would end.
    // The five bytes are a, 0, b, 0xFF and a newline.
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(write_file_atomic(path, binary).ok());
    auto first = read_file_bytes(path);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value(), binary);

    // The same path goes from 5 bytes to 3,000,000 and then to none, so both growing and shrinking
    // are covered.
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
    // If the write puts a new file in the old one's place, that file has to be given the old mode,
    // or private settings could become readable to others.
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

    // Here the target itself is a folder. The write must fail and leave nothing inside it, which
    // the count of 0 confirms.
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

// A FIFO without a writer would block the reader for ever, /dev/zero would never end.
TEST_F(FileIo, ReadsOnlyRegularFilesAndNeverWaits)
{
    const fs::path fifo = root_ / "take.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Links are judged by what they lead to, so a link to a FIFO or a device is refused like the
    // thing itself.
    fs::create_symlink(fifo, root_ / "fifo-link.json");
    fs::create_symlink("/dev/zero", root_ / "zero.json");
    const struct { fs::path path; const char* error; } cases[] = {
        {fifo, "Not a regular file"},
        {root_ / "fifo-link.json", "Not a regular file"},
        {"/dev/zero", "Not a regular file"},
        {root_ / "zero.json", "Not a regular file"},
        {root_, "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto read = read_file_bytes(c.path);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error(), c.error);
    }
}

TEST_F(FileIo, WritesThroughLinksAndLeavesWhatMayNotBeWritten)
{
    // root may write anything: the writes run without its rights, in folders open to all.
    fs::permissions(root_, fs::perms::all);
    // The mode is set after writing, so it does not depend on the umask. An ASSERT in a lambda
    // leaves only the lambda, not the test.
    const auto file = [&](const fs::path& p, const char* text, fs::perms perms) {
        fs::create_directories(p.parent_path());
        ASSERT_TRUE(write_file_atomic(p, text).ok());
        fs::permissions(p, perms);
    };
    const auto rw = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
                    fs::perms::others_read | fs::perms::others_write;
    const auto ro = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    file(root_ / "plain.json", "old", rw);
    file(root_ / "target.json", "old", rw);
    fs::create_symlink("target.json", root_ / "link.json");
    file(root_ / "deep" / "chained.json", "old", rw);
    // Replacing a file this way needs a new file beside it, so the folder of the link's target
    // must be writable too.
    fs::permissions(root_ / "deep", fs::perms::all);
    fs::create_symlink("deep/chained.json", root_ / "first.json");
    // An absolute link to first.json, which is itself relative: second.json leads to first.json
    // and from there to deep/chained.json.
    fs::create_symlink(root_ / "first.json", root_ / "second.json");
    fs::create_symlink("created.json", root_ / "dangling.json");
    fs::create_symlink("loop-b.json", root_ / "loop-a.json");
    fs::create_symlink("loop-a.json", root_ / "loop-b.json");
    file(root_ / "read-only.json", "old", ro);
    fs::create_symlink("read-only.json", root_ / "to-read-only.json");
    file(root_ / "locked" / "settings.json", "old", rw);
    // The file inside stays writable but its folder does not. This has to come after the file is
    // made, as nothing can be added afterwards without root's rights.
    fs::permissions(root_ / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    // written is the path handed to the write, and an empty error means success. changed names the
    // file whose content is then checked; it is null for the loop, which leads to no file.
    const struct { const char* written; const char* error; const char* changed; } cases[] = {
        {"plain.json", "", "plain.json"},
        {"link.json", "", "target.json"},
        {"second.json", "", "deep/chained.json"},  // a chain of links, relative and absolute
        {"dangling.json", "", "created.json"},     // the target is created
        {"loop-a.json", "Too many levels of symbolic links", nullptr},
        {"read-only.json", "Permission denied", "read-only.json"},
        {"to-read-only.json", "Permission denied", "read-only.json"},
        {"locked/settings.json", "Permission denied", "locked/settings.json"},  // no file can be made beside it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        // The rights are given up in a child process, so the test itself keeps its own for the
        // checks and the clean-up. The outcome comes back as text.
        const std::string outcome = test::in_child(test::without_root, [&] {
            auto written = write_file_atomic(root_ / c.written, "new");
            return written.ok() ? std::string() : written.error();
        });
        EXPECT_EQ(outcome, c.error);
        if (c.changed) {
            // *c.error is the first character of the message, which is zero for an empty one. A
            // failed write must therefore leave "old" and a successful one "new".
            EXPECT_EQ(read_file_bytes(root_ / c.changed).value(), *c.error ? "old" : "new");
        }
    }
    // Writing through a link must change its target. Had the link's own path been replaced, a
    // regular file would stand here.
    for (const char* link : {"link.json", "first.json", "second.json", "dangling.json", "to-read-only.json"}) {
        EXPECT_TRUE(fs::is_symlink(root_ / link)) << link;
    }
    EXPECT_EQ(fs::status(root_ / "read-only.json").permissions(), ro);
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
    // Deleting a file needs write permission on its folder, so it is given back before the
    // temporary folder is cleared.
    fs::permissions(root_ / "locked", fs::perms::all);
}

}  // namespace
}  // namespace stickwise
