#include "engine/ui/button.h"

namespace engine::ui {

void Button::SetIsEnabled(bool on) {
    isEnabled_ = on;
    state_ = on ? State::Normal : State::Disabled;
    if (input::BoxCollider* c = collider()) c->SetEnabled(on);
}

void Button::OnCreate() {
    if (isEnabled_) return;
    if (input::BoxCollider* c = collider()) c->SetEnabled(false);
}

void Button::OnClick() {
    // A list that sends "OnClick" back to the button's own object would fire it again and again.
    if (!isEnabled_ || firing_) return;
    firing_ = true;
    onClick.Fire(this);
    firing_ = false;
}

void Button::OnPress(bool pressed) {
    if (!isEnabled_) return;
    state_ = pressed ? State::Pressed : State::Normal;
}

}  // namespace engine::ui
