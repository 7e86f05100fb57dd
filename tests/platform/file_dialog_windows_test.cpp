// The shell's file dialogs, answered by a helper thread as a user would: OK keeps the proposed
// name, Cancel chooses nothing.
#include "platform/file_dialog.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace stickwise::platform {
namespace {

// Presses a button of the first dialog box of this process that appears within a few seconds.
class DialogAnswer {
public:
    explicit DialogAnswer(int button) : thread_([this, button] { answer(button); }) {}
    ~DialogAnswer() { thread_.join(); }
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;
    bool found() const { return found_; }

private:
    static BOOL CALLBACK find_dialog(HWND window, LPARAM out)
    {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(window, &pid);
        wchar_t cls[16] = {};
        ::GetClassNameW(window, cls, 16);
        if (pid != ::GetCurrentProcessId() || !::IsWindowVisible(window) || std::wstring_view(cls) != L"#32770") return TRUE;
        *reinterpret_cast<HWND*>(out) = window;
        return FALSE;
    }

    void answer(int button)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            HWND dialog = nullptr;
            ::EnumWindows(find_dialog, reinterpret_cast<LPARAM>(&dialog));
            if (dialog) {
                // Give the dialog a moment to fill in its controls before it is answered.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                found_ = true;
                ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    std::atomic<bool> found_ = false;
    std::thread thread_;
};

const FileFilter kRecordings{"Stickwise recording", {"json"}};

TEST(WindowsFileDialog, SaveWithTheProposedName)
{
    DialogResult chosen = make_error(std::string("not run"));
    {
        DialogAnswer ok(IDOK);
        chosen = save_file_dialog(kRecordings, "kit-recording.json");
        ASSERT_TRUE(ok.found());
    }
    ASSERT_TRUE(chosen.ok()) << chosen.error();
    ASSERT_TRUE(chosen.value().has_value());
    EXPECT_EQ(chosen.value()->filename(), "kit-recording.json");
    EXPECT_TRUE(chosen.value()->is_absolute());
}

TEST(WindowsFileDialog, CancelChoosesNothing)
{
    for (bool save : {false, true}) {
        SCOPED_TRACE(save);
        DialogResult chosen = make_error(std::string("not run"));
        {
            DialogAnswer cancel(IDCANCEL);
            chosen = save ? save_file_dialog(kRecordings, "stickwise-report.txt") : open_file_dialog(kRecordings);
            ASSERT_TRUE(cancel.found());
        }
        ASSERT_TRUE(chosen.ok()) << chosen.error();
        EXPECT_FALSE(chosen.value().has_value());
    }
}

}  // namespace
}  // namespace stickwise::platform
