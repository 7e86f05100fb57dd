// The smoke test: the demo's own checks at frame 6, the verdict on the captured frame, and the exit status.
#pragma once

#include <optional>
#include <string>

#include "app/app_state.h"
#include "platform/frame.h"

namespace stickwise {

// The frame on which the checks run and the screenshot is asked for.
inline constexpr uint64_t kSmokeCheckFrame = 6;

// The first failed check on the demo state, as the text to print; none when all hold.
std::optional<std::string> smoke_check_failure(const AppState& demo);

// The verdict on the captured frame: the failure text, or none when the frame looks drawn.
std::optional<std::string> smoke_frame_failure(const platform::Screenshot& frame);

// The success line, without its line feed.
std::string smoke_success_line(int width, int height);

// Runs the checks; a failure is printed on standard error and aborts the process.
void run_smoke_checks(const AppState& demo);

// The screenshot handler: prints the verdict and ends the process (status 0 on success).
[[noreturn]] void finish_smoke_test(const platform::Screenshot& frame);

// How the window shell's return becomes the process's status: a smoke test passes only by finishing
// on its own, so a smoke run that ends by closing the window has failed.
enum class ShellEnd { Closed, Failed };
int exit_status(bool smoke_test, ShellEnd end);

}  // namespace stickwise
