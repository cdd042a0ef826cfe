#pragma once
// A two-frame dog picture for an ad slot: one of five dogs, flipping every 0.75 s.
#include "engine/core/engine.h"
#include "engine/ui/sprite.h"

class ChangeCat : public engine::Behaviour {
    ENGINE_COMPONENT(ChangeCat)
public:
    static constexpr float FrameTime = 0.75f;

    engine::Ref<engine::ui::Sprite> cat;
    // 1 to 5.
    int catnum = 1;
    float timer = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
};
