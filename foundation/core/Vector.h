/*
 * Converts between engine vectors, rectangles and an integer point that wraps Brivo::Point.
 * Several conversions fill a shared scratch value and return a copy of it, so a result already
 * handed out does not change when the next conversion overwrites the scratch.
 */
#pragma once
// The older vector and point conversions. Results pass through shared scratch values (main thread only).
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "foundation/core/Point.h"

namespace Brightvale::Basic {

// An integer point with x and y as properties; the hash is (x + y) XOR (x - y).
class Point {
public:
    // A function-local static, because a class cannot hold an inline static member of its own,
    // still incomplete type. Callers get a reference to the one shared object.
    static Point& temporary() {
        static Point scratch;
        return scratch;
    }

    Point() = default;
    Point(int x_, int y_) : p_(x_, y_) {}
    int x() const { return p_.x; }
    int y() const { return p_.y; }
    void SetX(int v) { p_.x = v; }
    void SetY(int v) { p_.y = v; }

    static Point One() { return Point(1, 1); }
    void Set(int x_, int y_) { p_.Set(x_, y_); }
    void Set(const Point& point) { p_.Set(point.p_); }
    // Cut toward zero.
    void Set(float x_, float y_) { p_.Set(x_, y_); }
    std::string ToString() const { return p_.ToString(); }
    bool Equals(const Point& other) const { return p_ == other.p_; }
    bool operator==(const Point& other) const { return Equals(other); }
    int GetHashCode() const { return p_.GetHashCode(); }

private:
    Brivo::Point p_;
};

class Vector {
public:
    static inline engine::Vector3 temporaryVector3;
    static inline engine::Vector2 temporaryVector2;

    static engine::Vector3 Clone(engine::Vector3 v) { return v; }
    static engine::Vector2 ToVector2(const engine::Rect& r) {
        temporaryVector2 = engine::Vector2(r.x, r.y);
        return temporaryVector2;
    }
    // The width travels in z and the height is dropped: Rect(1, 2, 30, 40) gives (1, 2, 30), which
    // ToRect turns into Rect(1, 2, 30, 0).
    static engine::Vector3 ToVector3(const engine::Rect& r) {
        temporaryVector3 = engine::Vector3(r.x, r.y, r.width);
        return temporaryVector3;
    }
    static engine::Vector3 ToVector3(const Point& p) {
        temporaryVector3 = engine::Vector3(static_cast<float>(p.x()), static_cast<float>(p.y()), 0);
        return temporaryVector3;
    }
    // Float arguments select the float overload of Set, so fractions are cut there.
    static Point ToPoint(engine::Vector2 v) {
        Point::temporary().Set(v.x, v.y);
        return Point::temporary();
    }
    static engine::Rect ToRect(engine::Vector3 v) { return engine::Rect(v.x, v.y, v.z, 0); }
    static engine::Rect ToRect(engine::Vector2 v) { return engine::Rect(v.x, v.y, 0, 0); }
};

}  // namespace Brightvale::Basic
