#pragma once
// A person's mouse and keys as the script events the input path takes (input_service.h), so a
// live session reaches the game exactly as a script does and can be recorded as one. Like a
// script, a frame takes at most one event per finger and per key: what comes faster waits for the
// next frame, and moves in a row merge into the last one.
#include <array>
#include <deque>
#include <string>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace engine::display {

class LiveInput {
public:
    // Finger 0, in device pixels. A press while the finger is down, or a drag or release while it
    // is up, is ignored.
    void Press(Vector2 device);
    void Drag(Vector2 device);
    void Release(Vector2 device);
    // The system takes the finger away (the app goes to the background).
    void Cancel();
    void KeyDown(input::Key key);
    void KeyUp(input::Key key);
    // Text typed on the keyboard (UTF-8), for the input field that has the focus.
    void Type(const std::string& text);

    bool pointerDown() const { return pointerDown_; }
    size_t pending() const { return pending_.size(); }

    // Hands the next frame's share of the events to the current engine's input.
    void QueueFrame();

private:
    void Push(const input::ScriptEvent& e);
    static int Channel(const input::ScriptEvent& e);

    std::deque<input::ScriptEvent> pending_;
    bool pointerDown_ = false;
    std::array<bool, input::kKeyCount> keyHeld_{};
};

}  // namespace engine::display
