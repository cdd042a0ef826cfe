/*
 * Holds the player's record in memory and moves it to and from the user database as integer rows
 * and text rows, each addressed by id. The first instance becomes the shared one, sets the globals
 * and loads the record; pausing the app saves it. Loading fills a fresh record row by row, swaps
 * it in, and then refreshes the stage, skill, mix and coin data. Saving encodes the whole record
 * and updates or inserts each row, inside an active save scope or else in a transaction of its
 * own. Stage stars and scores are written straight to the database, and notice-dialog answers go
 * to the engine settings.
 */
#include "storage/SaveData.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

#include "app/MainManager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/store.h"
#include "foundation/android/UserData.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "stage/WorldManager.h"
#include "storage/ORMAccessMst.h"
#include "storage/SaveScope.h"
#include "storage/Serialize.h"

namespace {

using IntIndex = SaveData::tbl_data_int_index;
using StrIndex = SaveData::tbl_data_str_index;

// Row ids run from 0 to total - 1. IntRows and StrRows return arrays of fixed size 64 and 8, so
// adding an index means changing those sizes as well, or the code does not compile.
constexpr int kIntRows = static_cast<int>(IntIndex::total);
constexpr int kStrRows = static_cast<int>(StrIndex::total);

// The integer rows stored as the field is; the others (flags, the play-lock timer, row 20) are
// encoded by hand below.
using IntField = int SaveData::Data::*;
// Maps a row id to the record field it stores. IntRows and ReadIntRow share this table, so one
// entry covers both writing and reading. An index with neither an entry here nor a hand-written
// case is saved as 0 and ignored on load.
constexpr std::array<IntField, kIntRows> PlainIntFields() {
    using D = SaveData::Data;
    // The empty braces make each entry a null member pointer, which is how both users recognise a
    // row that is encoded by hand.
    std::array<IntField, kIntRows> f{};
    auto set = [&](IntIndex i, IntField m) { f[static_cast<std::size_t>(i)] = m; };
    set(IntIndex::user_id, &D::user_id);
    set(IntIndex::loginTotal, &D::loginTotal);
    set(IntIndex::chancePoint, &D::chancePoint);
    set(IntIndex::continuePoint, &D::continuePoint);
    set(IntIndex::endressScore, &D::endressScore);
    set(IntIndex::hammerPoint, &D::hammerPoint);
    set(IntIndex::rainbowPoint, &D::rainbowPoint);
    set(IntIndex::continueLoginTotal, &D::continueLoginTotal);
    set(IntIndex::totalLoginDay, &D::totalLoginDay);
    set(IntIndex::addchance, &D::addChance);
    set(IntIndex::diamondPoint, &D::diamondPoint);
    set(IntIndex::slowPoint, &D::slowPoint);
    set(IntIndex::bombPoint, &D::bombPoint);
    set(IntIndex::crossPoint, &D::crossPoint);
    set(IntIndex::catCapacityCurrent, &D::catCapacityCurrent);
    set(IntIndex::level, &D::level);
    set(IntIndex::playLockStage, &D::playLockStage);
    set(IntIndex::facebookFirstLogin, &D::facebookFirstLogin);
    set(IntIndex::continueLoginTotalCat, &D::continueLoginTotalCat);
    set(IntIndex::totalLoginDayCat, &D::totalLoginDayCat);
    set(IntIndex::strokeAchieveId, &D::strokeAchieveId);
    set(IntIndex::eatAchieveId, &D::eatAchieveId);
    set(IntIndex::loginDayAchieveId, &D::loginDayAchieveId);
    set(IntIndex::catNumAchieveId, &D::catNumAchieveId);
    set(IntIndex::stageNumAchieveId, &D::stageNumAchieveId);
    set(IntIndex::stageClearAchieveId, &D::stageClearAchieveId);
    set(IntIndex::stageGameOverAchieveId, &D::stageGameOverAchieveId);
    set(IntIndex::itemUseAchieveId, &D::itemUseAchieveId);
    set(IntIndex::levelAchieveId, &D::levelAchieveId);
    set(IntIndex::playTimeAchieveId, &D::playTimeAchieveId);
    set(IntIndex::stageClearTotal, &D::stageClearTotal);
    set(IntIndex::stageGameOverTotal, &D::stageGameOverTotal);
    set(IntIndex::itemUseTotal, &D::itemUseTotal);
    set(IntIndex::babyCatCapacityCurrent, &D::babyCatCapacityCurrent);
    set(IntIndex::tapJoyPoints, &D::tapJoyPoints);
    set(IntIndex::eventId, &D::eventId);
    set(IntIndex::itemPack, &D::itemPack);
    set(IntIndex::eventContinueTicket, &D::eventContinueTicket);
    set(IntIndex::eventScore, &D::eventScore);
    set(IntIndex::weeklyEventScore, &D::weeklyEventScore);
    set(IntIndex::weeklyEventId, &D::weeklyEventId);
    set(IntIndex::badgeNum, &D::badgeNum);
    set(IntIndex::badgeAchieveId, &D::badgeAchieveId);
    set(IntIndex::newUser, &D::newUser);
    set(IntIndex::loveAchieveId, &D::loveAchieveId);
    set(IntIndex::strokeNum, &D::strokeNum);
    set(IntIndex::friendStrokeGetNum, &D::friendStrokeGetNum);
    set(IntIndex::adUser, &D::adUser);
    set(IntIndex::videoAdsDaily, &D::videoAdsDaily);
    set(IntIndex::movePlus, &D::movePlus);
    set(IntIndex::facebookInviteNum, &D::facebookInviteNum);
    set(IntIndex::coinNum, &D::coinNum);
    set(IntIndex::shuffleNum, &D::shuffleNum);
    set(IntIndex::unlockStroke, &D::unlockStroke);
    set(IntIndex::blockSprite, &D::blockSprite);
    set(IntIndex::videoAdsHeartNum, &D::videoAdsHeartNum);
    set(IntIndex::isPurchase, &D::isPurchase);
    return f;
}
// Built at compile time, so an index outside the array stops the build.
constexpr auto kPlainIntFields = PlainIntFields();

// The negated flags are stored as 1 for false, so a missing row reads as the default false.
int Negated(bool flag) { return flag ? 0 : 1; }

int Truncated(float value) {
    if (!std::isfinite(value)) return static_cast<int>(SaveData::InitLockTime);
    // The comparison is made in double because float cannot hold 2147483647 exactly; it would
    // round up to 2147483648.
    const double t = std::trunc(static_cast<double>(value));
    if (t <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (t >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(t);
}

// Number texts in the C locale's form, whatever the process locale, so writing and reading agree.
template <class F>
std::string NumberText(F value, int precision) {
    // Precision counts significant digits, not decimals: with 7, the value 12345.678 becomes
    // "12345.68". With the 15 digits used at most here, sign and exponent included, the text fits
    // easily in 64 characters.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Accepts a text only when all of it is one number in range, and leaves out untouched otherwise,
// so the caller's default survives a refusal.
template <class T>
bool ParseNumber(const std::optional<std::string>& text, T& out) {
    if (!text || text->empty()) return false;
    T value{};
    const char* first = text->data();
    const char* last = first + text->size();
    auto [end, ec] = std::from_chars(first, last, value);
    // The end check refuses trailing characters: "12abc" parses as 12 but stops before the end.
    // Leading spaces fail as well, since from_chars does not skip them.
    if (ec != std::errc() || end != last) return false;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" as floating-point texts, so they have to be turned
        // away separately.
        if (!std::isfinite(value)) return false;
    }
    out = value;
    return true;
}

}  // namespace

// ---- Lifecycle ----

void SaveData::OnCreate() {
    // A duplicate is already marked for destruction at this point and must not touch the globals
    // or load.
    if (!AwakeInstance()) return;
    if (initFlag) {
        // InitGlobal comes before Load because it empties Global::deviceId, which Load then fills
        // from the record. The other way round the stored id would be lost.
        InitGlobal();
        Load();
        initFlag = false;
        // The waiting reports LoadCat found before the record named the device go now.
        if (MainManager* main = mainManager.get(); main && main->catFlag && !mst_catList.empty()) CheckSendGetCatData();
    }
}

// Returns true for the instance that is kept. A later one destroys itself and returns false,
// leaving the shared pointer and the loaded record as they are.
bool SaveData::AwakeInstance() {
    if (instance && instance.get() != this) {
        // Only this component goes; the scene object may carry other run-long parts.
        engine::Destroy(this);
        return false;
    }
    instance = this;
    LoadCat();
    return true;
}

void SaveData::InitGlobal() {
    Global::mono = this;
    // Stays empty until Load finds a non-empty id in the record.
    Global::deviceId = "";
    Global::country = Brivo::Android::UserData::CountryCode();
    Debug::Log("deviceId = " + Global::deviceId);
    Debug::Log("country = " + Global::country);
}

void SaveData::OnAppPause(bool pause) {
    // A failed save keeps the previous record whole on disk and this one in memory for the next save.
    if (pause) (void)Save();
}

void SaveData::OnFrame() {
    UpdateCouplingCat();
    UpdateSkillCoolTimeCat();
    UpdateSaleRestTime();
}

// ---- The record ----

std::array<int, 64> SaveData::IntRows(const Data& record) {
    // All rows start at 0. The loop copies the plain fields, and the lines after it fill the rows
    // whose table entry is null.
    std::array<int, kIntRows> rows{};
    for (int id = 0; id < kIntRows; ++id)
        if (IntField field = kPlainIntFields[static_cast<std::size_t>(id)])
            rows[static_cast<std::size_t>(id)] = record.*field;
    auto at = [&](IntIndex i) -> int& { return rows[static_cast<std::size_t>(i)]; };
    // A negated flag is stored upside down: true as 0, false as 1. ReadIntRow reverses this with
    // value == 0, so the two must change together.
    at(IntIndex::muteFlag) = Negated(record.muteFlag);
    at(IntIndex::notificationFlag) = Negated(record.notificationFlag);
    at(IntIndex::muteSEFlag) = Negated(record.muteSEFlag);
    // These two flags are stored the direct way, true as 1, unlike the three above.
    at(IntIndex::babyNotificationFlag) = record.babyNotificationFlag ? 1 : 0;
    at(IntIndex::pushNotificationFlag) = record.pushNotificationFlag ? 1 : 0;
    // The fraction is lost in the integer row: a timer of 59.8 is stored as 59 and loads as 59.0.
    at(IntIndex::playLockTimer) = Truncated(record.playLockTimer);
    at(IntIndex::incentiveParam) = 0;  // the field lives in text row 7
    return rows;
}

std::array<std::optional<std::string>, 8> SaveData::StrRows(const Data& record, std::int64_t logoutTicks) {
    std::array<std::optional<std::string>, kStrRows> rows;
    auto at = [&](StrIndex i) -> std::optional<std::string>& { return rows[static_cast<std::size_t>(i)]; };
    // An unset text is passed on as unset instead of becoming an empty string.
    at(StrIndex::deviceId) = record.deviceId;
    at(StrIndex::userName) = record.userName;
    at(StrIndex::playTime) = NumberText(record.playTime, 15);
    at(StrIndex::addChanceTimer) = NumberText(record.addChanceTimer, 7);
    // The time comes from the caller, not from record.logoutTime, so each save stamps the moment
    // of saving. The field in memory keeps the value it was loaded with.
    at(StrIndex::logoutTime) = std::to_string(logoutTicks);
    at(StrIndex::resisteredId) = record.resisteredId;
    at(StrIndex::StarterTimer) = NumberText(record.StarterTimer, 7);
    at(StrIndex::incentiveParam) = record.incentiveParam;
    return rows;
}

// The inverse of IntRows for one row. An id outside the known range is ignored, which also keeps
// the table lookup in bounds.
void SaveData::ReadIntRow(Data& record, int id, int value) {
    if (id < 0 || id >= kIntRows) return;
    if (IntField field = kPlainIntFields[static_cast<std::size_t>(id)]) {
        record.*field = value;
        return;
    }
    switch (static_cast<IntIndex>(id)) {
        // Only 0 reads as true for the negated flags. For the direct flags below, whatever is not
        // 0 reads as true.
        case IntIndex::muteFlag: record.muteFlag = value == 0; break;
        case IntIndex::notificationFlag: record.notificationFlag = value == 0; break;
        case IntIndex::muteSEFlag: record.muteSEFlag = value == 0; break;
        case IntIndex::babyNotificationFlag: record.babyNotificationFlag = value != 0; break;
        case IntIndex::pushNotificationFlag: record.pushNotificationFlag = value != 0; break;
        case IntIndex::playLockTimer: record.playLockTimer = static_cast<float>(value); break;
        default: break;  // row 20 is never read
    }
}

// Returns false only when a row that should hold a number does not; the field then keeps its
// value. Plain texts are taken as they are, unset included, and unknown ids return true so that
// Load does not warn about them.
bool SaveData::ReadStrRow(Data& record, int id, const std::optional<std::string>& value) {
    switch (static_cast<StrIndex>(id)) {
        case StrIndex::deviceId: record.deviceId = value; return true;
        case StrIndex::userName: record.userName = value; return true;
        case StrIndex::resisteredId: record.resisteredId = value; return true;
        case StrIndex::incentiveParam: record.incentiveParam = value; return true;
        case StrIndex::playTime: return ParseNumber(value, record.playTime);
        case StrIndex::addChanceTimer: return ParseNumber(value, record.addChanceTimer);
        case StrIndex::StarterTimer: return ParseNumber(value, record.StarterTimer);
        case StrIndex::logoutTime: return ParseNumber(value, record.logoutTime);
        default: return true;  // not a row of the record
    }
}

void SaveData::Load() {
    ORMAccess* orm = oRMAccess.get();
    // Reports a damaged database file. recordUnreadable is set on the first report, so repeated
    // loads neither log nor show the notice again.
    if (orm && !orm->Database() && orm->dbManager && orm->dbManager->damaged() && !recordUnreadable) {
        recordUnreadable = true;
        engine::Log::Error(RecordUnreadableText);
        if (MainManager* main = mainManager.get()) main->ShowRecordUnreadable();
    }
    // Without an open database the record in memory and the lists stay as they were.
    if (!orm || !orm->Database()) return;

    // Rows go into a fresh record, so a row missing from the table leaves its default and not a
    // value from the record held before.
    Data loaded;
    for (const Tbl_Data_Int& row : orm->GetDataInt()) ReadIntRow(loaded, row.Id, row.Data);
    for (const Tbl_Data_Str& row : orm->GetDataStr()) {
        // A damaged number keeps its default rather than failing the whole record.
        if (!ReadStrRow(loaded, row.Id, row.Data))
            engine::Log::Warning("SaveData: text row " + std::to_string(row.Id) + " holds no number (\"" +
                                 row.Data.value_or("NULL") + "\"); the default is kept");
    }
    // The swap comes before the steps below, since the device id is taken from data.
    data = std::move(loaded);

    WorldManager::LoadStageData();
    WorldManager::InitDebugDevice();
    // An empty or unset stored id does not overwrite the global one.
    if (data.deviceId && !data.deviceId->empty()) Global::deviceId = *data.deviceId;
    SetLevelFromStar(false);
    ORMAccessMst* mst = oRMAccessMst.get();
    // Without master data access the list is emptied, so no entries from an earlier load remain.
    skillList = mst ? mst->GetMstSkillAll() : std::vector<Mst_Skill>{};
    LoadMix();
    stageCoinList = mst ? mst->GetMstStageCoinAll() : std::vector<Mst_Stage_Coin>{};
    LoadSaleRestTime();
}

// Reads the stored record again; with the database open, changes in memory that were not saved are
// replaced.
void SaveData::InitData() { Load(); }

// Returns false when there is no open database or the rows could not be written. Inside an active
// save scope, true means only that the statements succeeded: the rows are stored once that scope
// commits, and are lost if it rolls back.
bool SaveData::Save() {
    ORMAccess* orm = oRMAccess.get();
    engine::db::DatabaseManager* db = orm ? orm->Database() : nullptr;
    if (!db) return false;

    // Inside a game action the rows join its transaction and are stored when the action commits.
    if (SaveScope::Active()) return WriteRecord(*orm, *db);

    // All 72 rows or none: a statement that fails makes the commit roll everything back, so the
    // file keeps the previous record whole.
    engine::db::Transaction transaction = db->Begin();
    // Without a transaction nothing is written, since rows stored one by one could leave a mix of
    // old and new.
    if (!transaction) return false;
    const bool written = WriteRecord(*orm, *db);
    // A failed statement already refuses the commit; rolling back says nothing more in the log.
    if (written && transaction.Commit()) return true;
    if (!written) transaction.Rollback();
    engine::Log::Error("SaveData: the record was not saved; the stored record is the previous one");
    return false;
}

// Must run inside a transaction, because it learns of failures through TransactionFailed and not
// from the single writes. Both Save paths provide one.
bool SaveData::WriteRecord(ORMAccess& orm, engine::db::DatabaseManager& db) {
    // The existing rows are read once up front and only serve to choose between update and insert
    // for each id; their values are not compared.
    std::vector<Tbl_Data_Int> ints = orm.GetDataInt();
    std::vector<Tbl_Data_Str> strs = orm.GetDataStr();
    const auto intRows = IntRows(data);
    const auto strRows = StrRows(data, engine::Clock::Now().ticks);
    // After the first failure (logged once, with its reason, by the database) the rest would only
    // fail the same way: one line per row for a full disk or a read-only file.
    for (int id = 0; id < kIntRows && !db.TransactionFailed(); ++id)
        InsertAndUpdateInt(ints, id, intRows[static_cast<std::size_t>(id)]);
    for (int id = 0; id < kStrRows && !db.TransactionFailed(); ++id)
        InsertAndUpdateStr(strs, id, strRows[static_cast<std::size_t>(id)]);
    // Checked again after the loops, because a failure in the very last row ends them without
    // another look.
    return !db.TransactionFailed();
}

// The argument has no effect; both values save the whole record.
bool SaveData::Save(bool) { return Save(); }

namespace {

// The working list is in ascending id order and rows leave it once written, so an up-to-date table
// finds each row at its head; a row the table lacks (an older, shorter record) is inserted.
template <class Row, class Update, class Insert>
void UpdateOrInsert(std::vector<Row>& rows, int id, Update update, Insert insert) {
    // For stored ids 0, 1 and 3, writing 0 and 1 removes them from the list. Writing 2 then meets
    // 3 at the head, stops and inserts; writing 3 finds its row and updates it.
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (it->Id == id) {
            update();
            // Erasing invalidates the iterator, so the function has to return right after it.
            rows.erase(it);
            return;
        }
        // Ends the search early, which is correct only while the list is ascending. In an
        // unordered list a stored row could be missed and inserted a second time.
        if (it->Id > id) break;
    }
    insert();
}

}  // namespace

// Uses oRMAccess without a check, so callers must have made sure it is set, as Save does. The
// lambdas run before the call returns, so capturing by reference is sound.
void SaveData::InsertAndUpdateInt(std::vector<Tbl_Data_Int>& rows, int id, int value) {
    UpdateOrInsert(
        rows, id, [&] { oRMAccess->UpdateDataInt2(id, value); }, [&] { oRMAccess->InsertDataInt2(id, value); });
}

void SaveData::InsertAndUpdateStr(std::vector<Tbl_Data_Str>& rows, int id, const std::optional<std::string>& value) {
    UpdateOrInsert(
        rows, id, [&] { oRMAccess->UpdateDataStr2(id, value); }, [&] { oRMAccess->InsertDataStr2(id, value); });
}

// Writes the stars at once, independently of Save. Without a database manager the result is
// dropped and the caller is not told.
void SaveData::StageSave(int gameMode, int stage, int stars) {
    ORMAccess* orm = oRMAccess.get();
    if (!orm || !orm->dbManager) return;
    orm->UpdateStage(gameMode, stage, stars);
}

// Like StageSave, this goes straight to the database and does not touch the record in memory.
void SaveData::ScoreSave(int score) {
    if (ORMAccess* orm = oRMAccess.get()) orm->UpdateDataScore(score);
}

std::vector<Tbl_Score> SaveData::GetScore() {
    ORMAccess* orm = oRMAccess.get();
    return orm ? orm->GetDataScore() : std::vector<Tbl_Score>{};
}

// Works on the shared instance and does nothing before one exists. The save that follows writes
// the whole record, not just the points.
void SaveData::AddChancePoint(int add) {
    SaveData* save = instance.get();
    if (!save) return;
    Credit(save->data.chancePoint, add);
    (void)save->Save();  // on failure the points stay in memory and go with the next save
}

void SaveData::Commit() { Brightvale::Basic::Data::Serialize::Commit(); }

// ---- Notice-dialog answers ----

void SaveData::SaveDialogOkIdList(int index, bool flag) {
    // Each dialog has its own settings key, the prefix followed by its index, so index 3 ends in
    // "3".
    const std::string key = dialogOkIdListKey + std::to_string(index);
    if (!engine::Settings::HasKey(key)) engine::Settings::SetInt(key, 0);
    engine::Settings::SetInt(key, flag ? 1 : 0);
}

// Not a pure read: the first question about an index stores 0 under its key. An unanswered dialog
// therefore counts as not confirmed.
bool SaveData::GetDialogOkIdList(int index) {
    const std::string key = dialogOkIdListKey + std::to_string(index);
    if (!engine::Settings::HasKey(key)) engine::Settings::SetInt(key, 0);
    return engine::Settings::GetInt(key, 0) > 0;
}

void SaveData::SaveDialogNoIdList(int index) {
    // Counts the refusals. A missing key reads as 0, so the first one stores 1.
    engine::Settings::SetInt(dialogNoIdListKey + std::to_string(index), GetDialogNo(index) + 1);
}

int SaveData::GetDialogNo(int index) { return engine::Settings::GetInt(dialogNoIdListKey + std::to_string(index), 0); }

// True once the count reaches NoSumMax. With a limit of 3, for example, counts 0 to 2 give false
// and 3 gives true.
bool SaveData::GetDialogNoIdList(int index) { return GetDialogNo(index) > NoSumMax - 1; }
