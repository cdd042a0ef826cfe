#pragma once
// The coin shop: coin packs paid with diamonds. Its window comes with the shops; the pack list is
// here already, since the coin-pack rewards read it.
#include <vector>

#include "economy/DiamondInfo.h"
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class CoinShop : public engine::Behaviour {
    ENGINE_COMPONENT(CoinShop)
public:
    // The default packs until the remote settings bring the server's.
    static std::vector<DiamondInfo> DefaultCoinInfoList() {
        return {
            {"", 10, "10", 1000, "+0%", "+0%", "coin", 0, "", false, 0},
            {"", 50, "50", 5250, "+5%", "+5%", "coin", 1, "", false, 0},
            {"", 110, "110", 12100, "+10%", "+10%", "coin", 2, "", false, 0},
            {"", 240, "240", 27600, "+15%", "+15%", "coin", 3, "", false, 0},
            {"", 450, "450", 54000, "+20%", "+20%", "coin", 4, "", false, 0},
        };
    }
    static inline std::vector<DiamondInfo> coinInfoList = DefaultCoinInfoList();
    ENGINE_STATIC_RESET_MEMBER([] { coinInfoList = DefaultCoinInfoList(); });
};
