/*
 * Passes analytics calls from screens, pages and buttons on to GoogleAnalyticsManager, which
 * builds and sends the hits. A button click goes through SendEvent, and a page that becomes active
 * goes through SendScreenView. No state is kept here.
 */
#include "services/analytics/AnalyticsManager.h"

#include "foundation/core/Debug.h"
#include "services/analytics/AnalyticsButton.h"
#include "services/analytics/GoogleAnalyticsManager.h"

namespace Brivo::Android::Analytics {

using BV::GoogleAnalytics::GoogleAnalyticsManager;

void AnalyticsManager::SendEvent(const std::string& category, const std::string& action, const std::string& label) {
    (void)label;
    GoogleAnalyticsManager::LogEvent(category, action);
}

void AnalyticsManager::SendScreenView(const std::string& page) {
    Debug::Log("P = " + page);
    GoogleAnalyticsManager::LogScreen(page);
}

void AnalyticsManager::MeasureTransaction(const std::string& productId, const std::string& productName, double price,
                                          const std::string& transactionId) {
    (void)transactionId;
    // The product id fills the hit's transaction id field and the product name its affiliation;
    // tax and shipping are 0 and the price is reported as yen.
    GoogleAnalyticsManager::LogTransaction(productId, productName, price, 0, 0, "JPY");
}

void AnalyticsPageView::OnActivate() { AnalyticsManager::SendScreenView(page); }

void AnalyticsButton::RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &AnalyticsButton::OnClick); }

void AnalyticsButton::OnClick() { AnalyticsManager::SendEvent(category, action, label); }

}  // namespace Brivo::Android::Analytics
