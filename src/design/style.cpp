// The program's style over the toolkit's base theme.
#include "design/style.h"

#include "platform/animation.h"
#include "platform/fonts.h"
#include "platform/frame.h"

namespace stickwise::ui {

namespace {

// Turns a palette into the toolkit's sizes and colours. apply_theme loads the dark or light base
// first and install_style then overwrites parts of it; in the reverse order the base would wipe
// out the palette's colours. widget_look supplies the fills per interaction state, which
// install_style copies into the toolkit's colour table. The animation time travels through the
// context's UserData, which must be null or point to a platform::Frame, since the cast checks
// nothing.
platform::Frame* attached_frame()
{
    return static_cast<platform::Frame*>(ImGui::GetIO().UserData);
}

}  // namespace

WidgetLook widget_look(const Palette& p, WidgetState state)
{
    switch (state) {
    case WidgetState::Inactive: return {p.card, p.border, p.text};
    case WidgetState::Idle: return {p.control, p.border_strong, p.text};
    case WidgetState::Hovered: return {tint(p, p.accent), p.accent, p.text};
    case WidgetState::Pressed: return {tint(p, p.accent), p.accent, p.accent};
    case WidgetState::Open: return {tint(p, p.accent), p.accent, p.text};
    }
    // Reached only by a value outside the enumeration, which gets the Idle look.
    return {p.control, p.border_strong, p.text};
}

// Not to be confused with platform::animation_seconds, which takes the reduced-motion flag and
// yields the time that install_style stores in the frame.
double animation_seconds()
{
    return platform::frame_animation_seconds();
}

void install_style(ImGuiContext& context, bool reduce_motion, const Palette& p)
{
    // ImGui::GetStyle and GetIO act on the current context, so the target is made current here and
    // the caller's context is put back at the end.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(&context);
    ImGuiStyle& s = ImGui::GetStyle();

    // The toolkit has no animation time of its own: widgets read it from the frame.
    if (platform::Frame* frame = attached_frame()) frame->animation_s = platform::animation_seconds(reduce_motion);

    // These are plain assignments, not scalings, so applying the style again does not make the
    // sizes drift.
    s.ItemSpacing = {kItemGapX, kItemGapY};
    s.ItemInnerSpacing = {kIndicatorGap, s.ItemInnerSpacing.y};
    s.FramePadding = {11.0f, 6.0f};
    s.WindowPadding = {kWindowMargin, kWindowMargin};
    s.WindowRounding = kWindowRadius;
    s.WindowBorderSize = 1.0f;
    s.ChildBorderSize = 1.0f;
    s.PopupBorderSize = 1.0f;
    s.PopupRounding = kWidgetRadius;
    s.FrameRounding = kWidgetRadius;
    s.GrabRounding = kWidgetRadius;
    s.ChildRounding = kWidgetRadius;
    s.ScrollbarRounding = kWidgetRadius;
    s.TabRounding = kWidgetRadius;
    s.FrameBorderSize = 0.0f;  // the widgets draw their own outline per state
    s.GrabMinSize = 10.0f;

    ImVec4* c = s.Colors;
    c[ImGuiCol_Text] = p.text.vec4();
    c[ImGuiCol_TextDisabled] = p.text_muted.vec4();
    c[ImGuiCol_WindowBg] = p.card.vec4();
    c[ImGuiCol_ChildBg] = Color{0, 0, 0, 0}.vec4();
    c[ImGuiCol_PopupBg] = p.card.vec4();
    c[ImGuiCol_Border] = p.border.vec4();
    c[ImGuiCol_BorderShadow] = Color{0, 0, 0, 0}.vec4();
    c[ImGuiCol_MenuBarBg] = p.background.vec4();

    const WidgetLook idle = widget_look(p, WidgetState::Idle);
    const WidgetLook hovered = widget_look(p, WidgetState::Hovered);
    const WidgetLook pressed = widget_look(p, WidgetState::Pressed);
    // Frames, buttons and headers take the same three fills, so the toolkit's own widgets match
    // the looks from widget_look.
    const struct { ImGuiCol idle, hovered, active; } state_fills[] = {
        {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive},
        {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive},
        {ImGuiCol_Header, ImGuiCol_HeaderHovered, ImGuiCol_HeaderActive},
    };
    for (const auto& f : state_fills) {
        c[f.idle] = idle.fill.vec4();
        c[f.hovered] = hovered.fill.vec4();
        c[f.active] = pressed.fill.vec4();
    }
    c[ImGuiCol_CheckMark] = kWhite.vec4();
    c[ImGuiCol_SliderGrab] = p.accent_fill.vec4();
    c[ImGuiCol_SliderGrabActive] = p.accent.vec4();
    c[ImGuiCol_Separator] = p.border.vec4();
    c[ImGuiCol_SeparatorHovered] = p.accent.vec4();
    c[ImGuiCol_SeparatorActive] = p.accent.vec4();
    c[ImGuiCol_ScrollbarBg] = Color{0, 0, 0, 0}.vec4();
    c[ImGuiCol_ScrollbarGrab] = p.border_strong.vec4();
    c[ImGuiCol_ScrollbarGrabHovered] = p.text_muted.vec4();
    c[ImGuiCol_ScrollbarGrabActive] = p.accent.vec4();
    c[ImGuiCol_TextSelectedBg] = p.accent_fill.with_alpha(110).vec4();
    c[ImGuiCol_NavHighlight] = p.accent.vec4();
    c[ImGuiCol_TableHeaderBg] = p.control.vec4();
    c[ImGuiCol_TableBorderStrong] = p.border.vec4();
    c[ImGuiCol_TableBorderLight] = p.border.vec4();
    c[ImGuiCol_TableRowBg] = Color{0, 0, 0, 0}.vec4();
    c[ImGuiCol_TableRowBgAlt] = p.control.vec4();  // the faint background
    c[ImGuiCol_ResizeGrip] = Color{0, 0, 0, 0}.vec4();
    c[ImGuiCol_ModalWindowDimBg] = p.text.with_alpha(p.dark ? 150 : 90).vec4();

    // The default font is the body style; the others are asked for by size.
    ImGuiIO& io = ImGui::GetIO();
    // Without a baked body face the previous default font stays in place. The fonts in text.cpp
    // fall back on this default when their own face is not found.
    if (ImFont* body = platform::baked_font(*io.Fonts, platform::kProportionalFamily, platform::kBodyFontSize)) {
        io.FontDefault = body;
    }
    ImGui::SetCurrentContext(previous);
}

void apply_theme(ImGuiContext& context, bool dark, bool reduce_motion)
{
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(&context);
    // The base theme fills the whole colour table, so entries that install_style does not set
    // still suit the dark or light choice.
    if (dark) {
        ImGui::StyleColorsDark();
    } else {
        ImGui::StyleColorsLight();
    }
    // install_style saves and restores the context itself; it hands back this one, and the line
    // below then returns to the caller's.
    install_style(context, reduce_motion, apply_palette(dark));
    ImGui::SetCurrentContext(previous);
}

}  // namespace stickwise::ui
