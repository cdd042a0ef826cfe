#pragma once
// The level gauge of the stage-clear screen: the level number and how far the stars have come
// toward the next level. The stage flow sets it up before the new stars are stored and then adds
// them; the gauge fills toward its target over RatioFrame frames, wraps at each level passed and
// fires callMethod when it has settled.
#include "engine/core/engine.h"
#include "engine/media/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/core/CallMethod.h"

class LevelMeter : public engine::Behaviour {
    ENGINE_COMPONENT(LevelMeter)
public:
    static constexpr int RatioFrame = 45;

    // ---- Scene fields.
    engine::Ref<engine::ui::Label> levelNumLabel;
    engine::Ref<engine::ui::Label> levelMaxLabel;
    // Its fill amount shows the ratio.
    engine::Ref<engine::ui::Sprite> levelMeter;
    engine::Ref<engine::media::ParticleSystem> heartParticle;
    // Fired when the gauge animation ends; the stage flow points it.
    Brivo::CallMethod callMethod;
    // The stage flow runs the set-up itself.
    bool notStart = false;

    // ---- State.
    bool maxStart = false;
    int haveStar = -1;
    int haveStarPlus = -1;
    int needStar = -1;
    float ratio = 0;
    float ratioPlus = 0;
    float ratioSpeed = 0;

    void OnFirstFrame() override;
    void OnFrame() override;

    void Init();
    void AddHaveStar(int add);

    static void RegisterMessages(engine::MessageTable& t);

private:
    // At the top level: the set-up again and the end call; true when it ended the animation.
    bool CheckMax();
    void Finish();
    void SetFill(float fill);
    // Frames left of the running animation.
    int framesLeft_ = 0;
};
