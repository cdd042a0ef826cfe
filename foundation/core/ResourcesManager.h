#pragma once
// Placed in every scene that loads pictures through the cached load with the check: it opens
// loading again once the scene has started.
#include "engine/core/engine.h"
#include "foundation/core/Resources.h"

class ResourcesManager : public engine::Behaviour {
    ENGINE_COMPONENT(ResourcesManager)
public:
    void OnCreate() override { Resources::LoadStop = false; }
};
