/*
 * Switches on the tweens and labels of one object and reaches the objects below it through a
 * single recursive walk. Particle play, the replay of nested managers and the skipping of tweens
 * differ only in the function they hand to that walk. The parameterless methods are also
 * registered as messages, so they can be called by name.
 */
#include "foundation/ui/TweenManager.h"

#include <vector>

#include "engine/media/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/tweener.h"

void TweenManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnActiveAll", &TweenManager::OnActiveAll);
    t.Add("OnActivePosition", &TweenManager::OnActivePosition);
    t.Add("OnActiveScale", &TweenManager::OnActiveScale);
    t.Add("OnActiveLabel", &TweenManager::OnActiveLabel);
    t.Add("OnActiveParticleAllPlay", &TweenManager::OnActiveParticleAllPlay);
    t.Add("OnActiveTweenAll", &TweenManager::OnActiveTweenAll);
}

namespace {
template <class T>
void EnableAll(engine::GameObject* go) {
    for (T* c : go->GetComponents<T>()) c->SetEnabled(true);
}
}  // namespace

void TweenManager::OnActivePosition() { EnableAll<engine::ui::TweenPosition>(gameObject()); }
void TweenManager::OnActiveScale() { EnableAll<engine::ui::TweenScale>(gameObject()); }
void TweenManager::OnActiveLabel() { EnableAll<engine::ui::Label>(gameObject()); }

void TweenManager::OnActiveAll() {
    OnActivePosition();
    OnActiveScale();
    OnActiveLabel();
    // Only objects below this one are visited, so a particle system on the object itself is not
    // played here.
    OnActiveParticleAllPlayRoop(gameObject());
}

void TweenManager::ForEachDescendant(engine::GameObject* sceneObject,
                                     const std::function<void(engine::GameObject*)>& f) {
    if (!sceneObject) return;
    // Held by handle: a visit may add or remove objects.
    std::vector<engine::Ref<engine::GameObject>> children;
    // The child list is copied before any visit, so a child added to this object during the walk
    // is not visited. For a parent with children B and D, where B holds C, the order is C, B, D.
    for (const auto& child : sceneObject->children()) children.emplace_back(child.get());
    for (auto& child : children) {
        if (!child) continue;
        ForEachDescendant(child.get(), f);
        // Tested again because the walk through its children may have removed this child.
        if (child) f(child.get());
    }
}

void TweenManager::OnActiveParticleAllPlayRoop(engine::GameObject* sceneObject) {
    ForEachDescendant(sceneObject, [](engine::GameObject* go) {
        if (auto* particles = go->GetComponent<engine::media::ParticleSystem>()) particles->Play();
    });
}

void TweenManager::OnActiveTweenAllRoop(engine::GameObject* sceneObject) {
    ForEachDescendant(sceneObject, [](engine::GameObject* go) {
        // Each manager found also plays the particles of its own branch, so a particle system
        // below two nested managers gets Play twice.
        if (auto* manager = go->GetComponent<TweenManager>()) manager->OnActiveAll();
    });
}

// The object must not be null; the walk in TweenSkipAll passes only live ones. Just the duration
// changes, and nothing here restores it, so a later replay jumps to the end too.
void TweenManager::PositionSkip(engine::GameObject* sceneObject) {
    if (auto* t = sceneObject->GetComponent<engine::ui::TweenPosition>()) t->duration = 0;
}

void TweenManager::ScaleSkip(engine::GameObject* sceneObject) {
    if (auto* t = sceneObject->GetComponent<engine::ui::TweenScale>()) t->duration = 0;
}

// A null start is allowed, since the walk returns at once. Tweens on the start object itself keep
// their duration.
void TweenManager::TweenSkipAll(engine::GameObject* sceneObject) {
    ForEachDescendant(sceneObject, [](engine::GameObject* go) {
        PositionSkip(go);
        ScaleSkip(go);
    });
}
