// The smoke test's checks are pure; only the two wrappers at the end print and end the process.
#include "app/smoke.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "report/hits_csv.h"

namespace stickwise {

// Judges a demo run in two stages, each giving the first failure as text or nullopt. The state
// comes first, with its song check counts and its CSV export, then the pixels of a captured frame.
// The wrappers pass a failure text to one function that aborts, and a frame that holds up ends the
// process with status 0.
std::optional<std::string> smoke_check_failure(const AppState& demo)
{
    if (!demo.song_check) return "demo comparison";
    if (!demo.song_check->ok()) return "song alignment: " + demo.song_check->error();
    const SongCheckResult& check = demo.song_check->value();
    const size_t mistakes = check.mistakes.size();
    if (check.matched != 461 || check.hits_excluded != 3 || mistakes != 3) {
        return fmt::format("song check triple: expected (461, 3, 3), got ({}, {}, {})", check.matched,
                           check.hits_excluded, mistakes);
    }
    if (!demo.analysis) return "demo analysis";
    if (export_csv(*demo.analysis, &check).find("possible_mistake_timing") == std::string::npos) {
        return "assertion failed: CSV contains \"possible_mistake_timing\"";
    }
    return std::nullopt;
}

std::optional<std::string> smoke_frame_failure(const platform::Screenshot& frame)
{
    if (frame.width < 400 || frame.height < 300) return "assertion failed: frame.width() >= 400 && frame.height() >= 300";
    // Counted from the buffer rather than from width and height, so the loop below stays inside
    // `rgba` whatever its size.
    const size_t pixels = frame.rgba.size() / 4;
    if (pixels == 0) return "empty demo frame";
    size_t green = 0;
    // Byte 1 of each four-byte pixel is its green channel; values from 156 up count, so white
    // pixels do too.
    for (size_t i = 0; i < pixels; ++i) green += frame.rgba[i * 4 + 1] > 155;
    const size_t half = static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) / 2;
    // Both ends are refused: too few bright pixels or too many. A 400x300 frame has a half of
    // 60000, so 501 to 59999 pass.
    if (green <= 500 || green >= half) return "empty demo frame";
    return std::nullopt;
}

std::string smoke_success_line(int width, int height)
{
    return fmt::format("Stickwise demo passed: {}x{}, MIDI analysis, song alignment and CSV export", width, height);
}

namespace {

[[noreturn]] void fail_smoke_test(const std::string& text)
{
    std::fputs(text.c_str(), stderr);
    std::fputc('\n', stderr);
    // abort() need not flush open streams, so the text goes out before it.
    std::fflush(stderr);
    std::abort();
}

}  // namespace

void run_smoke_checks(const AppState& demo)
{
    if (auto failure = smoke_check_failure(demo)) fail_smoke_test(*failure);
}

void finish_smoke_test(const platform::Screenshot& frame)
{
    if (auto failure = smoke_frame_failure(frame)) fail_smoke_test(*failure);
    std::fputs((smoke_success_line(frame.width, frame.height) + "\n").c_str(), stdout);
    std::fflush(stdout);
    std::exit(0);
}

int exit_status(bool smoke_test, ShellEnd end)
{
    if (end == ShellEnd::Failed) return 1;
    return smoke_test ? 1 : 0;
}

}  // namespace stickwise
