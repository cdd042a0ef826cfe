/*
 * Cleans, snaps and stores a value, then shows it on the foreground widget, as the fill of a
 * filled sprite or as a narrowed draw region.
 */
#include "engine/ui/progress_bar.h"

#include <cmath>

#include "engine/ui/sprite.h"

namespace engine::ui {

void ProgressBar::SetValue(float v) {
    // NaN has to be replaced here, because it never compares equal to value_ and would pass the
    // early return below.
    float c = std::isnan(v) ? 0.0f : Mathf::Clamp01(v);
    // With 5 steps, 0.6 becomes 2.4, rounds to 2 and is stored as 2 / 4 = 0.5.
    if (numberOfSteps > 1) c = std::round(c * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (c == value_) return;
    value_ = c;
    ForceUpdate();
    onChange.Fire(this);
}

void ProgressBar::ForceUpdate() {
    Widget* fg = foregroundWidget.get();
    if (!fg) return;
    if (auto* s = dynamic_cast<Sprite*>(fg); s && s->type == Sprite::Type::Filled) {
        bool vertical = fillDirection == FillDirection::BottomToTop || fillDirection == FillDirection::TopToBottom;
        s->fillDirection = vertical ? Sprite::FillDirection::Vertical : Sprite::FillDirection::Horizontal;
        s->invert = fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
        s->SetFillAmount(value_);
        return;
    }
    switch (fillDirection) {
        case FillDirection::LeftToRight: fg->SetDrawRegion({0, 0, value_, 1}); break;
        // A value of 0.25 draws x from 0.75 to 1, so the bar stays attached to the right edge.
        case FillDirection::RightToLeft: fg->SetDrawRegion({1 - value_, 0, 1, 1}); break;
        case FillDirection::BottomToTop: fg->SetDrawRegion({0, 0, 1, value_}); break;
        case FillDirection::TopToBottom: fg->SetDrawRegion({0, 1 - value_, 1, 1}); break;
    }
}

}  // namespace engine::ui
