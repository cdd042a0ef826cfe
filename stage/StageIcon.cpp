/*
 * Dresses one map icon for its stage number and answers a tap on it. Whoever creates or reuses the
 * icon sets stageIndex and imageIndex first and then calls Init, which chooses the digits and
 * picture, then the lock, then the stars. An unlocked icon points its TouchMessage at LoadStage,
 * which passes the icon to the stage-select scene to open the ready window. SetStageData makes the
 * icon's stage the current one and sends the map's dog towards it.
 */
#include "stage/StageIcon.h"

#include <algorithm>
#include <string>

#include "app/MainManager.h"
#include "engine/message/message.h"
#include "foundation/ui/Show.h"
#include "foundation/ui/TouchMessage.h"
#include "online/EventRankingManager.h"
#include "services/analytics/AnalyticsButton.h"
#include "stage/StageData.h"
#include "stage/StageMapManager.h"
#include "stage/StageSelectManager.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"

namespace {

using Sprite = engine::ui::Sprite;

void ShowDigit(Sprite* s, int digit) {
    if (s) s->SetSpriteName("num_" + std::to_string(digit));
}

// The player owns a dog of that breed.
bool OwnsDog(int breed) {
    // Without a save no dog counts as owned, so dog icons then show as silhouettes.
    SaveData* save = SaveData::instance.get();
    if (!save) return false;
    return std::any_of(save->tbl_user_catList.begin(), save->tbl_user_catList.end(),
                       [&](const Tbl_User_Item& dog) { return dog.item_id == breed; });
}

// The dog picture lies in front of the frame.
void RaiseSprite(Sprite* s, float z) {
    if (s) s->transform().localPosition.z = z;
}

void SquareSprite(Sprite* s) {
    if (s) s->SetWidth(s->height());
}

}  // namespace

// The order matters: InitLock reads the catFlag and openFlag set by the picture step, and InitStar
// reads the unlockFlag set by InitLock.
void StageIcon::Init() {
    InitStageIndex();
    InitLock();
    InitStar();
}

void StageIcon::Num4SetActive(bool active) { Show(num4.get(), active); }

void StageIcon::InitStageIndex() {
    // Icons beyond the mode's last stage are hidden; lock and stars still run on them.
    if (stageIndex > WorldManager::GetStageTotal()) {
        gameObject()->SetActive(false);
        return;
    }
    // In another mode than the normal one, and with no old-map event, the picture stays as the
    // scene has it.
    InitDigits();
    if (WorldManager::worldMode == WorldManager::Mode::Normal)
        InitNormalPicture();
    else if (StageData::oldMapEventFlag)
        InitEventPicture();
}

// num1 is the ones digit and num4 the thousands. Stage 1234 shows 1, 2, 3, 4 at x −36, −12, 12 and
// 36, so the number stays centred with 24 between digits.
void StageIcon::InitDigits() {
    const int n = stageIndex;
    // A moved digit keeps the y and z of the ones digit.
    const engine::Vector3 base = num1 ? num1->transform().localPosition : engine::Vector3{};
    auto place = [&](Sprite* s, float x) {
        if (s) s->transform().localPosition = {x, base.y, base.z};
    };
    Num4SetActive(n >= 1000);
    Show(num3.get(), n >= 100);
    Show(num2.get(), n >= 10);
    Show(num1.get(), true);
    // Numbers from 100 to 999 match no branch: their three digits keep the positions of the scene.
    if (n < 10) {
        place(num1.get(), 0);
    } else if (n < 100) {
        place(num2.get(), -12);
        place(num1.get(), 12);
    } else if (n >= 1000) {
        place(num4.get(), -36);
        place(num3.get(), -12);
        place(num2.get(), 12);
        place(num1.get(), 36);
    }
    // Digits the number does not reach keep their scene sprite.
    ShowDigit(num1.get(), n % 10);
    if (n >= 10) ShowDigit(num2.get(), n / 10 % 10);
    if (n >= 100) ShowDigit(num3.get(), n / 100 % 10);
    if (n >= 1000) ShowDigit(num4.get(), n / 1000 % 10);
}

// Looks for a breed tied to this stage and shows its dog; without one, or with pets off, the icon
// gets a plain or locked frame. The first matching breed wins.
void StageIcon::InitNormalPicture() {
    if (MainManager::PetsOn()) {
        catNo = 1;
        if (SaveData* save = SaveData::instance.get()) {
            for (const Mst_Cat& breed : save->mst_catList) {
                if (breed.stage_no != stageIndex) continue;
                catFlag = true;
                catNo = breed.image_id;
                descriptionText = MainManager::Japanese(false) ? breed.description : breed.description_en;
                // image_id serves both as the picture's number and as the item id looked up among
                // the owned dogs.
                openFlag = OwnsDog(catNo);
                break;
            }
        }
    }
    Sprite* picture = sprite.get();
    if (!picture) return;
    if (catFlag) {
        BuyDiamondWindow::SetSpriteName(picture, static_cast<int>(BuyDiamondWindow::Category::Cat), catNo);
        RaiseSprite(picture, picture->transform().localPosition.z + 100);
        SquareSprite(picture);
    } else {
        // An imageIndex of 3 gives "frame_6_3"; the map manager works the index out per map page.
        picture->SetSpriteName(PlayLockStage(stageIndex) ? "frame_6_stage_lock"
                                                         : "frame_6_" + std::to_string(imageIndex));
    }
}

// Shows the event reward whose ptNeededEnd equals this stage number. With no reward list or no
// matching row the icon keeps its scene picture and treasureFlag is not set.
void StageIcon::InitEventPicture() {
    catNo = 1;
    const auto& reward = EventRankingManager::eventReward;
    if (!reward || !reward->EventRewardBeanList) return;
    const auto& rows = *reward->EventRewardBeanList;
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r && r->ptNeededEnd == stageIndex; });
    if (row == rows.end()) return;
    // Two steps: the iterator gives a pointer, the pointer gives the row. find_if has already
    // passed over null rows.
    const auto& found = **row;
    treasureCategory = static_cast<BuyDiamondWindow::Category>(found.presentCatId);
    treasureId = found.presentId;
    treasureNum = found.presentVolume;
    treasureFlag = true;
    Sprite* picture = sprite.get();
    BuyDiamondWindow::SetSpriteName(picture, found.presentCatId, found.presentId);
    SquareSprite(picture);
    // Other rewards end here with only the treasure fields filled; a dog also fills the fields
    // that the silhouette test in InitLock reads.
    if (treasureCategory != BuyDiamondWindow::Category::Cat) return;
    RaiseSprite(picture, 100);
    catFlag = true;
    catNo = found.presentId;
    descriptionText = MainManager::Japanese(false) ? "ステージをクリアしてね。" : "Please clear the stage.";
    openFlag = OwnsDog(catNo);
}

void StageIcon::InitLock() {
    const std::vector<int>* stars = WorldManager::GetStageStars();
    // The smaller of the two counts bounds the index below, so a count larger than the list reads
    // nothing past its end.
    const int count = stars ? std::min<int>(WorldManager::GetStageStarsCount(), static_cast<int>(stars->size())) : 0;
    // Stage 1 is open without any record. Stage 5 reads entry 5 − 2 = 3, which is stage 4's
    // record; with no such entry it stays locked.
    unlockFlag = stageIndex == 1;
    // The previous stage's record decides: a record of 0 stars keeps the stage locked.
    const int previous = stageIndex - 2;
    if (previous >= 0 && previous < count) unlockFlag = (*stars)[static_cast<size_t>(previous)] > 0;

    TouchMessage* touch = GetComponent<TouchMessage>();
    if (unlockFlag) {
        Show(lockIcon.get(), false);
        if (touch) {
            // A TouchMessage without targets gets one entry, since front() on an empty list is
            // undefined.
            if (touch->sendObjects.empty()) touch->sendObjects.emplace_back();
            touch->sendObjects.front().sendObject = gameObject();
            touch->sendObjects.front().methodName = "LoadStage";
        }
    } else {
        Show(lockIcon.get(), true);
        if (sprite) sprite->SetColor(engine::Color::black());
        for (Sprite* digit : {num1.get(), num2.get(), num3.get(), num4.get()}) Show(digit, false);
        // No tap target at all: a tap on a locked icon reaches nothing.
        if (touch) engine::Destroy(touch);
    }
    // An unowned dog shows as a silhouette, except on stage 1.
    if (catFlag && !openFlag && stageIndex != 1 && sprite) sprite->SetColor(engine::Color::black());
}

void StageIcon::InitStar() {
    const std::vector<int>* stars = WorldManager::GetStageStars();
    const int count = stars ? std::min<int>(WorldManager::GetStageStarsCount(), static_cast<int>(stars->size())) : 0;
    // Entry stageIndex − 1 is the stage's own record, one further than the entry InitLock reads.
    if (stageIndex >= 1 && stageIndex - 1 < count) starTotal = (*stars)[static_cast<size_t>(stageIndex - 1)];
    Sprite* slots[] = {star1.get(), star2.get(), star3.get()};
    if (!unlockFlag) {
        for (Sprite* s : slots) Show(s, false);
        return;
    }
    // The cap of 3 keeps the index inside slots. Stars not earned keep their scene sprite.
    for (int k = 0; k < std::min(starTotal, 3); ++k)
        if (slots[k]) slots[k]->SetSpriteName("star_1");
}

void StageIcon::LoadStage() {
    // One window at a time: the stage-select scene clears the flag when its windows are gone.
    if (StageSelectManager::ReadyActive) return;
    StageSelectManager* select = stageSelectManager.get();
    // Leaves before the flag is raised: raised with nobody to open a window, it would block later
    // taps.
    if (!select) return;
    StageSelectManager::ReadyActive = true;
    engine::SendMessage(select->gameObject(), "OpenReadyWindow", engine::Ref<engine::Component>(this));
}

void StageIcon::SetStageData() {
    // Uses the icon's 1-based number, the same one its digits show.
    WorldManager::SetStageNumber(stageIndex);
    if (StageSelectManager* select = stageSelectManager.get())
        if (auto* button = select->playAnalyticsButton.get())
            button->label = "StageSelect_" + WorldManager::GetStageName() + "_" + std::to_string(stageIndex);
    if (StageMapManager* map = stageMapManager.get()) map->MoveCatIconPoint(transform().localPosition);
}
