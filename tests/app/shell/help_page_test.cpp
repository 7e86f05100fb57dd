// The Help page's links go to the page of their step; each question opens on its own.
#include "app/shell/help_page.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "app/shell/help_texts.h"
#include "support/ui/imgui_harness.h"
#include "support/ui/page_env.h"
#include "support/ui/page_window.h"

namespace stickwise {
namespace {

struct HelpPageFixture : ::testing::Test {
    test::ImGuiHarness gui{{1004.0f, 2000.0f}};  // tall enough to show every answer
    test::FakeDesktop desktop;
    AppState state{Settings{}};

    std::function<void()> page(std::string* log = nullptr)
    {
        return test::page_window({1004.0f, 2000.0f}, [this] { help_page(state, desktop.env(gui.now())); }, log);
    }

    // Which answers a frame shows, by the text the toolkit drew.
    std::vector<bool> answers_shown()
    {
        std::string log;
        gui.frame(page(&log));
        std::vector<bool> shown;
        // The log holds the wrapped lines; an answer's first words are on its first line.
        for (const HelpQuestion& q : help_questions()) shown.push_back(log.find(q.answer.substr(0, 20)) != std::string::npos);
        return shown;
    }
};

TEST_F(HelpPageFixture, StepLinksOpenTheirPages)
{
    state.page = kHelpPage;
    ASSERT_TRUE(gui.click_item("Settings", page()));
    EXPECT_EQ(state.page, kSettingsPage);
    ASSERT_TRUE(gui.click_item("Bindings", page()));
    EXPECT_EQ(state.page, kBindingsPage);

    gui.frame(page());
    const auto live = test::items_labelled(gui, "Live monitor");
    ASSERT_EQ(live.size(), 2u);  // steps 1 and 4
    for (const test::ItemRect& link : live) {
        state.page = kHelpPage;
        gui.click(link.center(), page());
        EXPECT_EQ(state.page, kLiveMonitorPage);
    }
}

TEST_F(HelpPageFixture, QuestionsStartClosedAndOpenOneByOne)
{
    const auto questions = help_questions();
    EXPECT_EQ(answers_shown(), std::vector<bool>(8, false));
    ASSERT_TRUE(gui.click_item(questions[2].question, page()));
    ASSERT_TRUE(gui.click_item(questions[6].question, page()));
    std::vector<bool> expected(8, false);
    expected[2] = expected[6] = true;
    EXPECT_EQ(answers_shown(), expected);
    ASSERT_TRUE(gui.click_item(questions[2].question, page()));
    expected[2] = false;
    EXPECT_EQ(answers_shown(), expected);
}

}  // namespace
}  // namespace stickwise
