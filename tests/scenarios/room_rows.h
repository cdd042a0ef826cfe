#pragma once
// What the dog room's scenarios read beside the stored record: the owned rows (dogs, furniture,
// sales) of Tbl_User_Item, which the record leaves out, kept as items.txt next to the recorded
// values (re-recorded with them, BURROWBAY_RECORD_SCENARIOS), and single counters of the record.
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace scenarios
