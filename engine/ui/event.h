#pragma once
// Event lists of the widget kit: calls set in the scene (object, method name, text) and callbacks
// set by code, fired in list order. While a list fires, the sender is known (EventSender), so a
// handler bound to several widgets can tell which one sent the event.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/game_object.h"

namespace engine::ui {

// A call by name: sends `method` to `target` (no receiver required), with `parameter` as a text
// argument when it has one.
struct EventCall {
    Ref<GameObject> target;
    std::string method;
    std::string parameter;
    bool hasParameter = false;

    EventCall() = default;
    EventCall(GameObject* t, std::string m) : target(t), method(std::move(m)) {}
    EventCall(GameObject* t, std::string m, std::string p)
        : target(t), method(std::move(m)), parameter(std::move(p)), hasParameter(true) {}
    void Send() const;
};

class EventList {
public:
    void Add(EventCall call, bool oneShot = false);
    void Add(MethodRef<void()> callback, bool oneShot = false);
    // Empties the list, then adds.
    void Set(EventCall call);
    void Set(MethodRef<void()> callback);
    bool Remove(const MethodRef<void()>& callback);
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    const EventCall* CallAt(size_t i) const;

    // Fires every entry in order over a copy (a handler may change the list); one-shot entries
    // are removed. A handler's exception reaches the caller.
    void Fire(Component* sender);

private:
    struct Entry {
        EventCall call;
        MethodRef<void()> callback;
        bool isCallback = false;
        bool oneShot = false;
    };
    std::vector<Entry> entries_;
};

// The component whose event is being fired, or empty outside of one.
struct EventSender {
    static Component* current();
    template <class T>
    static T* currentAs() {
        return dynamic_cast<T*>(current());
    }
};

// Sets the sender for its lifetime; nests.
class SenderScope {
public:
    explicit SenderScope(Component* sender);
    ~SenderScope();
    SenderScope(const SenderScope&) = delete;
    SenderScope& operator=(const SenderScope&) = delete;

private:
    Ref<Component> previous_;
};

}  // namespace engine::ui
