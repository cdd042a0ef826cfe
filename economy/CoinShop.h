#pragma once
// The coin shop: coin packs paid with diamonds. The pack list is static so the shop, the pack grants
// and the item report read the same packs; the remote settings replace it.
#include <vector>

#include "app/DiamondShop.h"
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class CoinShop : public engine::Behaviour {
    ENGINE_COMPONENT(CoinShop)
public:
    // The built-in packs: diamonds paid, coins given, the bonus as description.
    static std::vector<DiamondShop::DiamondInfo> DefaultCoinInfoList() {
        auto pack = [](int index, int diamonds, int coins, const char* bonus) {
            return DiamondShop::DiamondInfo("", diamonds, "", coins, bonus, bonus, "coin", index, "", false, 0);
        };
        return {pack(0, 10, 1000, "+0%"), pack(1, 50, 5250, "+5%"), pack(2, 110, 12100, "+10%"),
                pack(3, 240, 27600, "+15%"), pack(4, 450, 54000, "+20%")};
    }
    static inline std::vector<DiamondShop::DiamondInfo> coinInfoList = DefaultCoinInfoList();
    ENGINE_STATIC_RESET_MEMBER([] { coinInfoList = DefaultCoinInfoList(); });
};
