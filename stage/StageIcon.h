#pragma once
// One stage button of a stage map: the number in digit sprites, a picture (frame, the stage's dog
// or an event reward), up to three stars, and a lock while the stage cannot be played.
// StageIconManager lists a map's icons in stage order.
#include <string>
#include <vector>

#include "economy/BuyDiamondWindow.h"
#include "engine/core/engine.h"
#include "engine/ui/sprite.h"

class StageMapManager;
class StageSelectManager;

class StageIcon : public engine::Behaviour {
    ENGINE_COMPONENT(StageIcon)
public:
    // Set by the map before Init.
    engine::Ref<StageSelectManager> stageSelectManager;
    // The stage number (from 1) in the current world mode.
    int stageIndex = 0;
    // Frame style 1 to 8.
    int imageIndex = 1;

    // ---- Scene fields.
    engine::Ref<StageMapManager> stageMapManager;
    // Ones, tens, hundreds and thousands digit; num4 may be absent.
    engine::Ref<engine::ui::Sprite> num1, num2, num3, num4;
    engine::Ref<engine::ui::Sprite> sprite;
    // Also the spinning lock of the opening motion.
    engine::Ref<engine::ui::Sprite> lockIcon;
    engine::Ref<engine::ui::Sprite> star1, star2, star3;

    // ---- What the ready window reads.
    // The icon shows a dog: the stage's dog, or a dog reward of the old-map event.
    bool catFlag = false;
    // The player owns that dog.
    bool openFlag = false;
    // The icon carries an event reward.
    bool treasureFlag = false;
    std::string descriptionText;
    // The dog's breed image number.
    int catNo = 1;
    BuyDiamondWindow::Category treasureCategory = BuyDiamondWindow::Category::None;
    int treasureId = 0;
    int treasureNum = 0;

    // The stage can be played.
    bool unlockFlag = false;
    // The stars stored for the stage.
    int starTotal = 0;

    // Number, picture, lock and stars; once per icon and map visit.
    void Init();
    void InitStageIndex();
    void InitLock();
    void InitStar();
    // The tap of an open icon: opens the ready window unless one is on its way.
    void LoadStage();
    // The ready window's call-back: the icon's stage becomes current.
    void SetStageData();
    void Num4SetActive(bool active);

    static void RegisterMessages(engine::MessageTable& t) { t.Add("LoadStage", &StageIcon::LoadStage); }

    // The stages at which the play lock can stop the player: 35, 60 and every 15 after 60.
    static bool PlayLockStage(int stage) { return stage == 35 || (stage >= 60 && (stage - 60) % 15 == 0); }

private:
    void InitDigits();
    void InitNormalPicture();
    void InitEventPicture();
};

class StageIconManager : public engine::Behaviour {
    ENGINE_COMPONENT(StageIconManager)
public:
    // The map's icons in stage order.
    std::vector<engine::Ref<StageIcon>> stageIconList;
};
