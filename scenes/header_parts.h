#pragma once
// The header of the stage select and the dog room: lives with their icons, diamonds, coins, dogs,
// the difficult and event-map buttons, the sale, the settings and the button to the other screen.
#include "engine/core/engine.h"

class BuyDiamondButton;
class BuyDiamondWindow;
class Header;
class Heart;

namespace scenes {

struct HeaderParts {
    Header* header = nullptr;
    Heart* heart = nullptr;
    BuyDiamondButton* lifePointBuyButton = nullptr;
    engine::GameObject* saleBody = nullptr;  // the sale window's body, hidden
};

// The header under root; `manager` receives the world buttons' calls.
HeaderParts BuildHeader(engine::GameObject* root, engine::GameObject* manager, engine::GameObject* animeFilter,
                        BuyDiamondWindow* buyWindow);

}  // namespace scenes
