#pragma once
// Analytics hits built by hand as collection URLs and sent as plain GETs: screen views, events and
// purchase transactions. The data asset "GoogleAnalyticsManager" switches them on; the tracking id
// comes from the SDK settings and the collection host from the start-up setting "analytics_host"
// (empty: no hits). Nothing comes back into the game.
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/routine/routine.h"

namespace BV::GoogleAnalytics {

// The empty component of the object that runs the sending routines.
class GoogleAnalyticsThread : public engine::Behaviour {
    ENGINE_COMPONENT(GoogleAnalyticsThread)
};

class GoogleAnalyticsManager {
public:
    struct TrackingId {
        std::string android;
        std::string iOS;
    };

    // The start-up setting naming the collection host.
    static inline const std::string HostConfigKey = "analytics_host";
    // Where the asset is looked for.
    static inline std::string AssetName = "GoogleAnalyticsManager";

    TrackingId _trackingId;
    // Every hit uses the Android id, on every platform.
    const std::string& GetTrackingId() const { return _trackingId.android; }

    // The loaded asset; looked for again on every call while it is missing.
    static GoogleAnalyticsManager* Instance();
    // The object that runs the sending routines, made on first use; survives scene loads.
    static GoogleAnalyticsThread* RoutineHost();

    static void LogScreen(const std::string& title);
    static void LogEvent(const std::string& eventName, const std::string& description);
    static void LogTransaction(const std::string& transactionId, const std::string& affiliation, double revenue,
                               double tax, double shipping, const std::string& currency);
    // Starts the sending routine of one hit.
    static void Run(const std::string& url);

    // The fixed part of each hit kind: built at a kind's first hit of the run and kept.
    static inline std::optional<std::string> _screenUrl, _eventUrl, _transactionUrl;

private:
    static engine::Routine Thread(std::string url);
    // The common start and the kind's rest; none without a collection host.
    static std::optional<std::string> FixedPart(const char* kind);
    static const std::string* Fixed(std::optional<std::string>& slot, const char* kind);
    static std::string ScreenSize();

    static inline engine::Ref<GoogleAnalyticsThread> _routineHost;

    ENGINE_STATIC_RESET_MEMBER([] {
        _routineHost = nullptr;
        _screenUrl.reset();
        _eventUrl.reset();
        _transactionUrl.reset();
        AssetName = "GoogleAnalyticsManager";
    });
};

// Plain decimal text of a hit's amount: 99, 240, 0, 1.99.
std::string AmountText(double value);

}  // namespace BV::GoogleAnalytics
