#pragma once
// The level-up of the stage-clear screen: after a clear that raised the star total past the next
// level's threshold it grants that level's reward, raises the lives to full, and shows the
// level-up window; for new players a notice of what the new level unlocks may follow.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/MessageWindow.h"

class LevelUpManager : public engine::Behaviour {
    ENGINE_COMPONENT(LevelUpManager)
public:
    // One unlock notice, set in the scene.
    struct LevelUnlock {
        int level = 0;
        std::string textJp, textEn;
        // Empty for no picture.
        std::string spriteNameJp, spriteNameEn;
        engine::Ref<engine::GameObject> dispObject;
        bool delete_ = false;  // "delete": the row is ignored
    };

    // ---- Scene fields.
    // Blocks input while shown.
    engine::Ref<engine::GameObject> activeFalsePanel;
    engine::Ref<MessageWindow> levelUpWindow;
    engine::Ref<engine::ui::Label> levelText;
    engine::Ref<engine::ui::Label> itemNumText;
    engine::Ref<engine::ui::Sprite> itemSprite;
    engine::Ref<MessageWindow> levelUpUnlockWindow;
    engine::Ref<engine::ui::Sprite> unlockItemSprite;
    std::vector<LevelUnlock> levelUnlockList;

    // A level-up happened in this scene.
    bool levelUp = false;

    // Gains the next level when the stars reach it; at most once per scene.
    void LevelUp();
    void Open();
    void Close();
    void Finish();
    void CheckUnlock();

    static void RegisterMessages(engine::MessageTable& t);

private:
    void CreateLevelUp();
};
