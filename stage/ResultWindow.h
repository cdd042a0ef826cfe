#pragma once
// The stage's result window: the logo fades in over the dimmed board, then the window opens with the
// final score.
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/Window.h"
#include "stage/Score.h"

class ResultWindow : public engine::Behaviour {
    ENGINE_COMPONENT(ResultWindow)
public:
    engine::Ref<Score> score;
    engine::Ref<engine::ui::Label> scoreLabel;
    engine::Ref<engine::ui::Sprite> resultLogo;  // "efect_6" clear, "efect_5" game over, ...
    bool resultLogoFade = false;
    engine::Ref<Window> window;
    engine::Ref<engine::GameObject> Filter;
    engine::Ref<engine::ui::Sprite> retryLogo;
    bool rankingSendFlag = false;

    // Puts the window back to its closed start before the stage.
    void InitOpenAnimation() {}
    void Open() {}
};
