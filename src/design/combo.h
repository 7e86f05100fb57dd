// Combo boxes in the program's look, with the chevron as their indicator.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <imgui.h>

#include "design/palette.h"
#include "design/style.h"

namespace stickwise::ui {

// Paints the combo box indicator: `ChevronDown` at size 16 in the look's text colour.
void chevron_icon(ImDrawList* painter, ImVec2 min, ImVec2 max, const WidgetLook& look);

// A box taller than the smallest control (a row of 36 px buttons), or one that cannot be opened now,
// drawn in the disabled look.
struct ComboOptions {
    float height = kMinInteractive;
    bool enabled = true;
};

// A combo box of the given width showing `preview` (in `preview_color`, or the text colour); while
// the object is true its list is open and the caller adds `selectable_entry` rows to it.
//
//     if (ComboBox combo = combo_box("game", 124, game_display(game))) {
//         for (...) if (selectable_entry(name, value == game)) game = value;
//     }
class ComboBox {
public:
    ComboBox(ImGuiID id, std::string_view record_label, float width, std::string_view preview,
             std::optional<Color> preview_color, const ComboOptions& options = {});
    ~ComboBox();
    ComboBox(ComboBox&& other) noexcept : open_(other.open_) { other.open_ = false; }
    ComboBox(const ComboBox&) = delete;
    ComboBox& operator=(const ComboBox&) = delete;
    ComboBox& operator=(ComboBox&&) = delete;

    explicit operator bool() const { return open_; }

private:
    bool open_ = false;
};

ComboBox combo_box(std::string_view id, float width, std::string_view preview,
                   std::optional<Color> preview_color = std::nullopt, const ComboOptions& options = {});

// The same under any hashable key (a note number, a row index) in place of a text.
ComboBox combo_box_by_id(uint64_t key, float width, std::string_view preview,
                         std::optional<Color> preview_color = std::nullopt);

}  // namespace stickwise::ui
