#pragma once
// The pop-up of progress milestones: the dog room opening, a puzzle item becoming available (with
// one free piece of it), the special stage, a new dog breed and a completed achievement. From the
// new-dog notice the player can go to the dog room.
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class MessageWindow;
namespace engine {
class MessageTable;
}

class UnlockManager : public engine::Behaviour {
    ENGINE_COMPONENT(UnlockManager)
public:
    // The text's width on the pop-up.
    static constexpr int PowerTextWidth = 395;

    // ---- Scene fields.
    engine::Ref<MessageWindow> unlockWindow;
    engine::Ref<engine::ui::Sprite> unlockTitleSprite;  // may be absent
    engine::Ref<engine::ui::Sprite> unlockItemSprite;
    engine::Ref<engine::ui::Label> unlockItemName, unlockPowerText;
    engine::Ref<engine::GameObject> okButton, strokeButton;

    // Shows one notice: an icon (kept when empty), a name and a text of at most maxLine lines.
    void OpenUnlockWindow(const std::string& unlockItemSpriteName, const std::string& unlockItemItemName,
                          const std::string& unlockPowerText, int maxLine);
    // The milestone of the normal stage whose opening the map has just shown, with its one gift;
    // the gift and the save are one stored action, and a stage's milestone counts once a screen.
    void CheckUnlockItem();
    // The new-dog notice for the dog the current normal stage grants, when it is owned.
    void CheckUnlockCat();
    // The new-dog notice for that breed, with the button to the dog room.
    void UnlockCat(int catNo);
    // The achievement notice with its reward icon (the count is not shown).
    void UnlockAchieve(int category, int itemId, int itemNum);
    void ChangeUnlockItemSpriteAtlas(int catNo);
    // The stroke button: the dog room, with its dog list open.
    void GoCage();

    static void RegisterMessages(engine::MessageTable& t);

private:
    engine::Vector3 vecTemp;
    // The OK button's laid-out place, taken before the new-dog notice first moves it.
    std::optional<engine::Vector3> okButtonPos;
    // The stage whose milestone this screen has already handled.
    int checkedStage = -1;
};
