#pragma once
// The analytics events of the screens.
#include <string>

namespace Brivo::Android::Analytics {

class AnalyticsManager {
public:
    // One event of category and action; the label is not sent. No failure reaches the caller.
    static void SendEvent(const std::string& category, const std::string& action, const std::string& label) {
        (void)category;
        (void)action;
        (void)label;
    }
    // One screen view named page.
    static void SendScreenView(const std::string& page) { (void)page; }
};

}  // namespace Brivo::Android::Analytics
