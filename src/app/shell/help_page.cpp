// The Help page: the steps of a first session and the common questions.
#include "app/shell/help_page.h"

#include <imgui.h>

#include "app/shell/help_texts.h"
#include "app/shell/page_title.h"
#include "design/card.h"
#include "design/controls.h"
#include "design/text.h"
#include "design/widgets.h"

namespace stickwise {

namespace {

// Lays out the texts of help_texts as two cards and two captions. Steps and questions are read
// from their lists in order, so adding an entry there needs no change here. The only state it
// writes is the current page, when a step's link is clicked.
void wrapped_label(std::string_view text)
{
    ImGui::PushTextWrapPos(0.0f);
    // The end is passed explicitly because a string_view need not be null-terminated.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
}

void first_kit_check(AppState& state)
{
    const ui::Card card("first_kit_check");
    ui::section_heading(ui::IconKind::Help, "Your first kit check");
    for (const HelpStep& step : help_steps()) {
        // Steps 1 and 4 both link to the Live monitor page, so their links share a text; the step
        // number keeps the IDs apart.
        ImGui::PushID(step.number);
        ui::divider();
        {
            // The inner block ends the heading's font before the link and the body are drawn.
            const ui::ScopedFont font(ui::semibold_font(15.0f));
            const std::string heading = help_step_heading(step);
            ImGui::AlignTextToFramePadding();
            ImGui::TextUnformatted(heading.data(), heading.data() + heading.size());
        }
        ImGui::SameLine();
        if (ui::text_link(page_name(step.page)).clicked) state.page = step.page;
        ui::weak_label(step.body);
        ImGui::PopID();
    }
}

void common_questions()
{
    const ui::Card card("common_questions");
    ui::section_heading(ui::IconKind::Info, "Common questions");
    for (const HelpQuestion& q : help_questions()) {
        // The answer is laid out only while its section is open.
        if (ui::collapsing_section(q.question, false, 15.0f)) wrapped_label(q.answer);
    }
}

}  // namespace

void help_page(AppState& state, [[maybe_unused]] const PageEnv& env)
{
    first_kit_check(state);
    common_questions();
    ui::semibold_text(kHelpAboutCaption);
    ui::semibold_text(kHelpPrivacyCaption);
}

}  // namespace stickwise
