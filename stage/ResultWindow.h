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
    // The logo is fading in; also marks the window as opening.
    bool resultLogoFade = false;
    engine::Ref<Window> window;
    engine::Ref<engine::GameObject> Filter;
    engine::Ref<engine::ui::Sprite> retryLogo;
    bool rankingSendFlag = false;

    // Starts closed. A window that was closed already, or is first shown by Open, is not closed again
    // when its object is first shown.
    void OnCreate() override {
        if (!closedOnce && !resultLogoFade) InitOpenAnimation();
    }
    void OnFrame() override { UpdateOpenAnimation(); }

    // Puts the window back to its closed start (stage start, continue).
    void InitOpenAnimation();
    // Starts the logo fade; a second call while it runs is ignored.
    void Open();

private:
    bool closedOnce = false;
    // The logo's alpha rises by the frame time (about 1 s), then the window opens.
    void UpdateOpenAnimation();
    void ResultFadeFinish();
};
