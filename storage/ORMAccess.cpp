/*
 * Turns calls about the player's saved values, stage stars, scores and owned things into SQL on
 * the user database. The statements take their connection from Database() and mostly go through
 * List, First or Run, so a missing database or a failed statement shows up as an empty result, a
 * default record or −1, and a plain update gives its caller no sign at all. An owned thing is
 * usually addressed by category_id, item_id and its identity number, which is kept in state03.
 * DeleteAll works on the file instead: it reads the shipped bytes, closes the connection and then
 * replaces the working copy.
 */
#include "storage/ORMAccess.h"

#include <cmath>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "storage/DBQuery.h"
#include "storage/KeepOverScenes.h"
#include "storage/SaveData.h"

namespace {

using Category = ORMAccess::CategoryType;
using engine::db::DatabaseManager;
using storage::First;
using storage::List;
using storage::Run;

// "state0" + n names a real column only for n from 1 to 9; anything else (10 would be "state010",
// a negative number an arithmetic expression) is refused before it reaches the statement text.
std::optional<std::string> StateColumn(int stateNo) {
    // A column name cannot be bound as a parameter, so it has to be joined into the SQL; this
    // range check is what keeps that text to known names. 7 gives state07, while 0 and 10 are
    // logged and give nothing.
    if (stateNo < 1 || stateNo > 9) {
        engine::Log::Error("Tbl_User_Item has no column state0" + std::to_string(stateNo));
        return std::nullopt;
    }
    return "state0" + std::to_string(stateNo);
}

}  // namespace

void ORMAccess::OnCreate() { storage::KeepFirstOverScenes(*this, objCreated); }

// The connection is asked for at each call and not kept here, so the first statement after
// DeleteAll has closed it gets a newly opened one.
DatabaseManager* ORMAccess::Database() const { return storage::DatabaseOf(dbManager.get()); }

// ---- Save-record rows ----

std::vector<Tbl_Data_Int> ORMAccess::GetDataInt() {
    return List<Tbl_Data_Int>(Database(), " SELECT * FROM Tbl_Data_Int order by Id asc");
}

// A missing row, a failed query and a missing database all give the same default-built record, so
// the caller cannot tell them apart.
Tbl_Data_Int ORMAccess::GetDataInt(int id) {
    return First<Tbl_Data_Int>(Database(), " SELECT * FROM Tbl_Data_Int Where Id = ?", id).value_or(Tbl_Data_Int{});
}

// Changes an existing row only; with no row for this id nothing is stored, and InsertDataInt2 has
// to create it first.
void ORMAccess::UpdateDataInt2(int id, int data) {
    Run(Database(), " Update Tbl_Data_Int set Data = ?  Where Id = ?;", data, id);
}

// The values are matched to columns by position, so the order here must stay that of the table:
// the id, then the data.
void ORMAccess::InsertDataInt2(int id, int data) {
    Run(Database(), " INSERT INTO Tbl_Data_Int VALUES(?, ?);", id, data);
}

std::vector<Tbl_Data_Str> ORMAccess::GetDataStr() {
    return List<Tbl_Data_Str>(Database(), " SELECT * FROM Tbl_Data_Str order by Id asc");
}

Tbl_Data_Str ORMAccess::GetDataStr(int id) {
    return First<Tbl_Data_Str>(Database(), " SELECT * FROM Tbl_Data_Str Where ID = ?", id).value_or(Tbl_Data_Str{});
}

void ORMAccess::UpdateDataStr2(int id, const std::optional<std::string>& data) {
    Run(Database(), " Update Tbl_Data_Str set Data = ?  Where Id = ?", data, id);
}

void ORMAccess::InsertDataStr2(int id, const std::optional<std::string>& data) {
    Run(Database(), " INSERT INTO Tbl_Data_Str VALUES(?, ?);", id, data);
}

// ---- Stage stars ----

Tbl_Stage ORMAccess::GetStage(int gamemode, int stageid) {
    return First<Tbl_Stage>(Database(), " SELECT * FROM Tbl_Stage where Game_Mode = ? and Stage_id = ?", gamemode,
                            stageid)
        .value_or(Tbl_Stage{});
}

std::vector<Tbl_Stage> ORMAccess::GetStageList(int gamemode) {
    // No order is asked for, so a caller must place the rows by their stage id and not by their
    // position in the list.
    return List<Tbl_Stage>(Database(), " SELECT * FROM Tbl_Stage where Game_Mode = ?", gamemode);
}

// Keeps one row per mode and stage by looking first and then inserting or updating. The new status
// replaces the old one without a comparison: writing 1 over a stored 3 leaves 1, so keeping the
// better result is up to the caller.
void ORMAccess::UpdateStage(int gamemode, int stage, int stagestatus) {
    DatabaseManager* db = Database();
    if (!db) return;
    auto found =
        db->QueryFirst<Tbl_Stage>(" SELECT * FROM Tbl_Stage where Game_Mode = ? and Stage_Id = ? ", gamemode, stage);
    // A failed look-up must not insert a second row for a stage that has one.
    if (!found.ok()) return;
    // A look-up can succeed and still hold no row; only that case inserts.
    if (!found.value())
        Run(db, " INSERT INTO Tbl_Stage VALUES(?, ?, ?);", gamemode, stage, stagestatus);
    else
        Run(db, " Update Tbl_Stage set Stage_Data = ?  Where   Game_Mode = ? and Stage_Id = ?", stagestatus, gamemode,
            stage);
}

void ORMAccess::DeleteStage() { Run(Database(), " delete from Tbl_Stage"); }

// Clears the results of one mode and leaves those of the others, unlike DeleteStage, which empties
// the table.
void ORMAccess::DeleteStageType(int gamemode) {
    Run(Database(), " delete from Tbl_Stage where Game_Mode = ?", gamemode);
}

// ---- Score list ----

std::vector<Tbl_Score> ORMAccess::GetDataScore() {
    return List<Tbl_Score>(Database(), " SELECT * FROM Tbl_Score order by Score desc ");
}

// Adds a new row at each call and leaves earlier scores as they are; GetDataScore then lists them
// with the highest first.
void ORMAccess::UpdateDataScore(int score) {
    DatabaseManager* db = Database();
    if (!db) return;
    std::optional<std::string> name;
    // Without a save state the score is still stored, with no name set.
    if (SaveData* save = SaveData::instance.get()) name = save->data.userName;
    Run(db, " INSERT INTO Tbl_Score VALUES(?, ?, ?, ?);", score, name, Global::country,
        engine::Clock::Now().Format("yyyy-MM-dd HH:mm:ss"));
}

// ---- Owned things ----

int ORMAccess::InsertDataItem(CategoryType categoryType, int itemNo, int state01, int state02, int identityNo,
                              int state04, int state05, int state06, int state07, int state08, int state09, int state10,
                              UseFlagType useFlagType) {
    // Thirteen bound values fill the places by position. identityNo goes between state02 and
    // state04, which makes it the state03 that later updates search for.
    const bool inserted =
        Run(Database(), " INSERT INTO Tbl_User_Item VALUES(?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", categoryType,
            itemNo, useFlagType, state01, state02, identityNo, state04, state05, state06, state07, state08, state09,
            state10);
    // The answer is the caller's own item number, not a row id made by the database; −1 means that
    // nothing was stored.
    return inserted ? itemNo : -1;
}

void ORMAccess::UpdateName(CategoryType categoryType, int itemNo, int identityNo, const std::string& name) {
    Run(Database(), " Update Tbl_User_Item set name = ? WHERE item_id = ? and category_id = ? and state03 = ?", name,
        itemNo, categoryType, identityNo);
}

void ORMAccess::UpdateDataItem(CategoryType categoryType, int catNo, int identityNo, UseFlagType useFlagType) {
    Run(Database(), " Update Tbl_User_Item set use_flag = ? WHERE item_id = ? and category_id = ? and state03 = ?",
        useFlagType, catNo, categoryType, identityNo);
}

void ORMAccess::UpdateDataItem(CategoryType categoryType, int catNo, int identityNo, UseFlagType useFlagType,
                               State05Type state05Type) {
    Run(Database(),
        " Update Tbl_User_Item set use_flag = ?, state05 = ? WHERE item_id = ? and category_id = ? and state03 = ?",
        useFlagType, state05Type, catNo, categoryType, identityNo);
}

// x and y go to state01 and state02, and f goes to state05, the column that the overload above
// fills from its State05Type.
void ORMAccess::UpdateDataItem(CategoryType categoryType, int catNo, int identityNo, UseFlagType useFlagType, int x,
                               int y, int f) {
    Run(Database(),
        " Update Tbl_User_Item set use_flag = ?, state01 = ?, state02 = ?, state05 = ? WHERE item_id = ? and "
        "category_id = ? and state03 = ?",
        useFlagType, x, y, f, catNo, categoryType, identityNo);
}

// The bound order differs from the parameter order: maxTime goes to state06, restTime to state07
// and r to state08. state05 keeps its value.
void ORMAccess::UpdateDataItem(CategoryType categoryType, int catNo, int identityNo, UseFlagType useFlagType, int x,
                               int y, int r, int maxTime, int restTime, int state09, int state10) {
    Run(Database(),
        " Update Tbl_User_Item set use_flag = ?, state01 = ?, state02 = ?, state06 = ?, state07 = ?, state08 = ?, "
        "state09 = ?, state10 = ? WHERE item_id = ? and category_id = ? and state03 = ?",
        useFlagType, x, y, maxTime, restTime, r, state09, state10, catNo, categoryType, identityNo);
}

// Matches on item and category without the identity number, so rows that differ only in state03
// all receive the same values.
void ORMAccess::UpdateDataItemOrder(const Tbl_User_Item* item) {
    if (!item) return;
    Run(Database(),
        " Update Tbl_User_Item set use_flag = ?, state01 = ?, state02 = ?, state06 = ?, state07 = ?, state08 = ?, "
        "state09 = ?, state10 = ? WHERE item_id = ? and category_id = ?",
        item->use_flag, item->state01, item->state02, item->state06, item->state07, item->state08, item->state09,
        item->state10, item->item_id, item->category_id);
}

// The old identity number is not part of the condition: each row of this item and category gets
// the new one.
void ORMAccess::UpdateIdentityNo(CategoryType categoryType, int itemNo, int identityNo) {
    Run(Database(), " Update Tbl_User_Item set state03 = ? WHERE item_id = ? and category_id = ?", identityNo, itemNo,
        categoryType);
}

void ORMAccess::UpdateDataState(CategoryType categoryType, int itemNo, int identityNo, int stateNo, int value) {
    auto column = StateColumn(stateNo);
    if (!column) return;
    const std::string sql =
        " Update Tbl_User_Item set " + *column + " = ? WHERE item_id = ? and category_id = ? and state03 = ?";
    // Only the column name is part of the text; the value and the three keys are bound. stateNo 4
    // with value 7 sets state04 to 7.
    Run(Database(), sql, value, itemNo, categoryType, identityNo);
}

// Adds to a state column and returns the new total: with 5 in state04, a value of 3 stores and
// returns 8. A negative value subtracts.
int ORMAccess::AddDataState(CategoryType categoryType, int itemNo, int identityNo, int stateNo, int value) {
    auto column = StateColumn(stateNo);
    DatabaseManager* db = Database();
    if (!column || !db) return -1;
    // The database does the sum itself, so the old value need not be read first.
    const std::string update = " Update Tbl_User_Item set " + *column + " = " + *column +
                               " + ? WHERE item_id = ? and category_id = ? and state03 = ?";
    if (!Run(db, update, value, itemNo, categoryType, identityNo)) return -1;
    // The alias id lets the chosen column, whichever it is, be read through the id field of
    // Tbl_Utility.
    const std::string select =
        "select " + *column + " as id from Tbl_User_Item where item_id = ? and category_id = ? and state03 = ?";
    auto row = First<Tbl_Utility>(db, select, itemNo, categoryType, identityNo);
    // An update that matches no row is not an error in SQL; the empty read-back is what turns that
    // case into −1.
    return row ? row->id : -1;
}

void ORMAccess::UpdatePosition(CategoryType categoryType, int itemNo, int identityNo, engine::Vector2 pos,
                               State05Type state05Type) {
    // Drops the fraction towards zero: 12.9 is stored as 12 and −12.9 as −12, so a position read
    // back can differ by just under one unit.
    const int x = static_cast<int>(std::trunc(pos.x));
    const int y = static_cast<int>(std::trunc(pos.y));
    Run(Database(),
        " Update Tbl_User_Item set state01 = ?, state02 = ?, state05 = ? WHERE item_id = ? and category_id = ? and "
        "state03 = ?",
        x, y, state05Type, itemNo, categoryType, identityNo);
}

// The rest time is kept in state05, the same column UpdatePosition writes its State05Type to, so
// on one row the later of the two calls replaces the other's value.
void ORMAccess::UpdateRestTime(CategoryType categoryType, int itemNo, int identityNo, int restTime,
                               UseFlagType useFlagType) {
    Run(Database(),
        " Update Tbl_User_Item set state05 = ?, use_flag = ? WHERE item_id = ? and category_id = ? and state03 = ?",
        restTime, useFlagType, itemNo, categoryType, identityNo);
}

// Uses state06, which the longest UpdateDataItem fills with maxTime, and leaves the use flag
// alone.
void ORMAccess::UpdateSkillRestTime(CategoryType categoryType, int itemNo, int identityNo, int restTime) {
    Run(Database(), " Update Tbl_User_Item set state06 = ? WHERE item_id = ? and category_id = ? and state03 = ?",
        restTime, itemNo, categoryType, identityNo);
}

// Sets a fixed 1 and does not count up, so a repeated call changes nothing more.
void ORMAccess::UnlockSkill(CategoryType categoryType, int itemNo, int identityNo) {
    Run(Database(), " Update Tbl_User_Item set state07 = 1 WHERE item_id = ? and category_id = ? and state03 = ?",
        itemNo, categoryType, identityNo);
}

std::vector<Tbl_User_Item> ORMAccess::GetDataItemList(CategoryType categoryID) {
    return List<Tbl_User_Item>(Database(), " SELECT * FROM Tbl_User_Item WHERE category_id = ? order by item_id asc ",
                               categoryID);
}

std::vector<Tbl_User_Item> ORMAccess::GetDataItemList(CategoryType categoryID, UseFlagType useFlagType) {
    return List<Tbl_User_Item>(
        Database(),
        " SELECT * FROM Tbl_User_Item WHERE use_flag = ? and category_id = ? order by category_id asc, item_id asc ",
        useFlagType, categoryID);
}

// The list is sorted by item id, so the front row is the lowest id with this flag; −1 when there
// is none.
int ORMAccess::GetDataItemOneId(CategoryType categoryID, UseFlagType useFlagType) {
    auto rows = GetDataItemList(categoryID, useFlagType);
    return rows.empty() ? -1 : rows.front().item_id;
}

int ORMAccess::GetDataItemRandomOneId(CategoryType categoryID, UseFlagType useFlagType) {
    auto rows = GetDataItemList(categoryID, useFlagType);
    // An empty list has no index to draw, so it is answered before the random pick.
    if (rows.empty()) return -1;
    // Relies on Range leaving out its upper bound: three rows must give index 0, 1 or 2.
    return rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))].item_id;
}

std::optional<Tbl_User_Item> ORMAccess::GetDataItemOne(CategoryType categoryID, UseFlagType useFlagType) {
    auto rows = GetDataItemList(categoryID, useFlagType);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// All three keys are fixed, so the sort cannot prefer one match over another; a second row with
// the same keys would be ignored.
std::optional<Tbl_User_Item> ORMAccess::GetDataItemOne(CategoryType categoryType, int catNo, int identityNo) {
    return First<Tbl_User_Item>(Database(),
                                " SELECT * FROM Tbl_User_Item WHERE category_id = ? and item_id = ? and state03 = ? "
                                "order by category_id asc, item_id asc ",
                                categoryType, catNo, identityNo);
}

std::optional<std::vector<Tbl_User_Item>> ORMAccess::GetDataItemList(CategoryType categoryType, int catNo) {
    auto rows = List<Tbl_User_Item>(
        Database(),
        " SELECT * FROM Tbl_User_Item WHERE category_id = ? and item_id = ? order by category_id asc, item_id asc ",
        categoryType, catNo);
    // Unlike the other list queries, no match gives no list at all, so a list that is returned
    // holds at least one row. A failed query reads the same way.
    if (rows.empty()) return std::nullopt;
    return rows;
}

void ORMAccess::DeleteUserItem() { Run(Database(), " delete from Tbl_User_Item"); }

// ---- Reset ----

bool ORMAccess::DeleteAll() {
    DBManager* manager = dbManager.get();
    if (!manager) {
        engine::Log::Error("ORMAccess.DeleteAll: the user database has no manager; nothing was reset");
        return false;
    }
    // The shipped bytes are read before anything is closed, so an unreadable asset leaves the
    // connection and the player's data as they were.
    auto bytes = manager->ShippedBytes();
    if (!bytes || bytes->empty()) {
        engine::Log::Error("ORMAccess.DeleteAll: the shipped user database " + manager->databaseFile +
                           " cannot be read; nothing was reset");
        return false;
    }
    // Replacing a file under an open connection would leave that connection on the old contents
    // (and let its journal write into the new file): close first; the next statement reopens.
    manager->Close();
    // WorkingPath is worked out from names alone, so it can still be asked after Close.
    return FileCopy(manager->WorkingPath(), *bytes);
}

bool ORMAccess::FileCopy(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    // With no working copy there is nothing to replace, and this counts as success: the next use
    // of the database makes one from the shipped bytes.
    if (!std::filesystem::exists(path, ec)) return true;
    // A manager without a connection: ReplaceFile only stages the bytes beside the file, checks
    // that they are a sound database, and renames them over it.
    DatabaseManager file(path);
    if (file.ReplaceFile(bytes)) return true;
    // The reason is held by the local manager, so it has to be logged before this method returns.
    Debug::Log(file.LastError().message);
    Debug::Log("データベース読み込み失敗");
    return false;
}
