/*
 * Runs a ranking from button press to scrolling column. A press ends in LoadRanking, which notes
 * the kind in badgeFlag and strokeFlag; these flags, the tab, the period and the world mode
 * together pick one static cache slot. A filled slot is shown at once, while an empty one sends a
 * request whose reply is stored in the slot and then shown by SetRankingData, which builds the
 * rows. From then on OnFrame calls Switch to reuse those rows as the panel is dragged. touchFlag
 * blocks LoadRanking from its start until a list is shown or the load fails.
 */
#include "online/RankingManager.h"

#include <algorithm>
#include <memory>

#include "app/MainManager.h"
#include "engine/input/input.h"
#include "engine/message/message.h"
#include "foundation/android/AndroidBackButton.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "online/EventRankingManager.h"
#include "stage/WorldManager.h"
#include "storage/SaveData.h"

namespace {
using Brightvale::Runtime::Web::Json::Callback;
using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;
using Mode = WorldManager::Mode;

// The star-ranking category of a mode: "2" normal, "1" difficult; empty for any other mode.
std::string StarCategory(Mode mode) {
    if (mode == Mode::Normal) return "2";
    if (mode == Mode::Difficult) return "1";
    return "";
}

// A scene field that holds no object is passed over here and in SetActive, so callers need no null
// checks of their own.
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get()) l->SetText(text);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (engine::GameObject* g = go.get()) g->SetActive(value);
}
}  // namespace

bool RankingManager::Japanese(bool button) { return MainManager::Japanese(button); }

std::string RankingManager::DateText(DateType type, bool button) {
    const int i = static_cast<int>(type);
    // Max (3) lies one past the three texts and gives an empty string instead of an index outside
    // the array.
    if (i < 0 || i >= static_cast<int>(dateTextJp.size())) return "";
    return Japanese(button) ? dateTextJp[i] : dateTextEn[i];
}

// ---- Entry points.

void RankingManager::SetStrokeRanking() {
    // The message box is up during a load and after an error; no stroke ranking is loaded until it
    // is closed.
    if (engine::GameObject* box = messageWindow.get(); box && box->activeSelf()) return;
    LoadRanking(false, true);
}

void RankingManager::ChangeStrokeType() {
    if (strokeType == StrokeType::Stroke)
        strokeType = StrokeType::Eat;
    else if (strokeType == StrokeType::Eat)
        strokeType = StrokeType::Stroke;
    SetStrokeRanking();
}

void RankingManager::SetRankingNext() {
    // Steps forward through the three real values and wraps before Max: Today (0), Yesterday (1),
    // OneWeek (2), then Today again.
    dateType = static_cast<DateType>((static_cast<int>(dateType) + 1) % 3);
    SetStrokeRanking();
}

void RankingManager::SetRankingPrev() {
    // Adding 2 modulo 3 is one step back without going negative: from Today, (0 + 2) % 3 = 2 gives
    // OneWeek.
    dateType = static_cast<DateType>((static_cast<int>(dateType) + 2) % 3);
    SetStrokeRanking();
}

void RankingManager::StartTab() {
    period = Period::Today;
    // An empty name keeps the current tab but still refreshes the filters and loads the list.
    SwitchTab("");
}

// Choosing the tab already shown returns early, without a reload. A name other than "Star" and
// "World" leaves the tab as it is and runs the rest, which is how StartTab and SetPeriod apply a
// new period.
void RankingManager::SwitchTab(const std::string& tabName) {
    if (tabName == "Star") {
        if (starRankingFlag) return;
        starRankingFlag = true;
    } else if (tabName == "World") {
        if (!starRankingFlag) return;
        starRankingFlag = false;
    }
    SetActive(starFilter, !starRankingFlag);
    SetActive(worldFilter, starRankingFlag);
    SetActive(periodSceneObject, !starRankingFlag);
    // Only hidden here: on the Star tab SetRankingData shows the line again once it has a rank to
    // write.
    if (!starRankingFlag) SetActive(selfRankSceneObject, false);
    const bool world = !starRankingFlag;
    // A filter is active on each choice that is not selected. On the World tab with Today, the
    // yesterday and all filters are on and the today filter is off; on the Star tab all three are
    // on.
    SetActive(yesterdayFilter, !(world && period == Period::Yesterday));
    SetActive(todayFilter, !(world && period == Period::Today));
    SetActive(allFillter, !(world && period == Period::All));
    if (starRankingFlag)
        LoadWebDataStar();
    else
        LoadWebData();
}

void RankingManager::SetPeriod(const std::string& periodName) {
    if (periodName == "Today")
        period = Period::Today;
    else if (periodName == "Yesterday")
        period = Period::Yesterday;
    else if (periodName == "All")
        period = Period::All;
    else
        return;
    // On the Star tab the period is only remembered, since the lists there have none. An unknown
    // name has already returned above and changed nothing.
    if (!starRankingFlag) SwitchTab("");
}

void RankingManager::TouchBackButton() {
    SceneManager2* loader = SceneManager2::instance();
    if (!loader) return;
    loader->Load(stageSelectToRankingFlag ? "StageSelect000" : "ModeSelect");
}

void RankingManager::CloseMessageWindow() {
    SetActive(messageWindow, false);
    SetActive(touchFillter, true);
}

// fillterFlag switches the touch layer along with the box: on for "Loading...", off for the
// network error.
void RankingManager::OpenMessageWindow(const std::string& message, bool fillterFlag) {
    SetActive(messageWindow, true);
    SetActive(touchFillter, fillterFlag);
    SetText(messageText, message);
}

// ---- The star upload.

void RankingManager::SetScoreNewVersion() {
    const Mode mode = WorldManager::worldMode;
    const std::string category = StarCategory(mode);
    // Modes other than normal and difficult have no star category, so nothing is uploaded or
    // dropped for them.
    if (category.empty()) return;
    auto op = JsonManager::Create(URL::UpdateUserScore2(),
                                  {"device_id", Global::deviceId, "category_id", category, "user_score",
                                   std::to_string(WorldManager::getStageStarsNum(mode)), "user_score2",
                                   std::to_string(WorldManager::GetStageStarsCount())});
    if (op) op->Start();
    // The cached list of this mode no longer holds the player's score.
    const bool normal = mode == Mode::Normal;
    if (normal) {
        NormalStarSave = true;
        normalRankList.reset();
    } else {
        DifficultStarSave = true;
        difficultRankList.reset();
    }
    // The World tab keeps three lists for this mode, one per period, and all of them go too. The
    // first index must match WorldRankList: 0 normal, 1 difficult.
    for (auto& list : worldRankList[normal ? 0 : 1]) list.reset();
}

void RankingManager::InitSetScoreNewVersion() {
    const Mode mode = WorldManager::worldMode;
    if ((mode == Mode::Normal && !NormalStarSave) || (mode == Mode::Difficult && !DifficultStarSave))
        SetScoreNewVersion();
}

// ---- Lifecycle.

void RankingManager::OnFirstFrame() {
    SetActive(indexListObject, false);
    // Remembers the clip offset the scene starts with, so that InitPanel can scroll back to the
    // top before each ranking.
    if (engine::ui::Panel* p = panel.get()) clipOffset = p->clipOffset();
    CloseMessageWindow();
    InitSetScoreNewVersion();
}

// The content object follows the ranking window. The window's state is read once, before the Back
// key is handled, so in the frame that closes the window the content is still shown and Switch
// still runs; the content is hidden once the window reports itself inactive.
void RankingManager::OnFrame() {
    engine::GameObject* content = offsetObject.get();
    AndroidBackButtonCustom::NormalRankingFlag = content && content->activeSelf();
    MessageWindow* window = messageWindowPanel.get();
    const bool windowActive = window && window->GetWindowActiveInHierarchy();
    if (windowActive && engine::input::Input::KeyDown(engine::input::Key::Back)) window->SetOpenFlag(false);
    if (!windowActive) {
        if (content) content->SetActive(false);
        return;
    }
    if (content) content->SetActive(true);
    Switch();
}

// ---- The lists.

std::optional<RankingManager::RankList>* RankingManager::StrokeRankList() {
    // Max is a count and not a real choice; as an index it would run past the 3 by 2 table.
    if (dateType == DateType::Max || strokeType == StrokeType::Max) return nullptr;
    return &strokeRankList[static_cast<int>(dateType)][static_cast<int>(strokeType)];
}

std::optional<RankingManager::RankList>* RankingManager::WorldRankList() {
    if (starRankingFlag || badgeFlag || strokeFlag) return nullptr;
    const int p = static_cast<int>(period);
    if (p < 0 || p >= 3) return nullptr;
    if (WorldManager::worldMode == Mode::Normal) return &worldRankList[0][p];
    if (WorldManager::worldMode == Mode::Difficult) return &worldRankList[1][p];
    return nullptr;
}

// The order of the tests matters. Badges and strokes do not depend on the world mode, so they come
// before it, and the World tab's period lists come before the mode's single list. In normal mode
// the Star tab gives normalRankList, and the World tab with Yesterday gives worldRankList[0][2].
std::optional<RankingManager::RankList>* RankingManager::RankListSlot() {
    if (badgeFlag) return &badgeRankList;
    if (strokeFlag) return StrokeRankList();
    if (std::optional<RankList>* world = WorldRankList()) return world;
    switch (WorldManager::worldMode) {
        case Mode::Normal: return &normalRankList;
        case Mode::Difficult: return &difficultRankList;
        case Mode::Event1: return &eventRankList;
        default: return nullptr;
    }
}

RankingManager::RankList* RankingManager::GetRankList() {
    std::optional<RankList>* slot = RankListSlot();
    // The first test is for a slot, the second for a list inside it. The result points into the
    // static cache and is no copy, so a change made through it stays for later visits.
    return slot && *slot ? &**slot : nullptr;
}

void RankingManager::SetRankList(std::optional<RankList> rankList) {
    // The copy has to come before the move below, which leaves the parameter without usable
    // contents. An empty argument clears both places.
    tempRankList = rankList;
    if (std::optional<RankList>* slot = RankListSlot()) *slot = std::move(rankList);
}

// Turns the event reply into the same RankList the other rankings use, so that the display code
// needs no event case. A missing or empty entry list gives no result, which LoadWebDataSuccess
// handles as a failed load.
std::optional<RankingManager::RankList> RankingManager::SetRankListFromRankListEvent(
    const RankListEvent& rankListEvent) {
    const auto& entries = rankListEvent.EventUserRankDtoList;
    if (!entries || entries->empty()) return std::nullopt;
    RankList list;
    list.rankList.emplace();
    for (const auto& e : *entries) {
        if (!e) continue;
        // The values are matched to the fields of Rank by position, so this order must follow
        // their declaration there.
        list.rankList->push_back(
            {e->userRank, e->userValue, e->userValue2, e->userName, e->countryCode, e->updateDatetime});
    }
    if (const auto& self = rankListEvent.SelfUserRankDto) {
        list.selfRank = self->userRank;
        list.selfScore = self->userValue;
        list.selfScore2 = self->userValue2;
    } else {
        // Without an own entry the rank becomes -1, which SetRankingData shows as out of range, as
        // it does for each rank of 0 or below.
        list.selfRank = -1;
        list.selfScore = 0;
        list.selfScore2 = 0;
    }
    return list;
}

void RankingManager::SetRankListNull() {
    badgeRankList.reset();
    if (std::optional<RankList>* slot = StrokeRankList()) slot->reset();
    normalRankList.reset();
    eventRankList.reset();
    difficultRankList.reset();
    for (auto& row : worldRankList)
        for (auto& list : row) list.reset();
}

// ---- Loading.

void RankingManager::LoadRanking(bool badge, bool stroke) {
    // A second press during a load is ignored. Each way out of the load below must therefore clear
    // touchFlag, or no later press would get through.
    if (touchFlag) return;
    touchFlag = true;
    badgeFlag = badge;
    strokeFlag = stroke;
    SetActive(strokeRankingButton, stroke);
    // The kind flags must be set before this line because GetRankList chooses its slot by them.
    // With reloadTime at 600, a list is still used after exactly 600 seconds and dropped after
    // 601.
    if (GetRankList() && (engine::Clock::Now() - successTime).TotalSeconds() > reloadTime) SetRankListNull();
    InitPanel();
    if (starRankingFlag)
        LoadWebDataStar();
    else
        LoadWebData();
}

// Puts the panel, its clip offset and the recycling state back to the start together. If topIndex
// or the old position kept its value, Switch would take the rewind for a drag and move the new
// rows.
void RankingManager::InitPanel() {
    if (engine::ui::Panel* p = panel.get()) {
        p->transform().localPosition = engine::Vector3(0, 0, 0);
        p->SetClipOffset(clipOffset);
    }
    topIndex = 0;
    oldPnaelPosition = engine::Vector3(0, 0, 0);
}

// The World tab asks for the star list of its period; the kinds without periods (badges, strokes,
// the event map) load there as on the Star tab.
void RankingManager::LoadWebData() { LoadWebDataStar(); }

void RankingManager::LoadWebDataStar() {
    // A cached list is shown without a request; SetRankingData also clears touchFlag.
    if (GetRankList()) {
        SetRankingData();
        return;
    }
    const Callback success(this, &RankingManager::LoadWebDataSuccess);
    const Callback failure(this, &RankingManager::LoadWebDataFailure);
    std::shared_ptr<Operation> op;
    // Stroke rankings are asked for in the same way in every world mode. The category is the enum
    // value plus one, so feedings (Eat = 1) over the past week (OneWeek = 2) send category_id "2"
    // and date_type "2".
    if (strokeFlag) {
        op = JsonManager::Create(
            URL::LoadNadeEsaRank(), success, failure, Callback(),
            {"device_id", Global::deviceId, "category_id", std::to_string(static_cast<int>(strokeType) + 1),
             "date_type", std::to_string(static_cast<int>(dateType))});
    } else {
        const Mode mode = WorldManager::worldMode;
        if (mode == Mode::Normal || mode == Mode::Difficult) {
            std::vector<std::string> form = {"device_id", Global::deviceId, "category_id", StarCategory(mode)};
            // A World slot exists only on the World tab in the star kind, so its presence decides
            // whether a period is sent. On the Star tab the same address is called without one.
            if (WorldRankList()) {
                form.emplace_back("period");
                form.push_back(std::to_string(static_cast<int>(period)));
            }
            op = JsonManager::Create(URL::LoadUserRank2(), success, failure, Callback(), form);
        } else if (mode == Mode::Event1) {
            // A negative event id is never sent; the failure path reports the error and frees
            // touchFlag.
            if (EventRankingManager::EventId < 0) {
                LoadWebDataFailure(nullptr);
                return;
            }
            op = JsonManager::Create(URL::LoadEventUserRank(), success, failure, Callback(),
                                     {"device_id", Global::deviceId, "event_id",
                                      std::to_string(EventRankingManager::EventId), "type_id", "12"});
        } else {
            // No ranking of this mode: let the next load through.
            touchFlag = false;
            return;
        }
    }
    if (!op) {
        LoadWebDataFailure(nullptr);
        return;
    }
    // Recorded before Start, so the callback finds the entry however early it comes. The slot is
    // fixed now, from the tab and mode at sending time, and its address stays valid because the
    // caches are static. Only event star lists arrive in the other reply format.
    pendingLoads.push_back(
        {op.get(), RankListSlot(), WorldManager::worldMode == Mode::Event1 && !strokeFlag && !badgeFlag});
    op->Start();
    OpenMessageWindow("Loading...", true);
}

std::optional<RankingManager::PendingLoad> RankingManager::TakePending(const Operation* operation) {
    auto it = std::find_if(pendingLoads.begin(), pendingLoads.end(),
                           [&](const PendingLoad& p) { return p.operation == operation; });
    if (it == pendingLoads.end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator.
    PendingLoad found = *it;
    pendingLoads.erase(it);
    return found;
}

void RankingManager::LoadWebDataSuccess(Operation* operation) {
    // The reply is read as the request that was sent (the stroke kind asks for a plain list in
    // every mode) and kept where that request's kind keeps it.
    const std::optional<PendingLoad> pending = TakePending(operation);
    std::optional<RankList> list;
    if (operation && pending) {
        if (pending->eventReply) {
            if (const RankListEvent* reply = operation->GetJson<RankListEvent>())
                list = SetRankListFromRankListEvent(*reply);
        } else if (const RankList* reply = operation->GetJson<RankList>()) {
            list = *reply;
        }
    }
    // Covers a reply that could not be read, an empty event list and an operation that was not
    // pending. Null is passed on because the pending entry has already been taken off.
    if (!list) {
        LoadWebDataFailure(nullptr);
        return;
    }
    // A list exists only if a pending entry was found, so pending can be dereferenced here. This
    // is a copy because the next line may move the list away.
    if (pending->slot) *pending->slot = list;
    // The slots differ when the choice changed during the load. A reply asked for under Today in
    // normal mode goes to worldRankList[0][1]; if All is chosen by now, the current slot is
    // worldRankList[0][0], and tempRankList is left alone.
    if (pending->slot == RankListSlot()) tempRankList = std::move(list);
    successTime = engine::Clock::Now();
    SetRankingData();
}

void RankingManager::LoadWebDataFailure(Operation* operation) {
    // The operation is null when this class reports the failure itself; then there is no entry
    // left to remove.
    if (operation) TakePending(operation);
    touchFlag = false;
    if (MessageWindow* window = messageWindowPanel.get()) window->SetOpenFlag(true);
    OpenMessageWindow("Network error", false);
}

// ---- Showing a list.

std::string RankingManager::GetRankText() const {
    // Only the stroke kind is split by day, so the other kinds get a fixed word instead of a date
    // text.
    if (badgeFlag || !strokeFlag) return Japanese(false) ? "現在" : "Rank";
    return DateText(dateType, false);
}

// Offset 0 names the current type and 1 the other one: for Eat, (1 + 1) % 2 = 0 gives "Stroke".
// The text follows the button language, even where it is used in a row.
std::string RankingManager::GetStrokeTypeText(int offsetValue) const {
    if (strokeType == StrokeType::Max) return "";
    const int i = (static_cast<int>(strokeType) + offsetValue) % 2;
    return Japanese(true) ? strokeTextJp[i] : strokeTextEn[i];
}

void RankingManager::SetStrokePointName(std::string& pointName1, std::string& pointName2) const {
    pointName1 = GetStrokeTypeText(0);
    pointName2 = GetStrokeTypeText(1);
}

// Each button is labelled with what a press leads to, so the steps must match SetRankingPrev and
// SetRankingNext. On Today, the English labels are "Week" for back and "Yesterday" for forward.
void RankingManager::SetStrokeButton() {
    SetText(prevLabel, DateText(static_cast<DateType>((static_cast<int>(dateType) + 2) % 3), true));
    SetText(nextLabel, DateText(static_cast<DateType>((static_cast<int>(dateType) + 1) % 3), true));
    SetText(strokeTypeLabel, GetStrokeTypeText(1));
}

void RankingManager::SetRankingData() {
    // Cleared before the list is looked up, so that even the early return lets the next load
    // through.
    touchFlag = false;
    RankList* list = GetRankList();
    if (!list) return;
    // CreateIndexList builds the rows from this copy, so it must be set before that call.
    tempRankList = *list;
    selfRank = list->selfRank;

    const bool jp = Japanese(false);
    // The 10 minutes are written out here and not derived from reloadTime (600 seconds); a change
    // of one needs a change of the other.
    SetText(reloadLabel, jp ? "※ランキングは" + std::to_string(10) + "分毎に更新されます。"
                            : "Updated every " + std::to_string(10) + " minutes.");

    const int ownStars = WorldManager::getStageStarsNum();
    if (starRankingFlag) {
        const std::string word = GetRankText();
        std::string text;
        // A rank is shown only if the server gave one and the local star count is above zero. In
        // English a star rank of 12 reads "Rank : [2222FF]12", with rankingColor in front of the
        // value.
        if (selfRank <= 0 || ownStars <= 0)
            text = jp ? word + "の順位 : " + rankingColor + "圏外" : word + " : " + rankingColor + "out of range";
        else
            text = jp ? word + "の順位 : " + rankingColor + std::to_string(selfRank) + "位"
                      : word + " : " + rankingColor + std::to_string(selfRank);
        SetText(selfRankLabel, text);
        SetActive(selfRankSceneObject, true);
    }

    int score = ownStars;
    if (badgeFlag) {
        score = list->selfScore;
        if (SaveData* save = SaveData::instance.get())
            if (score > 0 && score > save->data.badgeNum) save->data.badgeNum = score;
    } else if (strokeFlag) {
        score = list->selfScore;
    }
    SetText(selfScoreLabel, std::to_string(score));
    if (list->selfScore < 0) list->selfScore = 0;

    CreateIndexList();
    // Takes down the "Loading..." box now that the rows are built.
    CloseMessageWindow();
    if (MessageWindow* window = messageWindowPanel.get()) window->SetOpenFlag(true);
    SetStrokeButton();
}

// Switch uses a row again for another entry, so each text is written on every call; one left out
// would still show the previous entry.
void RankingManager::FillRow(RankingIndex& row, const RankList::Rank& entry, int position) const {
    SetText(row.playerName, entry.userName);
    SetText(row.rank, std::to_string(position + 1) + "th");
    SetText(row.date, entry.insertTime);
    std::string pointText = std::to_string(entry.point);
    // With 12 points, a stroke row in English reads "12Stroke", a star row on the Star tab "★12"
    // and one on the World tab plain "12".
    if (strokeFlag)
        pointText += GetStrokeTypeText(0);
    else if (starRankingFlag)
        pointText = "★" + pointText;
    SetText(row.point, pointText);
    SetText(row.stage, std::to_string(entry.point2) + " STAGE");
    // The stage count is hidden through its alpha, which is set both ways because a reused row may
    // have been hidden before. It shows only in star rankings, for entries with at least one
    // stage.
    if (engine::ui::Label* stage = row.stage.get())
        stage->SetAlpha(!badgeFlag && !strokeFlag && entry.point2 >= 1 ? 1.0f : 0.0f);
    SetText(row.country, entry.countryCode);
    row.SetCountry(entry.countryCode);
}

// Rebuilds the column from nothing: the old rows are destroyed, then the template is copied once
// per visible entry. Without a template there are no rows and indexNum is 0.
void RankingManager::CreateIndexList() {
    for (const engine::Ref<RankingIndex>& row : indexList)
        if (RankingIndex* r = row.get()) engine::Destroy(r->gameObject());
    indexList.clear();
    RankingIndex* original = indexOriginal.get();
    const RankList* list = tempRankList ? &*tempRankList : nullptr;
    const std::vector<RankList::Rank>* entries = list && list->rankList ? &*list->rankList : nullptr;
    if (!original) {
        indexNum = 0;
        return;
    }
    engine::GameObject* templateGo = original->gameObject();
    // Switched on before copying so that the copies start active, and off again after the loop
    // because the template itself is no entry.
    templateGo->SetActive(true);
    const int count = entries ? static_cast<int>(entries->size()) : 0;
    // At most 20 rows are made: 7 entries give 7 rows, while 100 give 20 that Switch moves through
    // the rest.
    indexNum = std::min(count, indexMax);
    const engine::Transform& t = templateGo->transform();
    for (int i = 0; i < indexNum; ++i) {
        engine::GameObject* copy = engine::Instantiate(templateGo, templateGo->parent());
        copy->transform().localPosition = t.localPosition;
        copy->transform().localScale = t.localScale;
        auto* row = copy->GetComponent<RankingIndex>();
        // Added even when the component is missing, so that a place in indexList keeps matching
        // the row's place in the column.
        indexList.emplace_back(row);
        // A negative point marks an entry without a score: the row keeps the template's texts.
        if (row && (*entries)[i].point >= 0) FillRow(*row, (*entries)[i], i);
        // indexHeight is negative, so rows run downwards: the row with i = 3 sits 270 units below
        // the template.
        copy->transform().localPosition.y = t.localPosition.y + static_cast<float>(i) * indexHeight;
    }
    templateGo->SetActive(false);
    SetActive(indexListObject, true);
}

// Reads the cached list of the current choice each frame. While that slot is empty or holds no
// entries vector, the rows stay as they are.
void RankingManager::Switch() {
    RankList* list = GetRankList();
    if (!list || !list->rankList) return;
    const std::vector<RankList::Rank>& entries = *list->rankList;
    // The total is the length of the whole list and not the number of rows. The position handed to
    // the callback counts from zero, and FillRow adds 1 for the rank shown.
    RecycleRankingRows(panel.get(), limitTop.get(), limitBottom.get(), indexList, oldPnaelPosition, topIndex, offset,
                       static_cast<int>(entries.size()), [&](RankingIndex& row, int position) {
                           FillRow(row, entries[static_cast<size_t>(position)], position);
                       });
}

// The scene's buttons reach the methods through these names, so renaming one means changing the
// scene as well. LoadRanking is not registered; its flag pairs are reached through the three
// Set…Ranking methods.
void RankingManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("SetRanking", &RankingManager::SetRanking);
    t.Add("SetBadgeRanking", &RankingManager::SetBadgeRanking);
    t.Add("SetStrokeRanking", &RankingManager::SetStrokeRanking);
    t.Add("ChangeStrokeType", &RankingManager::ChangeStrokeType);
    t.Add("SetRankingNext", &RankingManager::SetRankingNext);
    t.Add("SetRankingPrev", &RankingManager::SetRankingPrev);
    t.Add("StartTab", &RankingManager::StartTab);
    t.Add("SwitchTab", &RankingManager::SwitchTab);
    t.Add("SetPeriod", &RankingManager::SetPeriod);
    t.Add("TouchBackButton", &RankingManager::TouchBackButton);
    t.Add("CloseMessageWindow", &RankingManager::CloseMessageWindow);
}
