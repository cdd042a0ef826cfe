#pragma once
// Marks a scene object that exists for Android; no behaviour.
#include "engine/core/engine.h"

class AndroidOnlyObject : public engine::Behaviour {
    ENGINE_COMPONENT(AndroidOnlyObject)
};
