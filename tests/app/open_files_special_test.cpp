// Files that are not regular files (FIFOs, devices, folders, links to them) are never read: a
// POSIX test, since Windows has none of them at a path of the file system.
#include "app/open_files.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "model/settings.h"
#include "model/settings_json.h"
#include "support/temp_dir.h"

namespace stickwise {
namespace {

namespace fs = std::filesystem;

// A FIFO without a writer, a device, a folder: none is read, and none makes the program wait.
TEST(OpenPaths, OnlyRegularFilesAreRead)
{
    enum class Special { Fifo, Device, Folder, LinkToFifo };
    const auto make = [](const fs::path& p, Special kind) {
        fs::create_directories(p.parent_path());
        switch (kind) {
        case Special::Fifo: ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); break;
        case Special::Device: fs::create_symlink("/dev/zero", p); break;
        case Special::Folder: fs::create_directory(p); break;
        case Special::LinkToFifo: {
            const fs::path fifo = fs::path(p) += ".fifo";
            ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
            fs::create_symlink(fifo, p);
            break;
        }
        }
    };
    const struct { Special kind; const char* error; } cases[] = {
        {Special::Fifo, "Not a regular file"},
        {Special::Device, "Not a regular file"},
        {Special::Folder, "Is a directory"},
        {Special::LinkToFifo, "Not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        test::TempDir dir;
        const fs::path take = dir.path() / "take.json";
        const fs::path chart = dir.path() / "notes.chart";
        make(take, c.kind);
        make(chart, c.kind);
        AppState state(Settings{});
        open_paths(state, {take, chart});
        ASSERT_TRUE(state.toast.has_value());
        EXPECT_EQ(state.toast->text, "Couldn't open " + take.string() + ". " + c.error);
        EXPECT_EQ(state.chart_error, c.error);

        // A song.ini that cannot be read gives the folder's name.
        make(dir.path() / "Groove" / "song.ini", c.kind);
        const auto named = dir.write("Groove/notes.chart", "[Song]\n{\n}\n[ExpertDrums]\n{\n  0 = N 0 0\n}\n");
        open_paths(state, {named});
        ASSERT_TRUE(state.chart.has_value());
        EXPECT_EQ(state.chart->name, "Groove");

        // Settings that cannot be read are the defaults, and the first save keeps them aside.
        const fs::path settings = dir.path() / "Stickwise" / "settings.json";
        make(settings, c.kind);
        const LoadedSettings loaded = load_settings_file(settings);
        EXPECT_TRUE(settings_equal(loaded.settings, Settings{}));
        EXPECT_TRUE(loaded.unreadable);
        ASSERT_TRUE(save_settings_file(settings, Settings{}, loaded.unreadable).ok());
        EXPECT_TRUE(fs::exists(fs::symlink_status(fs::path(settings) += ".bak")));
        EXPECT_EQ(read_file_bytes(settings).value(), write_settings_json(Settings{}));
    }
}

}  // namespace
}  // namespace stickwise
