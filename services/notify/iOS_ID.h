#pragma once
// The iOS build's outside-service identifiers. Nothing in this build reads them; they stay empty
// so that no key or secret is compiled into the program.
#include <string_view>

namespace iOS {

struct ID {
    static constexpr std::string_view MediationBannerId = "";
    static constexpr std::string_view MediationInterstitialId = "";
    static constexpr std::string_view PushAppId = "";
    static constexpr std::string_view PushSecret = "";
    static constexpr std::string_view VideoAdsAppId = "";
    static constexpr std::string_view AdNetworkAId = "";
    static constexpr std::string_view AdNetworkBId = "";
    static constexpr std::string_view AdNetworkMediaId = "";
};

}  // namespace iOS
