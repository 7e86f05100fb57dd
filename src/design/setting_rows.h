// The rows of the Settings page: a label with its help text on the left, the control on the right.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "model/drum.h"

namespace stickwise::ui {

// Width of the control column; the label column takes the rest.
inline constexpr float kSettingControlWidth = 273.0f;
inline constexpr float kSettingSliderTrack = 163.0f;

// The label column: (available width − 273) × 43, label in semibold 15 px over the help text.
void setting_label(std::string_view label, std::string_view help);

// A row: the label column, then whatever `control` draws, vertically centred in the row.
template <typename Control>
void setting_row(std::string_view label, std::string_view help, Control&& control);

struct BrandOption {
    Brand value;
    std::string_view label;
};
// The five brands in the order the brand row lists them.
std::span<const BrandOption> brand_options();

// Each returns true when it changed the value.
bool brand_row(std::string_view label, std::string_view help, Brand& value);
bool velocity_row(std::string_view label, std::string_view help, uint8_t& value);
// Shows the ratio as a whole percentage (10 to 80); writes it back only when the slider moved.
bool percent_row(std::string_view label, std::string_view help, double& ratio);
bool ms_row(std::string_view label, std::string_view help, double& ms, double min_ms, double max_ms);

namespace detail {
void begin_setting_control();
}

template <typename Control>
void setting_row(std::string_view label, std::string_view help, Control&& control)
{
    setting_label(label, help);
    detail::begin_setting_control();
    control();
}

}  // namespace stickwise::ui
