// Runs every case of the shared folder of JSON inputs, read from disk when the test runs.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "model/recording_json.h"
#include "model/settings_json.h"

namespace stickwise {
namespace {

namespace fs = std::filesystem;

// What reading the input gives: "OK\n<text written back>\n" or "ERR\n<message at position>\n".
template <typename T, typename Read, typename Write>
std::string outcome(std::string_view input, Read read, Write write)
{
    auto result = read(input);
    if (!result.ok()) return "ERR\n" + result.error().to_text() + "\n";
    return "OK\n" + write(result.value()) + "\n";
}

// Kinds other than "recording" fall through to the settings reader, so a new kind of folder needs
// its own branch here.
std::string outcome_of(const std::string& kind, std::string_view input)
{
    if (kind == "recording")
        return outcome<Recording>(input, read_recording_json, [](const Recording& r) { return write_recording_json(r); });
    return outcome<Settings>(input, read_settings_json, [](const Settings& s) { return write_settings_json(s); });
}

// Returns void because the ASSERT macros leave the function with a plain return. Such a failure
// skips the remaining inputs, while an EXPECT mismatch lets the loop go on.
void run_folder(const std::string& kind)
{
    const fs::path folder = fs::path(STICKWISE_SHARED_DIR) / "json-cases" / kind;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") inputs.push_back(entry.path());
    // directory_iterator gives entries in an unspecified order; sorting makes failures appear in
    // the same order on each run.
    std::sort(inputs.begin(), inputs.end());
    // With no inputs the loop below would check nothing and the test would pass.
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        fs::path expected_path = input;
        expected_path.replace_extension(".expected");
        auto bytes = read_file_bytes(input);
        auto expected = read_file_bytes(expected_path);
        ASSERT_TRUE(bytes.ok()) << bytes.error();
        ASSERT_TRUE(expected.ok()) << expected.error();
        // The comparison is byte for byte and includes the line feed that outcome appends, so an
        // expected file has to end with one.
        EXPECT_EQ(outcome_of(kind, bytes.value()), expected.value());
    }
}

TEST(JsonCases, Recording) { run_folder("recording"); }
TEST(JsonCases, Settings) { run_folder("settings"); }

}  // namespace
}  // namespace stickwise
