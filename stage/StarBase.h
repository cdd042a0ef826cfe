#pragma once
// One star of the result window. A result star grows into its frame; a new star (one the result
// adds to the player's total) flies to the level meter, spins and shrinks away.
#include <string>

#include "engine/core/engine.h"
#include "engine/media/particle_system.h"
#include "engine/ui/sprite.h"

class StarManager;

class StarBase : public engine::Behaviour {
    ENGINE_COMPONENT(StarBase)
public:
    // The final scale of a side star and of the centre star.
    static constexpr float defaultScale = 0.44f;
    static constexpr float defaultScaleCenter = 0.52f;

    engine::Ref<engine::ui::Sprite> star;
    engine::Ref<StarManager> starManager;
    // What a new star's spin rotates and its shrink scales.
    engine::Ref<engine::GameObject> scaleObject, rotateObject;
    // Where a new star flies to; none: it stays.
    engine::Ref<engine::GameObject> moveTarget;
    // Called by name when the last star's last tween ends.
    engine::Ref<engine::GameObject> onCompleteTarget;
    std::string onComplete;
    // Hidden at the end of the flight; the heart shows when the last new star spins.
    engine::Ref<engine::media::ParticleSystem> bonusParticle, heartParticle;
    // The last star of the result (index starTotal - 1).
    bool last = false;
    // This new-star copy stands for a star the result added.
    bool newStar = false;

    // A result star's growth; the centre star grows larger.
    void SetParticle(bool center);
    // A new star's flight to moveTarget.
    void SetNewStartParticle();
    // The flight's end: spin, then shrink away.
    void FinishNewStarTween();

    static void RegisterMessages(engine::MessageTable& t);

private:
    bool HasCompletion() const { return onCompleteTarget && !onComplete.empty(); }
};
