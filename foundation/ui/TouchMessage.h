#pragma once
// The common button: on click it sends its message calls, then loads its next scene (or reloads
// the active one) and plays the touch sound.
#include <string>
#include <vector>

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

    // ---- Scene fields.
    std::vector<SendObject> sendObjects;
    std::string nextSceneName;
    // Reload the active scene instead of nextSceneName.
    bool nextSceneSame = false;
    // Activate an inactive target before calling it.
    bool sendObjectActivate = true;
    bool playSound = true;
    // Clicks are answered.
    bool onClickFlag = true;

    // Called by the widget kit on click.
    void OnClick();

    static void RegisterMessages(engine::MessageTable& t);
};
