// The presents the device asked the game server for: pending takes and granted ones.
#include "storage/DBQuery.h"
#include "storage/ORMAccess.h"

namespace {

using engine::db::DatabaseManager;

// Each method here runs this first and goes on only when it returned true, so no statement reaches
// the table before it exists and db is not dereferenced after a failure.
bool EnsurePresentTable(DatabaseManager* db) {
    // The column order is part of the contract: InsertPresentPending fills the row by position.
    // The zero defaults matter too, since UpdatePresentGranted may insert a row from an id and a
    // state alone.
    return storage::Run(db,
                        "CREATE TABLE IF NOT EXISTS Tbl_Present (present_id INTEGER NOT NULL PRIMARY KEY, "
                        "present_type INTEGER NOT NULL DEFAULT 0, element_id INTEGER NOT NULL DEFAULT 0, "
                        "element_volume INTEGER NOT NULL DEFAULT 0, state INTEGER NOT NULL DEFAULT 0)");
}

}  // namespace

std::optional<Tbl_Present> ORMAccess::GetPresent(int presentId) {
    DatabaseManager* db = Database();
    if (!EnsurePresentTable(db)) return std::nullopt;
    return storage::First<Tbl_Present>(db, " SELECT * FROM Tbl_Present WHERE present_id = ?", presentId);
}

std::optional<std::vector<Tbl_Present>> ORMAccess::GetPresentPendingList() {
    DatabaseManager* db = Database();
    if (!EnsurePresentTable(db)) return std::nullopt;
    // Queried directly so that a failed read, which gives none, stays distinct from a table with
    // nothing pending, which gives an empty list.
    auto rows = db->Query<Tbl_Present>(" SELECT * FROM Tbl_Present WHERE state = ? ORDER BY present_id",
                                       static_cast<int>(Tbl_Present::Pending));
    if (!rows.ok()) return std::nullopt;
    return rows.value();
}

bool ORMAccess::InsertPresentPending(const Tbl_Present& present) {
    DatabaseManager* db = Database();
    // The primary key makes a second insert of the same id a no-op. A present already Granted
    // therefore stays Granted and does not fall back to Pending.
    return EnsurePresentTable(db) && storage::Run(db, " INSERT OR IGNORE INTO Tbl_Present VALUES(?, ?, ?, ?, ?);",
                                                  present.present_id, present.present_type, present.element_id,
                                                  present.element_volume, static_cast<int>(Tbl_Present::Pending));
}

bool ORMAccess::UpdatePresentGranted(int presentId) {
    DatabaseManager* db = Database();
    // With a row present only its state changes, so type, element and volume survive. With none, a
    // Granted row is created whose other columns are 0, and the id still counts as granted.
    return EnsurePresentTable(db) && storage::Run(db,
                                                  " INSERT INTO Tbl_Present (present_id, state) VALUES(?, ?) "
                                                  "ON CONFLICT(present_id) DO UPDATE SET state = excluded.state;",
                                                  presentId, static_cast<int>(Tbl_Present::Granted));
}

bool ORMAccess::DeletePresentPending(int presentId) {
    DatabaseManager* db = Database();
    // The state condition protects granted rows: a late call for a present already granted deletes
    // nothing.
    return EnsurePresentTable(db) && storage::Run(db, " DELETE FROM Tbl_Present WHERE state = ? AND present_id = ?",
                                                  static_cast<int>(Tbl_Present::Pending), presentId);
}
