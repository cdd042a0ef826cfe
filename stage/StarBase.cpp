/*
 * Runs the tweens of a single star. A result star just grows to its scale, while a new star flies
 * to the target and FinishNewStarTween then starts its spin and shrink. StarManager sets the last
 * flag before either start, because the flag decides whether a tween carries the completion
 * message.
 */
#include "stage/StarBase.h"

#include "engine/tween/tween.h"
#include "stage/StarManager.h"

namespace tween = engine::tween;

// The flight names its handler by string, so this name must match the onComplete text in
// SetNewStartParticle.
void StarBase::RegisterMessages(engine::MessageTable& t) { t.Add("FinishNewStarTween", &StarBase::FinishNewStarTween); }

void StarBase::SetParticle(bool center) {
    engine::ui::Sprite* s = star.get();
    if (!s) return;
    float scale = center ? defaultScaleCenter : defaultScale;
    tween::Settings grow{.x = scale, .y = scale, .time = 1.2f, .ease = tween::Ease::OutBounce, .isLocal = true};
    // The message needs both a receiver and a method name, and stars not marked last finish
    // silently.
    if (last && HasCompletion()) {
        grow.onComplete = onComplete;
        grow.onCompleteTarget = onCompleteTarget;
    }
    tween::ScaleTo(s->gameObject(), grow);
}

void StarBase::SetNewStartParticle() {
    engine::GameObject* target = moveTarget.get();
    if (!target) return;
    engine::Vector3 from;
    if (StarManager* manager = starManager.get()) from = manager->transform().localPosition;
    // Subtracting the manager's local position turns the target's into an offset from the manager:
    // target x 300 and manager x 100 give a move to x 200.
    engine::Vector3 to = target->transform().localPosition;
    tween::MoveTo(gameObject(), {.x = to.x - from.x,
                                 .y = to.y - from.y,
                                 .time = 0.75f,
                                 .ease = tween::Ease::InOutCubic,
                                 .isLocal = true,
                                 .onComplete = "FinishNewStarTween",
                                 .onCompleteTarget = gameObject()});
}

void StarBase::FinishNewStarTween() {
    if (engine::media::ParticleSystem* p = bonusParticle.get()) p->gameObject()->SetActive(false);
    tween::Settings spin{.z = 720, .time = 0.3f, .isLocal = true};
    // The completion rides on the 0.3 s spin and not on the 1.5 s shrink, so the receiver does not
    // wait for the star to vanish.
    if (last && HasCompletion()) {
        spin.onComplete = onComplete;
        spin.onCompleteTarget = onCompleteTarget;
        if (engine::media::ParticleSystem* heart = heartParticle.get()) {
            heart->gameObject()->SetActive(true);
            heart->Play();
        }
    }
    tween::RotateTo(rotateObject.get(), spin);
    tween::ScaleTo(scaleObject.get(), {.x = 0, .y = 0, .z = 0, .time = 1.5f});
}
