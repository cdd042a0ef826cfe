/*
 * Holds one database connection on an engine object that is kept across scene loads. Instance
 * finds or makes the component, Open builds a connection from the named asset, and Close or
 * removal of the component lets go of it. The member db is filled only after each step of Open has
 * succeeded, so a non-null db means an opened database. Open has to come before LastInsertRowId,
 * which raises without a connection.
 */
#include "storage/secure/SingleDatabaseSQLiteManager.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/resources/assets.h"

namespace Brivo::SQLite {
namespace {

struct RowId {
    std::int64_t id = 0;
    static constexpr auto DbColumns() { return std::tuple{ENGINE_DB_COL(RowId, id)}; }
};

}  // namespace

SingleDatabaseSQLiteManager* SingleDatabaseSQLiteManager::Instance() {
    if (instance) return instance.get();
    auto* go = engine::GameObject::Find("SingleDatabaseSQLiteManager");
    if (!go) go = engine::GameObject::Create("SingleDatabaseSQLiteManager");
    auto* manager = go->GetComponent<SingleDatabaseSQLiteManager>();
    if (!manager) manager = go->AddComponent<SingleDatabaseSQLiteManager>();
    instance = manager;
    return manager;
}

void SingleDatabaseSQLiteManager::OnCreate() {
    // The first component to register stays the shared one; a later one does not displace it.
    if (!instance) instance = this;
}

void SingleDatabaseSQLiteManager::OnFirstFrame() { engine::DontDestroyOnLoad(gameObject()); }

void SingleDatabaseSQLiteManager::Open(const std::string& filename) {
    // Checked before any file is touched, so a second Open cannot overwrite the file under a live
    // connection. Call Close first to open again.
    if (db) throw std::runtime_error("Error database already open!");
    if (databaseFile.empty()) {
        engine::Log::Info("データベースが設定されていません。");
        // Returns without raising, so the caller must check Connection(), which is still null
        // here.
        return;
    }
    auto shipped = engine::Assets::LoadBytes(databaseFile + DatabeseFileUnit);
    databaseFilePath = engine::Application::persistentDataPath() + "/" + databaseFile + DatabeseFileUnit;
    auto manager = std::make_unique<engine::db::DatabaseManager>(
        databaseFilePath, shipped ? engine::db::Shipped::Bytes(*shipped) : engine::db::Shipped());
    bool ok = true;
    if (overwriteIfExists && shipped) ok = manager->ReplaceFile(*shipped);
    // A failed replacement skips the opening, and the throw below then destroys the local manager
    // with db still null.
    ok = ok && manager->Open();
    if (!ok) throw std::runtime_error("Error with opening database " + filename + " !");
    db = std::move(manager);
}

bool SingleDatabaseSQLiteManager::Key(const std::string&) {
    engine::Log::Error("SingleDatabaseSQLiteManager: this SQLite has no encryption codec; Key is unsupported");
    return false;
}

bool SingleDatabaseSQLiteManager::Rekey(const std::string&) {
    engine::Log::Error("SingleDatabaseSQLiteManager: this SQLite has no encryption codec; Rekey is unsupported");
    return false;
}

long long SingleDatabaseSQLiteManager::LastInsertRowId() {
    if (!db) throw std::runtime_error("Error database not ready!");
    auto row = db->QueryFirst<RowId>("SELECT last_insert_rowid() AS id");
    // A failed query and an empty result both give 0.
    return row.ok() && row.value() ? row.value()->id : 0;
}

void SingleDatabaseSQLiteManager::Close() { db.reset(); }

}  // namespace Brivo::SQLite
