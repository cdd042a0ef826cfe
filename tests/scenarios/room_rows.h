#pragma once
// What the dog room's scenarios read beside the stored record: the owned rows (dogs, furniture,
// sales) of Tbl_User_Item, which the record leaves out, kept as items.txt next to the recorded
// values (re-recorded with them, BURROWBAY_RECORD_SCENARIOS), and single counters of the record.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/db/database_manager.h"
#include "storage/Tbl_User_Item.h"

namespace scenarios {

// The owned rows of a data folder's user database, in a fixed order; empty when it does not open.
inline std::vector<Tbl_User_Item> OwnedRows(const std::string& dataDir) {
    engine::db::DatabaseManager db(std::filesystem::path(dataDir) / "DB" / "UserDB.bytes");
    if (!db.Open()) return {};
    auto rows = db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item ORDER BY category_id, item_id, state03, rowid");
    return rows.ok() ? *rows : std::vector<Tbl_User_Item>{};
}

// One line per row: category, item and identity, then the use flag, the name and the states.
inline std::string OwnedRowsText(const std::vector<Tbl_User_Item>& rows) {
    std::string out = "Tbl_User_Item\n";
    for (const Tbl_User_Item& r : rows) {
        std::ostringstream line;
        line << "  " << r.category_id << " " << r.item_id << " " << r.state03 << " use " << r.use_flag << " \""
             << r.name << "\"";
        for (int s : {r.state01, r.state02, r.state04, r.state05, r.state06, r.state07}) line << " " << s;
        out += line.str() + "\n";
    }
    return out;
}

// The dog rows (category 1) of one breed.
inline std::vector<Tbl_User_Item> DogsOf(const std::vector<Tbl_User_Item>& rows, int breed) {
    std::vector<Tbl_User_Item> dogs;
    for (const Tbl_User_Item& r : rows)
        if (r.category_id == 1 && r.item_id == breed) dogs.push_back(r);
    return dogs;
}

// A counter of the stored record (Tbl_Data_Int, by Id), read from the record's text.
inline std::optional<long long> IntRow(const std::string& record, int id) {
    std::istringstream in(record);
    std::string line;
    bool ints = false;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != ' ') {
            ints = line == "Tbl_Data_Int";
            continue;
        }
        if (!ints) continue;
        std::istringstream fields(line);
        long long key = 0, value = 0;
        if (fields >> key >> value && key == id) return value;
    }
    return std::nullopt;
}

// Compares the owned rows with tests/scenarios/recorded/<name>/items.txt, or records them when
// BURROWBAY_RECORD_SCENARIOS names the scenario (after Runner::ExpectRecorded, which clears the folder).
inline void ExpectOwnedRowsRecorded(const std::string& name, const std::vector<Tbl_User_Item>& rows) {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(BB_SCENARIOS_DIR) / "recorded" / name / "items.txt";
    const std::string text = OwnedRowsText(rows);
    bool record = false;
    if (const char* v = std::getenv("BURROWBAY_RECORD_SCENARIOS"); v && *v) {
        std::stringstream list(v);
        for (std::string item; std::getline(list, item, ',');) record = record || item == "all" || item == name;
    }
    if (record) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path << " is not recorded: run with BURROWBAY_RECORD_SCENARIOS=" << name;
    EXPECT_EQ(text, std::string(std::istreambuf_iterator<char>(in), {})) << name << ": items.txt differs from " << path;
}

}  // namespace scenarios
