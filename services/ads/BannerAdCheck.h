#pragma once
// Opens the banner when the remote settings allow it.
#include "engine/core/engine.h"

class BannerAdCheck : public engine::Behaviour {
    ENGINE_COMPONENT(BannerAdCheck)
public:
    void Set();
};
