// Without APPDATA the settings go to the XDG folder.
#include "model/config_folder.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "support/scoped_env.h"

namespace stickwise {
namespace {

namespace fs = std::filesystem;

// The variables come from a map through fake_env, so the result does not depend on the environment
// of the machine that runs the test.
TEST(SettingsPath, XdgFolderWithoutAppData)
{
    using Env = std::map<std::string, std::string>;
    // An absolute XDG_CONFIG_HOME is used as given, while a relative one is ignored in favour of
    // .config under HOME. An empty APPDATA counts as unset, but a filled one wins over the XDG
    // folder.
    const struct { Env env; fs::path path; } cases[] = {
        {{{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/me"}}, fs::path("/cfg/Stickwise/settings.json")},
        {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/me"}}, fs::path("/home/me/.config/Stickwise/settings.json")},
        {{{"APPDATA", ""}, {"HOME", "/home/me"}}, fs::path("/home/me/.config/Stickwise/settings.json")},
        {{{"APPDATA", "/appdata"}, {"XDG_CONFIG_HOME", "/cfg"}}, fs::path("/appdata/Stickwise/settings.json")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const fs::path path = settings_path(test::fake_env(c.env));
        EXPECT_EQ(path, c.path);
    }
}

}  // namespace
}  // namespace stickwise
