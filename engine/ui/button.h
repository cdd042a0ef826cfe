#pragma once
// A button: fires its on-click list when its object receives "OnClick".
//
// Touches reach the button through a box collider on its object (input::BoxCollider): the input
// part sends "OnPress" (bool) and "OnClick" to the object of the topmost collider under the
// pointer (touch_events.h), and the button answers them by name. Switching the button off
// switches its collider off too, so touches pass to what lies behind it.
#include "engine/core/game_object.h"
#include "engine/input/collider.h"
#include "engine/ui/event.h"

namespace engine::ui {

class Button : public Behaviour {
    ENGINE_COMPONENT(Button)
public:
    enum class State : int { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    EventList onClick;

    // A disabled button ignores presses and clicks, and its collider is off.
    bool isEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool on);
    State state() const { return state_; }
    // The collider on the button's object, or null.
    input::BoxCollider* collider() const { return GetComponent<input::BoxCollider>(); }

    // The button whose on-click list is firing, or null.
    static Button* current() { return EventSender::currentAs<Button>(); }

    static void RegisterMessages(MessageTable& t) {
        t.Add("OnClick", &Button::OnClick);
        t.Add("OnPress", &Button::OnPress);
    }
    void OnClick();
    void OnPress(bool pressed);

    // A button switched off before its collider was there switches the collider off now.
    void OnCreate() override;

private:
    bool isEnabled_ = true;
    bool firing_ = false;
    State state_ = State::Normal;
};

}  // namespace engine::ui
