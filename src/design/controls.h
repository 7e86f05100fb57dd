// The toolkit's stock controls in the program's look: buttons, text fields, drag values, sliders,
// sections, list entries, links, weak labels and hover texts. Each is at least 32 px tall, outlined
// in `border_strong` when idle and in `accent` when hovered, focused or active; disabled ones use
// `control`, `border` and `text_muted` (never the toolkit's faded look).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "design/palette.h"
#include "design/response.h"

namespace stickwise::ui {

// A text button: semibold 14 px, 11 px padding left and right.
Response plain_button(std::string_view label, bool enabled = true);

// A compact text button for rows and toasts ("×", "Clear"): regular 14.5 px, 5 px padding.
Response small_button(std::string_view label, bool enabled = true);

// A single-line text field of the given width (0: the available width) on `background`.
Response text_field(std::string_view id, std::string& value, std::string_view hint, float width,
                    float height = 32.0f);

// A drag value over whole numbers; `changed` when the value moved.
Response drag_u8(std::string_view id, uint8_t& value, uint8_t min, uint8_t max, float width = 64.0f);

// A drag value of a double shown with `format` ("%.2f s"); `changed` when the value moved.
Response drag_double(std::string_view id, double& value, double speed, double min, double max,
                     std::string_view format, float width = 90.0f);

// A section header that opens and closes the content below; returns whether it is open. Its text is
// semibold at `text_px`.
bool collapsing_section(std::string_view label, bool default_open = false, float text_px = 14.0f);

// An entry of a list or a combo box: `accent_fill` with white text when selected, the hovered look
// (outlined in `accent`) under the pointer or keyboard focus. True on a click.
bool selectable_entry(std::string_view label, bool selected, std::optional<Color> color = std::nullopt);

// A link in `accent`, underlined while hovered.
Response text_link(std::string_view label);

// A wrapped label in `text_muted`.
void weak_label(std::string_view text);

// A label in the given colour (the body text colour when none).
void colored_label(std::string_view text, Color color);

// Shows `text` in a tooltip while the item just drawn is hovered, also when it is disabled.
void hover_text(std::string_view text);

struct SliderOptions {
    int decimals = 0;         // the shown and stored steps: 0 for whole numbers
    bool logarithmic = false;
    float track_px = 0.0f;    // 0: the style's 146 px
};

// A slider over a track of 146 px (5 px thick) with the value and suffix 9 px after it: "35 ms".
// The value is written only when the user moved it.
Response slider(std::string_view id, double& value, double min, double max, std::string_view suffix,
                const SliderOptions& options = {});

// The text shown after a slider's track.
std::string slider_text(double value, int decimals, std::string_view suffix);

}  // namespace stickwise::ui
