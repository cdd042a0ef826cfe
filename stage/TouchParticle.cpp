/*
 * Turns the first finger's touch into effects in the stage-select scene. The first frame builds a
 * pool of particle systems. After that, each frame reads the touch, converts it to a world
 * position, starts the ring and burst on a fresh tap, and places pooled systems one after another
 * under a held finger. Without a base particle the pool stays empty, and just the ring and burst
 * work.
 */
#include "stage/TouchParticle.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/core/time.h"

void TouchParticle::OnFirstFrame() {
    particleList.clear();
    engine::media::ParticleSystem* base = particleBase.get();
    if (!base) return;
    engine::GameObject* baseGo = base->gameObject();
    baseGo->SetActive(true);
    baseGo->name = "Particle_0";
    // The base itself is slot 0, so the loop adds 19 copies to reach 20.
    particleList.emplace_back(base);
    // Spreads one round of the pool over a particle lifetime: a lifetime of 1 s gives a new system
    // every 0.05 s, so a system is reused about when its earlier particles have run out.
    particleChangeTime = base->startLifetime / static_cast<float>(ParticleMax);
    engine::GameObject* parent = baseGo->parent();
    for (int i = 1; i < ParticleMax; ++i) {
        engine::media::ParticleSystem* copy = engine::Instantiate(base, parent);
        // A failed copy leaves the pool shorter, which is why OnFrame wraps at the list's size and
        // not at ParticleMax.
        if (!copy) continue;
        engine::Transform& to = copy->transform();
        const engine::Transform& from = base->transform();
        to.localPosition = from.localPosition;
        to.localScale = from.localScale;
        to.SetLocalRotation(from.localRotation());
        copy->gameObject()->name = "Particle_" + std::to_string(i);
        particleList.emplace_back(copy);
    }
}

void TouchParticle::OnFrame() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene || scene->name != "StageSelect000") return;
    touchFlag = touchDownFlag = false;
    const int count = engine::input::Input::touchCount();
    if (count > 0) {
        touch = engine::input::Input::GetTouch(0);
        touchFlag = true;
        touchPos = engine::Vector3(touch.position.x, touch.position.y, 0);
        // True just for the frame in which a lone finger lands; a second finger does not restart
        // the effect.
        touchDownFlag = count == 1 && touch.phase == engine::input::TouchPhase::Began;
    }
    if (touchFlag) {
        // Must run before the position is used below, since the carrier and the trail are placed
        // in world space.
        if (engine::input::Camera* camera = touchCamera.get()) touchPos = camera->ScreenToWorldPoint(touchPos);
    } else if (engine::GameObject* shown = activeFalse.get()) {
        // After release the holder stays active until the burst and the whole trail have stopped,
        // so the effects can play out.
        bool playing = particle && particle->isPlaying();
        for (const auto& p : particleList)
            if (p && p->isPlaying()) playing = true;
        shown->SetActive(playing);
    }
    if (touchDownFlag) {
        if (engine::GameObject* carrier = move.get()) carrier->transform().SetPosition(touchPos);
        if (engine::GameObject* shown = activeFalse.get()) shown->SetActive(true);
        if (engine::ui::Sprite* ring = sprite.get()) ring->SetAlpha(0.75f);
        if (engine::ui::TweenScale* tween = tweenScale.get()) {
            // Rewinds first, so a tap during a running tween starts the ring from its beginning.
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        if (engine::media::ParticleSystem* burst = particle.get()) {
            burst->Clear();
            burst->Play();
        }
    }
    // The trail waits until the burst has passed half its start lifetime, so a short tap shows the
    // burst alone.
    if (touchFlag && particle && !particleList.empty() && particle->time() >= particle->startLifetime * 0.5f) {
        timer += engine::Time::deltaTime();
        if (timer >= particleChangeTime) {
            timer = 0;
            if (index < static_cast<int>(particleList.size())) {
                if (engine::media::ParticleSystem* p = particleList[static_cast<size_t>(index)].get()) {
                    p->transform().SetPosition(touchPos);
                    p->Clear();
                    p->Play();
                }
            }
            // Walks the pool as a ring: with 20 systems, index 19 is followed by 0, the one used
            // longest ago.
            index += 1;
            if (index >= static_cast<int>(particleList.size())) index = 0;
        }
    }
}

void TouchParticle::EndTween() {
    if (engine::ui::Sprite* ring = sprite.get()) ring->SetAlpha(0);
}
