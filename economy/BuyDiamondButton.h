#pragma once
// The buy button of an item paid with diamonds, and the buy catalogue it reads.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class BuyDiamondButton : public engine::Behaviour {
    ENGINE_COMPONENT(BuyDiamondButton)
public:
    struct Item {
        // How many of the item one purchase adds.
        int addNum = 0;
    };
    // The buy catalogue; entry 1 is the life item.
    static inline std::vector<Item> itemList;
    ENGINE_STATIC_RESET_MEMBER([] { itemList.clear(); });

    // Opens the purchase window of this button's item.
    void OpenBuyWindow() {}
};
