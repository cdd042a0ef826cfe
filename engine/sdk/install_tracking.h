#pragma once
// The install-tracking SDK stand-in: start with the advertiser id and conversion key, the app-start
// report, the user id and measured events. It records what it was told; the ids are never logged.
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine::sdk {

struct TrackingEvent {
    std::string name;
    double revenue = 0;
    std::string currencyCode;
    std::string referenceId;
    std::string userId;  // the user id when it was measured
};

class InstallTracking : public EngineService {
public:
    static InstallTracking& Current();

    // False (and nothing starts) for an empty id or key, or ones that differ from the configured
    // settings when those are set.
    bool Init(const std::string& advertiserId, const std::string& conversionKey);
    // The app start.
    void MeasureSession();
    void SetUserId(const std::string& userId);
    void MeasureEvent(const std::string& name, double revenue, const std::string& currencyCode,
                      const std::string& referenceId);

    // ---- for tests ----
    bool initialized() const { return initialized_; }
    const std::string& advertiserId() const { return advertiserId_; }
    const std::string& conversionKey() const { return conversionKey_; }
    int inits() const { return inits_; }
    int sessions() const { return sessions_; }
    const std::string& userId() const { return userId_; }
    const std::vector<TrackingEvent>& events() const { return events_; }
    // Calls made before a successful Init: the SDK drops them.
    int ignoredCalls() const { return ignored_; }

private:
    bool initialized_ = false;
    std::string advertiserId_, conversionKey_, userId_;
    int inits_ = 0, sessions_ = 0, ignored_ = 0;
    std::vector<TrackingEvent> events_;
};

}  // namespace engine::sdk
