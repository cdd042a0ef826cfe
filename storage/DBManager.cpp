#include "storage/DBManager.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/db/working_path.h"
#include "engine/resources/assets.h"

std::string DBManager::AssetName() const { return std::filesystem::path(databaseFile).filename().string(); }

std::filesystem::path DBManager::WorkingPath() const {
    return engine::db::WorkingCopyPath(engine::Application::persistentDataPath(), AssetName());
}

std::optional<std::vector<std::uint8_t>> DBManager::ShippedBytes() const {
    if (databaseFile.empty()) return std::nullopt;
    return engine::Assets::LoadBytes(databaseFile);
}

engine::db::DatabaseManager* DBManager::Database() {
    if (db_ && db_->IsOpen()) return db_.get();
    if (databaseFile.empty()) {
        engine::Log::Error("DBManager on " + gameObject()->name + ": no database asset is set");
        return nullptr;
    }
    if (!db_) {
        // The shipped bytes are only needed to make a missing working copy.
        engine::db::Shipped shipped;
        if (auto bytes = ShippedBytes()) shipped = engine::db::Shipped::Bytes(std::move(*bytes));
        db_ = std::make_shared<engine::db::DatabaseManager>(WorkingPath(), std::move(shipped));
    }
    if (!db_->Open()) {
        // Made again on the next call, so an asset or file that appears later is picked up.
        db_.reset();
        return nullptr;
    }
    return db_.get();
}

bool DBManager::IsOpen() const { return db_ && db_->IsOpen(); }

void DBManager::Close() {
    if (db_) db_->Close();
    db_.reset();
}
