#pragma once
// One SQLite connection for the whole run (dormant: no scene carries it). The shipped database asset
// (databaseFile + ".db") is copied to the data folder when missing, or over the copy when
// overwriteIfExists is set, then opened. Stock SQLite has no page codec: Key and Rekey report that.
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/db/database_manager.h"

namespace Brivo::SQLite {

class SingleDatabaseSQLiteManager : public engine::Behaviour {
    ENGINE_COMPONENT(SingleDatabaseSQLiteManager)
public:
    static constexpr const char* DatabeseFileUnit = ".db";
    static inline engine::Ref<SingleDatabaseSQLiteManager> instance;

    std::string databaseFile;  // the shipped asset's name, without ".db"
    bool overwriteIfExists = false;
    std::string databaseFilePath;

    // The registered manager; otherwise the one on "SingleDatabaseSQLiteManager", made when missing.
    static SingleDatabaseSQLiteManager* Instance();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnRemoved() override { Close(); }

    // Raises std::runtime_error "Error database already open!" or "Error with opening database <filename> !".
    void Open(const std::string& filename);
    // Always false, with an error line: no codec to take a key.
    bool Key(const std::string& hexkey);
    bool Rekey(const std::string& hexkey);
    engine::db::DatabaseManager* Connection() { return db.get(); }
    // Raises std::runtime_error "Error database not ready!" without a connection.
    long long LastInsertRowId();
    void Close();

private:
    std::shared_ptr<engine::db::DatabaseManager> db;  // a copy of the component shares the connection
    static inline const engine::detail::StaticResetRegistrar resetInstance_{[] { instance = nullptr; }};
};

}  // namespace Brivo::SQLite
