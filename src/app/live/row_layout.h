// One row of a card whose items are centred on a common height, with texts that are no items.
#pragma once

#include <string_view>

#include "design/palette.h"
#include "design/text.h"

namespace stickwise {

class RowLayout {
public:
    // Starts the row at the cursor; the program's widgets placed on it centre on `height`.
    explicit RowLayout(float height);

    // Where the next item starts: at `x`, on the row's top.
    void at(float x);
    // After a widget: on along the row, one item gap further.
    void next();
    // A text centred on the row, then one item gap.
    void text(ui::FontSpec font, ui::Color color, std::string_view text);
    // Ends the row: the cursor goes below it.
    void end();

    float x() const;
    float top() const { return top_; }
    float height() const { return height_; }
    float right() const { return right_; }  // the row's right edge

private:
    float top_ = 0.0f;
    float height_ = 0.0f;
    float right_ = 0.0f;
};

}  // namespace stickwise
