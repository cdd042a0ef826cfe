#pragma once
// The friend visits in "Cage": the header's visit button, the house list, the error, explanation
// and get-item windows, and the friend header with its meter.
#include "scenes/cage_scene.h"

namespace scenes {

// Adds them under the room's widget root and wires them to the room's visit component.
void AddVisitWindows(CageRoot& root);

}  // namespace scenes
