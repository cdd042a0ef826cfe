/*
 * Steps a fade state machine, one mode per frame. A fade-out runs to black, tells the scene, and
 * goes on to a fade-in by itself; the fade-in ends by disabling the background and telling the
 * scene. The Set modes build the Fade that the following mode updates.
 */
#include "foundation/ui/LoadManager.h"

#include "foundation/ui/SceneManager.h"

namespace {
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kClear{0, 0, 0, 0};
}  // namespace

LoadManager::Fade::Fade(engine::ui::Sprite* sprite_, float time_, engine::Color startColor_, engine::Color endColor_)
    : sprite(sprite_), time(time_), startColor(startColor_), endColor(endColor_) {
    if (sprite) sprite->SetColor(startColor);
    progressTime = engine::Time::realtimeSinceStartup();
}

bool LoadManager::Fade::Update() {
    const float elapsed = engine::Time::realtimeSinceStartup() - progressTime;
    // Halfway through 0.5 s the blend is 0.5. A time of 0 goes straight to the end colour without
    // dividing by zero.
    if (sprite) sprite->SetColor(engine::Color::Lerp(startColor, endColor, time > 0 ? elapsed / time : 1.0f));
    return time <= elapsed;
}

void LoadManager::NewFade(engine::Color from, engine::Color to) {
    if (background) background->SetEnabled(true);
    fade.emplace(background.get(), FADE_TIME, from, to);
}

void LoadManager::OnFrame() {
    switch (mode) {
        case Mode::None: break;
        case Mode::FadeInSet:
            NewFade(kBlack, kClear);
            mode = Mode::FadeIn;
            break;
        case Mode::FadeIn:
            // The starting mode is FadeIn with no Fade built, so nothing happens until a fade is
            // requested.
            if (fade && fade->Update()) mode = Mode::FinishFadeIn;
            break;
        case Mode::FinishFadeIn:
            if (background) background->SetEnabled(false);
            // The mode is set before the scene is called, so a fade started inside that call isn't
            // overwritten; FinishFadeOut keeps the same order.
            mode = Mode::None;
            if (scene) scene->FinishFadeIn();
            break;
        case Mode::FadeOutSet:
            NewFade(kClear, kBlack);
            mode = Mode::FadeOut;
            break;
        case Mode::FadeOut:
            if (fade && fade->Update()) mode = Mode::FinishFadeOut;
            break;
        case Mode::FinishFadeOut:
            mode = Mode::FadeInSet;
            if (scene) scene->FinishFadeOut();
            break;
    }
}
