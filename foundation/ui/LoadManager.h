#pragma once
// The black fade of the sub-screen switcher: out to black, the switch, back in. It runs on real
// time, so it fades while the game's time scale is 0.
#include <optional>

#include "engine/core/engine.h"
#include "engine/ui/sprite.h"

class SceneManager;

class LoadManager : public engine::Behaviour {
    ENGINE_COMPONENT(LoadManager)
public:
    enum class Mode : int {
        None = 0,
        FadeInSet = 1,
        FadeIn = 2,
        FinishFadeIn = 3,
        FadeOutSet = 4,
        FadeOut = 5,
        FinishFadeOut = 6
    };

    // One running fade of the sprite's colour.
    class Fade {
    public:
        engine::Ref<engine::ui::Sprite> sprite;
        float time = 0;
        engine::Color startColor;
        engine::Color endColor;
        // Real seconds since start-up when the fade began.
        float progressTime = 0;

        // Paints the sprite with the start colour.
        Fade(engine::ui::Sprite* sprite_, float time_, engine::Color startColor_, engine::Color endColor_);
        // Paints the colour reached by now; true once the whole time has passed.
        bool Update();
    };

    static constexpr float FADE_TIME = 0.5f;

    Mode mode = Mode::FadeIn;
    engine::Ref<engine::ui::Sprite> background;
    engine::Ref<SceneManager> scene;
    std::optional<Fade> fade;

    void StartFadeOut() { mode = Mode::FadeOutSet; }
    void StartFadeIn() { mode = Mode::FadeInSet; }

    void OnFrame() override;

private:
    void NewFade(engine::Color from, engine::Color to);
};
