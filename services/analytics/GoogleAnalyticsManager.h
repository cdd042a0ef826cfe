#pragma once
// The transaction report of a store purchase. It reports with the analytics services.
#include <string>

namespace BV::GoogleAnalytics {

class GoogleAnalyticsManager {
public:
    static void LogTransaction(const std::string& transactionId, const std::string& affiliation, double revenue,
                               double tax, double shipping, const std::string& currencyCode) {
        (void)transactionId, (void)affiliation, (void)revenue, (void)tax, (void)shipping, (void)currencyCode;
    }
};

}  // namespace BV::GoogleAnalytics
