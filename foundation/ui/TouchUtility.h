#pragma once
// The touch button that forwards its click to scene objects and switches sub-screens.
#include <string>

#include "engine/core/engine.h"

class TouchUtility : public engine::Behaviour {
    ENGINE_COMPONENT(TouchUtility)
public:
    // One receiver of the click, fired like a CallMethod.
    struct SendSceneObject {
        engine::Ref<engine::GameObject> sceneObject;
        std::string methodName = "OnClick";
    };
};
