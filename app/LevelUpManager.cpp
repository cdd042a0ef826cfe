/*
 * Grants a level-up once the star total reaches the next threshold and drives the windows that
 * announce it. LevelUp makes the tests, then CreateLevelUp credits the reward, saves, fills in the
 * texts and raises the level; neither opens a window, which is left to the Open handler.
 * CheckUnlock compares its rows with the level in the save data, so it can match the new level
 * only after LevelUp has run.
 */
#include "app/LevelUpManager.h"

#include <string>

#include "app/MainManager.h"
#include "stage/WorldManager.h"
#include "storage/ORMAccessMst.h"
#include "storage/SaveData.h"

void LevelUpManager::LevelUp() {
    SaveData* save = SaveData::instance.get();
    if (!save || levelUp || save->levelMax || !save->nextLevel) return;
    // Reaching the threshold exactly is enough: 30 stars of 30 go on.
    if (WorldManager::getStageStarsNumAll() < save->nextLevel->star) return;
    // CreateLevelUp reads nextLevel after this load and not the row tested above, hence its own
    // check for an empty one.
    save->LoadLevel();
    levelUp = true;
    CreateLevelUp();
}

void LevelUpManager::CreateLevelUp() {
    SaveData* save = SaveData::instance.get();
    SaveData::Data& d = save->data;
    // Read before the level is raised below, so a rise from level 4 is shown as 4 to 5.
    const int oldLevel = d.level;
    if (levelText) levelText->SetText(std::to_string(oldLevel) + "　→　" + std::to_string(oldLevel + 1));
    if (const std::optional<Mst_Level>& next = save->nextLevel) {
        if (itemNumText) itemNumText->SetText("x " + std::to_string(next->item_num));
        // Stays null for other reward types: nothing is credited and the sprite is left as it is.
        const char* picture = nullptr;
        if (next->item_type == static_cast<int>(ORMAccessMst::ItemType::Coin)) {
            picture = "coin";
            SaveData::Credit(d.coinNum, next->item_num);
        } else if (next->item_type == static_cast<int>(ORMAccessMst::ItemType::Diamond)) {
            picture = "diamond";
            SaveData::Credit(d.diamondPoint, next->item_num);
        }
        if (picture && itemSprite) {
            itemSprite->gameObject()->SetActive(true);
            itemSprite->SetSpriteName(picture);
        }
        // Lives above chanceMax are kept; only a lower count is lifted.
        if (d.chancePoint < SaveData::chanceMax) d.chancePoint = SaveData::chanceMax;
        (void)save->Save();  // logged on failure; the next save stores the level-up
    } else {
        if (itemNumText) itemNumText->SetText("x 0");
        if (itemSprite) itemSprite->gameObject()->SetActive(false);
    }
    // Stored with the next save; every load derives it from the stars again.
    d.level += 1;
    save->LoadLevel();
}

void LevelUpManager::Open() {
    if (activeFalsePanel) activeFalsePanel->SetActive(true);
    if (levelUpWindow) levelUpWindow->Open();
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::LevelUp);
}

void LevelUpManager::Close() {
    if (levelUpWindow) levelUpWindow->Close();
}

// Close leaves the blocking panel up; it goes away only when this runs.
void LevelUpManager::Finish() {
    if (activeFalsePanel) activeFalsePanel->SetActive(false);
}

void LevelUpManager::CheckUnlock() {
    SaveData* save = SaveData::instance.get();
    MainManager* main = MainManager::instance.get();
    if (!save || save->data.newUser != 1 || !main || !main->catFlag) return;
    const LevelUnlock* notice = nullptr;
    for (const LevelUnlock& row : levelUnlockList) {
        // The first matching row wins, and the level must be equal, so a notice is not caught up
        // on at a later level.
        if (!row.delete_ && row.level == save->data.level) {
            notice = &row;
            break;
        }
    }
    if (!notice) return;
    const bool japanese = MainManager::Japanese(false);
    if (levelUpUnlockWindow) levelUpUnlockWindow->SetText(japanese ? notice->textJp : notice->textEn);
    if (engine::ui::Sprite* sprite = unlockItemSprite.get()) {
        const std::string& name = japanese ? notice->spriteNameJp : notice->spriteNameEn;
        if (name.empty()) {
            sprite->SetAlpha(0);
        } else {
            // Undoes the transparency that a notice without a picture may have left.
            sprite->SetAlpha(1);
            sprite->SetSpriteName(name);
            sprite->MakePixelPerfect();
        }
    }
    if (notice->dispObject) notice->dispObject->SetActive(true);
    if (levelUpUnlockWindow) levelUpUnlockWindow->Open();
    // The calls queued behind this one on the level-up window's close list must not run.
    if (levelUpWindow) levelUpWindow->closeFinishMethodList.clear();
}

void LevelUpManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("LevelUp", &LevelUpManager::LevelUp);
    t.Add("Open", &LevelUpManager::Open);
    t.Add("Close", &LevelUpManager::Close);
    t.Add("Finish", &LevelUpManager::Finish);
    t.Add("CheckUnlock", &LevelUpManager::CheckUnlock);
}
