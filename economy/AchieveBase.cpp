/*
 * Keeps one achievement row current through its manager each frame and passes the row's claim to
 * that same manager, with getItem blocking repeats.
 */
#include "economy/AchieveBase.h"

#include <string>

#include "engine/message/message.h"

void AchieveBase::GetItem() {
    if (getItem) return;
    // Set before Claim runs, so a second call arriving meanwhile returns at once.
    getItem = true;
    AchieveManager* manager = achieveManager.get();
    // Nothing was stored (not claimable, or the save failed): the row may be claimed again.
    if (!manager || !manager->Claim(*this)) getItem = false;
}

void AchieveBase::OnFrame() {
    AchieveManager* manager = achieveManager.get();
    if (!manager || !achieve) return;
    manager->SetAchieveFrameContents(*this, *achieve);
    if (achieve->achieveType != AchieveManager::AchieveType::PlayTime) return;
    engine::ui::Label* label = conditionNumLabel.get();
    if (!label) return;
    // "時間" in both languages.
    const int hours = AchieveManager::GetAchieveConditionNum(AchieveManager::AchieveType::PlayTime);
    const int n = achieve->conditionNum;
    // Written after the manager's fill, so this text stands. With n = 10, 3 hours shows "3/10時間"
    // and 12 shows "10時間".
    label->SetText(hours >= n ? std::to_string(n) + "時間" : std::to_string(hours) + "/" + std::to_string(n) + "時間");
}

void AchieveBase::RegisterMessages(engine::MessageTable& t) { t.Add("GetItem", &AchieveBase::GetItem); }
