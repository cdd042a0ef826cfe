#pragma once
// A gear button whose menu items fan out of it and fold back, fading with the gear's turn.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/media/animation_curve.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class GearSetting : public engine::Behaviour {
    ENGINE_COMPONENT(GearSetting)
public:
    // One menu item.
    struct GearComponent {
        // Activated when the menu opens, deactivated when it has closed.
        bool activeChange = true;
        engine::Ref<engine::GameObject> target;
        // Faded with the item.
        engine::Ref<engine::ui::Sprite> sprite;
        engine::Ref<engine::ui::Sprite> spriteSub;
        engine::Ref<engine::ui::Label> label;
        // Over the menu's progress 0..1: the item's alpha and share of its way out, and its extra scale.
        engine::media::AnimationCurve posCurve;
        engine::media::AnimationCurve sclXCurve;
        engine::media::AnimationCurve sclYCurve;
        // The open position, taken from the scene on the first frame.
        engine::Vector3 pos;
    };

    // ---- Scene fields.
    engine::Ref<engine::ui::Sprite> gearSprite;
    std::vector<GearComponent> gearComponentList;
    // Seconds of a full open or close.
    float gearTime = 0.3f;
    // An input cover shown while the menu is open.
    engine::Ref<engine::GameObject> fillter;

    // The gear's rotation when fully open, taken from the scene.
    engine::Vector3 gearSpriteRot;
    // 0 closed .. 1 open.
    float alpha = 0;
    bool openFlag = false;

    void OnFirstFrame() override { InitSetting(); }
    void OnFrame() override;

    void InitSetting();
    // Every item folded onto the gear and hidden.
    void SetInitSprite();
    // Toggles; returns the new state.
    bool Open();
    void Close();
    void SetAlphaAndPos();

    static void RegisterMessages(engine::MessageTable& t);

private:
    float Step() const;
    void TurnGear();
};
