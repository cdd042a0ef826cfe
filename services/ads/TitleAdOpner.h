#pragma once
// One interstitial per title screen, tried as soon as enough stages hold stars.
#include "engine/core/engine.h"

class TitleAdOpner : public engine::Behaviour {
    ENGINE_COMPONENT(TitleAdOpner)
public:
    // The title interstitial was tried.
    bool play = false;

    void OnFrame() override;
};
