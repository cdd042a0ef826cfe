#pragma once
// What the ad formats share: the way back from the SDK's thread to their owner, and the pause
// before a failed load is tried again.
#include <algorithm>

#include "engine/core/engine.h"

class AdmobManager;

// The SDK's callbacks hold this weakly; the handle inside is read only on the main thread.
struct AdOwnerLink {
    engine::Ref<AdmobManager> owner;
};

// Seconds of real time before the next try after a failed load: 10, doubling up to 5 minutes, so an
// ad unit without fill is not asked again every frame. A fill starts the count again.
class AdLoadRetry {
public:
    static constexpr double First = 10.0;
    static constexpr double Longest = 300.0;

    double Take() {
        const double delay = next_;
        next_ = std::min(next_ * 2, Longest);
        return delay;
    }
    void Reset() { next_ = First; }
    double next() const { return next_; }

private:
    double next_ = First;
};
