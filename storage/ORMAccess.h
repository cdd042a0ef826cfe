#pragma once
// The only code that issues SQL to the user database: one method per statement. Every statement
// is fixed text; every value, numbers and names alike, goes in as a bound parameter.
//
// Without its database manager (none set, or a file that cannot be opened) a list query returns
// an empty list, a single-row query nothing or an empty record, a number -1, and a write does
// nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/static_reset.h"
#include "storage/DBManager.h"
#include "storage/Tbl_Data_Int.h"
#include "storage/Tbl_Data_Str.h"
#include "storage/Tbl_Present.h"
#include "storage/Tbl_Purchase.h"
#include "storage/Tbl_Score.h"
#include "storage/Tbl_Stage.h"
#include "storage/Tbl_User_Item.h"
#include "storage/Tbl_Utility.h"

class ORMAccess : public engine::Behaviour {
    ENGINE_COMPONENT(ORMAccess)
public:
    // Tbl_User_Item.category_id. The shop category of the same thing is this value plus 40.
    enum class CategoryType : int {
        Cat = 1,
        Bed = 2,
        Bowl = 3,
        Pool = 4,
        Ground = 5,
        Toy = 6,
        Food = 7,
        BackGround = 8,
        Fence = 9,
        Hurdle = 10,
        Sale = 11,
        Max = 12,
    };
    // Tbl_User_Item.use_flag of dogs and furniture; 0 and up is the room the thing is placed in.
    enum class UseFlagType : int {
        Sell = -5,
        CouplingEnd = -4,
        Coupling = -3,
        Waiting = -2,
        Get = -1,
        Cage1 = 0,
    };
    // N of the column "state0" + N that a state operation addresses.
    enum class StateType : int {
        Stroke = 1,
        Eat = 2,
        IdentityNo = 3,
        Scale = 4,
        CoupleTime = 5,
        SkillTime = 6,
    };
    // Furniture state05.
    enum class State05Type : int {
        NotUse = 0,
        Use = 1,
        LastUse = 2,
    };

    // The manager of the user database (set in the scene).
    engine::Ref<DBManager> dbManager;
    static inline bool objCreated = false;
    ENGINE_STATIC_RESET_MEMBER([] { objCreated = false; });

    void OnCreate() override;

    // The open user database, or nullptr without its manager.
    engine::db::DatabaseManager* Database() const;

    // ---- Save-record rows ----
    std::vector<Tbl_Data_Int> GetDataInt();
    Tbl_Data_Int GetDataInt(int id);
    void UpdateDataInt2(int id, int data);
    void InsertDataInt2(int id, int data);
    std::vector<Tbl_Data_Str> GetDataStr();
    Tbl_Data_Str GetDataStr(int id);
    void UpdateDataStr2(int id, const std::optional<std::string>& data);
    void InsertDataStr2(int id, const std::optional<std::string>& data);

    // ---- Stage stars ----
    Tbl_Stage GetStage(int gamemode, int stageid);
    // The mode's rows in the order the table returns them.
    std::vector<Tbl_Stage> GetStageList(int gamemode);
    // Inserts the row when the stage has none, else updates its stars.
    void UpdateStage(int gamemode, int stage, int stagestatus);
    void DeleteStage();
    void DeleteStageType(int gamemode);

    // ---- Score list ----
    std::vector<Tbl_Score> GetDataScore();
    void UpdateDataScore(int score);

    // ---- Owned things ----
    // The name is stored empty. Returns itemNo, or -1 when nothing was stored.
    int InsertDataItem(CategoryType categoryType, int itemNo, int state01, int state02, int identityNo, int state04,
                       int state05, int state06, int state07, int state08, int state09, int state10,
                       UseFlagType useFlagType);
    void UpdateName(CategoryType categoryType, int itemNo, int identityNo, const std::string& name);
    void UpdateDataItem(CategoryType categoryType, int catNo, int identityNo, UseFlagType useFlagType);
    void UpdateDataItem(CategoryType categoryType, int catNo, int identityNo, UseFlagType useFlagType,
                        State05Type state05Type);
    void UpdateDataItem(CategoryType categoryType, int catNo, int identityNo, UseFlagType useFlagType, int x, int y,
                        int f);
    // state06 = maxTime, state07 = restTime, state08 = r.
    void UpdateDataItem(CategoryType categoryType, int catNo, int identityNo, UseFlagType useFlagType, int x, int y,
                        int r, int maxTime, int restTime, int state09, int state10);
    // Sale rows: addressed by category and item only.
    void UpdateDataItemOrder(const Tbl_User_Item* item);
    void UpdateIdentityNo(CategoryType categoryType, int itemNo, int identityNo);
    // stateNo names the column "state0" + stateNo, so only 1 to 9 are taken; others write nothing.
    void UpdateDataState(CategoryType categoryType, int itemNo, int identityNo, int stateNo, int value);
    // Adds value to the column inside SQLite and returns the new value; -1 when no row matches,
    // the column does not exist, or without manager.
    int AddDataState(CategoryType categoryType, int itemNo, int identityNo, int stateNo, int value);
    // x and y are cut toward zero.
    void UpdatePosition(CategoryType categoryType, int itemNo, int identityNo, engine::Vector2 pos,
                        State05Type state05Type);
    void UpdateRestTime(CategoryType categoryType, int itemNo, int identityNo, int restTime, UseFlagType useFlagType);
    void UpdateSkillRestTime(CategoryType categoryType, int itemNo, int identityNo, int restTime);
    void UnlockSkill(CategoryType categoryType, int itemNo, int identityNo);
    // The category's rows, ascending item_id.
    std::vector<Tbl_User_Item> GetDataItemList(CategoryType categoryID);
    // The rows of the category with that use_flag, by category then item.
    std::vector<Tbl_User_Item> GetDataItemList(CategoryType categoryID, UseFlagType useFlagType);
    int GetDataItemOneId(CategoryType categoryID, UseFlagType useFlagType);
    int GetDataItemRandomOneId(CategoryType categoryID, UseFlagType useFlagType);
    std::optional<Tbl_User_Item> GetDataItemOne(CategoryType categoryID, UseFlagType useFlagType);
    std::optional<Tbl_User_Item> GetDataItemOne(CategoryType categoryType, int catNo, int identityNo);
    // Nothing (not an empty list) when no row matches.
    std::optional<std::vector<Tbl_User_Item>> GetDataItemList(CategoryType categoryType, int catNo);
    void DeleteUserItem();

    // ---- Store purchases ----
    // A file from before this table gets it at first use. A grant and its transaction row are
    // written in one save scope, so a transaction is granted once however often it is delivered.
    // Whether the transaction's grant is stored; none when the table cannot be read.
    std::optional<bool> IsPurchaseGranted(const std::string& transactionId);
    bool InsertPurchaseGranted(const std::string& transactionId, const std::string& productId);
    // The one started purchase of a product, replacing an earlier one of it.
    bool InsertPurchaseStarted(const std::string& productId, const std::string& extra);
    // Its caller's addition; none when no purchase of the product is started.
    std::optional<std::string> GetPurchaseStarted(const std::string& productId);
    bool DeletePurchaseStarted(const std::string& productId);

    // ---- Presents taken from the game server ----
    // A file from before this table gets it at first use. The row of a present id; none when it
    // has none or the table cannot be read.
    std::optional<Tbl_Present> GetPresent(int presentId);
    // The takes asked for and not yet granted; none when the table cannot be read.
    std::optional<std::vector<Tbl_Present>> GetPresentPendingList();
    // Records a take before it is asked for; a present already known keeps its row.
    bool InsertPresentPending(const Tbl_Present& present);
    // The present's grant is stored.
    bool UpdatePresentGranted(int presentId);
    // Forgets a take that the game server did not hand over.
    bool DeletePresentPending(int presentId);

    // ---- Reset ----
    // Puts the shipped user database in place of the working copy: the connection is closed, the
    // file replaced, and the next statement opens the shipped contents. False when the reset did
    // not happen (no manager, no shipped bytes, a failed write): the old file then stays whole.
    bool DeleteAll();
    // Overwrites the file at path with the bytes when a file is there; writes nothing when none is
    // (the manager makes the copy when it opens). The new file is checked and moved in whole, so a
    // failure leaves the old one. No connection to the file may be open. Errors are logged.
    static bool FileCopy(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
};
