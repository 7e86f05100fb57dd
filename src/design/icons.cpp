// Each icon as lines, outlines, rings and fills in grid units around its centre.
#include "design/icons.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace stickwise::ui {

namespace {

// Turns an icon kind into calls on a draw list. paint_icon first drops input that would show
// nothing, then builds one Pen for the icon and either draws it in the switch or hands the Pen to
// a paint_ helper. The Pen holds what the strokes share: the centre, the scale from grid units to
// pixels, the colour and the line width. Coordinates run from the centre, x to the right and y
// downwards, and nothing is kept from one icon to the next.
struct Pt {
    float x, y;
};

// Borrows the draw list and does not own it, so a Pen must not outlive it. Points and radii are in
// grid units unless a parameter says otherwise.
class Pen {
public:
    // At 48 px one unit is 2 px, so with the centre at (100, 100) the point {-4, -10} lands on
    // (92, 80). The line width has a floor and therefore does not shrink with the scale at small
    // sizes.
    Pen(ImDrawList* dl, ImVec2 center, float size, ImU32 color)
        : dl_(dl), c_(center), s_(size / 24.0f), color_(color), w_(icon_stroke_width(size))
    {
    }

    ImVec2 at(Pt p) const { return {c_.x + p.x * s_, c_.y + p.y * s_}; }

    // With `closed` the last point is joined to the first, so callers don't repeat the first one.
    // The point buffer is cleared and reused, which saves an allocation when an icon has several
    // paths.
    void path(std::initializer_list<Pt> pts, bool closed = false)
    {
        points_.clear();
        for (Pt p : pts) points_.push_back(at(p));
        dl_->AddPolyline(points_.data(), static_cast<int>(points_.size()), color_,
                         closed ? ImDrawFlags_Closed : ImDrawFlags_None, w_);
    }
    // Takes points already mapped through at(), in pixels, unlike the other drawing methods;
    // mapping them again would shift and scale the outline twice.
    void closed(std::vector<ImVec2>& pts) { dl_->AddPolyline(pts.data(), static_cast<int>(pts.size()), color_, ImDrawFlags_Closed, w_); }
    // Through paths, not AddLine or AddRect, which move by half a pixel: every part of an icon
    // stays centred on the same point.
    void line(Pt a, Pt b)
    {
        const ImVec2 pts[2] = {at(a), at(b)};
        dl_->AddPolyline(pts, 2, color_, ImDrawFlags_None, w_);
    }
    void ring(Pt p, float r) { dl_->AddCircle(at(p), r * s_, color_, 0, w_); }
    void dot(Pt p, float r) { dl_->AddCircleFilled(at(p), r * s_, color_); }
    void box(Pt a, Pt b)
    {
        // The corner radius is 2 px at any icon size. PathRect only collects points in the draw
        // list; PathStroke draws them and empties the path, so the two belong together.
        dl_->PathRect(at(a), at(b), 2.0f);
        dl_->PathStroke(color_, ImDrawFlags_Closed, w_);
    }
    // The corners are in grid units but the radius is in pixels.
    void fill_box(Pt a, Pt b, float radius_px) { dl_->AddRectFilled(at(a), at(b), color_, radius_px); }
    void triangle(Pt a, Pt b, Pt c) { dl_->AddTriangleFilled(at(a), at(b), at(c), color_); }

private:
    ImDrawList* dl_;
    ImVec2 c_;
    float s_;
    ImU32 color_;
    float w_;
    std::vector<ImVec2> points_;
};

void paint_plug(Pen& pen)
{
    pen.line({-4, -10}, {-4, -4});
    pen.line({4, -10}, {4, -4});
    pen.line({-9, -4}, {9, -4});
    pen.path({{-6, -4}, {-6, 2}, {-2, 6}, {2, 6}, {6, 2}, {6, -4}});
    pen.line({0, 6}, {0, 11});
}

void paint_download(Pen& pen)
{
    pen.line({0, -10}, {0, 3});
    pen.path({{-6, -2}, {0, 4}, {6, -2}});
    pen.path({{-9, 3}, {-9, 9}, {9, 9}, {9, 3}});
}

void paint_gear(Pen& pen)
{
    pen.ring({0, 0}, 3.4f);
    // Point 32 of the outline is point 0 again: 32 distinct points, closed.
    std::vector<ImVec2> pts;
    pts.reserve(32);
    for (int i = 0; i < 32; ++i) {
        const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / 32.0f;
        // Steps of 11.25 degrees in groups of four make eight teeth: points 0 and 1 lie on the
        // outer radius, 2 and 3 on the inner one, and point 4 starts the next tooth at 45 degrees.
        const float r = (i % 4 == 0 || i % 4 == 1) ? 10.6f : 8.0f;
        pts.push_back(pen.at({r * std::cos(a), r * std::sin(a)}));
    }
    pen.closed(pts);
}

void paint_sun(Pen& pen)
{
    pen.ring({0, 0}, 4.5f);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
        const float cx = std::cos(a), sy = std::sin(a);
        // The rays start at 7.5, which leaves 3 units between them and the ring of radius 4.5.
        pen.line({7.5f * cx, 7.5f * sy}, {11.0f * cx, 11.0f * sy});
    }
}

void paint_sliders(Pen& pen)
{
    const struct { float y, knob; } tracks[] = {{-6, -4}, {0, 4}, {6, -2}};
    for (const auto& t : tracks) {
        // The track stops 2 units either side of the knob, the radius of the ring, so no line
        // crosses its hollow middle. With the knob at -4 the pieces run from -10 to -6 and from -2
        // to 10.
        pen.line({-10, t.y}, {t.knob - 2, t.y});
        pen.line({t.knob + 2, t.y}, {10, t.y});
        pen.ring({t.knob, t.y}, 2.0f);
    }
}

}  // namespace

float icon_stroke_width(float size_px)
{
    // The floor takes over below 16.8 px: a 24 px icon gets 2 px, a 12 px one 1.4 px instead of 1.
    return std::max(2.0f * size_px / 24.0f, 1.4f);
}

void paint_icon(ImDrawList* painter, IconKind kind, ImVec2 center, float size_px, ImU32 color)
{
    // Written as !(size > 0) so that NaN is refused too. A null painter returns here, before the
    // Pen would use it.
    if (painter == nullptr || !(size_px > 0.0f) || (color & IM_COL32_A_MASK) == 0) return;
    Pen pen(painter, center, size_px, color);
    // There is no default case: a value outside the enumeration draws nothing.
    switch (kind) {
    case IconKind::Pulse: pen.path({{-11, 0}, {-6, 0}, {-3, -9}, {2, 9}, {6, 0}, {11, 0}}); break;
    case IconKind::List:
        for (float y : {-8.0f, 0.0f, 8.0f}) {
            pen.dot({-8, y}, 2.0f);
            pen.line({-3, y}, {9, y});
        }
        break;
    case IconKind::BarChart:
        pen.box({-8.5f, 1}, {-5.5f, 9});
        pen.box({-1.5f, -8}, {1.5f, 9});
        pen.box({5.5f, -3}, {8.5f, 9});
        break;
    case IconKind::Notes:
        pen.ring({-7, 6}, 3.0f);
        pen.ring({5, 3}, 3.0f);
        // Both stems rise from the right edge of their ring: -7 + 3 = -4 and 5 + 3 = 8. Moving a
        // ring means moving its end of this path.
        pen.path({{-4, 6}, {-4, -7}, {8, -10}, {8, 3}});
        break;
    case IconKind::Gear: paint_gear(pen); break;
    case IconKind::Help:
        pen.ring({0, 0}, 9.6f);
        pen.path({{-3, -3}, {-2, -5}, {1, -5.2f}, {3, -3.5f}, {3, -1.5f}, {0, 1}, {0, 2}});
        pen.dot({0, 5}, 1.2f);
        break;
    case IconKind::Sun: paint_sun(pen); break;
    case IconKind::Moon:
        pen.path({{-2, -10}, {-4, -7}, {-4, -3}, {-2, 1}, {2, 3.5f}, {6, 4}, {10, 2}, {8, 6}, {4, 9}, {-2, 9.5f},
                  {-6, 7.5f}, {-9, 3}, {-9, -3}, {-6, -8}},
                 true);
        break;
    case IconKind::Play: pen.triangle({-6, -9.5f}, {-6, 9.5f}, {9, 0}); break;
    case IconKind::Pause:
        pen.fill_box({-7, -8}, {-2, 8}, 1.0f);
        pen.fill_box({2, -8}, {7, 8}, 1.0f);
        break;
    case IconKind::Stop: {
        // Half the side in pixels, computed from the size without the Pen: 7.68 px for a 24 px
        // icon.
        const float h = 0.32f * size_px;
        painter->AddRectFilled({center.x - h, center.y - h}, {center.x + h, center.y + h}, color, 2.0f);
        break;
    }
    case IconKind::RecordDot: pen.dot({0, 0}, 7.5f); break;
    case IconKind::Folder:
        pen.path({{-10, 7}, {-10, -7}, {-9, -8}, {-3, -8}, {0, -5}, {8, -5}, {8, -2}});
        pen.path({{-10, 7}, {-7, -2}, {10, -2}, {7, 7}}, true);
        break;
    case IconKind::Download:
    case IconKind::Export: paint_download(pen); break;
    case IconKind::Reset:
        pen.path({{9, -9}, {9, -3}, {3, -3}});
        // Starts at the corner of the arrow head and stays open, leaving a gap between {9, 2} and
        // {9, -3}.
        pen.path({{9, -3}, {6, -7}, {2, -9}, {-3, -9}, {-7, -6}, {-9, -2}, {-8.5f, 3}, {-6, 7}, {-2, 9}, {3, 9}, {7, 6},
                  {9, 2}});
        break;
    case IconKind::Plug: paint_plug(pen); break;
    case IconKind::Unplug:
        paint_plug(pen);
        pen.line({-10, -10}, {10, 10});
        break;
    case IconKind::Copy:
        pen.box({-4, -4}, {9, 9});
        // Only the part of the rear sheet that shows is drawn, since the front box is an outline
        // and would not cover the rest.
        pen.path({{-7, 4}, {-9, 4}, {-9, -9}, {4, -9}, {4, -7}});
        break;
    case IconKind::ChevronRight: pen.path({{-3, -7}, {4, 0}, {-3, 7}}); break;
    case IconKind::ChevronDown: pen.path({{-7, -3}, {0, 4}, {7, -3}}); break;
    case IconKind::Check: pen.path({{-8, 0}, {-2, 6}, {8, -6}}); break;
    case IconKind::Cross:
        pen.line({-7, -7}, {7, 7});
        pen.line({7, -7}, {-7, 7});
        break;
    case IconKind::Drum:
        pen.box({-10, -3}, {10, 8});
        pen.path({{-9, -2}, {-4, 7}, {1, -2}, {5, 7}, {9, -2}});
        pen.line({-11, -10}, {0, -5});
        pen.line({2, -5}, {10, -11});
        break;
    case IconKind::Waveform: {
        // `h` is half the bar's height, as each bar extends equally above and below the centre
        // line.
        const struct { float x, h; } bars[] = {{-9, 3}, {-4.5f, 7}, {0, 10}, {4.5f, 5}, {9, 3}};
        for (const auto& b : bars) pen.line({b.x, -b.h}, {b.x, b.h});
        break;
    }
    case IconKind::Lines:
        for (float y : {-7.0f, 0.0f, 7.0f}) pen.line({-9, y}, {9, y});
        break;
    case IconKind::Grid:
        for (float y : {-9.0f, 2.0f}) {
            // Boxes 7 units wide starting at -9 and 2 cover -9 to -2 and 2 to 9, which keeps the
            // four symmetric about the centre.
            for (float x : {-9.0f, 2.0f}) pen.box({x, y}, {x + 7, y + 7});
        }
        break;
    case IconKind::Trash:
        pen.line({-9, -6}, {9, -6});
        pen.line({-3, -9}, {3, -9});
        pen.path({{-7, -6}, {-5, 9}, {5, 9}, {7, -6}});
        break;
    case IconKind::Sliders: paint_sliders(pen); break;
    case IconKind::Clock:
        pen.ring({0, 0}, 9.5f);
        pen.path({{0, -6}, {0, 0}, {4, 3}});
        break;
    case IconKind::Info:
        pen.ring({0, 0}, 9.5f);
        pen.dot({0, -5}, 1.2f);
        pen.line({0, -2}, {0, 5});
        break;
    case IconKind::Pennant:
        pen.path({{-7, 10}, {-7, -9}, {0, -9}, {2, -7}, {9, -7}, {9, 3}, {2, 3}, {0, 1}, {-7, 1}});
        break;
    }
}

}  // namespace stickwise::ui
