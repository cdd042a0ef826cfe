/*
 * Turns the saved counters into a list of achievement rows and pays out their rewards. Two numbers
 * decide a row's state: the type's progress counter and its claim id, which is the id of the next
 * row to claim. CreateAchieve sorts the open rows into achieveAllDirect and makes row objects for
 * them, Switch binds those objects to list positions while the panel scrolls, and
 * SetAchieveFrameContents paints one object. Claim raises the claim id, grants the reward and runs
 * CreateAchieve again, so list and badges follow. The helper tables are indexed by AchieveType, so
 * their order has to match that enum.
 */
#include "economy/AchieveManager.h"

#include <algorithm>
#include <cmath>

#include "app/ActiveScene.h"
#include "app/MainManager.h"
#include "economy/AchieveBase.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/message/message.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/RecycledRows.h"
#include "pets/CatManager.h"
#include "storage/SaveData.h"
#include "storage/SaveScope.h"

namespace {

using Type = AchieveManager::AchieveType;
using Achieve = AchieveManager::Achieve;
using Category = BuyDiamondWindow::Category;

// A table row without id and type, which Rows fills in. itemId comes last so its default of 1
// applies when only threshold, category and amount are given: {3, Life, 3} means three of Life
// item 1 at a count of 3.
struct Reward {
    int condition;
    Category category;
    int num;
    int itemId = 1;
};

// Ids follow position, starting at 0, and the save data keeps them as claim ids. Inserting or
// reordering rows would change which row an existing player claims next; appending does not.
// Thresholds must rise, because CheckAchieve stops at the first larger one.
std::vector<Achieve> Rows(Type type, std::initializer_list<Reward> rewards) {
    std::vector<Achieve> rows;
    int id = 0;
    for (const Reward& r : rewards)
        rows.push_back({id++, type, static_cast<int>(r.category), r.itemId, r.num, r.condition});
    return rows;
}

// Each threshold pays one diamond with item id 1, so the 3 that opens the Eat table becomes id 0,
// amount 1, conditionNum 3.
std::vector<Achieve> DiamondRows(Type type, std::initializer_list<int> conditions) {
    std::vector<Achieve> rows;
    int id = 0;
    for (int c : conditions) rows.push_back({id++, type, static_cast<int>(Category::Diamond), 1, 1, c});
    return rows;
}

std::vector<Achieve> StrokeRows() {
    std::vector<Achieve> rows =
        DiamondRows(Type::Stroke, {10,     30,     100,    300,    500,     1000,    1500,   3000,   5000,
                                   7500,   10000,  15000,  25000,  40000,   60000,   85000,  115000, 150000,
                                   200000, 300000, 400000, 500000, 1000000, 1500000, 3000000});
    // Index 4 is the 500-stroke row, which carries item id 3 instead of 1. The index is a
    // position, so a threshold inserted before it would move this change to another row.
    rows[4].itemId = 3;
    return rows;
}

constexpr Category Life = Category::LifeUp, Hammer = Category::Hammer, Rainbow = Category::Rainbow,
                   Bomb = Category::Bomb, Cross = Category::Cross, Diamond = Category::Diamond;

// Per type: the condition text (Japanese, English).
struct Text {
    const char* jp;
    const char* en;
};
// Indexed by the AchieveType value. The array takes its size from its entries, so a new type needs
// a text here as well, or SetAchieveConditionText would read past the end.
constexpr Text kTexts[] = {
    {"わんこをなでよう！", "Please stroke the dog"},
    {"わんこにえさをあげよう！", "Please give food to the dog"},
    {"わんこ達の愛情度を上げてね！", "Please love a lot of dogs"},
    {"ログイン日数", "Total login day"},
    {"わんこ飼育数", "Dog num"},
    {"ステージ到達数", "Stage num"},
    {"ステージクリア回数", "Stage clear"},
    {"ゲームオーバー回数", "Game Over"},
    {"アイテム使用数", "Item use"},
    {"レベル", "Level"},
    {"プレイ時間", "Play time"},
    {"わんこバッジ数", "Dog badge num"},
};

// The unsigned cast turns a negative value into a very large one, so a single comparison rejects
// both -1 and 12 (Max).
bool InTable(Type type) { return static_cast<unsigned>(type) < static_cast<unsigned>(Type::Max); }

// Gives the address of the type's claim id inside the live save record, or null without a save or
// for a type outside the table. Writing through it changes memory only; storing the change is up
// to the caller.
int* ClaimField(Type type) {
    SaveData* save = SaveData::instance.get();
    if (!save || !InTable(type)) return nullptr;
    SaveData::Data& d = save->data;
    // In AchieveType order. A swapped pair would make two types read and raise each other's claim
    // ids.
    int* fields[] = {&d.strokeAchieveId,  &d.eatAchieveId,      &d.loveAchieveId,       &d.loginDayAchieveId,
                     &d.catNumAchieveId,  &d.stageNumAchieveId, &d.stageClearAchieveId, &d.stageGameOverAchieveId,
                     &d.itemUseAchieveId, &d.levelAchieveId,    &d.playTimeAchieveId,   &d.badgeAchieveId};
    return fields[static_cast<int>(type)];
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void SetText(engine::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Lists in one source file are initialized from top to bottom, so each of them has to stand above
// AchieveAll, which copies them.
const std::vector<Achieve> AchieveManager::StrokeAchieveList = StrokeRows();
const std::vector<Achieve> AchieveManager::EatAchieveList =
    DiamondRows(Type::Eat, {3, 10, 50, 100, 300, 1000, 2000, 5000, 10000, 30000});
// An empty list still takes its slot in AchieveAll. GetAchieveList then returns an empty vector
// for the type, not null, and the loops over it do nothing.
const std::vector<Achieve> AchieveManager::LoveAchieveList = {};
const std::vector<Achieve> AchieveManager::LoginDayAchieveList =
    Rows(Type::LoginDay,
         {{3, Life, 3}, {7, Cross, 1}, {14, Hammer, 1}, {30, Bomb, 1}, {50, Rainbow, 1}, {100, Diamond, 10}});
const std::vector<Achieve> AchieveManager::CatNumAchieveList =
    Rows(Type::CatNum, {{3, Bomb, 1}, {5, Rainbow, 1}, {10, Cross, 1}, {15, Life, 3}, {20, Diamond, 5}});
const std::vector<Achieve> AchieveManager::StageNumAchieveList = Rows(Type::StageNum, {{30, Rainbow, 1},
                                                                                       {50, Cross, 1},
                                                                                       {100, Life, 3},
                                                                                       {150, Bomb, 1},
                                                                                       {200, Diamond, 5},
                                                                                       {250, Diamond, 5},
                                                                                       {300, Diamond, 5}});
const std::vector<Achieve> AchieveManager::StageClearAchieveList =
    Rows(Type::StageClear, {{50, Cross, 1}, {100, Bomb, 1}, {300, Rainbow, 1}, {500, Life, 3}, {1000, Hammer, 1}});
const std::vector<Achieve> AchieveManager::StageGameOverAchieveList =
    Rows(Type::StageGameOver, {{30, Hammer, 1}, {50, Life, 3}, {100, Bomb, 1}, {300, Cross, 1}});
const std::vector<Achieve> AchieveManager::ItemUseAchieveList = Rows(Type::ItemUse, {{5, Life, 3},
                                                                                     {10, Bomb, 1},
                                                                                     {30, Cross, 1},
                                                                                     {50, Rainbow, 1},
                                                                                     {75, Hammer, 1},
                                                                                     {100, Bomb, 1},
                                                                                     {300, Cross, 1},
                                                                                     {500, Rainbow, 1},
                                                                                     {1000, Hammer, 1}});
const std::vector<Achieve> AchieveManager::LevelAchieveList =
    Rows(Type::Level, {{10, Bomb, 1}, {15, Cross, 1}, {30, Rainbow, 1}, {50, Life, 3}, {70, Hammer, 1}});
const std::vector<Achieve> AchieveManager::PlayTimeAchieveList = Rows(Type::PlayTime, {{3, Life, 3},
                                                                                       {10, Bomb, 1},
                                                                                       {30, Cross, 1},
                                                                                       {50, Rainbow, 1},
                                                                                       {75, Hammer, 1},
                                                                                       {100, Bomb, 1},
                                                                                       {300, Cross, 1},
                                                                                       {500, Rainbow, 1},
                                                                                       {1000, Hammer, 1}});
const std::vector<Achieve> AchieveManager::BadgeAchieveList = {};
// Holds copies of the lists, indexed by the type's number. GetAchieveList hands out pointers into
// these copies, which stay valid for as long as the program runs.
const std::vector<std::vector<Achieve>> AchieveManager::AchieveAll = {
    StrokeAchieveList,  EatAchieveList,      LoveAchieveList,       LoginDayAchieveList,
    CatNumAchieveList,  StageNumAchieveList, StageClearAchieveList, StageGameOverAchieveList,
    ItemUseAchieveList, LevelAchieveList,    PlayTimeAchieveList,   BadgeAchieveList};

// ---- The table ----

std::optional<Achieve> AchieveManager::CheckAchieve(AchieveType achieveType, int conditionNum) {
    const std::vector<Achieve>* list = GetAchieveList(achieveType);
    if (!list) return std::nullopt;
    for (const Achieve& a : *list) {
        if (a.conditionNum == conditionNum) return a;
        // Thresholds rise, so no later row can match. For Eat, 50 finds id 2, while 60 stops at
        // the row for 100 and yields nothing.
        if (a.conditionNum > conditionNum) break;
    }
    return std::nullopt;
}

const std::vector<Achieve>* AchieveManager::GetAchieveList(AchieveType type) {
    return InTable(type) ? &AchieveAll[static_cast<std::size_t>(type)] : nullptr;
}

int AchieveManager::GetAchieveSaveId(AchieveType type) {
    // Without a save record the claim id reads as 0, so just the first row of each type is open.
    const int* field = ClaimField(type);
    return field ? std::max(0, *field) : 0;
}

void AchieveManager::SetAchieveSaveId(AchieveType type, int id) {
    // Does nothing without a save or for a type outside the table. Claim calls this inside its
    // SaveScope, which is what gets the new id stored.
    if (int* field = ClaimField(type)) *field = id;
}

// Counters from the save record read as 0 while there is none. Stroke, Eat and Love come from
// CatManager's static values and need no record.
int AchieveManager::GetAchieveConditionNum(AchieveType type) {
    SaveData* save = SaveData::instance.get();
    if (!InTable(type)) return 0;
    const SaveData::Data* d = save ? &save->data : nullptr;
    switch (type) {
        case Type::Stroke: return std::max(0, CatManager::StrokeNum);
        case Type::Eat: return std::max(0, CatManager::EatNum);
        case Type::Love: return CatManager::LoveMaxNum;
        case Type::LoginDay: return d ? d->totalLoginDay : 0;
        case Type::CatNum: return save ? static_cast<int>(save->tbl_user_catList.size()) : 0;
        case Type::StageNum: return d ? static_cast<int>(d->stageStars.size()) : 0;
        case Type::StageClear: return d ? d->stageClearTotal : 0;
        case Type::StageGameOver: return d ? d->stageGameOverTotal : 0;
        case Type::ItemUse: return d ? d->itemUseTotal : 0;
        case Type::Level: return d ? d->level : 0;
        // Counts whole hours from a time in seconds; a negative time counts as 0. For example
        // 10799.9 is floored to 10799, and 10799 / 3600 is cut to 2, so the threshold of 3 is
        // reached at 10800.
        case Type::PlayTime: return d ? static_cast<int>(std::floor(std::max(0.0, d->playTime)) / 3600) : 0;
        case Type::Badge: return d ? d->badgeNum : 0;
        default: return 0;
    }
}

// The text is the same for all rows of a type; the threshold goes on a separate label. The label
// may be null when only the returned string is wanted.
std::string AchieveManager::SetAchieveConditionText(AchieveType type, engine::ui::Label* label) {
    if (!InTable(type)) return "";
    const Text& t = kTexts[static_cast<int>(type)];
    std::string text = MainManager::Japanese(false) ? t.jp : t.en;
    SetText(label, text);
    return text;
}

// ---- The window ----

void AchieveManager::OnFirstFrame() {
    if (!app::ActiveSceneIs("Cage")) return;
    achieveFrameList.clear();
    // Stores the panel's clip region and offset as set in the scene, which InitPanel later puts
    // back. It has to run before InitPanel, or there would be no scene values to restore.
    InitClipRange();
    CreateAchieve();
}

void AchieveManager::OnFrame() {
    if (!app::ActiveSceneIs("Cage")) return;
    // Runs each frame so that rows are rebound as the panel moves. The popup text is also set
    // again each frame and so follows a change of language.
    Switch(false);
    if (MessageWindow* window = getItemWindow.get())
        window->SetText(MainManager::Japanese(false) ? "アイテムゲット！" : "Get item!");
}

void AchieveManager::Open() {
    MessageWindow* window = achieveWindow.get();
    if (!window || window->openFlag()) return;
    // Rows are refreshed before the window shows, so they display the counters as they stand now.
    // The order of the list stays as the last CreateAchieve left it.
    Switch(true);
    window->Open();
}

// Puts the list back to its top. The remembered scroll position and top index are reset together
// with the panel, because Switch hands both to the recycler and they have to describe where the
// panel is.
void AchieveManager::InitPanel() {
    topIndex = 0;
    oldPnaelPosition = engine::Vector3(0, 0, 0);
    if (engine::ui::Panel* p = panel.get()) {
        p->transform().localPosition = engine::Vector3(0, 0, -100);
        p->SetBaseClipRegion(clipRange);
        p->SetClipOffset(clipOffsetStart);
    }
}

void AchieveManager::InitClipRange() {
    if (engine::ui::Panel* p = panel.get()) {
        clipRange = p->baseClipRegion();
        clipOffsetStart = p->clipOffset();
    }
}

// Clones the template as its sibling and places it by its index: with offset y at -95, the fourth
// row has before = 3 and sits 285 below the template. Returns null when there is no template.
AchieveBase* AchieveManager::NewRow() {
    AchieveBase* original = achieveBase.get();
    if (!original) return nullptr;
    engine::GameObject* templateGo = original->gameObject();
    const int before = static_cast<int>(achieveFrameList.size());
    engine::GameObject* copy = engine::Instantiate(templateGo, templateGo->parent());
    copy->name = "Achieve" + std::to_string(before + 1);
    engine::Transform& t = copy->transform();
    t.localScale = templateGo->transform().localScale;
    t.SetLocalRotation(templateGo->transform().localRotation());
    t.localPosition = templateGo->transform().localPosition + offset * static_cast<float>(before);
    // CreateAchieve switches the template off when it finishes, so a row cloned after a later
    // claim has to be switched on explicitly.
    copy->SetActive(true);
    auto* row = copy->GetComponent<AchieveBase>();
    if (row) row->achieveManager = this;
    achieveFrameList.emplace_back(row);
    limit = static_cast<int>(achieveFrameList.size());
    return row;
}

// The badges disappear at a count of 0, while the labels are still written, so they hold no old
// number.
void AchieveManager::ShowBadges() {
    for (const auto& badge : achieveNumObjectList) Show(badge.get(), clearNotGetNum > 0);
    for (const auto& label : achieveNumLabelList) SetText(label.get(), std::to_string(clearNotGetNum));
}

// Rebuilds the list from nothing but keeps the row objects already made. With an Eat counter of 60
// and claim id 2, rows 0 and 1 (3, 10) are Get, row 2 (50) is Clear and row 3 (100) is left out
// until row 2 is claimed.
void AchieveManager::CreateAchieve() {
    achieveAllDirect.clear();
    clearNotGetNum = 0;
    // Unclaimed first, then in progress, then claimed; within a type the rows up to the claim id.
    for (const AchieveState pass : {AchieveState::Clear, AchieveState::Visible, AchieveState::Get}) {
        for (int t = 0; t < static_cast<int>(Type::Max); ++t) {
            const Type type = static_cast<Type>(t);
            const int claim = GetAchieveSaveId(type);
            const int counter = GetAchieveConditionNum(type);
            // The list is never null here, because t stays below Max.
            for (const Achieve& a : *GetAchieveList(type)) {
                if (a.id > claim) break;
                const bool reached = counter >= a.conditionNum;
                // Being reached is tested first, so a row below the claim id whose counter has
                // since dropped is listed as Visible, not as Get.
                const AchieveState state =
                    !reached ? AchieveState::Visible : (a.id == claim ? AchieveState::Clear : AchieveState::Get);
                if (state != pass) continue;
                // Only the row at the claim id can be Clear, so each type adds at most 1 to the
                // badge count, however many thresholds the counter has passed.
                if (state == AchieveState::Clear) ++clearNotGetNum;
                achieveAllDirect.push_back(a);
                // A row object is made only when the list outgrows the existing ones, up to Limit.
                // The table has 85 rows in all, so a long list shares 20 objects.
                if (static_cast<int>(achieveFrameList.size()) < Limit &&
                    achieveAllDirect.size() > achieveFrameList.size())
                    NewRow();
            }
            ShowBadges();
        }
    }
    if (AchieveBase* original = achieveBase.get()) original->gameObject()->SetActive(false);
    frameListCount = static_cast<int>(achieveFrameList.size());
    Switch(true);
}

// Needs at least one row object, the panel and both limit objects. The callback's position is an
// index into achieveAllDirect, whose size is passed as the row count, so the two must come from
// the same list.
void AchieveManager::Switch(bool immediate) {
    if (achieveFrameList.empty() || !panel || !limitTop || !limitBottom) return;
    Brivo::RecycleRows<AchieveBase>(
        panel.get(), limitTop.get(), limitBottom.get(), achieveFrameList, oldPnaelPosition, topIndex, offset,
        static_cast<int>(achieveAllDirect.size()), immediate, [this](AchieveBase& row, int position) {
            SetAchieveFrameContents(row, achieveAllDirect[static_cast<std::size_t>(position)]);
        });
}

void AchieveManager::SetAchieveFrameContents(AchieveBase& row, const Achieve& achieve) {
    // A recycled object may now stand for another achievement, and the flag must not carry over to
    // it. Painting the same achievement again, as a refresh does, keeps the flag.
    if (row.achieve != achieve) row.getItem = false;
    row.achieve = achieve;
    engine::ui::Sprite* icon = row.itemSprite.get();
    BuyDiamondWindow::SetSpriteName(icon, achieve.itemCategory, achieve.itemId);
    SetText(row.itemLabel.get(), "x" + std::to_string(achieve.itemNum));
    SetAchieveConditionText(achieve.achieveType, row.conditionLabel.get());

    const int c = GetAchieveConditionNum(achieve.achieveType);
    const int n = achieve.conditionNum;
    const bool reached = c >= n;
    // The shown progress is capped at the threshold: a counter of 60 against 50 reads "50/50".
    SetText(row.conditionNumLabel.get(), std::to_string(std::min(c, n)) + "/" + std::to_string(n));

    const int claim = GetAchieveSaveId(achieve.achieveType);
    // Listed rows have ids up to the claim id, so the button appears only on the type's next row,
    // once it is reached.
    Show(row.getButton.get(), achieve.id >= claim && reached);
    SetText(row.getButtonLabel.get(), MainManager::Japanese(true) ? "受け取る" : "Get");
    row.clearFlag = reached;
    row.getFlag = achieve.id < claim;
    if (engine::ui::Label* mark = row.clearLabel.get()) mark->gameObject()->SetActive(achieve.id < claim && reached);

    if (!icon) return;
    // The grant routine's icon moves a dog's picture forward on every call: place it from the template.
    const AchieveBase* original = achieveBase.get();
    const engine::ui::Sprite* templateIcon = original ? original->itemSprite.get() : nullptr;
    const float z = templateIcon ? templateIcon->transform().localPosition.z : 0;
    const bool dog = achieve.itemCategory == static_cast<int>(Category::Cat);
    icon->transform().localPosition.z = dog ? z - 10 : z;
    // A dog not yet reached is drawn as a black silhouette. White is set in all other cases,
    // because a recycled icon may still be black.
    icon->SetColor(dog && !reached ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 1));
}

// Raising the claim id also blocks a second claim: once Eat row 2 is taken the id is 3, and
// another tap on row 2 fails the id test.
bool AchieveManager::Claim(AchieveBase& row) {
    if (!row.achieve) return false;
    const Achieve a = *row.achieve;
    // Strictly in table order: only the type's next row, once reached.
    if (a.id != GetAchieveSaveId(a.achieveType) || GetAchieveConditionNum(a.achieveType) < a.conditionNum) return false;
    SaveData* save = SaveData::instance.get();
    if (!save) return false;
    {
        // The raised claim id and the reward reach the database together, or neither does.
        SaveScope scope(save);
        SetAchieveSaveId(a.achieveType, a.id + 1);
        BuyDiamondWindow::GetItem(a.itemCategory, a.itemId, a.itemNum, 0, true);
        // Leaves before anything on screen changes, so after a failed commit the row keeps its
        // button.
        if (!scope.Commit()) return false;
    }
    BuyDiamondWindow::SetSpriteName(getItemSprite.get(), a.itemCategory, a.itemId);
    if (engine::ui::Label* mark = row.clearLabel.get()) mark->gameObject()->SetActive(true);
    Show(row.getButton.get(), false);
    // Moves the claimed row to the last group, opens the type's next row and recounts the badges.
    CreateAchieve();
    if (MessageWindow* window = getItemWindow.get()) window->Open();
    return true;
}

// The strings are the names by which messages reach these methods, so they must match what senders
// use.
void AchieveManager::RegisterMessages(engine::MessageTable& t) {
    t.Add("Open", &AchieveManager::Open);
    t.Add("InitPanel", &AchieveManager::InitPanel);
}
