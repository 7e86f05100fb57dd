// The Help page's words: the steps of a first kit check, the common questions and the two captions.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace stickwise {

struct HelpStep {
    int number = 0;
    std::string_view title;
    std::string_view body;
    uint8_t page = 0;  // where the step is done; its name is the link
};

struct HelpQuestion {
    std::string_view question;
    std::string_view answer;
};

std::span<const HelpStep> help_steps();
std::span<const HelpQuestion> help_questions();

// "2.  Check your lanes".
std::string help_step_heading(const HelpStep& step);

inline constexpr std::string_view kHelpAboutCaption =
    "Stickwise 1.4.0 · made for drummers who play rhythm games · MIT License";
inline constexpr std::string_view kHelpPrivacyCaption =
    "Recordings, charts and settings stay on this computer. Nothing is uploaded.";

}  // namespace stickwise
