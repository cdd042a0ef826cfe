#pragma once
// Local date and time as ticks (100 ns since 1 January of year 1).
#include <cstdint>

#include "engine/core/clock.h"

namespace Brivo {

class TimeCustom {
public:
    static int64_t NowTicks() { return engine::Clock::Now().ticks; }
    static engine::DateTime TicksToDateTime(int64_t ticks) { return engine::DateTime::FromTicks(ticks); }
};

}  // namespace Brivo
