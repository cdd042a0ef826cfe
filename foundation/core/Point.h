#pragma once
// An integer point value, copied on assignment.
#include <string>

#include "engine/core/math.h"

namespace Brivo {

struct Point {
    int x = 0;
    int y = 0;

    // The scratch value that One and Zero fill; shared by every caller.
    static Point temporary;

    Point() = default;
    Point(int x_, int y_) : x(x_), y(y_) {}

    void Set(const Point& point) {
        x = point.x;
        y = point.y;
    }
    // Coordinates cut toward zero.
    void Set(engine::Vector2 vector2) { Set(vector2.x, vector2.y); }
    void Set(int x_, int y_) {
        x = x_;
        y = y_;
    }
    void Set(float x_, float y_);

    Point Clone() const { return *this; }
    static Point One();
    static Point Zero();

    std::string ToString() const;
    bool Equals(const Point& other) const { return x == other.x && y == other.y; }
    bool operator==(const Point& other) const { return Equals(other); }
    int GetHashCode() const;
};

inline Point Point::temporary{};

}  // namespace Brivo
