#pragma once
// The coin shop: coin packs paid with diamonds. The pack list is static, since the coin-pack
// rewards read it too; the window builds its rows from it once.
#include <vector>

#include "economy/DiamondInfo.h"
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class DiamondShop;
class MessageWindow;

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

    engine::Ref<engine::GameObject> CoinShopItemBase;
    engine::Ref<MessageWindow> buySuccessWindow;
    // Opened instead when the diamonds do not pay for a pack.
    engine::Ref<DiamondShop> diamondShopWindow;
    engine::Ref<engine::GameObject> tapJoyObject;
    float DistanceY = -90.0f;
    engine::Vector3 pos;

    // The offer-wall entry and the rows.
    void OnCreate() override;
    // Exchanges diamonds for one pack, as one stored action; the report leaves once it is stored.
    // A pack under 1 diamond or 1 coin is refused.
    void BuyCoin(const DiamondInfo& info);
};
