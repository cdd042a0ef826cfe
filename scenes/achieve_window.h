#pragma once
// The dog room's achievements: the list window with its recycled rows, the get-item window, the
// badge counting unclaimed achievements and the button that opens the list.
#include "scenes/cage_scene.h"

namespace scenes {

void AddAchieveWindow(CageRoot& root);

}  // namespace scenes
