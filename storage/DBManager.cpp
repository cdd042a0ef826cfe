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
    if (damaged_) return nullptr;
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
    if (!db_->Open() && !(rebuildWhenDamaged && RebuildFromShipped())) {
        // A damaged file stays damaged for the run: once said is enough.
        damaged_ = db_->LastError().kind == engine::db::ErrorKind::Damaged;
        // Otherwise made again on the next call, so an asset or file that appears later is picked up.
        db_.reset();
        return nullptr;
    }
    return db_.get();
}

bool DBManager::RebuildFromShipped() {
    if (db_->LastError().kind != engine::db::ErrorKind::Damaged) return false;
    const std::filesystem::path path = WorkingPath();
    std::filesystem::path aside = path;
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        engine::Log::Error("db " + AssetName() + ": the damaged working copy cannot be set aside: " + ec.message());
        return false;
    }
    // A journal left by the damaged file must not be played into the new copy.
    std::filesystem::path journal = path;
    journal += "-journal";
    std::filesystem::remove(journal, ec);
    engine::Log::Warning("db " + AssetName() + ": the working copy was damaged; set aside and copied again");
    return db_->Open();
}

bool DBManager::IsOpen() const { return db_ && db_->IsOpen(); }

void DBManager::Close() {
    if (db_) db_->Close();
    db_.reset();
    damaged_ = false;
}
