#pragma once
// What the shop and online scenarios read besides the stored record: the purchase, present and
// owned-item rows, a counter of the record, the store's account file; the checks that every
// purchase, spend and present a data folder holds is whole (its payment and its grant together);
// and the check that the same seed and script give the same runs twice.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/db/database_manager.h"
#include "storage/Tbl_Data_Int.h"
#include "storage/Tbl_Present.h"
#include "storage/Tbl_Purchase.h"
#include "storage/Tbl_User_Item.h"
#include "tests/scenarios/scenario.h"
#include "tests/support/kill_test.h"

namespace scenarios {

inline std::string UserDatabasePath(const std::string& dataDir) { return dataDir + "/DB/UserDB.bytes"; }

// Whether the database has the table (the game makes some at their first use).
inline bool HasTable(engine::db::DatabaseManager& db, const std::string& table) {
    struct Name {
        std::string name;
        static constexpr auto DbColumns() { return std::tuple{ENGINE_DB_COL(Name, name)}; }
    };
    auto found = db.QueryFirst<Name>("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", table);
    return found.ok() && found->has_value();
}

// The purchases the device knows of, one per line: "<transaction> <product> started|granted <extra>".
inline std::string PurchaseRows(const std::string& dataDir) {
    engine::db::DatabaseManager db(UserDatabasePath(dataDir));
    if (!db.Open()) return "(no user database)\n";
    std::string out;
    if (!HasTable(db, "Tbl_Purchase")) return out;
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
    if (!HasTable(db, "Tbl_Present")) return out;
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

// Tbl_Data_Int rows of the record the checks read.
inline constexpr int kHammerRow = 5;
inline constexpr int kDiamondRow = 12;
inline constexpr int kCoinRow = 58;
inline constexpr int kIsPurchaseRow = 63;
// The Tbl_User_Item category of sale history rows.
inline constexpr int kSaleCategory = 11;

// Each diamond bought was paid for once: the diamonds are the granted transactions' (10 for
// diamond1, 60 for diamond3) over `diamondsBefore`, and every transaction the store holds as
// finished is granted.
inline void ExpectPurchasesWhole(const std::string& dataDir, int diamondsBefore) {
    ASSERT_NO_FATAL_FAILURE(ExpectDatabaseIntact(dataDir));
    const std::string rows = PurchaseRows(dataDir);
    int granted = 0, paid = 0;
    std::istringstream lines(rows);
    for (std::string transaction, product, state; lines >> transaction >> product >> state;) {
        if (state != "granted") continue;
        paid += product == "diamond3" ? 60 : 10;
        ++granted;
    }
    EXPECT_EQ(StoredInt(dataDir, kDiamondRow).value_or(0), diamondsBefore + paid) << rows;
    if (granted > 0) {
        EXPECT_EQ(StoredInt(dataDir, kIsPurchaseRow).value_or(0), granted) << rows;
    }
    const std::string account = StoreAccount(dataDir);
    for (std::size_t at = account.find("\"finished\":true"); at != std::string::npos;
         at = account.find("\"finished\":true", at + 1)) {
        const std::string id = account.substr(account.find("TXN-", at), 10);
        EXPECT_NE(rows.find(id + " "), std::string::npos) << id << " is confirmed to the store but not granted\n"
                                                          << rows << account;
    }
}

// Hammers bought and diamonds spent go together: 21 diamonds for three from the item shop, the
// sale's 120 less its own 100 for three from the sale (32), whose bought mark goes with its bundle.
inline void ExpectSpendsWhole(const std::string& dataDir, int diamondsBefore) {
    ASSERT_NO_FATAL_FAILURE(ExpectDatabaseIntact(dataDir));
    const int hammers = StoredInt(dataDir, kHammerRow).value_or(0);
    const int diamonds = StoredInt(dataDir, kDiamondRow).value_or(diamondsBefore);
    const std::string sale = UserItemRows(dataDir, kSaleCategory);
    const bool saleBought = sale.find("32 use 1 ") != std::string::npos;
    const int shopHammers = hammers - (saleBought ? 3 : 0);
    ASSERT_GE(shopHammers, 0) << sale;
    EXPECT_EQ(shopHammers % 3, 0) << hammers;
    EXPECT_EQ(diamonds, diamondsBefore - 21 * (shopHammers / 3) - (saleBought ? 20 : 0)) << sale;
}

// Each present is granted once, with its row: the diamonds (present 1, 5) and coins (present 2,
// 300) are the granted presents'.
inline void ExpectPresentsWhole(const std::string& dataDir) {
    ASSERT_NO_FATAL_FAILURE(ExpectDatabaseIntact(dataDir));
    const std::string rows = PresentRows(dataDir);
    const bool diamonds = rows.find("1 21 1 5 granted") != std::string::npos;
    const bool coins = rows.find("2 1 0 300 granted") != std::string::npos;
    EXPECT_EQ(StoredInt(dataDir, kDiamondRow).value_or(0), diamonds ? 5 : 0) << rows;
    EXPECT_EQ(StoredInt(dataDir, kCoinRow).value_or(0), coins ? 300 : 0) << rows;
}

// A run and what its test read in the data folder after it, besides the stored record.
struct Step {
    Result result;
    std::vector<std::string> read;
};
using Reader = std::function<std::string(const std::string& dataDir)>;

inline Step RunStep(Runner& runner, const Scenario& scenario, const std::vector<Reader>& readers = {}) {
    Step step{runner.Run(scenario), {}};
    for (const Reader& read : readers) step.read.push_back(read(runner.dataDir()));
    return step;
}

// The same seed and script give the same runs on two fresh runners: the stored rows, the
// requests, the listings and what the test read.
inline void ExpectSameTwice(const std::function<std::vector<Step>(Runner&)>& runs) {
    Runner a, b;
    const std::vector<Step> first = runs(a), second = runs(b);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Result &x = first[i].result, &y = second[i].result;
        EXPECT_EQ(x.record, y.record) << x.name;
        EXPECT_EQ(x.requests, y.requests) << x.name;
        EXPECT_EQ(x.listings, y.listings) << x.name;
        EXPECT_EQ(first[i].read, second[i].read) << x.name;
    }
}

}  // namespace scenarios
