#pragma once
// The unlock dialog of the skill chooser: a dog's skill for its breed's price in coins, or the coin
// shop when the coins are short; and the hint balloon until a skill dog with an unlocked skill was seen.
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/label.h"

class CatIcon;
class MessageWindow;
namespace engine {
class MessageTable;
}

class CatSkillUnlockWindow : public engine::Behaviour {
    ENGINE_COMPONENT(CatSkillUnlockWindow)
public:
    static inline const std::string SaveSkillCatTapKey = "SaveSkillCatTapKey";

    // ---- Set in the scene.
    engine::Ref<MessageWindow> unlockWindow;
    engine::Ref<MessageWindow> coinShopWindow;
    engine::Ref<CatIcon> unlockCatIcon;
    engine::Ref<engine::ui::Label> coinValueLabel;
    engine::Ref<engine::GameObject> baloon;

    // ---- State.
    int unlockValue = 0;
    engine::Ref<CatIcon> selectCatIcon;

    // True once the key holds 1; setting true stores 1, false stores nothing.
    static bool SaveSkillCatTap();
    static void SaveSkillCatTap(bool value);

    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);

    void OpenUnlockWindow(CatIcon* catIcon);
    // The dialog's confirm control; true when the skill was unlocked and stored.
    bool Unlock();
    void UnlockButton() { (void)Unlock(); }
};
