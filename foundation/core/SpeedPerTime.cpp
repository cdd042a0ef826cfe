/*
 * Works out a frame's share of a distance from the frame time, and tests values against symmetric
 * ranges built from the constructor's sizes.
 */
#include "foundation/core/SpeedPerTime.h"

#include <cmath>

#include "engine/core/time.h"

namespace Brivo {
namespace {

bool InRange(float& bottom, float& top, float v, bool includ) {
    // An empty range adopts the value first: -3 gives -3 to 3, so it passes the inclusive test but
    // fails the exclusive one.
    if (top == bottom && v != 0) {
        top = std::fabs(v);
        bottom = -std::fabs(v);
    }
    return includ ? (bottom <= v && v <= top) : (bottom < v && v < top);
}

}  // namespace

SpeedPerTime::SpeedPerTime(float time_, float distance_) : time(time_), distance(distance_) {
    topDistance = std::fabs(distance_);
    bottomDistance = -topDistance;
    topTime = std::fabs(time_);
    bottomTime = -topTime;
}

float SpeedPerTime::Speed() const { return Speed(engine::Time::deltaTime()); }

bool SpeedPerTime::RangeDistance(float d, bool includ) { return InRange(bottomDistance, topDistance, d, includ); }

bool SpeedPerTime::RangeTime(float t) { return InRange(bottomTime, topTime, t, true); }

}  // namespace Brivo
