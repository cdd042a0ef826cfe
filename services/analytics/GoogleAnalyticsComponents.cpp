/*
 * Sends a hit through GoogleAnalyticsManager when a component becomes active and its _onActivate
 * flag is set, using the values held in the component's fields.
 */
#include "services/analytics/GoogleAnalyticsComponents.h"

#include "services/analytics/GoogleAnalyticsManager.h"

namespace BV::GoogleAnalytics {

void GoogleAnalyticsScreen::OnActivate() {
    if (_onActivate) GoogleAnalyticsManager::LogScreen(_title);
}

void GoogleAnalyticsEvent::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnClick", &GoogleAnalyticsEvent::OnClick);
}

void GoogleAnalyticsEvent::OnActivate() {
    if (_onActivate) GoogleAnalyticsManager::LogEvent(_eventName, _description);
}

// A click sends the event whatever _onActivate says; that flag only governs activation.
void GoogleAnalyticsEvent::OnClick() { GoogleAnalyticsManager::LogEvent(_eventName, _description); }

void GoogleAnalyticsTransaction::OnActivate() {
    if (_onActivate)
        GoogleAnalyticsManager::LogTransaction(_transactionId, _affiliation, _revenue, _tax, _shipping, _currency);
}

}  // namespace BV::GoogleAnalytics
