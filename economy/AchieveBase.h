#pragma once
// One row of the achievements list: the reward icon and count, the condition and its progress, the
// get button and the claimed mark. Its manager fills it every frame.
#include <optional>

#include "economy/AchieveManager.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace engine {
class MessageTable;
}

class AchieveBase : public engine::Behaviour {
    ENGINE_COMPONENT(AchieveBase)
public:
    // The row's achievement; none until the list fills the row.
    std::optional<AchieveManager::Achieve> achieve;
    engine::Ref<AchieveManager> achieveManager;
    engine::Ref<engine::ui::Sprite> frameSprite, itemSprite;
    engine::Ref<engine::ui::Label> itemLabel, clearLabel, conditionLabel, conditionNumLabel, getButtonLabel;
    engine::Ref<engine::GameObject> getButton;
    bool clearFlag = false;  // reached
    bool getFlag = false;    // claimed
    bool getItem = false;    // a claim of this content is under way or done
    bool lockFlag = false;

    // The get button.
    void GetItem();
    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);
};
