#pragma once
// Scene components that send one analytics hit when they become active (and, for events, on click).
#include <string>

#include "engine/core/engine.h"

namespace BV::GoogleAnalytics {

class GoogleAnalyticsScreen : public engine::Behaviour {
    ENGINE_COMPONENT(GoogleAnalyticsScreen)
public:
    std::string _title = "Title";
    bool _onActivate = true;

    void OnActivate() override;
};

class GoogleAnalyticsEvent : public engine::Behaviour {
    ENGINE_COMPONENT(GoogleAnalyticsEvent)
public:
    std::string _eventName = "Click";
    std::string _description;
    bool _onActivate = false;

    void OnActivate() override;
    // Called by the widget kit on click.
    void OnClick();
    static void RegisterMessages(engine::MessageTable& t);
};

class GoogleAnalyticsTransaction : public engine::Behaviour {
    ENGINE_COMPONENT(GoogleAnalyticsTransaction)
public:
    std::string _transactionId;
    std::string _affiliation;
    double _revenue = 0;
    double _tax = 0;
    double _shipping = 0;
    std::string _currency = "JPY";
    bool _onActivate = false;

    void OnActivate() override;
};

}  // namespace BV::GoogleAnalytics

// A screen's name for analytics; no behaviour.
class GoogleAnalyticsUse : public engine::Behaviour {
    ENGINE_COMPONENT(GoogleAnalyticsUse)
public:
    std::string screenName;
};

// Kept for the screens that hold it: store purchases report their transaction themselves.
class GoogleAnalyticsPurchase : public engine::Behaviour {
    ENGINE_COMPONENT(GoogleAnalyticsPurchase)
public:
    static void MeasureTransaction(const std::string& productName, double price, const std::string& transactionId) {
        (void)productName, (void)price, (void)transactionId;
    }
};
