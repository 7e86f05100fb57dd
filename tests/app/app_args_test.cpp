// The flags of start-up, the window options and the walk of the App's arguments.
#include "app/app_args.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

using Args = std::vector<std::string>;

TEST(StartUpFlags, AreComparedWhole)
{
    // Only an argument equal to the whole flag counts. A value after an equals sign, a single
    // dash, a longer word or a prefix such as --smoke leaves both results false, and other
    // arguments may stand before or after the flag.
    const struct { Args args; bool compact; bool smoke; } cases[] = {
        {{"stickwise"}, false, false},
        {{"stickwise", "--compact"}, true, false},
        {{"stickwise", "song.chart", "--compact", "--tab=help"}, true, false},
        {{"--compact"}, true, false},  // the program name position counts too
        {{"stickwise", "--compact=1", "-compact", "--compactx", "compact"}, false, false},
        {{"stickwise", "--smoke-test"}, false, true},
        {{"stickwise", "--smoke-test=1", "-smoke-test", "--smoke"}, false, false},
        {{"stickwise", "--demo", "--smoke-test", "--compact"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(compact_flag(c.args), c.compact);
        EXPECT_EQ(smoke_flag(c.args), c.smoke);
    }
}

TEST(StartUpFlags, WindowOptions)
{
    // The full window may be shrunk to 900 by 600 but starts larger, at 1220 by 800.
    const platform::WindowOptions full = window_options(false);
    EXPECT_EQ(full.title, "Stickwise");
    EXPECT_EQ(full.app_name, "Stickwise");
    EXPECT_EQ(full.width, 1220);
    EXPECT_EQ(full.height, 800);
    EXPECT_EQ(full.min_width, 900);
    EXPECT_EQ(full.min_height, 600);

    // The compact window starts exactly at the minimum size, so width equals min_width and height
    // equals min_height. Raising the minimum without the compact size would break that match.
    const platform::WindowOptions compact = window_options(true);
    EXPECT_EQ(compact.title, "Stickwise");
    EXPECT_EQ(compact.width, 900);
    EXPECT_EQ(compact.height, 600);
    EXPECT_EQ(compact.min_width, 900);
    EXPECT_EQ(compact.min_height, 600);
}

TEST(AppArgs, TabValues)
{
    // Page 2 is also the fallback. The match is exact, so an empty value, a capital letter, a
    // trailing blank or a page number such as "3" all end there, just as "results" does.
    const struct { const char* value; uint8_t page; } cases[] = {
        {"live", 0}, {"bindings", 1}, {"song", 3}, {"settings", 4}, {"help", 5},
        {"results", 2}, {"", 2}, {"Song", 2}, {"song ", 2}, {"3", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(tab_page(c.value), c.page);
    }
}

TEST(AppArgs, Walk)
{
    // An empty tab means that no --tab= argument was given, which differs from page 2 for an
    // unknown value. A bare --tab sets nothing and doesn't take the next argument as its value, so
    // "demo" after it becomes a path.
    const struct { Args args; std::optional<uint8_t> tab; bool demo; Args paths; } cases[] = {
        {{"stickwise"}, std::nullopt, false, {}},
        // The program name is never a path, even when it looks like one.
        {{"take.json"}, std::nullopt, false, {}},
        {{"stickwise", "--tab=song"}, 3, false, {}},
        {{"stickwise", "--tab=song", "--tab=nonsense"}, 2, false, {}},  // the last one wins
        {{"stickwise", "--tab="}, 2, false, {}},
        {{"stickwise", "--demo", "a.json", "--tab=live", "b.chart"}, 0, true, {"a.json", "b.chart"}},
        // Other -- options of two or more characters are ignored; a lone dash is a path.
        {{"stickwise", "--", "--smoke-test", "--compact", "--whatever=1", "-", "-x"}, std::nullopt, false, {"-", "-x"}},
        {{"stickwise", "--demo=1", "--tab", "demo"}, std::nullopt, false, {"demo"}},
        {{"stickwise", "my take.json", "song.MID"}, std::nullopt, false, {"my take.json", "song.MID"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const AppArgs walked = walk_app_args(c.args);
        // Both sides are optionals, so this also tells an absent tab from page 0.
        EXPECT_EQ(walked.tab, c.tab);
        EXPECT_EQ(walked.demo, c.demo);
        EXPECT_EQ(walked.paths, c.paths);
    }
}

}  // namespace
}  // namespace stickwise
