/*
 * Turns input events into the touches, keys, typed text and pointer position that the rest of a
 * frame reads. Install and Queue just store events; Sample clears what lasts one frame, then
 * applies the script's due events and after them the queued ones. Both kinds go through
 * ApplyAndTell, which tells the observer of those that Apply accepted. The Input phase has to come
 * before the Touch phase, because widget messages are worked out from the touches Sample leaves.
 */
#include "engine/input/input_service.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::input {

InputService& InputService::Get() { return Engine::Current().GetService<InputService>(); }

void InputService::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input)
        Sample();
    else if (phase == FramePhase::Touch)
        DispatchWidgetEvents();
}

// Touches, held keys and queued events carry over into the new script.
void InputService::Install(InputScript script) {
    script_ = std::move(script);
    next_ = 0;
    framesSampled_ = 0;
}

void InputService::Queue(ScriptEvent event) { queued_.push_back(event); }

bool InputService::scriptDone() const { return next_ >= script_.events.size(); }

// The result points into touches_, so it holds until the next Sample or Down changes that list.
const Touch* InputService::Finger(int fingerId) const {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputService::Sample() {
    // Held at the top rather than wrapped: a script can name no frame beyond it.
    if (framesSampled_ < std::numeric_limits<int>::max()) ++framesSampled_;
    float dt = Time::unscaledDeltaTime();
    // An ended touch stays for the frame that ended it so readers can see its phase, and goes
    // before new events arrive so the finger can come down again.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = dt;
    }
    for (auto& k : keys_) k.down = k.up = false;
    typed_.clear();

    // Relies on events sorted by frame: with frames 1, 1, 3 the first sample applies two, the
    // second none and the third the last.
    while (next_ < script_.events.size() && script_.events[next_].frame <= framesSampled_) {
        ApplyAndTell(script_.events[next_]);
        ++next_;
    }
    // Swapped out first, so an event queued by the observer during the loop waits for the next
    // frame and does not disturb the iteration.
    std::vector<ScriptEvent> queued;
    queued.swap(queued_);
    for (auto& e : queued) ApplyAndTell(e);

    if (const Touch* p = Finger(0)) pointerPosition_ = p->position;
}

void InputService::ApplyAndTell(const ScriptEvent& e) {
    if (Apply(e) && applied_) applied_(framesSampled_, e);
}

bool InputService::Apply(const ScriptEvent& e) {
    auto where = [&] { return e.line ? " (script line " + std::to_string(e.line) + ")" : std::string(); };
    switch (e.action) {
        case ScriptAction::Down: {
            if (Finger(e.finger)) {
                Log::Warning("input: finger " + std::to_string(e.finger) + " is already down" + where());
                return false;
            }
            Touch t;
            t.fingerId = e.finger;
            t.position = e.position;
            t.deltaTime = Time::unscaledDeltaTime();
            t.phase = TouchPhase::Began;
            touches_.push_back(t);
            return true;
        }
        case ScriptAction::Move:
        case ScriptAction::Up:
        case ScriptAction::Cancel: {
            auto it =
                std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
            if (it == touches_.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
                Log::Warning("input: finger " + std::to_string(e.finger) + " is not down" + where());
                return false;
            }
            if (e.action != ScriptAction::Cancel) {
                // Adds up over several moves in one frame: 10 to 15 to 12 leaves a delta of 2.
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
            }
            // A touch that began this frame keeps Began while it moves, so the press is still
            // noticed.
            if (e.action == ScriptAction::Up)
                it->phase = TouchPhase::Ended;
            else if (e.action == ScriptAction::Cancel)
                it->phase = TouchPhase::Canceled;
            else if (it->phase != TouchPhase::Began && it->deltaPosition != Vector2{})
                it->phase = TouchPhase::Moved;
            return true;
        }
        case ScriptAction::KeyDown: {
            auto& k = keys_[Index(e.key)];
            if (k.held) return false;
            k.down = k.held = true;
            return true;
        }
        case ScriptAction::KeyUp: {
            auto& k = keys_[Index(e.key)];
            if (!k.held) return false;
            k.held = false;
            k.up = true;
            return true;
        }
        case ScriptAction::Text: typed_ += e.text; return true;
    }
    return false;
}

// Prunes dead entries from the member list itself; erase_if keeps the order of the rest.
template <class T>
static std::vector<T*> Live(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    std::vector<T*> out;
    out.reserve(list.size());
    for (auto& r : list) out.push_back(r.get());
    return out;
}

std::vector<Camera*> InputService::cameras() { return Live(cameras_); }
std::vector<BoxCollider*> InputService::colliders() { return Live(colliders_); }

}  // namespace engine::input
