#pragma once
// The buy-window prefab ("Prefabs/BuyDiamondWindow"): its builder, for screens that lay it out in place.
#include "engine/core/engine.h"

namespace scenes {
// The panel depth of a screen's buy window: above the item and furniture shops, whose rows open it,
// and below the coin (84) and diamond (86) shops its plus buttons open.
inline constexpr int kBuyWindowDepth = 83;
// Its place towards the camera, which decides which window a touch reaches: the shops' bodies sit at
// twice their depth (the panel and the body each moved by it), so the buy window does too.
inline constexpr float kBuyWindowZ = -2.0f * kBuyWindowDepth;

void BuildBuyWindow(engine::GameObject& root);
}  // namespace scenes
