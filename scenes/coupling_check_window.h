#pragma once
// The breeding parts of the room: the dog list's breeding controls, the breeding window with its
// indicator and the newborn's name window, wired to the room's list.
#include "scenes/cage_scene.h"

class CouplingCheckWindow;

namespace scenes {

// Adds them once the dog list, the menu and the buy window stand; none without the list.
CouplingCheckWindow* AddCouplingCheckWindow(CageRoot& root);

}  // namespace scenes
