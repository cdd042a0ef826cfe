#pragma once
// The dog list of the room: a prefab of the window with its template icon, clipped scroll panel,
// covers and buy controls, and the step that puts a copy into "Cage" wired to the room.
#include "scenes/cage_scene.h"

class CatSelectWindow;

namespace scenes {

// Adds the list under the room's widget root and hands it to the room's manager.
CatSelectWindow* AddCatSelectWindow(CageRoot& root);

}  // namespace scenes
