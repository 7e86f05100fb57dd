// Equality of settings, the settings path, and loading and saving the file.
#include "model/settings.h"

#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "base/field_count.h"
#include "base/file_io.h"
#include "model/settings_json.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace stickwise {
namespace {

namespace fs = std::filesystem;

// Checks `settings_equal`, `settings_path`, and the pair `load_settings_file` and
// `save_settings_file`. The equality tests come first because the file tests rely on it to compare
// what was loaded. The file tests share a fixture with a temporary folder, and follow one flag
// through it: a load reports `unreadable`, and the caller hands that to the next save, which then
// keeps the old file under a `.bak` name.
TEST(SettingsEqual, EveryFieldCounts)
{
    // A new field changes a count and stops the build here, until the list below has a change for
    // it and the number is raised.
    static_assert(field_count<Settings>() == 18 && field_count<NoteSetup>() == 3 && field_count<HitWindow>() == 2,
                  "a change of every field");
    // Each entry makes one difference from `base`. Maps need several: an added key, a changed
    // value, and the same value under another key, which a comparison of sizes and values alone
    // would miss. A threshold of 0 must differ from an unset one, and "Kick " from "Kick".
    const std::function<void(Settings&)> changes[] = {
        [](Settings& s) { s.dark_mode = false; },
        [](Settings& s) { s.reduce_motion = true; },
        [](Settings& s) { s.brand = Brand::Yamaha; },
        [](Settings& s) { s.game_vel_threshold = 1; },
        [](Settings& s) { s.retrigger_ms = 35.5; },
        [](Settings& s) { s.zone_double_ms = 16.0; },
        [](Settings& s) { s.crosstalk_ms = 1.0; },
        [](Settings& s) { s.crosstalk_ratio = 0.46; },
        [](Settings& s) { s.game = Game::StageTour; },
        [](Settings& s) { s.windows[Game::Yarg] = {1.0, 2.0}; },
        [](Settings& s) { s.windows[Game::CloneHero] = {70.0, 91.0}; },
        [](Settings& s) { s.windows = {{Game::Yarg, {70.0, 90.0}}}; },
        [](Settings& s) { s.hit_window_ms = 81.0; },
        [](Settings& s) { s.song_speed_pct = 90.0; },
        [](Settings& s) { s.pro_drums = false; },
        [](Settings& s) { s.double_kick = true; },
        [](Settings& s) { s.bindings_confirmed = true; },
        [](Settings& s) { s.notes[36].lane = std::nullopt; },
        [](Settings& s) { s.notes[36].vel_threshold = 0; },
        [](Settings& s) { s.notes[36].label = "Kick "; },
        [](Settings& s) { s.notes = {{35, s.notes[36]}}; },
        [](Settings& s) { s.midi_in = "TD-17"; },
        [](Settings& s) { s.midi_thru = "x"; },
    };
    Settings base;
    // Both maps start with an entry, so the changes below can alter or move an existing one as
    // well as add one.
    base.windows[Game::CloneHero] = {70.0, 90.0};
    base.notes[36] = NoteSetup{Lane::Kick, std::nullopt, "Kick"};
    EXPECT_TRUE(settings_equal(base, base));
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        // A fresh copy for each change keeps differences from piling up, so a field that is
        // ignored cannot hide behind an earlier change.
        Settings changed = base;
        changes[i](changed);
        // Both directions are asked because a comparison that walks one map and looks up the other
        // would miss an extra key on the far side, as with the added Yarg window.
        EXPECT_FALSE(settings_equal(base, changed));
        EXPECT_FALSE(settings_equal(changed, base));
    }
}

TEST(SettingsEqual, FloatsCompareAsNumbers)
{
    Settings a;
    Settings b;
    // The two zeros differ in their sign bit but compare equal with `==`, so a bytewise comparison
    // would fail here, both for the plain field and inside the map.
    a.retrigger_ms = 0.0;
    b.retrigger_ms = -0.0;
    a.windows[Game::Custom] = {0.0, 1.0};
    b.windows[Game::Custom] = {-0.0, 1.0};
    EXPECT_TRUE(settings_equal(a, b));
}

TEST(SettingsPath, FolderFromTheEnvironment)
{
    using Env = std::map<std::string, std::string>;
    // APPDATA decides even when HOME is set, its text is taken as UTF-8, and with no variables the
    // path starts at the current folder.
    const struct { Env env; fs::path path; } cases[] = {
        {{{"APPDATA", "C:/Users/me/AppData/Roaming"}, {"HOME", "/home/me"}},
         fs::path("C:/Users/me/AppData/Roaming") / "Stickwise" / "settings.json"},
        {{{"APPDATA", "C:/Users/Zo\u00eb/AppData/Roaming"}}, fs::path(u8"C:/Users/Zo\u00eb/AppData/Roaming/Stickwise/settings.json")},
        {{}, fs::path(".") / "Stickwise" / "settings.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const fs::path path = settings_path(test::fake_env(c.env));
        EXPECT_EQ(path, c.path);
    }
}

TEST(SettingsPath, ReadsTheProcessEnvironment)
{
    test::ScopedEnv appdata("APPDATA", "/tmp/appdata-test");
    EXPECT_EQ(settings_path(), fs::path("/tmp/appdata-test/Stickwise/settings.json"));
}

class SettingsFile : public ::testing::Test {
protected:
    // With an empty root, `path_` would be relative and the tests would write into the working
    // directory. A fatal failure in `SetUp` keeps the test body from running.
    void SetUp() override { ASSERT_FALSE(root_.empty()); }

    std::string contents(const fs::path& p) const
    {
        auto bytes = read_file_bytes(p);
        // A failed read gives its error text in angle brackets, so the comparison in the test
        // fails and prints the reason.
        return bytes.ok() ? bytes.value() : "<" + bytes.error() + ">";
    }

    // The order of these three members matters: `root_` refers into `dir_`, and `path_` is built
    // from `root_`.
    test::TempDir dir_;
    const fs::path& root_ = dir_.path();
    const fs::path path_ = root_ / "Stickwise" / "settings.json";
};

TEST_F(SettingsFile, MissingFileGivesDefaultsAndCreatesNothing)
{
    const LoadedSettings loaded = load_settings_file(path_);
    EXPECT_TRUE(settings_equal(loaded.settings, Settings{}));
    // A missing file is not an unreadable one: there is nothing to keep aside before the next
    // save.
    EXPECT_FALSE(loaded.unreadable);
    EXPECT_FALSE(fs::exists(root_ / "Stickwise"));
}

TEST_F(SettingsFile, SaveCreatesTheFolderAndLoadReadsItBack)
{
    Settings s;
    s.brand = Brand::Roland;
    s.notes[38] = NoteSetup{Lane::Red, 20, "Snare head"};
    ASSERT_TRUE(save_settings_file(path_, s, false).ok());
    EXPECT_EQ(contents(path_), write_settings_json(s));

    const LoadedSettings loaded = load_settings_file(path_);
    EXPECT_TRUE(settings_equal(loaded.settings, s));
    EXPECT_FALSE(loaded.unreadable);
    // Exactly one entry in the folder means that neither a temporary file nor a backup is left
    // beside the settings.
    EXPECT_EQ(std::distance(fs::directory_iterator(path_.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, UnreadableFileIsKeptAsideBeforeTheFirstSave)
{
    fs::create_directories(path_.parent_path());
    // The comma after "Kick" breaks the JSON late in the text. `dark_mode` was already given as
    // false by then, so the comparison with the defaults, where it is true, shows that nothing
    // half read is kept.
    const std::string typo = "{\"dark_mode\": false, \"notes\": {\"36\": {\"lane\": \"Kick\",}}}";
    ASSERT_TRUE(write_file_atomic(path_, typo).ok());

    const LoadedSettings loaded = load_settings_file(path_);
    EXPECT_TRUE(settings_equal(loaded.settings, Settings{}));
    EXPECT_TRUE(loaded.unreadable);
    EXPECT_EQ(contents(path_), typo);  // a failed load leaves the file alone

    Settings changed;
    changed.dark_mode = false;
    ASSERT_TRUE(save_settings_file(path_, changed, loaded.unreadable).ok());
    // `+=` adds to the file name without a separator, giving `settings.json.bak`. It works on a
    // copy because `path_` is const.
    EXPECT_EQ(contents(fs::path(path_) += ".bak"), typo);
    EXPECT_EQ(contents(path_), write_settings_json(changed));
}

TEST_F(SettingsFile, BackupStepToleratesAFileThatIsGone)
{
    // The backup is asked for although neither the file nor its folder exists; the save must still
    // succeed and leave no `.bak`.
    ASSERT_TRUE(save_settings_file(path_, Settings{}, true).ok());
    EXPECT_FALSE(fs::exists(fs::path(path_) += ".bak"));
    EXPECT_EQ(contents(path_), write_settings_json(Settings{}));
}

TEST_F(SettingsFile, SaveFailureIsTheSystemText)
{
    // A file where the folder should be.
    ASSERT_TRUE(write_file_atomic(root_ / "Stickwise", "x").ok());
    // The folder cannot be made while a plain file has its name, and the caller gets the system's
    // own wording for that.
    auto saved = save_settings_file(path_, Settings{}, false);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), "Not a directory");
}

}  // namespace
}  // namespace stickwise
