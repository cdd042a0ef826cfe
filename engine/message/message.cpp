/*
 * Delivers a named call to the components of one object or of a whole subtree. Deliver looks the
 * name up in each component's MessageTable and invokes the entry found; SendMessage and
 * BroadcastMessage combine the results and log an error if a required receiver is missing.
 */
#include "engine/message/message.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

// With Fire() and Fire(int) registered, an int reaches Fire(int) and a text falls back to Fire(),
// its argument ignored. Among equal entries the first registered wins.
const MessageTable::Entry* MessageTable::Find(std::string_view name, ArgKind kind) const {
    const Entry* noParam = nullptr;
    for (auto& e : entries_) {
        if (e.name != name) continue;
        if (e.kind == kind) return &e;
        if (e.kind == ArgKind::None && !noParam) noParam = &e;
    }
    return noParam;
}

namespace {
bool Deliver(GameObject* target, std::string_view method, const MessageArg& arg) {
    if (!target || !target->activeInHierarchy()) return false;
    // Receivers may add or destroy components: walk a snapshot of handles.
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(target->components().size());
    for (auto& c : target->components()) snapshot.emplace_back(c.get());
    bool received = false;
    ArgKind kind = KindOf(arg);
    for (auto& ref : snapshot) {
        Component* c = ref.get();
        // Checked anew for each component, since an earlier receiver may have destroyed or moved
        // it, or deactivated the target.
        if (!c || c->gameObject() != target || !target->activeInHierarchy()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) continue;
        const MessageTable* table = c->Messages();
        if (!table) continue;
        const MessageTable::Entry* e = table->Find(method, kind);
        if (!e) continue;
        // An entry that rejects its argument does not count as a receiver.
        if (e->call(c, arg)) received = true;
    }
    return received;
}

void ReportMissing(GameObject* target, std::string_view method, SendOptions options) {
    if (options == SendOptions::RequireReceiver)
        Log::Error(std::string("SendMessage ") + std::string(method) + " has no receiver on " +
                   (target ? target->name : std::string("(none)")));
}
}  // namespace

bool SendMessage(GameObject* target, std::string_view method, const MessageArg& arg, SendOptions options) {
    bool received = Deliver(target, method, arg);
    if (!received) ReportMissing(target, method, options);
    return received;
}

bool BroadcastMessage(GameObject* target, std::string_view method, const MessageArg& arg, SendOptions options) {
    if (!target) {
        ReportMissing(target, method, options);
        return false;
    }
    // The subtree is collected before the first delivery, so children added by a receiver are not
    // visited.
    std::vector<Ref<GameObject>> all;
    std::vector<GameObject*> stack{target};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        all.emplace_back(g);
        // Pushed in reverse so that the stack yields the first child first, with its descendants
        // before its next sibling.
        for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) stack.push_back(it->get());
    }
    bool received = false;
    for (auto& g : all)
        if (g) received |= Deliver(g.get(), method, arg);
    if (!received) ReportMissing(target, method, options);
    return received;
}

}  // namespace engine
