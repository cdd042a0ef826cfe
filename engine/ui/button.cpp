#include "engine/ui/button.h"

namespace engine::ui {

void Button::SetIsEnabled(bool on) {
    isEnabled_ = on;
    state_ = on ? State::Normal : State::Disabled;
}

void Button::OnClick() {
    if (!isEnabled_) return;
    onClick.Fire(this);
}

void Button::OnPress(bool pressed) {
    if (!isEnabled_) return;
    state_ = pressed ? State::Pressed : State::Normal;
}

}  // namespace engine::ui
