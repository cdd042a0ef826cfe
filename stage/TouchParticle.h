#pragma once
// The touch sparkle of the stage-select screen: a ring and a burst where a finger lands, and a
// trail from a fixed pool of particle systems following a held finger.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/input/camera.h"
#include "engine/input/input.h"
#include "engine/media/particle_system.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweener.h"

class TouchParticle : public engine::Behaviour {
    ENGINE_COMPONENT(TouchParticle)
public:
    static constexpr int ParticleMax = 20;

    engine::Ref<engine::input::Camera> touchCamera;
    engine::Ref<engine::GameObject> activeFalse;
    engine::Ref<engine::GameObject> move;
    engine::Ref<engine::ui::Sprite> sprite;
    engine::Ref<engine::ui::TweenScale> tweenScale;
    engine::Ref<engine::media::ParticleSystem> particle;
    engine::Ref<engine::media::ParticleSystem> particleBase;
    std::vector<engine::Ref<engine::media::ParticleSystem>> particleList;
    engine::Vector3 touchPos;
    bool touchFlag = false;
    bool touchDownFlag = false;
    float timer = 0;
    float particleChangeTime = 0;
    int index = 0;
    engine::input::Touch touch;

    void OnFirstFrame() override;
    void OnFrame() override;
    // The ring tween's end: the ring fades out.
    void EndTween();

    static void RegisterMessages(engine::MessageTable& t) { t.Add("EndTween", &TouchParticle::EndTween); }
};
