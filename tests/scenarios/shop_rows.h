#pragma once
// What the shop and online scenarios read besides the stored record: the purchase, present and
// owned-item rows, a counter of the record, the store's account file, and the checks that every
// purchase, spend and present a data folder holds is whole (its payment and its grant together).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/db/database_manager.h"
#include "storage/Tbl_Data_Int.h"
#include "storage/Tbl_Present.h"
#include "storage/Tbl_Purchase.h"
#include "storage/Tbl_User_Item.h"
#include "tests/support/kill_test.h"

namespace scenarios {

inline std::string UserDatabasePath(const std::string& dataDir) { return dataDir + "/DB/UserDB.bytes"; }

// The purchases the device knows of, one per line: "<transaction> <product> started|granted <extra>".
inline std::string PurchaseRows(const std::string& dataDir) {
    engine::db::DatabaseManager db(UserDatabasePath(dataDir));
    if (!db.Open()) return "(no user database)\n";
    std::string out;
    auto rows = db.Query<Tbl_Purchase>("SELECT * FROM Tbl_Purchase ORDER BY state, transaction_id, product_id");
    if (!rows.ok()) return "(no purchase table)\n";
    for (const Tbl_Purchase& r : *rows)
        out += (r.transaction_id.empty() ? "-" : r.transaction_id) + " " + r.product_id + " " +
               (r.state == Tbl_Purchase::Granted ? "granted" : "started") + (r.extra.empty() ? "" : " " + r.extra) +
               "\n";
    return out;
}

// The presents taken, one per line: "<id> <type> <element> <volume> pending|granted".
inline std::string PresentRows(const std::string& dataDir) {
    engine::db::DatabaseManager db(UserDatabasePath(dataDir));
    if (!db.Open()) return "(no user database)\n";
    std::string out;
    auto rows = db.Query<Tbl_Present>("SELECT * FROM Tbl_Present ORDER BY present_id");
    if (!rows.ok()) return "(no present table)\n";
    for (const Tbl_Present& r : *rows)
        out += std::to_string(r.present_id) + " " + std::to_string(r.present_type) + " " +
               std::to_string(r.element_id) + " " + std::to_string(r.element_volume) + " " +
               (r.state == Tbl_Present::Granted ? "granted" : "pending") + "\n";
    return out;
}

// The owned rows of one category: "<item> use <flag> state01..10".
inline std::string UserItemRows(const std::string& dataDir, int category) {
    engine::db::DatabaseManager db(UserDatabasePath(dataDir));
    if (!db.Open()) return "(no user database)\n";
    std::string out;
    auto rows = db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item WHERE category_id = ? ORDER BY item_id, state03",
                                        category);
    if (!rows.ok()) return "(no item table)\n";
    for (const Tbl_User_Item& r : *rows) {
        out += std::to_string(r.item_id) + " use " + std::to_string(r.use_flag);
        for (int v : {r.state01, r.state02, r.state03, r.state04, r.state05, r.state06, r.state07, r.state08, r.state09,
                      r.state10})
            out += " " + std::to_string(v);
        out += "\n";
    }
    return out;
}

// One integer row of the stored record (Tbl_Data_Int), none when it was never written.
inline std::optional<int> StoredInt(const std::string& dataDir, int id) {
    engine::db::DatabaseManager db(UserDatabasePath(dataDir));
    if (!db.Open()) return std::nullopt;
    auto row = db.QueryFirst<Tbl_Data_Int>("SELECT Id, Data FROM Tbl_Data_Int WHERE Id = ?", id);
    if (!row.ok() || !row->has_value()) return std::nullopt;
    return (*row)->Data;
}

// The store stand-in's account: its transactions, finished or not.
inline std::string StoreAccount(const std::string& dataDir) {
    std::ifstream in(std::filesystem::path(dataDir) / "store_account.json", std::ios::binary);
    if (!in) return "(no store account)";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The user database a run left opens and passes SQLite's own check.
inline void ExpectDatabaseIntact(const std::string& dataDir) {
    engine::db::DatabaseManager db(UserDatabasePath(dataDir));
    ASSERT_TRUE(db.Open()) << db.LastError().message;
    testsupport::ExpectIntact(db);
}

}  // namespace scenarios
