// The pet side of the save state: the player's dogs, the breeding table, and the breeding and
// skill cool-down timers with their rows.
#include <cmath>
#include <limits>

#include "app/MainManager.h"
#include "engine/core/time.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "pets/CatManager.h"
#include "storage/ORMAccessMst.h"
#include "storage/SaveData.h"

namespace {
using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;
}  // namespace

// Truncates toward zero, so 59.9 gives 59 and -0.5 gives 0. NaN and the infinities give 0, and
// values beyond the range of int are pinned to its ends, because converting a float that does not
// fit into an int is undefined behaviour.
int SaveData::WholeSeconds(float seconds) {
    if (!std::isfinite(seconds)) return 0;
    // A double holds each int exactly, so the two range checks compare against the true limits; as
    // a float, the largest int would round up.
    const double t = std::trunc(static_cast<double>(seconds));
    if (t <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (t >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(t);
}

// Reads a flat list two by two: {30, 5, 70, 8} becomes the pairs (30, 5) and (70, 8). A last value
// without a partner is left out, and an empty list gives no pairs.
SaveData::Mix::Mix(const std::vector<int>& pairs) {
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) born.push_back({pairs[i], pairs[i + 1]});
}

// Appends the other table's pairs behind the own ones, without merging pairs that name the same
// id. Null adds nothing.
void SaveData::Mix::Add(const Mix* other) {
    if (other) born.insert(born.end(), other->born.begin(), other->born.end());
}

// ---- Loading ----

void SaveData::LoadCat() {
    // The order below matters: the breeds come first because LoadUserCat looks them up through
    // SearchCat, and the dog rows come next because both timer lists are built from them.
    MainManager* main = mainManager.get();
    if (!main || !main->catFlag) return;
    ORMAccessMst* mst = oRMAccessMst.get();
    mst_catList = mst ? mst->GetMstCatAll() : std::vector<Mst_Cat>{};
    // Without breeds the load stops here, and the dog rows, the timers and the login counters stay
    // as they were.
    if (mst_catList.empty()) return;
    LoadUserCat();
    LoadCouplingCat();
    LoadSkillCoolTimeCat();
    for (Category category : {Category::Bed, Category::Bowl, Category::Ground, Category::Food})
        GetDefaultItem(category);
    // Rows whose report got no confirmation in an earlier run are still Waiting and are reported
    // again here.
    CheckSendGetCatData();
    loginStrokeNum = 0;
    loginEatNum = 0;
}

// Rereads the dog rows and counts the CatManager totals again from zero, so it can be called after
// any change to a row without counting twice.
void SaveData::LoadUserCat() {
    ORMAccess* orm = oRMAccess.get();
    tbl_user_catList = orm ? orm->GetDataItemList(Category::Cat) : std::vector<Tbl_User_Item>{};
    int strokes = 0;
    int feedings = 0;
    int loveMax = 0;
    // Every row counts, dogs said goodbye to included.
    for (const Tbl_User_Item& row : tbl_user_catList) {
        // A negative count is skipped, so one bad row cannot lower the total of the others.
        if (row.state01 > 0) strokes += row.state01;
        if (row.state02 > 0) feedings += row.state02;
        // A dog whose breed is not in the master table still adds its strokes and feedings, but
        // cannot count as having full love.
        if (auto breed = SearchCat(row.item_id);
            breed && CatManager::CheckLoveMax(row.state01, row.state02, row.item_id, row.state03, breed->need_stroke,
                                              breed->need_eat))
            ++loveMax;
    }
    CatManager::StrokeNum = strokes;
    CatManager::EatNum = feedings;
    CatManager::LoveMaxNum = loveMax;
}

// Builds the running breedings from tbl_user_catList, so LoadUserCat must have run before. One row
// marked CouplingEnd is enough to set couplingFinish, even while other breedings run.
void SaveData::LoadCouplingCat() {
    couplingCatList.clear();
    couplingFinish = false;
    for (const Tbl_User_Item& row : tbl_user_catList) {
        if (row.use_flag == static_cast<int>(UseFlag::Coupling))
            couplingCatList.push_back({row.item_id, row.state03, static_cast<float>(row.state05)});
        else if (row.use_flag == static_cast<int>(UseFlag::CouplingEnd))
            couplingFinish = true;
    }
}

// Also reads tbl_user_catList as last loaded. A dog with no seconds left in state06 gets no entry,
// and GetSkillCoolTime then answers 0 for it.
void SaveData::LoadSkillCoolTimeCat() {
    skillCoolTimeCatList.clear();
    for (const Tbl_User_Item& row : tbl_user_catList)
        if (row.state06 > 0)
            skillCoolTimeCatList.push_back({row.item_id, row.state03, static_cast<float>(row.state06)});
}

void SaveData::LoadMix() {
    ORMAccessMst* mst = oRMAccessMst.get();
    mstMixList = mst ? mst->GetMstMixAll() : std::vector<Mst_Mix>{};
    mixList.clear();
    // Each row gives five pairs, probability first and born id second, the order in which the Mix
    // constructor pairs them. Entry i of mixList belongs to row i of mstMixList.
    for (const Mst_Mix& row : mstMixList)
        mixList.emplace_back(std::vector<int>{row.probability1, row.born_id1, row.probability2, row.born_id2,
                                              row.probability3, row.born_id3, row.probability4, row.born_id4,
                                              row.probability5, row.born_id5});
}

// Makes sure the player owns item 1 with identity 0 in this category; once that row exists,
// nothing is changed.
void SaveData::GetDefaultItem(ORMAccess::CategoryType categoryType) {
    ORMAccess* orm = oRMAccess.get();
    // Without an open database the list would look empty and the item would seem to be missing, so
    // nothing is decided here.
    if (!orm || !orm->Database()) return;
    const auto rows = orm->GetDataItemList(categoryType);
    bool placed = false;
    for (const Tbl_User_Item& row : rows) {
        if (row.item_id == 1 && row.state03 == 0) return;
        if (row.use_flag == static_cast<int>(UseFlag::Cage1)) placed = true;
    }
    // The new item must not push out one already in use: if another item lies in Cage1, item 1 is
    // only owned (Get); if none does, it is placed in Cage1 itself.
    orm->InsertDataItem(categoryType, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, placed ? UseFlag::Get : UseFlag::Cage1);
}

// Compares with image_id, not with the row's position or another id. The result is a copy, so it
// outlives a reload of mst_catList; an unknown number gives an empty result.
std::optional<Mst_Cat> SaveData::SearchCat(int catNo) const {
    for (const Mst_Cat& breed : mst_catList)
        if (breed.image_id == catNo) return breed;
    return std::nullopt;
}

void SaveData::CheckSendGetItemData(ORMAccess::CategoryType categoryType) {
    ORMAccess* orm = oRMAccess.get();
    if (!orm) return;
    // One report goes out per waiting row. Nothing is marked as sent, so a row is reported again
    // on each call until ConfirmGetItem moves it to Get.
    for (const Tbl_User_Item& row : orm->GetDataItemList(categoryType, UseFlag::Waiting))
        SendGetCatData(row.item_id, row.state03, row.state04, categoryType);
}

void SaveData::CheckSendGetCatData() {
    // Walks the categories by their numbers, so a category numbered outside the span from Cat to
    // Sale would not be reported.
    for (int category = static_cast<int>(Category::Cat); category <= static_cast<int>(Category::Sale); ++category)
        CheckSendGetItemData(static_cast<Category>(category));
}

void SaveData::SendGetCatData(int catNo, int identityNo, int scale, ORMAccess::CategoryType category) {
    using Brightvale::Runtime::Web::Json::JsonManager;
    using Brightvale::Runtime::Web::Json::JsonOperation;
    using Brightvale::Runtime::Web::Json::URL;
    // Without the device's id the server cannot file the report: the row stays waiting until one is known.
    if (Global::deviceId.empty()) return;
    const auto n = [](int v) { return std::to_string(v); };
    // The reply arrives later, so the callback asks this Ref for the object again and does nothing
    // if it gets null.
    engine::Ref<SaveData> self = this;
    // Each report remembers what it named: a reply is applied only to that row.
    auto success = [self, catNo, identityNo, category](JsonOperation* operation) {
        SaveData* save = self.get();
        if (!save || !operation) return;
        save->ConfirmGetItem(catNo, identityNo, category, operation->GetJson<CatGetData>());
    };
    // A failure leaves the row waiting; the next start sends it again.
    auto failure = [](JsonOperation*) { Debug::Log("insertUserAction2: no confirmation, the row stays waiting"); };
    // The form is a flat list of names and values. action_state01 to 03 carry category, item and
    // identity, the same three values that ConfirmGetItem expects back in the reply.
    auto operation = JsonManager::Create(
        URL::InsertUserAction2(), success, failure, Brightvale::Runtime::Web::Json::Callback(),
        {"device_id", Global::deviceId, "action_state01", n(static_cast<int>(category)), "action_state02", n(catNo),
         "action_state03", n(identityNo), "user_state01", n(scale), "action_category", "6", "app_ver", "1"});
    if (operation) operation->Start();
}

// Moves a row from Waiting to Get after three checks: the reply is complete, it names the reported
// row, and that row still waits. A reply naming identity 4 to a report for identity 3 changes
// nothing.
bool SaveData::ConfirmGetItem(int catNo, int identityNo, ORMAccess::CategoryType category, const CatGetData* reply) {
    if (!reply || !reply->action_state01 || !reply->action_state02 || !reply->action_state03) {
        Debug::Log("insertUserAction2: unreadable reply, the row stays waiting");
        return false;
    }
    if (*reply->action_state01 != static_cast<int>(category) || *reply->action_state02 != catNo ||
        *reply->action_state03 != identityNo) {
        Debug::Log("insertUserAction2: the reply names another row than the report");
        return false;
    }
    ORMAccess* orm = oRMAccess.get();
    // The row is read from the database again, since its state may have changed between the report
    // and the reply.
    const auto row = orm ? orm->GetDataItemOne(category, catNo, identityNo) : std::nullopt;
    // A late or repeated reply must not undo a placement, a breeding or a goodbye.
    if (!row || row->use_flag != static_cast<int>(UseFlag::Waiting)) {
        Debug::Log("insertUserAction2: the row no longer waits for its confirmation");
        return false;
    }
    UpdateItemUseFlag(category, catNo, identityNo, UseFlag::Get, ORMAccess::State05Type::NotUse);
    return true;
}

void SaveData::UpdateItemUseFlag(ORMAccess::CategoryType catgoryType, int catNo, int identityNo,
                                 ORMAccess::UseFlagType useFlagType, ORMAccess::State05Type state05) {
    ORMAccess* orm = oRMAccess.get();
    if (!orm) return;
    // Dogs are also held in memory, so their list and the CatManager totals are reloaded after the
    // write. The state05 argument is used for the other categories only, and the running timer
    // lists are not rebuilt here.
    if (catgoryType == Category::Cat) {
        orm->UpdateDataItem(catgoryType, catNo, identityNo, useFlagType);
        LoadUserCat();
    } else {
        orm->UpdateDataItem(catgoryType, catNo, identityNo, useFlagType, state05);
    }
}

// Counts dogs that are not sold and have a state04 from 1 to 99; 0 and 100 are both outside.
int SaveData::GetBabyCatNum() const {
    int puppies = 0;
    for (const Tbl_User_Item& row : tbl_user_catList)
        if (row.use_flag != static_cast<int>(UseFlag::Sell) && row.state04 >= 1 && row.state04 <= 99) ++puppies;
    return puppies;
}

// skillId is used directly as a position in skillList. A number outside the list gives an empty
// text.
std::string SaveData::GetSkillDescription(int skillId) const {
    if (skillId < 0 || static_cast<std::size_t>(skillId) >= skillList.size()) return {};
    const Mst_Skill& skill = skillList[static_cast<std::size_t>(skillId)];
    return MainManager::Japanese(false) ? skill.description : skill.description_en;
}

// ---- Timers ----

void SaveData::UpdateCouplingCat() {
    const float dt = engine::Time::deltaTime();
    ORMAccess* orm = oRMAccess.get();
    // Goes from the back, so erasing entry i does not move the entries still to be visited. With
    // an empty list the condition fails at once.
    for (std::size_t i = couplingCatList.size(); i-- > 0;) {
        CouplingCat& entry = couplingCatList[i];
        entry.restTime -= dt;
        if (entry.restTime > 0) continue;
        // The row is written before the erase, because entry refers into the list and is no longer
        // valid afterwards.
        if (orm) orm->UpdateRestTime(Category::Cat, entry.catNo, entry.identityNo, 0, UseFlag::CouplingEnd);
        couplingCatList.erase(couplingCatList.begin() + static_cast<std::ptrdiff_t>(i));
        // Raised here only when the last running breeding ends: with 10 and 30 seconds left, it is
        // set after 30.
        if (couplingCatList.empty()) couplingFinish = true;
    }
}

// The one step behind the frame update, the time away and the shortening for a single dog. It may
// erase the entry at index, so callers walk from the back and do not touch the entry afterwards.
void SaveData::StepSkillCoolTime(std::size_t index, float minusTime, bool zeroFlag, bool onlyInRoom) {
    SkillCoolTimeCat& entry = skillCoolTimeCatList[index];
    // The cool-downs of dogs outside the room stand still.
    const bool inRoom = CatManager::CheckCageCat(cageNo, entry.catNo, entry.identityNo);
    // This comes before the room check, so zeroFlag ends the cool-down of a dog outside the room
    // too.
    if (zeroFlag)
        entry.restTime = 0;
    else if (inRoom)
        entry.restTime -= minusTime;
    else if (onlyInRoom)
        return;
    if (entry.restTime > 0) return;
    // The row gets 0 and not the overshoot: 5 seconds less 8 leaves -3 in memory, but 0 is stored.
    if (ORMAccess* orm = oRMAccess.get()) orm->UpdateSkillRestTime(Category::Cat, entry.catNo, entry.identityNo, 0);
    skillCoolTimeCatList.erase(skillCoolTimeCatList.begin() + static_cast<std::ptrdiff_t>(index));
}

void SaveData::UpdateSkillCoolTimeCat() {
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = skillCoolTimeCatList.size(); i-- > 0;) StepSkillCoolTime(i, dt, false, true);
}

// Takes a whole span off at once: 120 seconds less 50 leaves 70, while zeroFlag finishes each
// running breeding. Unlike skill cool-downs, breedings do not depend on the room. A shortened time
// stays in memory until SaveCouplingCat stores it.
void SaveData::InitCouplingCat(float minusTime, bool zeroFlag) {
    ORMAccess* orm = oRMAccess.get();
    for (std::size_t i = couplingCatList.size(); i-- > 0;) {
        CouplingCat& entry = couplingCatList[i];
        entry.restTime = zeroFlag ? 0.0f : entry.restTime - minusTime;
        if (entry.restTime > 0) continue;
        if (orm) orm->UpdateRestTime(Category::Cat, entry.catNo, entry.identityNo, 0, UseFlag::CouplingEnd);
        couplingCatList.erase(couplingCatList.begin() + static_cast<std::ptrdiff_t>(i));
        if (couplingCatList.empty()) couplingFinish = true;
    }
}

void SaveData::InitSkillCoolTimeCat(float minusTime, bool zeroFlag) {
    for (std::size_t i = skillCoolTimeCatList.size(); i-- > 0;) StepSkillCoolTime(i, minusTime, zeroFlag, false);
}

void SaveData::MinusSkillCoolTimeCat(float minusTime, bool zeroFlag, int catNo, int identityNo) {
    for (std::size_t i = skillCoolTimeCatList.size(); i-- > 0;) {
        const SkillCoolTimeCat& entry = skillCoolTimeCatList[i];
        // Both numbers are needed to name one dog, as several dogs may share a catNo.
        if (entry.catNo == catNo && entry.identityNo == identityNo) StepSkillCoolTime(i, minusTime, zeroFlag, false);
    }
}

float SaveData::GetSkillCoolTime(int catNo, int identityNo) const {
    for (const SkillCoolTimeCat& entry : skillCoolTimeCatList)
        if (entry.catNo == catNo && entry.identityNo == identityNo) return entry.restTime;
    return 0.0f;
}

void SaveData::UseSkill(int catNo, int identityNo, int restTime) {
    // The other dogs' running cool-downs reach their rows first, or the reload would set them back.
    SaveSkillCoolTimeCat();
    // The new cool-down goes to the row first and enters the list through the reload, so
    // LoadUserCat must come before LoadSkillCoolTimeCat. Saving and reloading drops fractions:
    // 12.7 seconds go on as 12, and an entry with 0.4 left disappears.
    if (ORMAccess* orm = oRMAccess.get()) orm->UpdateSkillRestTime(Category::Cat, catNo, identityNo, restTime);
    LoadUserCat();
    LoadSkillCoolTimeCat();
}

// The time until both breedings are done: 40 and 90 seconds give 90. Only the first two entries
// are looked at, and no breeding gives 0.
float SaveData::CalcCouplingRestTime() const {
    if (couplingCatList.empty()) return 0.0f;
    if (couplingCatList.size() == 1) return couplingCatList[0].restTime;
    const float first = couplingCatList[0].restTime;
    const float second = couplingCatList[1].restTime;
    return second > first ? second : first;
}

void SaveData::SaveCouplingCat() {
    ORMAccess* orm = oRMAccess.get();
    if (!orm) return;
    for (const CouplingCat& entry : couplingCatList) {
        // Seconds and flag are decided from the same whole number, so a row never says Coupling
        // with 0 seconds. An entry with 0.6 left is stored as ended, though it stays in the list
        // until its time runs out there.
        const int seconds = WholeSeconds(entry.restTime);
        orm->UpdateRestTime(Category::Cat, entry.catNo, entry.identityNo, seconds > 0 ? seconds : 0,
                            seconds > 0 ? UseFlag::Coupling : UseFlag::CouplingEnd);
    }
}

void SaveData::SaveSkillCoolTimeCat() {
    ORMAccess* orm = oRMAccess.get();
    if (!orm) return;
    for (const SkillCoolTimeCat& entry : skillCoolTimeCatList) {
        // Stores whole seconds, never below 0, and leaves the list itself unchanged.
        const int seconds = WholeSeconds(entry.restTime);
        orm->UpdateSkillRestTime(Category::Cat, entry.catNo, entry.identityNo, seconds > 0 ? seconds : 0);
    }
}
