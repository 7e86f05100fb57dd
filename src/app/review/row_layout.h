// A row of items of different heights, each centred on the row's middle: the toolkit of this version
// lines items up by their tops, so each item's place is set before it is drawn.
#pragma once

#include <imgui.h>

namespace stickwise {

class CentredRow {
public:
    // A row `height` tall starting at the cursor, spanning the available width.
    explicit CentredRow(float height);

    // Moves the cursor to where an item `item_height` tall goes next.
    void next(float item_height);
    // Moves the cursor to a given x, for items laid out from the right end.
    void at(float x, float item_height);
    // Call after each item: the next one follows the gap.
    void after_item();
    // The same for a widget whose drawing reaches past its item (a slider's value text).
    void after(float right_x);

    float left() const { return left_; }
    float right() const { return right_; }
    float x() const { return x_; }
    float room() const { return right_ - x_; }

    // Leaves the cursor below the row.
    void end();

private:
    float left_ = 0.0f;
    float right_ = 0.0f;
    float top_ = 0.0f;
    float height_ = 0.0f;
    float x_ = 0.0f;
};

}  // namespace stickwise
