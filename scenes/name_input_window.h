#pragma once
// The naming window the screens place: the player's name (the room, the settings window) or a dog's.
#include "engine/core/engine.h"

class NameInputWindow;

namespace scenes {

struct NameInputKind {
    bool catName = false;      // names a dog
    bool babyCatName = false;  // names a newborn (with catName)
};

// A window under parent, its body hidden, with the title, the name field (its limit and filter),
// OK and, for the player's name, the random button. Its message window is the result's `window`.
NameInputWindow* BuildNameInputWindow(engine::GameObject* parent, const char* name, int depth, NameInputKind kind = {});

}  // namespace scenes
