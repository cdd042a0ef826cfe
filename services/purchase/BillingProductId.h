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
    };
    return names;
}

// The product whose name is exactly this id; none for any other text.
inline std::optional<BillingProductId> ParseBillingProductId(std::string_view productId) {
    return BillingProductIdNames().Parse(productId);
}
inline std::string BillingProductIdName(BillingProductId id) { return BillingProductIdNames().Name(id); }
