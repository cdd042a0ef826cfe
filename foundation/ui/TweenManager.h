#pragma once
// Starts, replays and skips the widget kit's tweens and particles of a whole branch (bound to
// scene events). The walks are depth first, children in order, each child's own children before
// the child itself; the object the walk starts from is not part of it.
#include <functional>

#include "engine/core/engine.h"

class TweenManager : public engine::Behaviour {
    ENGINE_COMPONENT(TweenManager)
public:
    // Enables the position and scale tweens and the labels on its own object, then plays the
    // particles below it.
    void OnActiveAll();
    void OnActivePosition();
    void OnActiveScale();
    void OnActiveLabel();

    void OnActiveParticleAllPlay() { OnActiveParticleAllPlayRoop(gameObject()); }
    static void OnActiveParticleAllPlayRoop(engine::GameObject* sceneObject);
    // Runs OnActiveAll of every TweenManager below it.
    void OnActiveTweenAll() { OnActiveTweenAllRoop(gameObject()); }
    static void OnActiveTweenAllRoop(engine::GameObject* sceneObject);

    // Makes the first position tween and the first scale tween of every object below it jump to
    // their end (duration 0).
    static void TweenSkipAll(engine::GameObject* sceneObject);
    static void PositionSkip(engine::GameObject* sceneObject);
    static void ScaleSkip(engine::GameObject* sceneObject);

    // The walk itself: every descendant, each child's children before the child.
    static void ForEachDescendant(engine::GameObject* sceneObject, const std::function<void(engine::GameObject*)>& f);

    static void RegisterMessages(engine::MessageTable& t);
};
