#pragma once
// An ad placement left on the screens without behaviour.
#include "engine/core/engine.h"

class GameFeatAd : public engine::Behaviour {
    ENGINE_COMPONENT(GameFeatAd)
};
