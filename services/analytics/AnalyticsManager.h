#pragma once
// The analytics facade the screens call: events and screen views go out as analytics hits. A scene
// singleton of the Android bridge kind; none of its operations calls the Android side.
#include <string>

#include "engine/core/engine.h"
#include "foundation/android/AndroidBase.h"

namespace Brivo::Android::Analytics {

class AnalyticsManager : public AndroidBase<AnalyticsManager> {
    ENGINE_COMPONENT(AnalyticsManager)
public:
    std::string ClassName() const override { return "com.brightvale.analytics.AnalyticsManager"; }

    std::string id;
    // The instance's id; "" without an instance.
    static std::string Id() { return instance ? instance->id : std::string(); }

    // One event of category and action; the label is not sent. No failure reaches the caller.
    static void SendEvent(const std::string& category, const std::string& action, const std::string& label);
    // One screen view named page.
    static void SendScreenView(const std::string& page);
    // One transaction of the product; the transaction id is not sent.
    static void MeasureTransaction(const std::string& productId, const std::string& productName, double price,
                                   const std::string& transactionId);
};

// Each time it becomes active: a screen view of its page.
class AnalyticsPageView : public engine::Behaviour {
    ENGINE_COMPONENT(AnalyticsPageView)
public:
    std::string page = "Title";

    void OnActivate() override;
};

}  // namespace Brivo::Android::Analytics
