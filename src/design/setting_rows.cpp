// The Settings page rows over the shared controls.
#include "design/setting_rows.h"

#include <algorithm>
#include <cmath>

#include <imgui_internal.h>

#include "design/combo.h"
#include "design/controls.h"
#include "design/text.h"

namespace stickwise::ui {

namespace {

// Draws each setting as one line: setting_label reserves and paints the left column,
// begin_setting_control stays on that line, and a callable then draws the control. The brand,
// velocity and percent rows write the caller's value only on a change, while ms_row hands it
// straight to the slider. No state is kept between frames.
constexpr float kLabelHeight = 43.0f;

constexpr BrandOption kBrandOptions[] = {
    {Brand::Generic, "Other / not sure"},
    {Brand::Roland, "Roland (TD series)"},
    {Brand::Alesis, "Alesis (Nitro, Surge, Strike...)"},
    {Brand::Yamaha, "Yamaha (DTX)"},
    {Brand::Simmons, "Simmons / Donner / Millenium"},
};

}  // namespace

std::span<const BrandOption> brand_options()
{
    return kBrandOptions;
}

void setting_label(std::string_view label, std::string_view help)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;
    const Palette& p = ui_palette();
    // The 1 px floor keeps the wrap width positive in a narrow window, because ImGui takes 0 as
    // "do not wrap".
    const float width = std::max(ImGui::GetContentRegionAvail().x - kSettingControlWidth, 1.0f);
    const FontSpec title = semibold_font(15.0f);
    const FontSpec small = regular_font(13.5f);
    const ImVec2 help_size =
        small.font != nullptr
            ? small.font->CalcTextSizeA(small.size_px, FLT_MAX, width, help.data(), help.data() + help.size())
            : ImVec2{0.0f, small.size_px};
    constexpr float kGap = 2.0f;
    const float content = title.size_px + kGap + help_size.y;
    // One line of help needs 15 + 2 + 13.5 = 30.5 px and fits the 43 px minimum; two lines need 44
    // px, so the row grows.
    const float height = std::max(kLabelHeight, content);
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, {pos.x + width, pos.y + height});
    // The space is claimed before the clipping test, so a row scrolled out of view still counts
    // towards the page height.
    ImGui::ItemSize(bb.GetSize());
    if (!ImGui::ItemAdd(bb, 0)) return;
    const float top = pos.y + (height - content) * 0.5f;
    ImDrawList* dl = window->DrawList;
    draw_text(dl, title, {pos.x, top}, p.text, label);
    if (small.font != nullptr && !help.empty()) {
        dl->AddText(small.font, small.size_px, {pos.x, top + title.size_px + kGap}, p.text_muted, help.data(),
                    help.data() + help.size(), width);
    }
}

void detail::begin_setting_control()
{
    // Zero spacing makes the two column widths add up to the available width; the default would
    // shift the control by ItemSpacing.x.
    ImGui::SameLine(0.0f, 0.0f);
}

bool brand_row(std::string_view label, std::string_view help, Brand& value)
{
    bool changed = false;
    setting_row(label, help, [&] {
        std::string_view shown;
        for (const BrandOption& o : kBrandOptions) {
            if (o.value == value) shown = o.label;
        }
        if (ComboBox combo = combo_box("brand", 249.0f, shown)) {
            for (const BrandOption& o : kBrandOptions) {
                if (selectable_entry(o.label, o.value == value) && o.value != value) {
                    value = o.value;
                    changed = true;
                }
            }
        }
    });
    return changed;
}

bool velocity_row(std::string_view label, std::string_view help, uint8_t& value)
{
    bool changed = false;
    setting_row(label, help, [&] {
        double v = value;
        if (slider(label, v, 0.0, 127.0, "", {0, false, kSettingSliderTrack}).changed) {
            // Clamping comes before the cast because converting a double outside the uint8_t range
            // is undefined.
            value = static_cast<uint8_t>(std::clamp(v, 0.0, 127.0));
            changed = true;
        }
    });
    return changed;
}

bool percent_row(std::string_view label, std::string_view help, double& ratio)
{
    bool changed = false;
    setting_row(label, help, [&] {
        // The slider moves a scaled copy (0.35 becomes 35), so rounding in the conversion cannot
        // alter an untouched ratio.
        double shown = ratio * 100.0;
        if (slider(label, shown, 10.0, 80.0, "%", {0, false, kSettingSliderTrack}).changed) {
            ratio = shown / 100.0;
            changed = true;
        }
    });
    return changed;
}

bool ms_row(std::string_view label, std::string_view help, double& ms, double min_ms, double max_ms)
{
    bool changed = false;
    setting_row(label, help, [&] {
        changed = slider(label, ms, min_ms, max_ms, " ms", {0, false, kSettingSliderTrack}).changed;
    });
    return changed;
}

}  // namespace stickwise::ui
