// A recording, a chart or a settings file larger than the memory left: an error to show (or, for
// the settings, the defaults), never the end of the program and of an unsaved take.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/open_files.h"
#include "base/file_io.h"
#include "model/settings.h"
#include "support/child_process.h"
#include "support/malloc_new.h"
#include "support/temp_dir.h"

// Out of memory, the sanitizer's allocator returns null instead of ending the process, and the
// operator new of malloc_new.h turns that null into the std::bad_alloc that the program catches.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace stickwise {
namespace {

namespace fs = std::filesystem;

constexpr rlim_t kMemoryLeft = 256u << 20;

class HugeFiles : public testing::Test {
protected:
    // A sparse file of 2 GiB: no disk space used, far more than the memory left.
    fs::path huge(const char* name)
    {
        const fs::path p = dir_.path() / name;
        fs::create_directories(p.parent_path());
        EXPECT_TRUE(write_file_atomic(p, "").ok());
        fs::resize_file(p, 2ull << 30);
        return p;
    }

    // `body` in a child that may map only kMemoryLeft more than it has.
    static std::string limited(const std::function<std::string()>& body)
    {
        return test::in_child([] { return test::address_space_grows_by_at_most(kMemoryLeft); }, body);
    }

    test::TempDir dir_;
};

TEST_F(HugeFiles, AreTooLargeToRead)
{
    const fs::path take = huge("take.json");
    const fs::path chart = huge("Song/notes.chart");
    const fs::path settings = huge("Stickwise/settings.json");

    EXPECT_EQ(limited([&] {
                  auto read = read_file_bytes(take);
                  return read.ok() ? std::string("read") : read.error();
              }),
              "The file is too large to read.");

    // Both at once: the chart still loads its error and opens Song check.
    EXPECT_EQ(limited([&] {
                  AppState state(Settings{});
                  open_paths(state, {take, chart});
                  return (state.toast ? state.toast->text : "no toast") + "|" + state.chart_error.value_or("no error") +
                         "|" + std::to_string(state.page) + "|" + (state.recording ? "take" : "no take");
              }),
              "Couldn't open " + take.string() + ". The file is too large to read.|The file is too large to read.|3|no take");

    EXPECT_EQ(limited([&] {
                  const LoadedSettings loaded = load_settings_file(settings);
                  return std::string(settings_equal(loaded.settings, Settings{}) ? "defaults" : "read") +
                         (loaded.unreadable ? " unreadable" : "");
              }),
              "defaults unreadable");
}

}  // namespace
}  // namespace stickwise
