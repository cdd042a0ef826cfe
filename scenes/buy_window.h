#pragma once
// The buy-window prefab ("Prefabs/BuyDiamondWindow"): its builder, for screens that lay it out in place.
#include "engine/core/engine.h"

namespace scenes {
void BuildBuyWindow(engine::GameObject& root);
}
