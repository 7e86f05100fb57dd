// Fonts picked from the baked faces and drawn at the exact size asked for.
#include "design/text.h"

#include <cfloat>

#include <imgui_internal.h>

#include "platform/fonts.h"

namespace stickwise::ui {

namespace {

// Pairs a font face with an exact pixel size, then measures and draws text with the pair. The
// regular, semibold, bold and monospace pickers all go through font_of, which falls back on the
// default font and yields a null face when there is no ImGui context. Measuring, drawing and
// ScopedFont accept that null face and then give zero width or do nothing.
FontSpec font_of(std::string_view family, float size_px)
{
    ImFont* font = nullptr;
    if (ImGui::GetCurrentContext() != nullptr) {
        const ImGuiIO& io = ImGui::GetIO();
        font = platform::baked_font(*io.Fonts, family, size_px);
        if (font == nullptr) font = io.FontDefault != nullptr ? io.FontDefault : ImGui::GetFont();
    }
    return {font, size_px};
}

}  // namespace

FontSpec regular_font(float size_px)
{
    return font_of(platform::kProportionalFamily, size_px);
}

FontSpec semibold_font(float size_px)
{
    return font_of(platform::kSemiboldFamily, size_px);
}

FontSpec bold_font(float size_px)
{
    return font_of(platform::kBoldFamily, size_px);
}

FontSpec monospace_font(float size_px)
{
    return font_of(platform::kMonospaceFamily, size_px);
}

ImVec2 text_size(FontSpec font, std::string_view text)
{
    if (font.font == nullptr) return {0.0f, font.size_px};
    const ImVec2 s = font.font->CalcTextSizeA(font.size_px, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
    // The height ignores line breaks: two lines at 13 px measure 26 px in s.y, yet 13 is returned.
    return {s.x, font.size_px};
}

void draw_text(ImDrawList* painter, FontSpec font, ImVec2 top_left, ImU32 color, std::string_view text)
{
    if (font.font == nullptr || text.empty()) return;
    painter->AddText(font.font, font.size_px, top_left, color, text.data(), text.data() + text.size());
}

void draw_text_centered_y(ImDrawList* painter, FontSpec font, float left, float center_y, ImU32 color,
                          std::string_view text)
{
    draw_text(painter, font, {left, center_y - font.size_px * 0.5f}, color, text);
}

namespace {

// The bytes of each UTF-8 character in turn.
template <typename Each>
void for_each_char(std::string_view text, Each&& each)
{
    size_t i = 0;
    while (i < text.size()) {
        unsigned int c = 0;
        const int n = ImTextCharFromUtf8(&c, text.data() + i, text.data() + text.size());
        // Advancing by at least one byte guarantees that the loop ends, even if the decoder
        // consumes nothing.
        const size_t len = n > 0 ? static_cast<size_t>(n) : 1;
        each(text.substr(i, len), i + len >= text.size());
        i += len;
    }
}

}  // namespace

float spaced_text_width(FontSpec font, std::string_view text, float spacing_px)
{
    float w = 0.0f;
    // Three letters of 8 px with 2 px spacing give 8 + 2 + 8 + 2 + 8 = 28.
    for_each_char(text, [&](std::string_view ch, bool last) { w += text_size(font, ch).x + (last ? 0.0f : spacing_px); });
    return w;
}

void draw_spaced_text(ImDrawList* painter, FontSpec font, ImVec2 top_left, ImU32 color, std::string_view text,
                      float spacing_px)
{
    float x = top_left.x;
    for_each_char(text, [&](std::string_view ch, bool) {
        draw_text(painter, font, {x, top_left.y}, color, ch);
        x += text_size(font, ch).x + spacing_px;
    });
}

ScopedFont::ScopedFont(FontSpec font) : font_(font.font)
{
    if (font_ == nullptr) return;
    // The scale belongs to the shared face, so nested scopes must end in reverse order, each
    // restoring what it found.
    scale_ = font_->Scale;
    // A face baked at 16 px and asked for at 14 gets 0.875. This must precede PushFont, which
    // works out the current size from the scale.
    font_->Scale = font.size_px / font_->FontSize;
    ImGui::PushFont(font_);
}

ScopedFont::~ScopedFont()
{
    if (font_ == nullptr) return;
    // The scale goes back first, so that a font pushed around this one gets its own size again.
    font_->Scale = scale_;
    ImGui::PopFont();
}

}  // namespace stickwise::ui
