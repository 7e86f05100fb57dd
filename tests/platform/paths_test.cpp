// Finding a helper program on PATH.
#include "platform/paths.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace stickwise::platform {
namespace {

// The tool in the first folder lacks the execute bit, so the search passes over it and goes on to
// the second folder.
TEST(FindProgram, FirstExecutableOnPath)
{
    test::TempDir a, b;
    const auto plain = a.write("tool", "not executable");
    const auto exe = b.write("tool", "#!/bin/sh\n");
    ::chmod(exe.c_str(), 0755);
    b.write("sub/dir/.keep", "");
    const auto dir_named_tool = b.path() / "sub";

    // The colons at the start and end make empty entries, which must neither end the search nor
    // yield a match.
    const std::string path_env = "::" + a.path().string() + ":" + b.path().string() + ":";
    EXPECT_EQ(find_program("tool", path_env), exe);
    EXPECT_EQ(find_program("sub", b.path().string()), std::nullopt);  // a folder is not a program
    EXPECT_EQ(find_program("tool", ""), std::nullopt);
    EXPECT_EQ(find_program("missing", path_env), std::nullopt);
}

}  // namespace
}  // namespace stickwise::platform
