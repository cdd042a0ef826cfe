#pragma once
// The install tracker's purchase report. It reports with the install tracking.
#include <string>

class MatInit {
public:
    static void Purchase(double revenue, const std::string& currencyCode, const std::string& productId) {
        (void)revenue, (void)currencyCode, (void)productId;
    }
};
