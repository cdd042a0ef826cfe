/*
 * Turns raw pointer, key and text calls into script events held in one queue. The public calls
 * drop whatever contradicts the current finger or key state, Push merges what can be merged, and
 * QueueFrame releases a frame's share to the InputService. Order in the queue is order of arrival
 * throughout.
 */
#include "engine/display/live_input.h"

#include "engine/input/input_service.h"

namespace engine::display {

using input::ScriptAction;
using input::ScriptEvent;

namespace {
ScriptEvent FingerEvent(ScriptAction action, Vector2 at) {
    ScriptEvent e;
    e.action = action;
    e.position = at;
    return e;
}
}  // namespace

void LiveInput::Press(Vector2 device) {
    if (pointerDown_) return;
    pointerDown_ = true;
    Push(FingerEvent(ScriptAction::Down, device));
}

void LiveInput::Drag(Vector2 device) {
    if (!pointerDown_) return;
    Push(FingerEvent(ScriptAction::Move, device));
}

void LiveInput::Release(Vector2 device) {
    if (!pointerDown_) return;
    pointerDown_ = false;
    Push(FingerEvent(ScriptAction::Up, device));
}

void LiveInput::Cancel() {
    if (!pointerDown_) return;
    pointerDown_ = false;
    Push(FingerEvent(ScriptAction::Cancel, {}));
}

// The held flag swallows repeated downs, including those from a second physical key mapped to the
// same Key.
void LiveInput::KeyDown(input::Key key) {
    bool& held = keyHeld_[static_cast<size_t>(key)];
    if (held) return;
    held = true;
    ScriptEvent e;
    e.action = ScriptAction::KeyDown;
    e.key = key;
    Push(e);
}

void LiveInput::KeyUp(input::Key key) {
    bool& held = keyHeld_[static_cast<size_t>(key)];
    if (!held) return;
    held = false;
    ScriptEvent e;
    e.action = ScriptAction::KeyUp;
    e.key = key;
    Push(e);
}

void LiveInput::Type(const std::string& text) {
    if (text.empty()) return;
    ScriptEvent e;
    e.action = ScriptAction::Text;
    e.text = text;
    Push(e);
}

// Gives each event the slot it occupies in a frame: fingers use their own number, keys start at
// 100 and text takes 120. Slots must stay distinct and below 128, the size of the table in
// QueueFrame.
int LiveInput::Channel(const ScriptEvent& e) {
    if (e.action == ScriptAction::Text) return 120;
    bool key = e.action == ScriptAction::KeyDown || e.action == ScriptAction::KeyUp;
    return key ? 100 + static_cast<int>(e.key) : e.finger;
}

void LiveInput::Push(const ScriptEvent& e) {
    // Only the newest event is a merge candidate, so a move never jumps across a press or release.
    if (e.action == ScriptAction::Move && !pending_.empty() && pending_.back().action == ScriptAction::Move &&
        pending_.back().finger == e.finger) {
        pending_.back().position = e.position;
        return;
    }
    // Characters typed faster than the frames come join the text still waiting.
    if (e.action == ScriptAction::Text && !pending_.empty() && pending_.back().action == ScriptAction::Text) {
        pending_.back().text += e.text;
        return;
    }
    pending_.push_back(e);
}

void LiveInput::QueueFrame() {
    if (pending_.empty()) return;
    auto& in = input::InputService::Get();
    // Events leave in the order they came, up to the first one whose finger or key already has
    // one in this frame.
    std::array<bool, 128> used{};
    while (!pending_.empty()) {
        int ch = Channel(pending_.front());
        // Stops instead of skipping ahead, which keeps the order. Down, Move and Up of one finger
        // therefore take three frames, and a key pressed after them waits too.
        if (used[static_cast<size_t>(ch)]) break;
        used[static_cast<size_t>(ch)] = true;
        in.Queue(pending_.front());
        pending_.pop_front();
    }
}

}  // namespace engine::display
