// Toasts: success and warning vanish 4 s after they were first shown, on time even without input;
// errors stay until "×".
#include "app/shell/toast.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace stickwise {
namespace {

using namespace std::chrono_literals;

// The table calls toast_timing directly with a chosen now, so no window and no real clock take
// part.
TEST(ToastTiming, SuccessAndWarningLastFourSecondsAndErrorsStay)
{
    // Starting 1000 h after the clock's epoch leaves room to subtract the ages below, the longest
    // being 10 minutes.
    const MonoClock::time_point now = MonoClock::time_point{} + 1000h;
    // An empty age leaves since unset, and an empty repaint_ms means that no later frame is asked
    // for. Otherwise the wait is what remains of the 4 s: at an age of 3900 ms it is 4000 - 3900 =
    // 100 ms.
    const struct { ToastKind kind; std::optional<MonoClock::duration> age; bool expired; std::optional<double> repaint_ms; } cases[] = {
        {ToastKind::Success, 3900ms, false, 100.0},
        {ToastKind::Warning, 0ms, false, 4000.0},
        {ToastKind::Success, 4000ms, false, 0.0},  // gone once more than 4 s have passed
        {ToastKind::Success, 4100ms, true, std::nullopt},
        {ToastKind::Warning, 4100ms, true, std::nullopt},
        {ToastKind::Success, std::nullopt, false, 4000.0},  // not shown yet: its time starts now
        {ToastKind::Error, 10min, false, std::nullopt},
        {ToastKind::Error, std::nullopt, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << (c.age ? c.age->count() : -1));
        Toast toast{"Saved take.json", c.kind, std::nullopt};
        if (c.age) toast.since = now - *c.age;
        const ToastTiming t = toast_timing(toast, now);
        EXPECT_EQ(t.expired, c.expired);
        EXPECT_EQ(t.repaint_after_ms, c.repaint_ms);
    }
}

// Joins GoogleTest's fixture with the shell's, so that each test gets its own app and gui and can
// call run() and click() directly.
class DrawnToast : public testing::Test, public test::ShellFixture {};

TEST_F(DrawnToast, ExpiresOnTimeWithoutInput)
{
    const MonoClock::time_point set = gui.now() - 3900ms;
    app->main.toast = Toast{"Saved take.json", ToastKind::Success, set};
    platform::Frame f = run();
    ASSERT_TRUE(app->main.toast.has_value());
    EXPECT_EQ(f.repaint_after_ms, 100.0);
    EXPECT_TRUE(gui.item_rect("×").has_value());

    // Only the clock moves here, to 4.1 s after since. The same frame must drop the toast, leave
    // out its button and ask for no further repaint.
    gui.set_now(set + 4100ms);
    f = run();
    EXPECT_FALSE(app->main.toast.has_value());
    EXPECT_FALSE(f.repaint_after_ms.has_value());
    EXPECT_FALSE(gui.item_rect("×").has_value());
}

TEST_F(DrawnToast, TakesItsTimeWhenFirstShown)
{
    // No time is given here. The first frame has to fill in since, and the full 4000 ms count from
    // there.
    set_toast(app->main, "Report copied to clipboard.", ToastKind::Success);
    const MonoClock::time_point shown = gui.now();
    const platform::Frame f = run();
    ASSERT_TRUE(app->main.toast.has_value());
    EXPECT_EQ(app->main.toast->since, shown);
    EXPECT_EQ(f.repaint_after_ms, 4000.0);
}

TEST_F(DrawnToast, AnErrorStaysUntilDismissed)
{
    app->main.toast = Toast{"Couldn't open take.json. No such file", ToastKind::Error, gui.now() - 10min};
    const platform::Frame f = run();
    ASSERT_TRUE(app->main.toast.has_value());
    EXPECT_FALSE(f.repaint_after_ms.has_value());

    ASSERT_TRUE(click("×"));
    EXPECT_FALSE(app->main.toast.has_value());
}

TEST_F(DrawnToast, AQuietWindowAsksForNoRepaint)
{
    // The first frame's own request is not checked, only that of the frame after it.
    run();
    const platform::Frame f = run();
    EXPECT_FALSE(f.repaint_after_ms.has_value());
}

}  // namespace
}  // namespace stickwise
