/*
 * Each frame counts the remaining time down, clamps it, sounds the warning, fades the added-time
 * label and eases the bar towards the share of time left. AddTime raises the same remaining time
 * between frames, and the next frame applies the clamp and starts the fade.
 */
#include "stage/TimeGauge.h"

#include <cmath>
#include <string>

#include "app/MainManager.h"
#include "stage/StageModeManager.h"

void TimeGauge::OnCreate() {
    // The full-size scale is taken once here, because OnFrame overwrites the bar's own scale and
    // still needs the original as its reference.
    if (engine::GameObject* bar = timeGaugeTemplate.get()) timeGaugeDefScl = bar->transform().localScale;
}

void TimeGauge::OnFrame() {
    const float smooth = engine::Time::smoothDeltaTime();
    const float prev = restTime;
    if (!stop) {
        StageModeManager* stage = stageModeManager.get();
        // Without a stage controller the clock stands still.
        if (stage && !stage->TimeGaugeStop()) restTime -= speed * smooth;
    }
    if (restTime < 0) restTime = 0;
    // Also cuts added time: 95 s left of 100 plus 10 ends at 100.
    if (restTime > maxTime) restTime = maxTime;
    // Comparing with the value before the step fires this once per crossing, not on each frame
    // below 5. Time added back above 5 arms it again.
    if (prev > 5 && restTime <= 5)
        if (MainManager* main = MainManager::instance.get())
            main->PlaySound(MainManager::SoundType::TimeCountDown, true);

    if (addTimeLabelAlpha > 0) {
        addTimeLabelAlpha -= labelFadeSpeed * engine::Time::deltaTime();
        if (engine::ui::Label* label = addTimeLabel.get()) label->SetColor(engine::Color(1, 1, 1, addTimeLabelAlpha));
    } else {
        addTimeLabelAlpha = 0;
        if (engine::ui::Label* label = addTimeLabel.get()) label->SetText("");
        addTime = 0;
    }

    if (engine::GameObject* bar = timeGaugeTemplate.get()) {
        gaugeScl = bar->transform().localScale;
        // A limit of 0 never runs (the gauge stays hidden); guard the share anyway.
        const float target = maxTime > 0 ? timeGaugeDefScl.x * (restTime + 0.01f) / maxTime : 0.0f;
        const float steps = 60 * smooth;
        if (steps > 0) {
            // Repeats the 10 % easing about once per 60th of a second, so the bar's speed hardly
            // depends on the frame rate: a 0.04 s frame gives 2.4, rounded up to 3 steps, closing
            // about 27 % of the gap.
            const int n = static_cast<int>(std::ceil(steps));
            for (int i = 0; i < n; ++i) gaugeScl.x += (target - gaugeScl.x) * 0.1f;
        }
        bar->transform().localScale = gaugeScl;
    }
    if (engine::ui::Label* label = restTimeLabel.get())
        label->SetText(std::to_string(static_cast<long long>(std::ceil(restTime))));
}

void TimeGauge::AddTime(float time, bool continueFlag) {
    if (time < 1) return;
    if (!continueFlag && !addTimeFlag) return;
    addTime = time;
    restTime += time;
    if (engine::ui::Label* label = addTimeLabel.get()) {
        label->SetText("+" + std::to_string(static_cast<long long>(time)));
        label->SetColor(engine::Color(1, 1, 1, addTimeLabelAlpha));
    }
    // Restarts the fade, which lasts two seconds at the default speed of 0.5.
    addTimeLabelAlpha = 1;
}
