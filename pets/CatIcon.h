#pragma once
// One dog of the dog list (and of the skill chooser): its figure (a CatManager icon), the check mark
// of a dog in the room, the heart of a parent, the lock of a breed not owned yet and the badges.
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "storage/Mst_Cat.h"
#include "storage/Tbl_User_Item.h"

class CageManager;
class CatManager;
class CatSkillSelectWindow;
class CatSkillUnlockWindow;
namespace engine {
class MessageTable;
}

class CatIcon : public engine::Behaviour {
    ENGINE_COMPONENT(CatIcon)
public:
    // ---- Set in the scene.
    engine::Ref<CageManager> cageManager;  // empty outside the room
    engine::Ref<CatManager> catManager;
    engine::Ref<engine::ui::DragScrollView> dragContents;
    engine::Ref<engine::ui::Sprite> iconSprite, checkSprite, heartSprite, lockSprite, babySprite, loveSprite,
        loveMeterSprite;
    engine::Ref<engine::ui::Label> loveMaxLabel, nameLabel;

    // ---- State.
    // The row's use_flag as the list knows it (-2 is held as -1).
    int useFlag = 0;
    engine::Vector3 defaultHeartScale{1, 1, 1};
    std::optional<Mst_Cat> mstCat;
    std::optional<Tbl_User_Item> item;
    // An icon of the skill chooser: it drags its panel whatever the room does.
    bool skill = false;

    // ---- Skills (set only on the skill chooser's icons).
    engine::Ref<CatSkillSelectWindow> catSkillSelectWindow;
    engine::Ref<CatSkillUnlockWindow> catSkillUnlockWindow;
    engine::Ref<engine::ui::Label> skillNormalLabel, skillScoreLabel, skillRestTimeLabel;
    engine::Ref<engine::GameObject> skillRestTimeObject;
    engine::Ref<engine::ui::Sprite> skillLockSprite;
    engine::Ref<engine::GameObject> skillLockObject, baloon;

    void OnFirstFrame() override;
    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);

    // A tap: puts the dog into the room or takes it out, or tells how a locked breed is got.
    void SelectCat();
    // A tap on a chooser icon: an unlocked dog becomes the skill dog, a locked one opens the unlock.
    void SelectCatSkill();
    // The lock, hint, skill texts and cool-down of a chooser icon.
    void UpdateSkill();

private:
    bool Locked() const;
    bool ProfileOpen() const;
    void SelectLocked();
};
