#pragma once
// The sliding or growing panel window.
#include <string>

#include "engine/core/engine.h"

class Window : public engine::Behaviour {
    ENGINE_COMPONENT(Window)
public:
    // A receiver of the window's finish messages, fired like a CallMethod.
    struct SendSceneObject {
        engine::Ref<engine::GameObject> sceneObject;
        std::string openCompleteSendMethod;
        std::string closeCompleteSendMethod;
    };
};
