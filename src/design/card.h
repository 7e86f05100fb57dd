// Cards: the rounded, outlined panels that hold each part of a page.
#pragma once

#include <string_view>

#include <imgui.h>

#include "design/palette.h"

namespace stickwise::ui {

struct Margin {
    float left = 18.0f;
    float top = 18.0f;
    float right = 18.0f;
    float bottom = 18.0f;
};

// How a card is drawn: fill `card`, 1 px `border` outline, corner radius 15, inner margin 18.
struct CardFrame {
    Color fill;
    Color outline;
    float outline_px = 1.0f;
    float radius = 15.0f;
    Margin margin;
};
CardFrame card_frame();

// A card around what is drawn while it lives: the content goes on a channel of its own and the
// frame is drawn behind it once its size is known, so cards nest. The card takes the given width
// (0: the available width) and the content's height, at least `min_height`.
class Card {
public:
    explicit Card(std::string_view id, const CardFrame& frame = card_frame(), float width = 0.0f, float min_height = 0.0f);
    ~Card();
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

private:
    CardFrame frame_;
    ImVec2 start_;
    float width_ = 0.0f;
    float min_height_ = 0.0f;
    float saved_work_max_x_ = 0.0f;
    float saved_content_max_x_ = 0.0f;
    ImDrawListSplitter splitter_;
};

}  // namespace stickwise::ui
