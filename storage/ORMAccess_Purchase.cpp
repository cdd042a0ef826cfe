// The store purchases the device knows of: started ones and granted transactions.
#include "storage/DBQuery.h"
#include "storage/ORMAccess.h"

namespace {

using engine::db::DatabaseManager;

// A file shipped before the table existed gets it here; the statement is a no-op afterwards.
bool EnsurePurchaseTable(DatabaseManager* db) {
    // InsertPurchaseGranted and InsertPurchaseStarted fill these four columns by position, so
    // their order must not change. The table has no unique key; that a product has one started row
    // comes from the delete in InsertPurchaseStarted.
    return storage::Run(db,
                        "CREATE TABLE IF NOT EXISTS Tbl_Purchase (transaction_id TEXT NOT NULL DEFAULT '', "
                        "product_id TEXT NOT NULL DEFAULT '', state INTEGER NOT NULL DEFAULT 0, "
                        "extra TEXT NOT NULL DEFAULT '')");
}

}  // namespace

std::optional<bool> ORMAccess::IsPurchaseGranted(const std::string& transactionId) {
    DatabaseManager* db = Database();
    if (!EnsurePurchaseTable(db)) return std::nullopt;
    // QueryFirst keeps the error apart from the answer: a failed read gives none, a missing row
    // gives false. A caller must not take none for "not granted".
    auto found = db->QueryFirst<Tbl_Purchase>(" SELECT * FROM Tbl_Purchase WHERE state = ? AND transaction_id = ?",
                                              static_cast<int>(Tbl_Purchase::Granted), transactionId);
    if (!found.ok()) return std::nullopt;
    return found.value().has_value();
}

bool ORMAccess::InsertPurchaseGranted(const std::string& transactionId, const std::string& productId) {
    DatabaseManager* db = Database();
    // A plain insert that does not look for an earlier row of the transaction; IsPurchaseGranted
    // answers that question beforehand. A started row of the same product is left alone.
    return EnsurePurchaseTable(db) && storage::Run(db, " INSERT INTO Tbl_Purchase VALUES(?, ?, ?, '');", transactionId,
                                                   productId, static_cast<int>(Tbl_Purchase::Granted));
}

bool ORMAccess::InsertPurchaseStarted(const std::string& productId, const std::string& extra) {
    DatabaseManager* db = Database();
    // The delete goes first, which both removes the earlier started row and creates the table, so
    // no separate table check is needed here. When it fails, nothing is inserted. The transaction
    // id stays empty in a started row.
    return DeletePurchaseStarted(productId) && storage::Run(db, " INSERT INTO Tbl_Purchase VALUES('', ?, ?, ?);",
                                                            productId, static_cast<int>(Tbl_Purchase::Started), extra);
}

std::optional<std::string> ORMAccess::GetPurchaseStarted(const std::string& productId) {
    DatabaseManager* db = Database();
    if (!EnsurePurchaseTable(db)) return std::nullopt;
    auto row = storage::First<Tbl_Purchase>(db, " SELECT * FROM Tbl_Purchase WHERE state = ? AND product_id = ?",
                                            static_cast<int>(Tbl_Purchase::Started), productId);
    if (!row) return std::nullopt;
    // An empty addition is still a value: a purchase started with "" returns "", not none.
    return row->extra;
}

bool ORMAccess::DeletePurchaseStarted(const std::string& productId) {
    DatabaseManager* db = Database();
    // Only started rows go. Granted rows of the same product stay, so IsPurchaseGranted still
    // recognises their transactions.
    return EnsurePurchaseTable(db) && storage::Run(db, " DELETE FROM Tbl_Purchase WHERE state = ? AND product_id = ?",
                                                   static_cast<int>(Tbl_Purchase::Started), productId);
}
