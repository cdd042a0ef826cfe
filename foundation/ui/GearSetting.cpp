/*
 * Drives a fold-out menu from one progress value, alpha. Open and Close set openFlag, and OnFrame
 * moves alpha toward that state and derives the gear's turn and each item's fade, place and scale
 * from it. A change of direction midway continues from the current alpha.
 */
#include "foundation/ui/GearSetting.h"

#include <algorithm>

#include "engine/core/time.h"

void GearSetting::RegisterMessages(engine::MessageTable& t) {
    t.Add("Open", &GearSetting::Open);
    t.Add("Close", &GearSetting::Close);
}

void GearSetting::InitSetting() {
    openFlag = false;
    // Open positions must be read before SetInitSprite moves the items to zero, or they would be
    // lost.
    for (GearComponent& item : gearComponentList)
        if (item.target) item.pos = item.target->transform().localPosition;
    if (gearSprite) {
        gearSpriteRot = gearSprite->transform().localEulerAngles();
        gearSprite->transform().SetLocalEulerAngles({0, 0, 0});
    }
    SetInitSprite();
}

namespace {
void SetItemAlpha(GearSetting::GearComponent& item, float a) {
    if (item.sprite) item.sprite->SetAlpha(a);
    if (item.spriteSub) item.spriteSub->SetAlpha(a);
    if (item.label) item.label->SetAlpha(a);
}
}  // namespace

void GearSetting::SetInitSprite() {
    alpha = 0;
    for (GearComponent& item : gearComponentList) {
        if (!item.target) continue;
        item.target->transform().localPosition = {0, 0, 0};
        if (item.activeChange) item.target->SetActive(false);
        SetItemAlpha(item, 0);
    }
}

bool GearSetting::Open() {
    if (openFlag) {
        openFlag = false;
    } else {
        openFlag = true;
        // Items are activated here, still at their current alpha, so they can be seen fading in.
        for (GearComponent& item : gearComponentList)
            if (item.target && item.activeChange) item.target->SetActive(true);
    }
    if (fillter) fillter->SetActive(openFlag);
    return openFlag;
}

void GearSetting::Close() { openFlag = false; }

// A menu without a length opens and closes at once.
float GearSetting::Step() const { return gearTime > 0 ? engine::Time::deltaTime() / gearTime : 1.0f; }

void GearSetting::TurnGear() {
    if (gearSprite) gearSprite->transform().SetLocalEulerAngles(gearSpriteRot * alpha);
}

// With gearTime 0.3, a 0.03 s frame moves alpha by 0.1. At either end it returns early and writes
// nothing.
void GearSetting::OnFrame() {
    if (openFlag) {
        if (alpha >= 1) return;
        alpha = std::min(1.0f, alpha + Step());
    } else {
        if (alpha <= 0) return;
        alpha -= Step();
        // Resets alpha to exactly 0 after an undershoot and deactivates the items before the last
        // pose is applied.
        if (alpha <= 0) SetInitSprite();
    }
    TurnGear();
    SetAlphaAndPos();
}

void GearSetting::SetAlphaAndPos() {
    for (GearComponent& item : gearComponentList) {
        if (!item.target) continue;
        float a = item.posCurve.Evaluate(alpha);
        SetItemAlpha(item, a);
        engine::Transform& t = item.target->transform();
        // An item whose open position is (0, 100, 0) stands at (0, 50, 0) when its curve gives
        // 0.5, with the same 0.5 as alpha. The scale curves hold an addition to 1, so a value of 0
        // means normal size.
        t.localPosition = item.pos * a;
        t.localScale = {item.sclXCurve.Evaluate(alpha) + 1, item.sclYCurve.Evaluate(alpha) + 1, 1};
    }
}
