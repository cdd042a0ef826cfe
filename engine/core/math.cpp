/*
 * Converts between Euler angles in degrees and quaternions, and rotates vectors by a quaternion.
 */
#include "engine/core/math.h"

namespace engine {

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    auto axis = [](float deg, float ax, float ay, float az) {
        float h = deg * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return Quaternion{ax * s, ay * s, az * s, std::cos(h)};
    };
    // Rotation order z, x, y (y applied last).
    return axis(ey, 0, 1, 0) * axis(ex, 1, 0, 0) * axis(ez, 0, 0, 1);
}

// Expects a unit quaternion. For 90 degrees about z and v = (1, 0, 0), t is (0, 1.414, 0) and the
// sum is (0, 1, 0).
Vector3 Quaternion::operator*(const Vector3& v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler() for the z-x-y order.
    float sinx = 2.0f * (w * x - y * z);
    // Rounding can push the value just past 1, where asin gives NaN.
    sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
    float ex, ey, ez;
    // Near x = ±90 the y and z turns share an axis, so y takes both: (90, 30, 10) reads back as
    // (90, 20, 0).
    if (std::fabs(sinx) > 0.99999f) {
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg * -1.0f;
        ez = 0;
    } else {
        ex = std::asin(sinx) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    return {NormalizeAngle(ex), NormalizeAngle(ey), NormalizeAngle(ez)};
}

}  // namespace engine
