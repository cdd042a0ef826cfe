/*
 * Builds two scrolling lists, figures and trophies, by copying a template row for each entry and
 * stacking the copies downwards. Both are filled once in OnFirstFrame from the save data, with
 * zeros when there is none; after that only the first figure is refreshed, from MainManager. The
 * start order matters: the drag area's original height is read before the lists stretch it, and
 * the records are laid out before the trophies. SwitchTab then only shows and hides what was
 * built.
 */
#include "economy/RecordManager.h"

#include <cmath>
#include <cstdio>

#include "app/MainManager.h"
#include "engine/message/message.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "storage/SaveData.h"

namespace {

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Points into the live save data, or is null without a save; the callers then show zeros.
const SaveData::Data* Record() {
    SaveData* save = SaveData::instance.get();
    return save ? &save->data : nullptr;
}

// Counts the entries of stageStars, not the stars in them.
int ClearedStages(const SaveData::Data* d) { return d ? static_cast<int>(d->stageStars.size()) : 0; }

// A copy of the row template under its parent, at its position and scale.
template <class Row>
Row* CopyRow(Row* original) {
    // Null without a template, or when the copy has no Row component; the Add methods then add
    // nothing.
    if (!original) return nullptr;
    engine::GameObject* templateGo = original->gameObject();
    engine::GameObject* copy = engine::Instantiate(templateGo, templateGo->parent());
    copy->transform().localPosition = templateGo->transform().localPosition;
    copy->transform().localScale = templateGo->transform().localScale;
    return copy->GetComponent<Row>();
}

// Hides the template and steps row k down by k heights from it, keeping x and z.
template <class Row>
void LayOut(Row& original, const std::vector<engine::Ref<Row>>& rows, float height) {
    // Hidden only now, after the copying: the Init methods switch the template on first so that
    // its copies come out active.
    original.gameObject()->SetActive(false);
    const engine::Vector3 at = original.transform().localPosition;
    // The step follows the index, so an empty reference leaves a gap and does not pull later rows
    // up. Row 0 takes the template's own place.
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (Row* row = rows[k].get())
            row->transform().localPosition = engine::Vector3(at.x, at.y - height * static_cast<float>(k), at.z);
}

}  // namespace

std::string RecordManager::TimeText(double seconds) {
    // Zero, negative and NaN input all give 0, since none of them is greater than 0. 90061 seconds
    // are 1 day, 1 hour, 1 minute and 1 second: "1.01:01:01".
    const long long whole = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    const long long days = whole / 86400;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole % 86400 / 3600, whole % 3600 / 60, whole % 60);
    return days > 0 ? std::to_string(days) + "." + text : std::string(text);
}

void RecordManager::OnCreate() { MainManager::AllSpriteTranslationInit(); }

void RecordManager::OnFirstFrame() {
    // Must come before InitRecord, which rescales the very object whose height is read here.
    InitCameraDragCollider();
    InitTab();
    InitRecord();
    InitTrophy();
}

void RecordManager::InitCameraDragCollider() {
    if (engine::GameObject* area = cameraDragCollider_record.get())
        cameraDragColliderDefHeight = area->transform().localScale.y;
}

void RecordManager::InitRecord() {
    RecordIndex* original = recordIndexOriginal.get();
    if (!original) return;
    original->gameObject()->SetActive(true);
    const SaveData::Data* d = Record();
    // Play time has to be the first row added, because UpdateRecord rewrites the front of the
    // list.
    AddRecordIndex("Play time", TimeText(d ? d->playTime : 0));
    AddRecordIndex("Logins", std::to_string(d ? d->loginTotal : 0));
    AddRecordIndex("Clear stage", std::to_string(ClearedStages(d)));
    AddRecordIndex("Endless score", std::to_string(d ? d->endressScore : 0));
    LayOut(*original, recordIndexList, recordIndexHeight);
    layingOutTrophies = false;
    UpdateCameraDragColliderHeight(static_cast<int>(recordIndexList.size()));
}

void RecordManager::InitTrophy() {
    TrophyIndex* original = trophyIndexOriginal.get();
    if (!original) return;
    original->gameObject()->SetActive(true);
    const SaveData::Data* d = Record();
    const double playTime = d ? d->playTime : 0;
    const int logins = d ? d->loginTotal : 0;
    const int cleared = ClearedStages(d);
    // Thresholds are inclusive: 3600 seconds earn "1 hour play", and 10799 seconds do not yet earn
    // the 3 hour one.
    for (int hours : {1, 3, 5, 7, 10, 15, 20, 30, 40, 50, 60, 75, 100, 150, 300})
        AddTrophyIndex(std::to_string(hours) + " hour play", playTime >= hours * 3600.0);
    for (int n : {3, 5, 10, 20, 30, 50, 100, 150, 200, 300, 400, 500, 600, 750, 1000})
        AddTrophyIndex(std::to_string(n) + " logins", logins >= n);
    for (int n : {3, 5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 100, 110, 120, 150})
        AddTrophyIndex(std::to_string(n) + " stage clear", cleared >= n);
    LayOut(*original, trophyIndexList, trophyIndexHeight);
    layingOutTrophies = true;
    UpdateCameraDragColliderHeight(static_cast<int>(trophyIndexList.size()));
}

// Takes the running total from MainManager, not the stored playTime the row began with. Without a
// MainManager the row keeps its text.
void RecordManager::UpdateRecord() {
    if (recordIndexList.empty()) return;
    RecordIndex* first = recordIndexList.front().get();
    MainManager* main = MainManager::instance.get();
    if (first && first->valueText && main) first->valueText->SetText(TimeText(main->playTimeTotal));
}

void RecordManager::AddRecordIndex(const std::string& titleText, const std::string& valueText) {
    RecordIndex* row = CopyRow(recordIndexOriginal.get());
    if (!row) return;
    if (row->titleText) row->titleText->SetText(titleText);
    if (row->valueText) row->valueText->SetText(valueText);
    recordIndexList.emplace_back(row);
}

void RecordManager::AddTrophyIndex(const std::string& titleText, bool trophyFlag) {
    TrophyIndex* row = CopyRow(trophyIndexOriginal.get());
    if (!row) return;
    if (row->titleText) row->titleText->SetText(titleText);
    // A trophy not yet earned is still listed, at 30% opacity.
    if (row->trophy) row->trophy->SetColor(trophyFlag ? engine::Color(1, 1, 1, 1) : engine::Color(1, 1, 1, 0.3f));
    trophyIndexList.emplace_back(row);
}

void RecordManager::UpdateCameraDragColliderHeight(int indexCount) {
    engine::GameObject* area = (layingOutTrophies ? cameraDragCollider_trophy : cameraDragCollider_record).get();
    const RecordIndex* original = recordIndexOriginal.get();
    if (!area || !original) return;
    // Both lists step by the record template's height.
    const float rowScale = original->transform().localScale.y;
    // Computed from the saved base height, not the current one, so repeated calls do not add up.
    // With a row scale of 1, four records give base + 4 and 45 trophies base + 45.
    area->transform().localScale.y = cameraDragColliderDefHeight + rowScale * static_cast<float>(indexCount);
}

void RecordManager::SwitchTab(const std::string& tabName) {
    // Done before the tab checks, so choosing the current tab again still scrolls to the top. The
    // scroll view is stopped too, or leftover movement could carry the content away again.
    if (engine::GameObject* content = draggableCamera.get()) {
        content->transform().localPosition = engine::Vector3(0, 0, 0);
        if (auto* panel = content->GetComponent<engine::ui::Panel>()) panel->SetClipOffset(engine::Vector2(0, 0));
        if (auto* scroll = content->GetComponent<engine::ui::ScrollView>()) scroll->StopMoving();
    }
    if (tabName == "Record") {
        // recordWindowFlag starts out false, so InitTab's first "Record" gets past this check and
        // sets up the windows.
        if (recordWindowFlag) return;
        recordWindowFlag = true;
    } else if (tabName == "Trophy") {
        if (!recordWindowFlag) return;
        recordWindowFlag = false;
    }
    // A filter covers the tab that is not current, so it takes the opposite state of its window.
    Show(recordTabFilter.get(), !recordWindowFlag);
    Show(trophyTabFilter.get(), recordWindowFlag);
    Show(recordWindow.get(), recordWindowFlag);
    Show(trophyWindow.get(), !recordWindowFlag);
}

void RecordManager::RegisterMessages(engine::MessageTable& t) { t.Add("SwitchTab", &RecordManager::SwitchTab); }
