#pragma once
// A scene-editor helper kept beside the menus; it does nothing in the game.
#include "engine/core/engine.h"

class _Verrin : public engine::Behaviour {
    ENGINE_COMPONENT(_Verrin)
};
