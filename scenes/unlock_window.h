#pragma once
// The unlock notices' pop-up: icon, title picture, name, text, OK and the button to the dog room.
#include "engine/core/engine.h"

class UnlockManager;

namespace scenes {

// Puts the pop-up on the object (adding its component when it has none), drawn at that depth; the
// title picture only where achievements are announced.
UnlockManager* BuildUnlockWindow(engine::GameObject* unlockObject, int depth, bool titleSprite);

}  // namespace scenes
