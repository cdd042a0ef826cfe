#pragma once
// A number count-down placed in a scene: one second a number, messages sent when it reaches 0.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/sprite.h"

class CountDown : public engine::Behaviour {
    ENGINE_COMPONENT(CountDown)
public:
    struct SendObject {
        engine::Ref<engine::GameObject> sendObject;
        std::string methodName;
        std::string stringParam;
    };

    // The sweep: its fill runs from 1 to 0 once a number.
    engine::Ref<engine::ui::Sprite> backSprite;
    // Shows "num_" and the current number.
    engine::Ref<engine::ui::Sprite> numberSprite;
    int numberStart = 0;

private:
    int numberCurrent = 0;
    bool countDownFlag = true;

public:
    // While this object is active the sweep pauses.
    engine::Ref<engine::GameObject> frontObject;
    std::vector<SendObject> sendObjects;

    void OnActivate() override { Init(); }
    void OnFrame() override;

    void Init();
    void End();
    int NumberCurrent() const { return numberCurrent; }

    static void RegisterMessages(engine::MessageTable& t) { t.Add("CountDownStop", &CountDown::CountDownStop); }

private:
    // Stops the sweep for the component's life.
    void CountDownStop() { countDownFlag = false; }
};
