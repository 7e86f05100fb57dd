// Loading chart files: extensions, file errors and the song's name from song.ini or the folder.
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "chart/chart.h"
#include "chart/chart_file.h"
#include "support/platform.h"
#include "support/smf_writer.h"

namespace stickwise {
namespace {

namespace fs = std::filesystem;

// Writes small charts to disk and loads them through load_chart_file, to check how the extension
// picks a reader, how file errors are reported and where the song's name comes from. The fixture
// gives each test a directory under root_; write() puts a file there and returns the full path to
// load. The two ChartPath tests need no files, since they call the path and song.ini helpers
// directly. The shared charts carry no song name, so a name in a result must come from song.ini,
// the folder or text that the case adds.
class ChartFile : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run at the same time in separate processes
        // out of each other's directories.
        root_ = fs::temp_directory_path() /
                ("stickwise-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // Process ids are reused, so a directory left by an earlier run that stopped before
        // TearDown may still be there.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path write(const fs::path& relative, std::string_view bytes)
    {
        const fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // bytes are on disk before the caller loads the path.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path root_;
};

const std::string kMidiChart = test::smf_file({test::SmfTrack().name("PART DRUMS").note_on(0, 97)});
const std::string kNamelessChart = "[ExpertDrums]\n0 = N 1 0\n";

TEST(ChartPath, Extensions)
{
    // The part after the last dot decides, in any ASCII case. "notes.mid." ends in an empty
    // extension, and "song.mid/notes" has its dot in the folder, not in the file name.
    const struct { const char* path; bool midi; } cases[] = {
        {"song/notes.mid", true},   {"song/notes.midi", true},  {"song/NOTES.MID", true},
        {"notes.Midi", true},       {"a.chart.mid", true},      {"..mid", true},
        {"song/.mid", false},       {"notes.chart", false},     {"notes", false},
        {"..", false},              {"notes.mid.chart", false}, {"notes.mid.", false},
        {"song.mid/notes", false},  {"notes.midi2", false},     {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(is_midi_chart_path(c.path), c.midi);
    }
    // A name that is not text has no extension.
    if (test::file_names_are_bytes()) {
        EXPECT_FALSE(is_midi_chart_path("notes\xFF.mid"));
    }
}

TEST(ChartPath, SongNameFromIni)
{
    // The key must match as a whole and needs an "=": "names = Not it" and a bare "name" both
    // leave the result empty. The value begins after the first "=", so "name = a = b" gives "a =
    // b".
    const struct { const char* ini; const char* name; } cases[] = {
        {"[song]\nname = Tom Sawyer\nartist = Rush\n", "Tom Sawyer"},
        {"Name = Early\nname = Later\n", "Later"},              // the last name line wins
        {"name = Early\nNAME = \n", ""},                        // even when it is empty
        {"NAME=\"Quoted\"\r\n", "\"Quoted\""},                  // quotes stay
        {"  name \t=  Spaced out  \r\n", "Spaced out"},
        {"name = a = b", "a = b"},                              // no final line feed
        {"names = Not it\nartist = Rush\nname\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        EXPECT_EQ(song_name_from_ini(c.ini), c.name);
    }
}

TEST_F(ChartFile, ExtensionChoosesTheReader)
{
    // Key 97 is the red drum at Expert, so the upper-case extension must lead to one red note at 0
    // ms.
    const auto midi = load_chart_file(write("Song/NOTES.MID", kMidiChart), Difficulty::Expert);
    ASSERT_TRUE(midi.ok()) << midi.error();
    EXPECT_EQ(midi.value().notes, (std::vector<ChartNote>{{0.0, Lane::Red, false}}));

    // A name that is only a dot and "mid" has no extension: it is read as .chart text.
    const auto dotted = load_chart_file(write("Song/.mid", kMidiChart), Difficulty::Expert);
    // The bytes are a valid MIDI chart, so the text reader's complaint about a missing section
    // proves which reader ran.
    ASSERT_FALSE(dotted.ok());
    EXPECT_EQ(dotted.error(), "No [ExpertDrums] section found in this chart.");

    // An extension that is not a MIDI one falls to the text reader too.
    const auto text = load_chart_file(write("Song/notes.txt", kNamelessChart), Difficulty::Expert);
    ASSERT_TRUE(text.ok()) << text.error();
    EXPECT_EQ(text.value().notes.size(), 1u);

    const auto broken = load_chart_file(write("Song/notes.midi", "MThd"), Difficulty::Expert);
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error(), "Couldn't read MIDI file: invalid midi: the file does not begin with an MThd header");
}

TEST_F(ChartFile, TextIsRepairedBeforeReading)
{
    const auto chart =
        load_chart_file(write("Song/notes.chart", "[Song]\nName = \"Caf\xE9\"\n" + kNamelessChart), Difficulty::Expert);
    ASSERT_TRUE(chart.ok()) << chart.error();
    // The lone byte E9 is not valid UTF-8 and becomes U+FFFD, and loading goes on. The same byte
    // in song.ini instead makes the loader pass over that file, as the SongName table shows.
    EXPECT_EQ(chart.value().name, "Caf\xEF\xBF\xBD");
}

TEST_F(ChartFile, FileErrorsAreTheSystemsText)
{
    for (const char* name : {"missing.chart", "missing.mid"}) {
        const auto chart = load_chart_file(root_ / name, Difficulty::Expert);
        ASSERT_FALSE(chart.ok());
        EXPECT_EQ(chart.error(), "No such file or directory");
    }
    fs::create_directories(root_ / "folder.chart");
    const auto folder = load_chart_file(root_ / "folder.chart", Difficulty::Expert);
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error(), "Is a directory");
}

TEST_F(ChartFile, SongName)
{
    const struct { const char* name; std::string chart_file; std::string chart; const char* ini; const char* want; } cases[] = {
        {"song.ini names the song", "Folder Name/notes.chart", kNamelessChart, "[song]\nname = From Ini\n", "From Ini"},
        {"for MIDI charts too", "Folder Name/notes.mid", kMidiChart, "name=From Ini\n", "From Ini"},
        {"the chart's own name wins", "Folder Name/notes.chart", "[Song]\nName = \"Own\"\n" + kNamelessChart,
         "name = From Ini\n", "Own"},
        {"an empty last name gives the folder", "Folder Name/notes.chart", kNamelessChart, "name = A\nname =\n",
         "Folder Name"},
        {"no name line gives the folder", "Folder Name/notes.chart", kNamelessChart, "artist = Someone\n", "Folder Name"},
        {"song.ini that is not text gives the folder", "Folder Name/notes.chart", kNamelessChart, "name = Caf\xE9\n",
         "Folder Name"},
        {"no song.ini gives the folder", "Folder Name/notes.chart", kNamelessChart, nullptr, "Folder Name"},
    };
    const auto song_name = [&](const std::string& chart_file, const std::string& chart_text, const char* ini) -> std::string {
        // Cases share folder names, so without this the last case, which has no song.ini, would
        // find the one written by the case before it.
        fs::remove_all(root_);
        const fs::path path = write(chart_file, chart_text);
        // write() takes paths relative to root_, so only the folder's own name is passed on;
        // song.ini lands beside the chart.
        if (ini) write(path.parent_path().filename() / "song.ini", ini);
        const auto chart = load_chart_file(path, Difficulty::Expert);
        // An error comes back in angle brackets, so a failed load shows its reason in the
        // comparison and cannot pass for a song name.
        return chart.ok() ? chart.value().name : "<" + chart.error() + ">";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(song_name(c.chart_file, c.chart, c.ini), c.want);
    }
    // A folder name that is not text is repaired.
    if (test::file_names_are_bytes()) {
        EXPECT_EQ(song_name("Bad\xFF/notes.chart", kNamelessChart, nullptr), "Bad\xEF\xBF\xBD");
    }
}

TEST_F(ChartFile, ErrorsNameTheDifficulty)
{
    // The chart's single note, key 97, belongs to Expert, so asking for Medium finds a drum track
    // without notes.
    const auto chart = load_chart_file(write("Song/notes.mid", kMidiChart), Difficulty::Medium);
    ASSERT_FALSE(chart.ok());
    EXPECT_EQ(chart.error(), "No Medium drum notes in this MIDI file.");
}

}  // namespace
}  // namespace stickwise
