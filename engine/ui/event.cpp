/*
 * Stores event handlers and runs them while the sender is held in one reference shared by the
 * whole module. Fire works on a copy of the list inside a SenderScope, and handlers read the
 * sender through EventSender::current. Scopes must end in the reverse order of their creation,
 * since each puts back the sender it found.
 */
#include "engine/ui/event.h"

#include "engine/core/static_reset.h"
#include "engine/message/message.h"

namespace engine::ui {

namespace {
Ref<Component> g_sender;
}  // namespace

ENGINE_STATIC_RESET([] { g_sender = nullptr; });

void EventCall::Send() const {
    GameObject* t = target.get();
    // Without a target or a method name the call is dropped silently.
    if (!t || method.empty()) return;
    if (hasParameter)
        SendMessage(t, method, parameter);
    else
        SendMessage(t, method);
}

void EventList::Add(EventCall call, bool oneShot) {
    Entry e;
    e.call = std::move(call);
    e.oneShot = oneShot;
    entries_.push_back(std::move(e));
}

void EventList::Add(MethodRef<void()> callback, bool oneShot) {
    Entry e;
    e.callback = std::move(callback);
    e.isCallback = true;
    e.oneShot = oneShot;
    entries_.push_back(std::move(e));
}

void EventList::Set(EventCall call) {
    entries_.clear();
    Add(std::move(call));
}

void EventList::Set(MethodRef<void()> callback) {
    entries_.clear();
    Add(std::move(callback));
}

// Takes out the first match only, so a callback added twice needs two calls.
bool EventList::Remove(const MethodRef<void()>& callback) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->isCallback && it->callback == callback) {
            entries_.erase(it);
            return true;
        }
    return false;
}

const EventCall* EventList::CallAt(size_t i) const {
    if (i >= entries_.size() || entries_[i].isCallback) return nullptr;
    return &entries_[i].call;
}

void EventList::Fire(Component* sender) {
    if (entries_.empty()) return;
    auto copy = entries_;
    // One-shot entries leave before any handler runs, so a handler that fires this list again does
    // not repeat them, and an exception does not bring them back.
    std::erase_if(entries_, [](const Entry& e) { return e.oneShot; });
    SenderScope scope(sender);
    for (auto& e : copy) {
        if (e.isCallback)
            e.callback();
        else
            e.call.Send();
    }
}

Component* EventSender::current() { return g_sender.get(); }

SenderScope::SenderScope(Component* sender) : previous_(g_sender) { g_sender = sender; }
SenderScope::~SenderScope() { g_sender = previous_; }

}  // namespace engine::ui
