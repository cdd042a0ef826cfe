#pragma once
// The score counter: the label runs up to currentValue by half the distance a frame.
#include "engine/core/engine.h"
#include "engine/ui/label.h"

class Score : public engine::Behaviour {
    ENGINE_COMPONENT(Score)
public:
    engine::Ref<engine::ui::Label> numberLabel;
    // The stage score; the game logic writes it.
    int currentValue = 0;

    void OnFrame() override;

private:
    float workValue = 0;
};
