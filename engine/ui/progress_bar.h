#pragma once
// A progress bar: a value 0..1 shown by its foreground widget (the fill of a filled sprite, else
// the drawn part of the widget), with a change event.
#include "engine/ui/event.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class ProgressBar : public Behaviour {
    ENGINE_COMPONENT(ProgressBar)
public:
    enum class FillDirection : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<Widget> foregroundWidget;
    Ref<Widget> backgroundWidget;
    FillDirection fillDirection = FillDirection::LeftToRight;
    // Snaps the value to this many steps when above 1 (2 steps: 0 or 1).
    int numberOfSteps = 0;
    EventList onChange;

    float value() const { return value_; }
    // Kept within 0..1; fires onChange when the value changes.
    void SetValue(float v);
    // Shows the value on the foreground again.
    void ForceUpdate();

    static ProgressBar* current() { return EventSender::currentAs<ProgressBar>(); }

    void OnFirstFrame() override { ForceUpdate(); }

private:
    float value_ = 1.0f;
};

}  // namespace engine::ui
