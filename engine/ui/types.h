#pragma once
// Small value types of the widget kit.
#include "engine/core/math.h"

namespace engine::ui {

// Four floats: a clip region (centre x, centre y, width, height), a drawn rectangle
// (left, bottom, right, top) or a draw region in fractions (x0, y0, x1, y1).
using Vector4 = ::engine::Vector4;

// The widget's anchor point on its rectangle, as the kit numbers them.
enum class Pivot : int {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

// The pivot as fractions of the rectangle from its bottom-left corner: TopLeft is (0, 1).
inline Vector2 PivotOffset(Pivot p) {
    int i = static_cast<int>(p);
    if (i < 0 || i > 8) i = 4;
    int col = i % 3, row = i / 3;
    return {col * 0.5f, 1.0f - row * 0.5f};
}

// An axis-aligned rectangle by its corners.
struct Bounds2 {
    Vector2 min, max;
    bool valid = false;
    void Encapsulate(Vector2 p) {
        if (!valid) {
            min = max = p;
            valid = true;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    Vector2 size() const { return valid ? max - min : Vector2{}; }
    Vector2 center() const { return valid ? (min + max) * 0.5f : Vector2{}; }
};

}  // namespace engine::ui
