#pragma once
// A button: fires its on-click list when its object receives "OnClick".
//
// Touches reach the button through a box collider on its object (the input part's): the input part
// sends "OnPress" (bool) and "OnClick" to the objects it hits. The button answers them by name.
#include "engine/core/game_object.h"
#include "engine/ui/event.h"

namespace engine::ui {

class Button : public Behaviour {
    ENGINE_COMPONENT(Button)
public:
    enum class State : int { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    EventList onClick;

    // A disabled button ignores presses and clicks.
    bool isEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool on);
    State state() const { return state_; }

    // The button whose on-click list is firing, or null.
    static Button* current() { return EventSender::currentAs<Button>(); }

    static void RegisterMessages(MessageTable& t) {
        t.Add("OnClick", &Button::OnClick);
        t.Add("OnPress", &Button::OnPress);
    }
    void OnClick();
    void OnPress(bool pressed);

private:
    bool isEnabled_ = true;
    State state_ = State::Normal;
};

}  // namespace engine::ui
