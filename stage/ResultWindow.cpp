/*
 * Takes the window from closed through a logo fade to open: Open raises resultLogoFade, the frame
 * update works only while it is set, and ResultFadeFinish follows once the alpha reaches 1.
 */
#include "stage/ResultWindow.h"

#include <string>

#include "engine/core/time.h"

void ResultWindow::InitOpenAnimation() {
    closedOnce = true;
    if (gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
        if (engine::GameObject* filter = Filter.get()) filter->SetActive(false);
    }
    if (engine::ui::Sprite* logo = resultLogo.get()) logo->SetAlpha(0);
    resultLogoFade = false;
    if (Window* w = window.get()) w->Init();
}

void ResultWindow::Open() {
    if (resultLogoFade) return;
    // Set before SetActive: OnCreate tests this flag and would otherwise close a window that is
    // being shown for the first time.
    resultLogoFade = true;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (engine::GameObject* filter = Filter.get(); filter && !filter->activeSelf()) filter->SetActive(true);
    // Whatever slowed play down, the result runs at normal speed.
    engine::Time::SetTimeScale(1);
}

void ResultWindow::UpdateOpenAnimation() {
    if (!resultLogoFade) return;
    engine::ui::Sprite* logo = resultLogo.get();
    // With no logo there is nothing to wait for, so the window opens on the next update.
    if (logo) {
        logo->SetAlpha(logo->alpha() + engine::Time::deltaTime());
        if (logo->alpha() < 1) return;
    }
    resultLogoFade = false;
    ResultFadeFinish();
}

void ResultWindow::ResultFadeFinish() {
    if (engine::ui::Label* label = scoreLabel.get()) {
        if (Score* s = score.get()) label->SetText(std::to_string(s->currentValue));
    }
    if (Window* w = window.get()) w->Open();
}
