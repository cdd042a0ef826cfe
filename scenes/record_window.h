#pragma once
// The records and trophies window of the dog room, opened from the room's menu.
#include "scenes/cage_scene.h"

namespace scenes {

void AddRecordWindow(CageRoot& root);

}  // namespace scenes
