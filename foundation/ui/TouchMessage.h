#pragma once
// The common button: on click it sends its message calls.
#include <string>

#include "engine/core/engine.h"

class TouchMessage : public engine::Behaviour {
    ENGINE_COMPONENT(TouchMessage)
public:
    // One message call of the button, fired like a CallMethod.
    struct SendObject {
        engine::Ref<engine::GameObject> sendObject;
        std::string methodName;
        std::string stringParam;
    };
};
