#pragma once
// The dog room "Cage": one builder per part of the screen, each adding its objects under the room's
// roots and wiring them to the room's manager, so a later window is one more call in the builder.
#include "engine/core/engine.h"

class BuyDiamondWindow;
class CageManager;
class Header;
class MessageWindow;

namespace scenes {

struct CageRoot {
    engine::GameObject* ui = nullptr;       // the widget root of the 480 x 800 layout
    engine::GameObject* room = nullptr;     // the room's own root, seen by the room camera
    engine::GameObject* manager = nullptr;  // the object of the room's manager
    CageManager* cage = nullptr;
    BuyDiamondWindow* buyWindow = nullptr;
    Header* header = nullptr;
    engine::GameObject* animeFilter = nullptr;
};

// A room window of a text and a close button.
MessageWindow* MakeTextWindow(CageRoot& root, const char* name, int depth, int height);

}  // namespace scenes
