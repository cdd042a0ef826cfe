#pragma once
// The dog profile of the room, with its confirmation and goodbye windows and the dog-name window.
#include "scenes/cage_scene.h"

class CatStatusWindow;

namespace scenes {

// Adds the profile under the room's widget root and hands it to the room's manager.
CatStatusWindow* AddCatStatusWindow(CageRoot& root);

}  // namespace scenes
