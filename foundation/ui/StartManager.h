#pragma once
// The first scene's screen: on its second frame it asks the scene loader for the title.
#include "engine/core/engine.h"
#include "foundation/ui/SceneManager2.h"

class StartManager : public engine::Behaviour {
    ENGINE_COMPONENT(StartManager)
public:
    void OnFrame() override {
        // The first frame is left to the loader, whose first fade-in has just begun.
        if (frame++ != 1) return;
        if (SceneManager2* loader = SceneManager2::instance()) loader->Load("Title");
    }

private:
    int frame = 0;
};
