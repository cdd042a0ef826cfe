#pragma once
// The stage clock: counts a timed stage down by the smoothed frame time, shows it as a shrinking
// bar and whole seconds, warns at 5 s and takes added time with a fading "+N" label.
#include "engine/core/engine.h"
#include "engine/ui/label.h"

class StageModeManager;

class TimeGauge : public engine::Behaviour {
    ENGINE_COMPONENT(TimeGauge)
public:
    // The controller; set by the stage start.
    engine::Ref<StageModeManager> stageModeManager;
    // The time limit in seconds; 0 without one.
    float maxTime = 100;
    float restTime = 0;
    // Seconds counted per second of frame time; the stage start sets 1.
    float speed = 0.01f;
    bool stop = false;
    // The bar whose x scale shows the share of time left.
    engine::Ref<engine::GameObject> timeGaugeTemplate;

private:
    engine::Vector3 timeGaugeDefScl;

public:
    engine::Ref<engine::ui::Label> addTimeLabel;
    // Alpha the "+N" label loses per second.
    float labelFadeSpeed = 0.5f;
    engine::Ref<engine::ui::Label> restTimeLabel;

private:
    float addTimeLabelAlpha = 0;
    float addTime = 0;
    engine::Vector3 gaugeScl;
    // Also accepts additions that are not continues; nothing sets it.
    bool addTimeFlag = false;

public:
    void OnCreate() override;
    void OnActivate() override { restTime = maxTime; }
    void OnFrame() override;

    void Init() { restTime = maxTime; }
    // Only a continue adds time while addTimeFlag stays off; below 1 s nothing is added.
    void AddTime(float time, bool continueFlag);
    float AddTimeLabelAlpha() const { return addTimeLabelAlpha; }
};
