// The program's type: fonts by family and exact size, text measured and drawn with them.
#pragma once

#include <string_view>

#include <imgui.h>

namespace stickwise::ui {

// A face and the size it is drawn at; the face is the baked one at or above the size.
struct FontSpec {
    ImFont* font = nullptr;
    float size_px = 0.0f;
};

FontSpec regular_font(float size_px);
FontSpec semibold_font(float size_px);
FontSpec bold_font(float size_px);
FontSpec monospace_font(float size_px);

// Width and height of one laid-out line (the height is the size).
ImVec2 text_size(FontSpec font, std::string_view text);

void draw_text(ImDrawList* painter, FontSpec font, ImVec2 top_left, ImU32 color, std::string_view text);

// Text vertically centred on `center_y`: its top at center_y minus half its height.
void draw_text_centered_y(ImDrawList* painter, FontSpec font, float left, float center_y, ImU32 color,
                          std::string_view text);

// Letter-spaced text, for small capitals such as "WORKSPACE": `spacing_px` extra after every letter
// but the last.
float spaced_text_width(FontSpec font, std::string_view text, float spacing_px);
void draw_spaced_text(ImDrawList* painter, FontSpec font, ImVec2 top_left, ImU32 color, std::string_view text,
                      float spacing_px);

// While alive, the toolkit's own widgets and labels use the font at its exact size.
class ScopedFont {
public:
    explicit ScopedFont(FontSpec font);
    ~ScopedFont();
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;

private:
    ImFont* font_ = nullptr;
    float scale_ = 1.0f;
};

}  // namespace stickwise::ui
