/*
 * Float input is cut to whole numbers, with out-of-range values held at the int limits, and points
 * are checked to behave as plain values when copied, compared, hashed and printed.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "foundation/core/Point.h"

namespace {

using Brivo::Point;

TEST(PointTest, SetFromFloatsCutsTowardZero) {
    struct Case {
        float x, y;
        int wantX, wantY;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // NaN becomes 0, and 3e9 stops at the largest int instead of overflowing. The smallest int is
    // written as a subtraction because 2147483648 does not fit an int.
    for (Case c : {Case{2.9f, -2.9f, 2, -2}, Case{-0.5f, 0.5f, 0, 0}, Case{std::nanf(""), 3e9f, 0, 2147483647},
                   Case{-inf, -3e9f, -2147483647 - 1, -2147483647 - 1}}) {
        Point p;
        p.Set(engine::Vector2(c.x, c.y));
        EXPECT_EQ(p, Point(c.wantX, c.wantY)) << c.x << ", " << c.y;
        Point q;
        q.Set(c.x, c.y);
        EXPECT_EQ(q, Point(c.wantX, c.wantY));
    }
}

TEST(PointTest, ValueBehaviour) {
    Point a(3, -4);
    Point b = a;
    b.x = 9;
    EXPECT_EQ(a.x, 3);  // copied on assignment
    EXPECT_EQ(b.x, 9);
    EXPECT_EQ(a.ToString(), "(3, -4)");
    // For (3, -4) this is -1 ^ 7, which is -8.
    EXPECT_EQ(a.GetHashCode(), (3 + -4) ^ (3 - -4));
    // The hash wraps instead of overflowing.
    EXPECT_EQ(Point(2147483647, 1).GetHashCode(), static_cast<int>(0x80000000u ^ 0x7FFFFFFEu));
    EXPECT_TRUE(a.Equals(a.Clone()));
    EXPECT_FALSE(a == Point(3, 4));

    Point one = Point::One();
    EXPECT_EQ(one, Point(1, 1));
    // The shared static point still holds what One() produced.
    EXPECT_EQ(Point::temporary, Point(1, 1));
    EXPECT_EQ(Point::Zero(), Point(0, 0));
    EXPECT_EQ(one, Point(1, 1));  // a copy, untouched by the next call
}

}  // namespace
