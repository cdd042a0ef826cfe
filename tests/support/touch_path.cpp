/*
 * Turns chained finger actions into input events stamped with frame numbers. Add records an event
 * at the current frame and remembers its position; the action then moves frame_ on, so the next
 * one starts where it ended.
 */
#include "tests/support/touch_path.h"

#include <algorithm>

#include "engine/input/input_service.h"

namespace testsupport {

using engine::input::ScriptAction;

void TouchPath::Add(ScriptAction action, engine::Vector2 p) {
    engine::input::ScriptEvent e;
    e.frame = frame_;
    e.action = action;
    e.finger = finger_;
    e.position = p;
    events_.push_back(e);
    pos_ = p;
}

TouchPath& TouchPath::Down(engine::Vector2 p) {
    Add(ScriptAction::Down, p);
    ++frame_;
    return *this;
}

TouchPath& TouchPath::Hold(int frames) {
    // Adds no event, and a negative count passes no frames, so the path never runs backwards.
    frame_ += std::max(0, frames);
    return *this;
}

TouchPath& TouchPath::MoveTo(engine::Vector2 p, int frames) {
    // At least one step, so the finger reaches p and the division below is never by zero.
    frames = std::max(1, frames);
    // Kept aside because Add changes pos_ at each step. From x = 0 to x = 90 in 3 frames the moves
    // fall on 30, 60 and 90.
    engine::Vector2 from = pos_;
    for (int i = 1; i <= frames; ++i) {
        Add(ScriptAction::Move, from + (p - from) * (static_cast<float>(i) / frames));
        ++frame_;
    }
    return *this;
}

TouchPath& TouchPath::Up() { return Up(pos_); }

TouchPath& TouchPath::Up(engine::Vector2 p) {
    Add(ScriptAction::Up, p);
    ++frame_;
    return *this;
}

TouchPath& TouchPath::Cancel() {
    Add(ScriptAction::Cancel, pos_);
    ++frame_;
    return *this;
}

engine::input::InputScript TouchScript(const std::vector<TouchPath>& paths) {
    engine::input::InputScript script;
    for (const TouchPath& p : paths) script.events.insert(script.events.end(), p.events().begin(), p.events().end());
    // Stable: within a frame the paths keep the order they were given in.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    return script;
}

void InstallTouchPaths(const std::vector<TouchPath>& paths) {
    engine::input::InputService::Get().Install(TouchScript(paths));
}

}  // namespace testsupport
