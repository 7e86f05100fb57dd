// The program's icons: vector drawings on a 24-unit grid, painted at any size and colour.
#pragma once

#include <cstdint>

#include <imgui.h>

namespace stickwise::ui {

enum class IconKind : uint8_t {
    Pulse = 0, List = 1, BarChart = 2, Notes = 3, Gear = 4, Help = 5, Sun = 6, Moon = 7,
    Play = 8, Pause = 9, Stop = 10, RecordDot = 11, Folder = 12, Download = 13, Reset = 14, Plug = 15,
    Unplug = 16, Copy = 17, Export = 18, ChevronRight = 19, ChevronDown = 20, Check = 21, Cross = 22, Drum = 23,
    Waveform = 24, Lines = 25, Grid = 26, Trash = 27, Sliders = 28, Clock = 29, Info = 30, Pennant = 31,
};
inline constexpr int kIconKindCount = 32;

// Width of every stroked line of an icon of `size_px`: 2 grid units, never under 1.4 px.
float icon_stroke_width(float size_px);

// Adds the icon centred on `center`; a size of 0 or less or a transparent colour adds nothing.
void paint_icon(ImDrawList* painter, IconKind kind, ImVec2 center, float size_px, ImU32 color);

}  // namespace stickwise::ui
