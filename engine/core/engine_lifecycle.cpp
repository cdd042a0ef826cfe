// The engine: the lifecycle moments of components as objects and components are shown, hidden, enabled and built.
#include "engine/core/engine.h"

#include "engine/core/engine_detail.h"

namespace engine {

using detail::Guarded;

// A behaviour is registered even on an asset, but assets stop there and get no OnCreate. While a
// build is open the behaviour is parked with pendingBuild_ set, so ActivateBehaviour turns it away
// until EndBuild.
void Engine::OnComponentAdded(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    Register(b);
    GameObject* g = c->gameObject();
    if (g->isAsset()) return;
    if (buildDepth_ > 0) {
        b->pendingBuild_ = true;
        buildPending_.emplace_back(b);
        return;
    }
    if (g->activeInHierarchy()) ActivateBehaviour(b);
}

// Calling this again is harmless: created_ lets OnCreate run once, and active_ lets OnActivate run
// only on a change from inactive. A disabled component still gets OnCreate, as enabled_ is tested
// only afterwards.
void Engine::ActivateBehaviour(Behaviour* b) {
    if (b->pendingBuild_ || b->removed_) return;
    GameObject* g = b->gameObject();
    if (!g->activeInHierarchy()) return;
    if (!b->created_) {
        b->created_ = true;
        Guarded("OnCreate", b, [b] { b->OnCreate(); });
        // OnCreate may have removed this component or hidden its object, and then OnActivate must
        // not follow.
        if (b->removed_ || !g->activeInHierarchy()) return;
    }
    if (b->enabled_ && !b->active_) {
        b->active_ = true;
        Guarded("OnActivate", b, [b] { b->OnActivate(); });
        if (!b->started_) QueueStart(b);
    }
}

void Engine::DeactivateBehaviour(Behaviour* b) {
    if (!b->active_) return;
    // Cleared before the callback, so a nested call from OnDeactivate returns at once.
    b->active_ = false;
    Guarded("OnDeactivate", b, [b] { b->OnDeactivate(); });
}

void Engine::QueueStart(Behaviour* b) {
    if (b->startQueued_) return;
    b->startQueued_ = true;
    startQueue_.emplace_back(b);
}

void Engine::CollectBehaviours(GameObject* go, std::vector<Ref<Behaviour>>& out) {
    for (auto& c : go->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
    for (auto& ch : go->children_) CollectBehaviours(ch.get(), out);
}

void Engine::ActivateTree(GameObject* go) {
    std::vector<Ref<Behaviour>> list;
    CollectBehaviours(go, list);
    for (auto& r : list)
        if (Behaviour* b = r.get()) ActivateBehaviour(b);
}

void Engine::DeactivateTree(GameObject* go) {
    std::vector<Ref<Behaviour>> list;
    CollectBehaviours(go, list);
    for (auto& r : list) {
        Behaviour* b = r.get();
        // An earlier OnDeactivate may have shown the object again; its components then stay
        // active.
        if (!b || b->gameObject()->activeInHierarchy()) continue;
        DeactivateBehaviour(b);
        // Hiding an object stops its routines, whereas disabling a component through
        // OnEnabledChanged leaves them running.
        routines_->StopAll(b);
    }
}

void Engine::RefreshActive(GameObject* go, bool parentActive) {
    go->activeInHierarchy_ = go->activeSelf_ && parentActive;
    for (auto& ch : go->children_) RefreshActive(ch.get(), go->activeInHierarchy_);
}

void Engine::OnActiveChanged(GameObject* go, bool was) {
    bool parentActive = go->parent_ ? go->parent_->activeInHierarchy_ : (go->scene_ && !go->scene_->isAssets);
    RefreshActive(go, parentActive);
    bool now = go->activeInHierarchy_;
    // Showing a child under a hidden parent changes activeSelf_ but not the result, so no moment
    // is sent.
    if (was == now) return;
    if (now)
        ActivateTree(go);
    else
        DeactivateTree(go);
}

void Engine::OnEnabledChanged(Behaviour* b) {
    if (b->enabled_)
        ActivateBehaviour(b);
    else
        DeactivateBehaviour(b);
}

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
    // Builds nest; only the outermost end releases the parked components.
    if (--buildDepth_ > 0) return;
    std::vector<Ref<Behaviour>> pending;
    pending.swap(buildPending_);
    // The flags are cleared for the whole batch first, so an OnCreate in the second loop can
    // already activate a later component of the batch. ActivateBehaviour then skips what has been
    // done.
    for (auto& r : pending)
        if (Behaviour* b = r.get()) b->pendingBuild_ = false;
    for (auto& r : pending)
        if (Behaviour* b = r.get()) ActivateBehaviour(b);
}

BuildScope::BuildScope() { Engine::Current().BeginBuild(); }
BuildScope::~BuildScope() { Engine::Current().EndBuild(); }

}  // namespace engine
