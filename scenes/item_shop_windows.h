#pragma once
// The item shop of the stage select and the furniture shop of the dog room: a prefab of each
// window, and the step that puts a copy on the screen behind its header button.
#include "scenes/cage_scene.h"

class BuyDiamondWindow;
class Header;
class ShopWindow;

namespace scenes {

// The header's item shop, with the button on the map that opens it.
ShopWindow* AddItemShopWindow(engine::GameObject* root, Header& header, BuyDiamondWindow* buyWindow);
// The room's furniture shop behind the header's furniture button, its rows wired to the room.
ShopWindow* AddFurnitureShopWindow(CageRoot& root);

}  // namespace scenes
