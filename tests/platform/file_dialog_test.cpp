// The dialogs' argument vectors, and running them through stub tools on PATH.
#include "platform/file_dialog.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace stickwise::platform {
namespace {

// Tests the dialogs at two levels. The argument builders are compared as plain vectors, with no
// process started. The fixture then puts small shell scripts named like the real tools into a
// temporary folder, makes that folder the whole PATH, and calls `open_file_dialog` and
// `save_file_dialog`. What a script prints and its exit status decide the result, while its log
// shows which arguments arrived.
const FileFilter kRecordingFilter{"Stickwise recording", {"json"}};
const FileFilter kChartFilter{"Chart", {"chart", "mid", "midi"}};

TEST(FileDialogArgs, Zenity)
{
    // The pattern spells out both cases of each letter, so "json" becomes `[jJ][sS][oO][nN]` and
    // also matches `TAKE.JSON`. The folder passed in does not appear among the arguments for
    // opening.
    EXPECT_EQ(open_dialog_args(DialogTool::Zenity, kRecordingFilter, "/home/kit"),
              (std::vector<std::string>{"zenity", "--file-selection",
                                        "--file-filter=Stickwise recording | *.[jJ][sS][oO][nN]"}));
    EXPECT_EQ(open_dialog_args(DialogTool::Zenity, kChartFilter, "/home/kit"),
              (std::vector<std::string>{"zenity", "--file-selection",
                                        "--file-filter=Chart | *.[cC][hH][aA][rR][tT] *.[mM][iI][dD] *.[mM][iI][dD][iI]"}));
    // Saving joins the folder and the proposed name into one `--filename=` argument, and asks the
    // tool to confirm before an existing file is replaced.
    EXPECT_EQ(save_dialog_args(DialogTool::Zenity, kRecordingFilter, "/home/kit", "kit-recording.json"),
              (std::vector<std::string>{"zenity", "--file-selection", "--save", "--confirm-overwrite",
                                        "--filename=/home/kit/kit-recording.json",
                                        "--file-filter=Stickwise recording | *.[jJ][sS][oO][nN]"}));
}

TEST(FileDialogArgs, Kdialog)
{
    // Here the folder is a positional argument, so its place in the vector matters, and the
    // patterns stay in plain lower case.
    EXPECT_EQ(open_dialog_args(DialogTool::Kdialog, kChartFilter, "/home/kit"),
              (std::vector<std::string>{"kdialog", "--getopenfilename", "/home/kit", "Chart (*.chart *.mid *.midi)"}));
    EXPECT_EQ(save_dialog_args(DialogTool::Kdialog, kRecordingFilter, "/home/kit", "stickwise-report.txt"),
              (std::vector<std::string>{"kdialog", "--getsavefilename", "/home/kit/stickwise-report.txt",
                                        "Stickwise recording (*.json)"}));
}

// A folder on PATH holding stub dialog tools that log their arguments, one a line.
class StubDialogs : public testing::Test {
protected:
    void add_tool(const std::string& name, const std::string& body)
    {
        // The script logs its arguments before it runs `body`, so the log is there even when
        // `body` exits with an error, and the exit status is that of `body`. The quoted `"$@"`
        // keeps an argument with spaces on one line. Each run overwrites the log, so it shows the
        // latest call. Without the executable mode the script would not count as a tool.
        const auto path = dir_.write("bin/" + name, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                                       log_path().string() + "\"\n" + body + "\n");
        ::chmod(path.c_str(), 0755);
    }

    // If no stub has run there is no log, and the result is an empty string.
    std::string logged_args() const
    {
        std::ifstream in(log_path());
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::filesystem::path log_path() const { return dir_.path() / "args.log"; }
    std::string bin() const { return (dir_.path() / "bin").string(); }

    test::TempDir dir_;
};

TEST_F(StubDialogs, ChosenPathComesBackWithoutTheLineEnd)
{
    add_tool("zenity", "printf '%s\\n' '/home/kit/My takes/take 1.json'");
    // Both tools are present, and this one would fail with status 3 and replace the log. The
    // chosen path and the zenity arguments below therefore show that zenity is preferred.
    add_tool("kdialog", "exit 3");
    // PATH holds nothing but the stub folder, so a real dialog tool installed on the machine
    // cannot open a window during the test.
    test::ScopedEnv path("PATH", bin().c_str());

    const DialogResult chosen = open_file_dialog(kRecordingFilter);
    ASSERT_TRUE(chosen.ok()) << chosen.error();
    ASSERT_TRUE(chosen.value().has_value());
    // The line end that the tool prints is removed, but the spaces inside the path stay.
    EXPECT_EQ(chosen.value()->string(), "/home/kit/My takes/take 1.json");
    EXPECT_EQ(logged_args(), "--file-selection\n--file-filter=Stickwise recording | *.[jJ][sS][oO][nN]\n");
}

TEST_F(StubDialogs, CancelGivesNoPath)
{
    // Status 1 is the user's cancel. It gives a successful result with no path, so callers must
    // check both `ok()` and `has_value()`.
    add_tool("zenity", "exit 1");
    test::ScopedEnv path("PATH", bin().c_str());

    const DialogResult chosen = save_file_dialog(kRecordingFilter, "kit-recording.json");
    ASSERT_TRUE(chosen.ok()) << chosen.error();
    EXPECT_FALSE(chosen.value().has_value());
    EXPECT_NE(logged_args().find("--save\n--confirm-overwrite\n--filename="), std::string::npos) << logged_args();
    // The start folder depends on the machine, so the test looks at the text on either side of it
    // instead of the whole argument.
    EXPECT_NE(logged_args().find("/kit-recording.json\n"), std::string::npos) << logged_args();
}

TEST_F(StubDialogs, KdialogWhenZenityIsMissing)
{
    add_tool("kdialog", "echo /tmp/song.chart");
    test::ScopedEnv path("PATH", bin().c_str());

    const DialogResult chosen = open_file_dialog(kChartFilter);
    ASSERT_TRUE(chosen.ok()) << chosen.error();
    ASSERT_TRUE(chosen.value().has_value());
    EXPECT_EQ(chosen.value()->string(), "/tmp/song.chart");
    EXPECT_NE(logged_args().find("--getopenfilename\n"), std::string::npos);
    EXPECT_NE(logged_args().find("\nChart (*.chart *.mid *.midi)\n"), std::string::npos);
}

TEST_F(StubDialogs, NoToolIsAClearError)
{
    // A file that is not executable does not count as the tool.
    dir_.write("bin/zenity", "#!/bin/sh\necho /tmp/x.json\n");
    test::ScopedEnv path("PATH", bin().c_str());

    // Opening and saving must both report the missing tool, with the same text.
    for (const DialogResult& r : {open_file_dialog(kRecordingFilter), save_file_dialog(kRecordingFilter, "kit-recording.json")}) {
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), "No file dialog is available. Install zenity or kdialog.");
    }
}

TEST_F(StubDialogs, ToolFailureIsAnError)
{
    // Status 255 is a failure, unlike the 1 of a cancel. The message names the tool and the
    // status; what the tool wrote to its error output is not part of it.
    add_tool("zenity", "echo 'cannot open display' >&2; exit 255");
    test::ScopedEnv path("PATH", bin().c_str());

    const DialogResult chosen = open_file_dialog(kRecordingFilter);
    ASSERT_FALSE(chosen.ok());
    EXPECT_EQ(chosen.error(), "The file dialog failed (zenity exited with status 255).");
}

TEST_F(StubDialogs, OutsideTextStaysOneArgument)
{
    // A proposed name with shell syntax reaches the tool as it is: no shell ever sees it.
    add_tool("zenity", "exit 1");
    test::ScopedEnv path("PATH", bin().c_str());

    // The stub cancels, which still counts as ok. The proof is in the log, where the name must
    // stand unchanged on a single line.
    ASSERT_TRUE(save_file_dialog(kRecordingFilter, "a'; rm -rf x; $(touch pwned) `b`.json").ok());
    EXPECT_NE(logged_args().find("/a'; rm -rf x; $(touch pwned) `b`.json\n"), std::string::npos) << logged_args();
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace
}  // namespace stickwise::platform
