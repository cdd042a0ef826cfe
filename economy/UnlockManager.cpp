/*
 * Decides whether the current stage has earned a notice, stores the gift that goes with it, and
 * fills one shared pop-up. Stage milestones come from a fixed table; dog notices depend on the
 * breed the stage grants and on the save showing it as owned. The notices all end in the same
 * opening routine, which sets the texts before it shows the window. Dog and achievement notices
 * set the icon themselves beforehand and pass an empty sprite name so that it stays.
 */
#include "economy/UnlockManager.h"

#include "app/MainManager.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/message/message.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "pets/CatSelectWindow.h"
#include "stage/StageModeManager.h"
#include "stage/StageSelectManager.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {

using Type = BlockManager::Type;

// One stage milestone of the normal world.
struct Milestone {
    int stage;
    // A pointer to member lets one table row name which counter in the save data is raised; null
    // means that there is nothing to credit.
    int SaveData::Data::*counter;  // the gift; none for a notice alone
    std::optional<Type> itemDefault;
    const char* sprite;
    const char* nameJp;
    const char* nameEn;
    const char* textJp;
    const char* textEn;
    int linesJp, linesEn;
};

// Rows are matched by stage number, so each stage should appear once: if two rows shared a stage,
// the later one would be used.
const Milestone kMilestones[] = {
    {StageSelectManager::UNLOCK_CAGE, nullptr, std::nullopt, "cat_face", "お家が解放されました！", "House Open!",
     "わんこを育てよう！", "Let's grow the dog!", 1, 1},
    {StageSelectManager::UNLOCK_BOMB_BLOCK, &SaveData::Data::bombPoint, Type::Bomb, "block_16_1", "爆弾ブロック",
     "BombBlock", "消えると周りのブロックを巻き込みます", "The inclusion of the block around it disappears", 1, 2},
    {StageSelectManager::UNLOCK_CROSS_BLOCK, &SaveData::Data::crossPoint, Type::CrossRelease, "block_14_1",
     "クロスブロック", "CrossBlock", "十字にブロックを破壊します", "I will destroy the block to cross", 1, 2},
    {StageSelectManager::UNLOCK_RAINBOW_BLOCK, &SaveData::Data::rainbowPoint, Type::SameColorRelease, "block_19_1",
     "レインボーブロック", "RainbowBlock", "一種類のブロックを全て消します", "I turn off all the blocks of one type", 1,
     2},
    {StageSelectManager::UNLOCK_MOVE_PLUS, &SaveData::Data::movePlus, Type::AddTime, "move_plus", "移動回数 +3",
     "Moves +3", "+3回動かせるようになります", "It is the item to move three more times", 1, 2},
    {StageSelectManager::difficultUnlockStage, nullptr, std::nullopt, "stage_icon_2", "スペシャルステージ解放！",
     "Special Stage open!", "クリア報酬のある\nスペシャルステージが解放されました！",
     "Special stage with a \n clear reward has been unlocked!", 2, 2},
};

bool TextJapanese() { return MainManager::Japanese(false); }

}  // namespace

void UnlockManager::OpenUnlockWindow(const std::string& unlockItemSpriteName, const std::string& unlockItemItemName,
                                     const std::string& powerText, int maxLine) {
    if (engine::ui::Sprite* icon = unlockItemSprite.get(); icon && !unlockItemSpriteName.empty())
        icon->SetSpriteName(unlockItemSpriteName);
    if (engine::ui::Label* name = unlockItemName.get()) name->SetText(unlockItemItemName);
    if (engine::ui::Label* text = unlockPowerText.get()) {
        text->SetMaxLineCount(maxLine);
        text->SetWidth(PowerTextWidth);
        text->SetText(powerText);
    }
    // The icon and texts are already set by now, so without a window the call still changes them
    // but shows nothing.
    MessageWindow* window = unlockWindow.get();
    if (!window) return;
    // A notice opened while one shows opens afresh.
    if (window->openFlag())
        if (engine::GameObject* body = window->window.get()) body->SetActive(false);
    window->Open();
}

void UnlockManager::CheckUnlockItem() {
    if (WorldManager::worldMode != WorldManager::Mode::Normal) return;
    const int stage = WorldManager::GetStageNumber();
    const Milestone* milestone = nullptr;
    for (const Milestone& m : kMilestones)
        if (m.stage == stage) milestone = &m;
    // The stage is compared with the last one handled, so a repeated call gives neither a second
    // gift nor a second notice.
    if (!milestone || stage == checkedStage) return;
    // Leaves before checkedStage is set, so the house notice can still come if pets are switched
    // on later on this screen.
    if (stage == StageSelectManager::UNLOCK_CAGE && !MainManager::PetsOn()) return;
    SaveData* save = SaveData::instance.get();
    if (!save) return;
    {
        // The gift and its save are one stored action.
        SaveScope scope(save);
        // A row without a counter skips the credit but still goes through the save and commit
        // below.
        if (milestone->counter) SaveData::Credit(save->data.*(milestone->counter), 1);
        (void)save->Save();
        // Commit decides whether the gift counts. On failure no notice appears and checkedStage
        // keeps its old value, so a later call can try the stage again.
        if (!scope.Commit()) {
            engine::Log::Warning("UnlockManager: the milestone of stage " + std::to_string(stage) + " was not stored");
            return;
        }
    }
    checkedStage = stage;
    // Only rows that name a block type change the default item; the house and special stage
    // notices leave it as it was.
    if (milestone->itemDefault) StageSelectManager::ItemDefaultUseNo = milestone->itemDefault;
    const bool jp = TextJapanese();
    OpenUnlockWindow(milestone->sprite, jp ? milestone->nameJp : milestone->nameEn,
                     jp ? milestone->textJp : milestone->textEn, jp ? milestone->linesJp : milestone->linesEn);
}

void UnlockManager::CheckUnlockCat() {
    if (WorldManager::worldMode != WorldManager::Mode::Normal) return;
    std::optional<Mst_Cat> cat;
    StageModeManager::InitMstCat(cat, WorldManager::GetStageNumber());
    SaveData* save = SaveData::instance.get();
    ORMAccess* orm = save ? save->oRMAccess.get() : nullptr;
    // The granted breed must already be in the save data; this method only announces it and gives
    // nothing.
    if (!cat || !orm || !orm->GetDataItemOne(ORMAccess::CategoryType::Cat, cat->image_id, 0)) return;
    UnlockCat(cat->image_id);
}

void UnlockManager::UnlockCat(int catNo) {
    if (engine::GameObject* stroke = strokeButton.get()) stroke->SetActive(true);
    if (engine::GameObject* ok = okButton.get()) {
        // Room for the stroke button, from the laid-out place: a second notice does not move it on.
        if (!okButtonPos) okButtonPos = ok->transform().localPosition;
        // Starts from the stored place, not the current one: with a laid-out x of 150 the button
        // lands at 50 on the first notice and again on the second, where moving the current place
        // would give -50.
        vecTemp = *okButtonPos;
        vecTemp.x -= 100;
        ok->transform().localPosition = vecTemp;
    }
    // The icon is set here, which is why the sprite name passed below is empty.
    ChangeUnlockItemSpriteAtlas(catNo);
    const bool jp = TextJapanese();
    OpenUnlockWindow("", jp ? "新種類解放！" : "Get new Dog!",
                     jp ? "新しいわんこを\nなでなでしよう！" : "Let's pat a new dog!", 2);
}

void UnlockManager::UnlockAchieve(int category, int itemId, int itemNum) {
    (void)itemNum;
    BuyDiamondWindow::SetSpriteName(unlockItemSprite.get(), category, itemId);
    const bool jp = TextJapanese();
    if (engine::ui::Sprite* title = unlockTitleSprite.get()) title->SetSpriteName(jp ? "tx_achieve_jp" : "tx_achieve");
    OpenUnlockWindow("", jp ? "達成！" : "Clear!", jp ? "報酬を受け取ろう！" : "Get the item!", 1);
}

void UnlockManager::ChangeUnlockItemSpriteAtlas(int catNo) {
    engine::ui::Sprite* icon = unlockItemSprite.get();
    BuyDiamondWindow::SetSpriteName(icon, static_cast<int>(BuyDiamondWindow::Category::Cat), catNo);
    // Only the depth is replaced; x and y keep their laid-out values.
    if (icon) icon->transform().localPosition.z = -500;
}

void UnlockManager::GoCage() {
    // Set before the load starts, so the flag is already there when the new scene comes up.
    CatSelectWindow::CatSelectOpenFlag = true;
    if (SceneManager2* loader = SceneManager2::instance())
        loader->Load("Cage");
    else
        engine::SceneManager::LoadSceneAsync("Cage");
}

void UnlockManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("CheckUnlockItem", &UnlockManager::CheckUnlockItem);
    t.Add("CheckUnlockCat", &UnlockManager::CheckUnlockCat);
    t.Add("GoCage", &UnlockManager::GoCage);
}
