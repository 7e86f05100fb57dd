// The settings file at start and after changes: read once, written on change, never in smoke mode.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/app.h"
#include "model/settings_json.h"
#include "support/ui/imgui_harness.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace stickwise {
namespace {

using Args = std::vector<std::string>;

// Binary mode keeps line endings as they are on disk, so texts compare byte for byte. A file that
// cannot be opened gives an empty string rather than an error.
std::string read_text(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class SettingsPersistence : public testing::Test {
protected:
    std::filesystem::path settings_file() const { return appdata_.path() / "Stickwise" / "settings.json"; }

    // Runs one App::update inside an ImGui frame. The tests look for writes only after this call,
    // so a changed setting needs a frame before it can reach the disk.
    void frame(App& app)
    {
        platform::Frame f;
        gui_.frame(f, [&] { app.update(f); });
    }

    // Must stay declared before env_, whose initializer reads this path: members are built in
    // declaration order and destroyed in reverse, so the folder also outlives the variable that
    // points to it.
    test::TempDir appdata_;
    test::ScopedEnv env_{"APPDATA", appdata_.path().c_str()};
    test::ImGuiHarness gui_;
};

TEST_F(SettingsPersistence, ReadAtStartAndWrittenWhenChanged)
{
    Settings stored;
    stored.dark_mode = false;
    stored.midi_in = "TD-17";
    appdata_.write("Stickwise/settings.json", write_settings_json(stored));

    // The file has to be written and APPDATA set before this line, because the constructor is what
    // reads the settings.
    App app(Args{"stickwise"}, std::nullopt);
    EXPECT_TRUE(settings_equal(app.main.settings, stored));
    EXPECT_TRUE(settings_equal(app.saved_settings, stored));
    const std::string before = read_text(settings_file());
    frame(app);
    EXPECT_EQ(read_text(settings_file()), before);  // nothing changed, nothing written

    app.main.settings.game_vel_threshold = 35;
    frame(app);
    // Starts from the stored settings and changes one field, so comparing the whole text also
    // shows that the other stored values survived the save.
    Settings expected = stored;
    expected.game_vel_threshold = 35;
    EXPECT_EQ(read_text(settings_file()), write_settings_json(expected));
    EXPECT_TRUE(settings_equal(app.saved_settings, expected));
    EXPECT_FALSE(app.main.toast.has_value());
}

// saved_settings takes the new value even though the write failed. The next frame then sees no
// difference and stays quiet, and only another change leads to another attempt.
TEST_F(SettingsPersistence, AFailedSaveIsToldOnceAndTriedAgainAtTheNextChange)
{
    // A file where the settings folder should be: the folder cannot be made.
    appdata_.write("Stickwise", "in the way");
    App app(Args{"stickwise"}, std::nullopt);
    app.main.settings.retrigger_ms = 40.0;
    frame(app);
    ASSERT_TRUE(app.main.toast.has_value());
    EXPECT_EQ(app.main.toast->text.rfind("Couldn't save settings. ", 0), 0u) << app.main.toast->text;
    // Something must follow the fixed prefix, so the user is also given a reason.
    EXPECT_GT(app.main.toast->text.size(), std::string("Couldn't save settings. ").size());
    EXPECT_EQ(app.main.toast->kind, ToastKind::Error);
    EXPECT_DOUBLE_EQ(app.saved_settings.retrigger_ms, 40.0);

    // Cleared by hand so that a second toast from the next frame could not be mistaken for the
    // first.
    app.main.toast.reset();
    frame(app);
    EXPECT_FALSE(app.main.toast.has_value());  // not retried every frame

    // Removes the blocking file so the folder can be made, but that alone starts no save; the
    // change to 45 does.
    std::filesystem::remove(appdata_.path() / "Stickwise");
    app.main.settings.retrigger_ms = 45.0;
    frame(app);
    EXPECT_FALSE(app.main.toast.has_value());
    EXPECT_EQ(read_text(settings_file()), write_settings_json(app.main.settings));
}

// The demo has its own state beside app.main. Its brand changes while the main settings stay as
// they were, so no settings file may appear at all.
TEST_F(SettingsPersistence, TheDemoSettingsAreNeverSaved)
{
    App app(Args{"stickwise"}, std::nullopt);
    app.demo.emplace(Settings{});
    app.demo->settings.brand = Brand::Roland;
    frame(app);
    EXPECT_FALSE(std::filesystem::exists(settings_file()));
}

// The stored file must not show up in the settings, and the later change of brand must leave its
// text untouched, even after several frames.
TEST_F(SettingsPersistence, SmokeModeNeitherReadsNorWrites)
{
    Settings stored;
    stored.dark_mode = false;
    stored.brand = Brand::Yamaha;
    const std::string text = write_settings_json(stored);
    appdata_.write("Stickwise/settings.json", text);

    App app(Args{"stickwise", "--smoke-test"}, std::nullopt);
    EXPECT_TRUE(settings_equal(app.main.settings, Settings{}));
    app.main.settings.brand = Brand::Alesis;
    for (int n = 0; n < 3; ++n) frame(app);
    EXPECT_EQ(read_text(settings_file()), text);
}

// Broken text makes the app start with defaults. The first save then writes a valid file, and the
// old text must be found unchanged in settings.json.bak instead of being lost.
TEST_F(SettingsPersistence, AnUnreadableFileIsKeptAsideByTheFirstSave)
{
    appdata_.write("Stickwise/settings.json", "{ not json");
    App app(Args{"stickwise"}, std::nullopt);
    EXPECT_TRUE(settings_equal(app.main.settings, Settings{}));
    app.main.settings.dark_mode = false;
    frame(app);
    EXPECT_EQ(read_text(settings_file()), write_settings_json(app.main.settings));
    EXPECT_EQ(read_text(appdata_.path() / "Stickwise" / "settings.json.bak"), "{ not json");
}

}  // namespace
}  // namespace stickwise
