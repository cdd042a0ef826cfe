#pragma once
// The store products the grant knows; a value's name is its store product id.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

enum class BillingProductId : int {
    diamond1 = 0,
    diamond2 = 1,
    diamond3 = 2,
    diamond4 = 3,
    diamond5 = 4,
    diamond6 = 5,
    lifepoint = 6,
    stageunlock = 7,
    continueticket = 8,
    eventcontinueticket = 9,
    starterpack = 10,
    cat22 = 11,
    // Sample products for the breeds the sample master table marks as bought (stage_no -2).
    cat17 = 12,
    cat18 = 13,
};

inline const engine::EnumNames<BillingProductId>& BillingProductIdNames() {
    static const engine::EnumNames<BillingProductId> names{
        {BillingProductId::diamond1, "diamond1"},
        {BillingProductId::diamond2, "diamond2"},
        {BillingProductId::diamond3, "diamond3"},
        {BillingProductId::diamond4, "diamond4"},
        {BillingProductId::diamond5, "diamond5"},
        {BillingProductId::diamond6, "diamond6"},
        {BillingProductId::lifepoint, "lifepoint"},
        {BillingProductId::stageunlock, "stageunlock"},
        {BillingProductId::continueticket, "continueticket"},
        {BillingProductId::eventcontinueticket, "eventcontinueticket"},
        {BillingProductId::starterpack, "starterpack"},
        {BillingProductId::cat22, "cat22"},
        {BillingProductId::cat17, "cat17"},
        {BillingProductId::cat18, "cat18"},
    };
    return names;
}

// The product whose name is exactly this id; none for any other text.
inline std::optional<BillingProductId> ParseBillingProductId(std::string_view productId) {
    return BillingProductIdNames().Parse(productId);
}
inline std::string BillingProductIdName(BillingProductId id) { return BillingProductIdNames().Name(id); }

// The breed a dog product sells ("cat" + breed); none for the other products.
inline std::optional<int> BillingProductBreed(BillingProductId id) {
    switch (id) {
        case BillingProductId::cat22: return 22;
        case BillingProductId::cat17: return 17;
        case BillingProductId::cat18: return 18;
        default: return std::nullopt;
    }
}
