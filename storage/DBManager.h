#pragma once
// The scene component that stands for one database file: it names the shipped database asset,
// keeps the working copy beside the app's files ("files" turned into "DB", then
// "/<asset name>.bytes") and holds the connection of the object-mapping layer.
//
// The connection opens on first use, not when the component is created, so a component that
// refreshes the working copy while the scene is set up (the master database's version check)
// replaces the file before anything has read it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/db/database_manager.h"

class DBManager : public engine::Behaviour {
    ENGINE_COMPONENT(DBManager)
public:
    DBManager() = default;
    // A copy names the same asset but opens a connection of its own.
    DBManager(const DBManager& other)
        : engine::Behaviour(other), databaseFile(other.databaseFile), rebuildWhenDamaged(other.rebuildWhenDamaged) {}

    // Asset path of the shipped database, without extension (set in the scene), e.g. "db/UserDB".
    std::string databaseFile;
    // The working copy holds only shipped data (the master database): one that does not open or
    // fails its check is set aside ("<name>.bytes.damaged") and copied again from the asset. Off
    // for a database of player data, whose file is never touched.
    bool rebuildWhenDamaged = false;

    // The asset's name: the last component of its path.
    std::string AssetName() const;
    std::filesystem::path WorkingPath() const;

    // The open database; on first use the working copy is made from the shipped bytes when it is
    // missing. nullptr when it cannot be opened (no asset, a damaged file): the reason is logged
    // and the next call tries again.
    engine::db::DatabaseManager* Database();
    bool IsOpen() const;
    // The working copy did not open as a database and was left as it is: Database() answers
    // nullptr without trying again (or logging again) until Close.
    bool damaged() const { return damaged_; }
    // Closes the connection (an open transaction rolls back); the next Database() opens it again.
    void Close();
    // The shipped bytes, read afresh from the asset; empty when the asset cannot be read.
    std::optional<std::vector<std::uint8_t>> ShippedBytes() const;

    void OnRemoved() override { Close(); }

private:
    bool RebuildFromShipped();

    std::shared_ptr<engine::db::DatabaseManager> db_;
    bool damaged_ = false;
};
