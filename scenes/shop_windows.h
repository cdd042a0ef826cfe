#pragma once
// The diamond shop and the coin shop windows of a screen, with their row templates.
#include "engine/core/engine.h"

class BuyDiamondWindow;
class CoinShop;
class DiamondShop;
class Header;
class MessageWindow;

namespace scenes {

struct ShopWindows {
    DiamondShop* diamondShop = nullptr;
    CoinShop* coinShop = nullptr;
    MessageWindow* coinShopWindow = nullptr;
};

// Both windows under root, above the buy window; the buy window's plus (when given) opens the
// diamond shop.
ShopWindows BuildShopWindows(engine::GameObject* root, BuyDiamondWindow* buyWindow = nullptr);
// The header's coin button opens the coin shop of the screen, its "+" the diamond shop.
void ConnectShopWindows(Header& header, const ShopWindows& shops);

}  // namespace scenes
