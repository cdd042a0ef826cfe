// The engine: making, copying, destroying and walking objects.
#include "engine/core/engine.h"

#include <algorithm>
#include <functional>

#include "engine/core/engine_detail.h"

namespace engine {

using detail::Guarded;

// An asset build wins over a scene build, and the active scene is used only when neither is open.
Scene* Engine::sceneForNewObjects() {
    if (assetDepth_ > 0) return assets_.get();
    if (building_) return building_;
    return active_;
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> own(new GameObject(std::move(name)));
    GameObject* g = own.get();
    if (parent) {
        g->parent_ = parent;
        g->scene_ = parent->scene_;
        parent->children_.push_back(std::move(own));
        // The flag is set directly, with no moments sent, because a new object has no components
        // yet.
        g->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        Scene* s = sceneForNewObjects();
        g->scene_ = s;
        s->roots.push_back(std::move(own));
        g->activeInHierarchy_ = !s->isAssets;
    }
    return g;
}

namespace {
// Gives each object, transform and component of the source tree a new handle. This is done before
// any cloning, so the map is already complete when the first copy is made, even for objects later
// in the tree.
void PrepareHandles(const GameObject* g, detail::RemapContext& ctx) {
    ctx.map[g->handle().get()] = std::make_shared<Handle>();
    ctx.map[g->transform().handle().get()] = std::make_shared<Handle>();
    for (auto& c : g->components()) ctx.map[c->handle().get()] = std::make_shared<Handle>();
    for (auto& ch : g->children()) PrepareHandles(ch.get(), ctx);
}
}  // namespace

GameObject* Engine::Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the original is missing");
        return nullptr;
    }
    detail::RemapContext ctx;
    PrepareHandles(original, ctx);
    std::vector<Behaviour*> made;
    // The earlier context is put back on success and on an exception alike, so one copy can run
    // inside another.
    auto* prev = detail::RemapContext::current;
    detail::RemapContext::current = &ctx;
    std::function<std::unique_ptr<GameObject>(const GameObject&)> clone = [&](const GameObject& src) {
        std::unique_ptr<GameObject> g(new GameObject(src, GameObject::CloneTag{}));
        for (auto& c : src.components_) {
            std::unique_ptr<Component> nc = c->CloneComponent();
            nc->owner_ = g.get();
            // A flag left set would make Destroy ignore the copy.
            nc->destroyQueued_ = false;
            if (auto* b = dynamic_cast<Behaviour*>(nc.get())) {
                Register(b);
                // Held back until the whole copy is attached, placed and given its scene, so no
                // OnCreate sees half a tree.
                b->pendingBuild_ = true;
                made.push_back(b);
            }
            g->components_.push_back(std::move(nc));
        }
        for (auto& ch : src.children_) {
            auto cc = clone(*ch);
            cc->parent_ = g.get();
            g->children_.push_back(std::move(cc));
        }
        return g;
    };
    std::unique_ptr<GameObject> copy;
    try {
        copy = clone(*original);
    } catch (...) {
        detail::RemapContext::current = prev;
        throw;
    }
    detail::RemapContext::current = prev;

    GameObject* g = copy.get();
    g->name += "(Clone)";
    // Used only under a parent with worldPositionStays; without it the copy keeps its local values
    // relative to the new parent.
    Vector3 worldPos = original->transform().position();
    Scene* s = parent ? parent->scene_ : sceneForNewObjects();
    if (s->isAssets && !buildingAssets()) s = active_;
    if (parent) {
        g->parent_ = parent;
        parent->children_.push_back(std::move(copy));
    } else {
        s->roots.push_back(std::move(copy));
    }
    g->SetSceneRecursive(s);
    if (parent && worldPositionStays) g->transform().SetPosition(worldPos);
    RefreshActive(g, parent ? parent->activeInHierarchy_ : !s->isAssets);

    // Components of an asset copy keep pendingBuild_ set, so ActivateBehaviour goes on refusing
    // them.
    if (s->isAssets) return g;
    if (buildDepth_ > 0) {
        // Inside an open build the copies join its batch, and EndBuild clears their flags.
        for (auto* b : made) buildPending_.emplace_back(b);
        return g;
    }
    // The references are taken before the first callback, since an OnCreate may destroy components
    // later in the list. The raw pointers in made are not used after that point.
    std::vector<Ref<Behaviour>> refs(made.begin(), made.end());
    for (auto* b : made) b->pendingBuild_ = false;
    for (auto& r : refs)
        if (Behaviour* b = r.get()) ActivateBehaviour(b);
    return g;
}

// Nothing is deleted here: the object is queued for ProcessDestroys at the end of a step. A delay
// counts in scaled time, so a call at time 2 with delay 0.5 comes due in the first step whose time
// reaches 2.5, and waits as long as timeScale is 0.
void Engine::Destroy(Object* obj, float delay) {
    if (!obj) return;
    if (delay > 0) {
        timedDestroys_.push_back({Ref<Object>(obj), time_.time + delay});
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        if (g->destroyQueued_) return;
        g->destroyQueued_ = true;
        // Only a request made during a step silences the tree at once. One made between steps
        // leaves it running through the next step, until the destroys at its end.
        if (stepping_) Retire(g);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && stepping_) b->retiring_ = true;
    }
    destroyQueue_.emplace_back(obj);
}

// Destroyed during a step: the tree's components get no further moment before the destroys at the
// step's end.
void Engine::Retire(GameObject* go) {
    for (auto& c : go->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->retiring_ = true;
    for (auto& ch : go->children_) Retire(ch.get());
}

void Engine::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectTree(g);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    } else if (!obj->OnDestroyRequested()) {
        Log::Error("Destroy: a transform cannot be destroyed on its own; destroy its object");
    }
}

void Engine::Register(Behaviour* b) {
    // Each behaviour remembers its slot in the registry and in each moment list, so removal needs
    // no search. Compact must keep these indexes true.
    b->registryIndex_ = registry_.size();
    registry_.push_back(b);
    b->moments_ = b->OverriddenMoments();
    for (size_t m = 0; m < kFrameMomentCount; ++m) {
        if (!(b->moments_ & MomentBit(static_cast<FrameMoment>(m)))) continue;
        b->momentIndex_[m] = momentLists_[m].size();
        momentLists_[m].push_back(b);
    }
}

// Slots are set to null, not erased, because a pass over the same list may be under way and counts
// by index. Comparing the slot with b makes a second call harmless.
void Engine::RemoveBehaviourFromRegistry(Behaviour* b) {
    if (b->registryIndex_ < registry_.size() && registry_[b->registryIndex_] == b) {
        registry_[b->registryIndex_] = nullptr;
        registryDirty_ = true;
    }
    for (size_t m = 0; m < kFrameMomentCount; ++m) {
        auto& list = momentLists_[m];
        if ((b->moments_ & MomentBit(static_cast<FrameMoment>(m))) && b->momentIndex_[m] < list.size() &&
            list[b->momentIndex_[m]] == b)
            list[b->momentIndex_[m]] = nullptr;
    }
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* g = c->gameObject();
    // OnDeactivate or OnRemoved may delete the component, for example by destroying its object, so
    // the reference is tested before the list is touched.
    Ref<Component> ref(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->removed_) return;
        DeactivateBehaviour(b);
        routines_->StopAll(b);
        // Set before OnRemoved, so destroying the same component from inside that callback returns
        // early.
        b->removed_ = true;
        if (b->created_) Guarded("OnRemoved", b, [b] { b->OnRemoved(); });
        RemoveBehaviourFromRegistry(b);
    }
    if (!ref) return;
    auto& list = g->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    // The object owns its components, so this erase deletes c.
    if (it != list.end()) list.erase(it);
}

// Works in rounds over the whole tree: deactivate all, stop routines, send OnRemoved, unregister,
// then delete. Every component is thus inactive before the first OnRemoved. The destroying_ mark
// turns away nested calls for any object in the tree.
void Engine::DestroyObjectTree(GameObject* go) {
    if (go->destroying_) return;
    std::vector<Ref<GameObject>> objects;
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
        g->destroying_ = true;
        objects.emplace_back(g);
        for (auto& ch : g->children_) mark(ch.get());
    };
    mark(go);
    std::vector<Ref<Behaviour>> list;
    CollectBehaviours(go, list);
    for (auto& r : list)
        if (Behaviour* b = r.get()) DeactivateBehaviour(b);
    for (auto& r : list)
        if (Behaviour* b = r.get()) routines_->StopAll(b);
    for (auto& r : list) {
        Behaviour* b = r.get();
        // An earlier callback may have destroyed this component on its own, which already sent its
        // OnRemoved.
        if (!b || b->removed_) continue;
        b->removed_ = true;
        if (b->created_) Guarded("OnRemoved", b, [b] { b->OnRemoved(); });
    }
    for (auto& r : list)
        if (Behaviour* b = r.get()) RemoveBehaviourFromRegistry(b);
    Ref<GameObject> self(go);
    // A callback may have destroyed a parent of go, and this tree with it.
    if (!self) return;
    auto& from = go->siblings();
    auto it = std::find_if(from.begin(), from.end(), [go](auto& p) { return p.get() == go; });
    if (it != from.end()) from.erase(it);  // deletes the tree
}

// Climbs to the root first, so calling this on a child keeps its whole tree. Ownership moves to
// survivors_, which is not in scenes_ and so is untouched by scene unloading.
void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    while (go->parent_) go = go->parent_;
    if (go->scene_ == survivors_.get() || go->isAsset()) return;
    auto& from = go->siblings();
    auto it = std::find_if(from.begin(), from.end(), [go](auto& p) { return p.get() == go; });
    if (it == from.end()) return;
    auto own = std::move(*it);
    from.erase(it);
    survivors_->roots.push_back(std::move(own));
    go->SetSceneRecursive(survivors_.get());
}

void Engine::ProcessDestroys() {
    if (!timedDestroys_.empty()) {
        for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
            if (it->at <= time_.time) {
                // Without a delay Destroy adds to destroyQueue_, not to timedDestroys_, so the
                // iterator stays valid.
                if (Object* o = it->target.get()) Destroy(o);
                it = timedDestroys_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // An OnRemoved may destroy more objects; they land in the emptied queue and are taken by the
    // next pass. The cap stops an endless chain, and what remains waits for the next step.
    for (int pass = 0; pass < kMaxDestroyPasses && !destroyQueue_.empty(); ++pass) {
        std::vector<Ref<Object>> work;
        work.swap(destroyQueue_);
        for (auto& r : work)
            if (Object* o = r.get()) DestroyImmediate(o);
    }
}

// Runs at the end of a step, when no pass is walking the lists. Order is kept: [A, null, C]
// becomes [A, C], and the stored index of C goes from 2 to 1.
void Engine::Compact() {
    if (!registryDirty_) return;
    size_t w = 0;
    for (size_t r = 0; r < registry_.size(); ++r) {
        if (!registry_[r]) continue;
        registry_[w] = registry_[r];
        registry_[w]->registryIndex_ = w;
        ++w;
    }
    registry_.resize(w);
    for (size_t m = 0; m < kFrameMomentCount; ++m) {
        auto& list = momentLists_[m];
        size_t k = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[k] = list[r];
            list[k]->momentIndex_[m] = k;
            ++k;
        }
        list.resize(k);
    }
    registryDirty_ = false;
}

// Parents come before children. Sizes are read again on each turn, so children added by fn are
// visited too. fn must not delete the object it is given, since its children are read afterwards.
void Engine::ForEachObject(const std::function<void(GameObject*)>& fn, bool includeAssets) {
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        fn(g);
        for (size_t i = 0; i < g->children_.size(); ++i) walk(g->children_[i].get());
    };
    auto walkScene = [&](Scene* s) {
        for (size_t i = 0; i < s->roots.size(); ++i) walk(s->roots[i].get());
    };
    for (size_t i = 0; i < scenes_.size(); ++i) walkScene(scenes_[i].get());
    walkScene(survivors_.get());
    if (includeAssets) walkScene(assets_.get());
}

}  // namespace engine
