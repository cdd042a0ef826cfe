#pragma once
// The timed sale of a screen: its button with the countdown, the sale window and the purchase-done
// window, driven by a SaleManager.
#include "engine/core/engine.h"

class SaleManager;

namespace scenes {
// Lays the sale out on a screen's widget root; the screen's buy window and diamond shop, when it has
// them under root, serve the diamond check and the store-priced sales.
SaleManager* AddSaleManager(engine::GameObject* root);
}  // namespace scenes
