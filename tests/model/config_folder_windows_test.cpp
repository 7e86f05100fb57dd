// Windows keeps settings under APPDATA alone: the XDG variables and HOME do not count.
#include "model/config_folder.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "support/scoped_env.h"

namespace stickwise {
namespace {

namespace fs = std::filesystem;

// Without a usable APPDATA the path starts at the current folder, even when XDG_CONFIG_HOME and
// HOME are set; an empty value is treated like a missing one.
TEST(SettingsPath, OnlyAppDataCounts)
{
    using Env = std::map<std::string, std::string>;
    const struct { Env env; fs::path path; } cases[] = {
        {{{"XDG_CONFIG_HOME", "C:/cfg"}, {"HOME", "C:/Users/me"}}, fs::path(".") / "Stickwise" / "settings.json"},
        {{{"APPDATA", ""}, {"HOME", "C:/Users/me"}}, fs::path(".") / "Stickwise" / "settings.json"},
        {{{"APPDATA", "C:\\Users\\me\\AppData\\Roaming"}}, fs::path("C:\\Users\\me\\AppData\\Roaming\\Stickwise\\settings.json")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const fs::path path = settings_path(test::fake_env(c.env));
        // Compares the stored text, because comparing two paths on Windows treats slash and
        // backslash as the same separator and would miss a mixed path.
        EXPECT_EQ(path.native(), c.path.native());
    }
}

}  // namespace
}  // namespace stickwise
