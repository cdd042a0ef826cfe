// The pet and room backup of the main manager, sent behind every status upload: the dogs,
// furniture and sale rows ("/user/updateJoinStatus"), and after the room changed the snapshot of
// the room that visiting friends see ("/friend/updateUserOuchiInfo").
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "foundation/ui/WidgetAddOns.h"
#include "storage/SaveData.h"

namespace {

using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;
using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;

// Item ids run from 1 to this number, and each posted furniture value has one slot per id.
constexpr int kFurnitureItems = 4;
// The snapshot's dog pairs; the room holds at most 12 dogs.
constexpr int kRoomDogPairs = 15;

// Null when there is no save data or it has no database; the callers then leave their part out.
ORMAccess* UserDatabase() {
    SaveData* saveData = SaveData::instance.get();
    return saveData ? saveData->oRMAccess.get() : nullptr;
}

std::string Join(const std::vector<std::string>& values, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += separator;
        out += values[i];
    }
    return out;
}

std::string DropTrailing(std::string text, char c) {
    while (!text.empty() && text.back() == c) text.pop_back();
    return text;
}

// The fields have no names in the text, so the server can tell them apart by position only: the
// name, state01 to state07, the item id and the use flag. Adding or moving one shifts all that
// follow.
std::string DogRecord(const Tbl_User_Item& row) {
    std::string name = row.name;  // a copy: the stored name stays as it is
    return Join({UIInputCheckIllegal::CheckIllegalReflect(name), std::to_string(row.state01),
                 std::to_string(row.state02), std::to_string(row.state03), std::to_string(row.state04),
                 std::to_string(row.state05), std::to_string(row.state06), std::to_string(row.state07),
                 std::to_string(row.item_id), std::to_string(row.use_flag)},
                "_");
}

// Ten numbers told apart by position, in an order that differs from the column numbers: state03
// and use_flag come before state01, and state08 before state06. Keep the order as it stands.
std::string SaleRecord(const Tbl_User_Item& row) {
    return Join({std::to_string(row.item_id), std::to_string(row.state03), std::to_string(row.use_flag),
                 std::to_string(row.state01), std::to_string(row.state02), std::to_string(row.state08),
                 std::to_string(row.state06), std::to_string(row.state07), std::to_string(row.state09),
                 std::to_string(row.state10)},
                "_");
}

}  // namespace

// Collects dogs, furniture and sale rows into one request, then lets the room snapshot follow.
// catFlag gates both parts.
void MainManager::UpdateCatStatus() {
    if (!catFlag) return;
    // Without an issued id the server cannot file the rows; they go with the first upload that has one.
    if (Global::deviceId.empty()) return;
    ORMAccess* orm = UserDatabase();
    if (!orm) return;
    std::vector<std::string> params = {"device_id", Global::deviceId};
    const std::vector<Tbl_User_Item> dogs = orm->GetDataItemList(Category::Cat);
    // With no dogs the key is left out altogether instead of being sent empty.
    if (!dogs.empty()) {
        std::vector<std::string> records;
        for (const Tbl_User_Item& row : dogs) records.push_back(DogRecord(row));
        params.insert(params.end(), {"cat_state", Join(records, "&")});
    }
    UpdateFurnitureStatus(true, false, params);
    // The list starts with the two device id entries, so a size of 2 means that no table had rows
    // and no request is made. One dog alone raises it to 4. The stars are added after this test,
    // so they never cause an upload by themselves.
    if (params.size() > 2) {
        SaveData* saveData = SaveData::instance.get();
        params.insert(params.end(), {"user_achieve", saveData ? saveData->JoinNormalStageStars() : std::string()});
        auto operation =
            JsonManager::Create(URL::UpdateJoinStatus(), RequestCallback(this, &MainManager::SaveCatStatusFinish),
                                RequestCallback(this, &MainManager::SaveCatStatusFailure), RequestCallback(), params);
        if (operation) operation->Start();
    }
    // Runs whether or not a status request went out, because the snapshot has its own flag and its
    // own retry.
    UpdateUserOuchiInfo();
}

// The last argument is the server's key, which often differs from the category name: Pool goes out
// as "trimmer" and Fence as "window". The room snapshot uses the same keys for these. The third
// argument decides whether three position numbers lead the value.
void MainManager::UpdateFurnitureStatus(bool pack, bool allPack, std::vector<std::string>& params) {
    (void)allPack;
    UpdateItemStatus(Category::Bed, "", true, pack, params, "house");
    UpdateItemStatus(Category::Bowl, "", true, pack, params, "bowl");
    UpdateItemStatus(Category::Pool, "", true, pack, params, "trimmer");
    UpdateItemStatus(Category::Ground, "", false, pack, params, "floor");
    UpdateItemStatus(Category::Food, "", false, pack, params, "food");
    UpdateItemStatus(Category::BackGround, "", false, pack, params, "wall");
    UpdateItemStatus(Category::Fence, "", false, pack, params, "window");
    UpdateItemStatus(Category::Hurdle, "", true, pack, params, "mat");
    UpdateItemStatus(Category::Toy, "", true, pack, params, "dangle");
    UpdateItemStatusSale(Category::Sale, "", false, pack, params, "sale");
}

void MainManager::UpdateItemStatus(ORMAccess::CategoryType categoryType, const std::string& url, bool posUpdate,
                                   bool pack, std::vector<std::string>& paramsRef, const std::string& postName) {
    (void)url;
    (void)pack;
    ORMAccess* orm = UserDatabase();
    if (!orm) return;
    const std::vector<Tbl_User_Item> rows = orm->GetDataItemList(categoryType);
    // A category without rows adds no key, which is what lets UpdateCatStatus notice that there is
    // nothing to send.
    if (rows.empty()) return;
    std::vector<std::string> values;
    if (posUpdate) {
        // Picks the row whose position is reported, in two passes: a row placed in Cage1 wins over
        // one marked LastUse, even if the latter comes earlier in the list. Within a pass the
        // first row counts.
        const Tbl_User_Item* at = nullptr;
        for (const Tbl_User_Item& row : rows)
            if (!at && row.use_flag == static_cast<int>(UseFlag::Cage1)) at = &row;
        for (const Tbl_User_Item& row : rows)
            if (!at && row.state05 == static_cast<int>(ORMAccess::State05Type::LastUse)) at = &row;
        if (at)
            values.insert(values.end(),
                          {std::to_string(at->state01), std::to_string(at->state02), std::to_string(at->state05)});
        else
            values.insert(values.end(), {"0", "0", "0"});
    }
    // One slot per item id, -1 when no row with state03 equal to 0 exists. Adding 1 keeps an owned
    // item apart from that mark. If item 1 has use_flag 0 and item 3 has use_flag 1, both with
    // state03 0, the slots read "1_-1_2_-1".
    for (int item = 1; item <= kFurnitureItems; ++item) {
        int value = -1;
        for (const Tbl_User_Item& row : rows)
            if (row.item_id == item && row.state03 == 0) {
                value = row.use_flag + 1;
                break;
            }
        values.push_back(std::to_string(value));
    }
    const std::string value = DropTrailing(Join(values, "_"), '_');
    if (!value.empty()) paramsRef.insert(paramsRef.end(), {postName, value});
}

// Unlike the furniture above, every row is sent as its own record, with no slot per id and no
// filter; "&" separates the records and "_" the fields inside them.
void MainManager::UpdateItemStatusSale(ORMAccess::CategoryType categoryType, const std::string& url, bool posUpdate,
                                       bool pack, std::vector<std::string>& paramsRef, const std::string& postName) {
    (void)url;
    (void)posUpdate;
    (void)pack;
    ORMAccess* orm = UserDatabase();
    if (!orm) return;
    const std::vector<Tbl_User_Item> rows = orm->GetDataItemList(categoryType);
    if (rows.empty()) return;
    std::vector<std::string> records;
    for (const Tbl_User_Item& row : rows) records.push_back(SaleRecord(row));
    const std::string value = DropTrailing(Join(records, "&"), '_');
    if (!value.empty()) paramsRef.insert(paramsRef.end(), {postName, value});
}

// Describes the item placed in Cage1 for the snapshot. With posSave, item 3 at 120 and -40 gives
// "3_120_-40"; without it just "3". Nothing placed gives "-1", followed by the two -9999 marks if
// a position was asked for.
std::string MainManager::SetUseFurnitureData(ORMAccess::CategoryType category, bool posSave) {
    static const std::string kNoPlace = "_-9999_-9999";
    ORMAccess* orm = UserDatabase();
    const std::vector<Tbl_User_Item> placed =
        orm ? orm->GetDataItemList(category, UseFlag::Cage1) : std::vector<Tbl_User_Item>{};
    if (placed.empty()) return posSave ? "-1" + kNoPlace : "-1";
    // If several rows of the category are placed, only the first one is reported.
    const Tbl_User_Item& row = placed.front();
    std::string value = std::to_string(row.item_id);
    if (!posSave) return value;
    // The item is named but its stored coordinates are not used, so the marks stand in for them
    // and the value still has three parts.
    if (row.state05 == static_cast<int>(ORMAccess::State05Type::NotUse)) return value + kNoPlace;
    return value + "_" + std::to_string(row.state01) + "_" + std::to_string(row.state02);
}

void MainManager::UpdateUserOuchiInfo() {
    if (!updateUserOuchiInfo) return;
    // Kept for the first upload that has an issued id.
    if (Global::deviceId.empty()) return;
    SaveData* saveData = SaveData::instance.get();
    if (!saveData) return;
    // Lowered only after the early exits, which leave the snapshot pending, and before the request
    // starts. A failure or a new room change that raises the flag later is then not overwritten.
    updateUserOuchiInfo = false;
    // Refreshes tbl_user_catList, which the loop below reads.
    saveData->LoadUserCat();
    std::vector<std::string> pairs;
    for (const Tbl_User_Item& row : saveData->tbl_user_catList) {
        // Dogs outside Cage1 are not part of the room that friends see.
        if (row.use_flag != static_cast<int>(UseFlag::Cage1)) continue;
        // Guards the fixed length: the filler below can only lengthen the list, not shorten it.
        // Two dogs in the room give two real pairs and 13 of "-1_-1", always 30 numbers in all.
        if (static_cast<int>(pairs.size()) == kRoomDogPairs) break;
        pairs.push_back(std::to_string(row.item_id) + "_" + std::to_string(row.state04));
    }
    while (static_cast<int>(pairs.size()) < kRoomDogPairs) pairs.push_back("-1_-1");
    const std::vector<std::string> fields = {"device_id", Global::deviceId,
                                             "cats",      Join(pairs, "_"),
                                             "bowl",      SetUseFurnitureData(Category::Bowl, true),
                                             "curtain",   SetUseFurnitureData(Category::BackGround, false),
                                             "dangle",    SetUseFurnitureData(Category::Toy, true),
                                             "floor",     SetUseFurnitureData(Category::Ground, false),
                                             "food",      SetUseFurnitureData(Category::Food, false),
                                             "house",     SetUseFurnitureData(Category::Bed, true),
                                             "mat",       SetUseFurnitureData(Category::Hurdle, true),
                                             "toy",       SetUseFurnitureData(Category::BackGround, false),
                                             "trimmer",   SetUseFurnitureData(Category::Pool, true),
                                             "wall",      SetUseFurnitureData(Category::BackGround, false),
                                             "window",    SetUseFurnitureData(Category::Fence, false)};
    // A snapshot that did not arrive is sent again with the next upload.
    auto operation =
        JsonManager::Create(URL::UpdateUserOuchiInfo(), RequestCallback(),
                            RequestCallback(this, &MainManager::UpdateUserOuchiInfoFailure), RequestCallback(), fields);
    // No operation means no failure callback either, so the flag is raised again here.
    if (operation)
        operation->Start();
    else
        updateUserOuchiInfo = true;
}

// Only the flag is restored, not the data: the next upload builds the snapshot anew from the room
// as it is then.
void MainManager::UpdateUserOuchiInfoFailure(Request* request) {
    (void)request;
    updateUserOuchiInfo = true;
}
