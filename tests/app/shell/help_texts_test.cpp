// The Help page's steps link to where each is done; its texts keep their typographic apostrophes.
#include "app/shell/help_texts.h"

#include <set>

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/shell/page_title.h"

namespace stickwise {
namespace {

// Rows are matched by index, so the order of the steps is checked along with their text. The link
// caption comes from page_name(), so renaming a page means changing this table too.
TEST(HelpTexts, StepsAndTheirLinks)
{
    const struct { const char* heading; const char* link; uint8_t page; } expected[] = {
        {"1.  Connect your module", "Live monitor", kLiveMonitorPage},
        {"2.  Check your lanes", "Bindings", kBindingsPage},
        {"3.  Match your game settings", "Settings", kSettingsPage},
        {"4.  Record a short test", "Live monitor", kLiveMonitorPage},
    };
    const auto steps = help_steps();
    // Stops the test on a different count, since the loop would otherwise read past the four
    // expected rows.
    ASSERT_EQ(steps.size(), std::size(expected));
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(help_step_heading(steps[i]), expected[i].heading);
        EXPECT_EQ(page_name(steps[i].page), expected[i].link);
        EXPECT_EQ(steps[i].page, expected[i].page);
    }
}

TEST(HelpTexts, QuestionsAreDistinctAndTypographic)
{
    const auto questions = help_questions();
    ASSERT_EQ(questions.size(), 8u);
    // The set holds views, so the texts in questions have to outlive it.
    std::set<std::string_view> seen;
    for (const HelpQuestion& q : questions) {
        SCOPED_TRACE(q.question);
        EXPECT_TRUE(seen.insert(q.question).second);  // each keys its own open state
        // npos means that no straight apostrophe was found.
        EXPECT_EQ(q.answer.find('\''), std::string_view::npos);
        EXPECT_EQ(q.question.find('\''), std::string_view::npos);
    }
    // The fixed indexes 5 and 6 pin the order of the questions; the size check above keeps them in
    // range.
    EXPECT_NE(questions[5].answer.find("cannot read a game\u2019s song library."), std::string_view::npos);
    EXPECT_TRUE(questions[6].answer.starts_with("Check each zone\u2019s binding."));
}

// The captions are compared whole, so a new version number in the text has to be changed here as
// well.
TEST(HelpTexts, Captions)
{
    EXPECT_EQ(kHelpAboutCaption, "Stickwise 1.4.0 \u00b7 made for drummers who play rhythm games \u00b7 MIT License");
    EXPECT_EQ(kHelpPrivacyCaption, "Recordings, charts and settings stay on this computer. Nothing is uploaded.");
}

}  // namespace
}  // namespace stickwise
