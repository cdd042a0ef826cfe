#include "foundation/core/Point.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/static_reset.h"

namespace Brivo {

namespace {
// One and Zero are the only writers of the scratch value, so this file is always linked with it.
ENGINE_STATIC_RESET([] { Point::temporary = Point(); });

// Toward zero; out-of-range values stop at the int limits and NaN gives 0, instead of the
// undefined result of a plain cast.
int TruncateToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
}  // namespace

void Point::Set(float x_, float y_) {
    x = TruncateToInt(x_);
    y = TruncateToInt(y_);
}

Point Point::One() {
    temporary.Set(1, 1);
    return temporary;
}

Point Point::Zero() {
    temporary.Set(0, 0);
    return temporary;
}

std::string Point::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

int Point::GetHashCode() const {
    // Wrapping arithmetic, as the hash is defined on 32-bit values.
    auto ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
    return static_cast<int>((ux + uy) ^ (ux - uy));
}

}  // namespace Brivo
