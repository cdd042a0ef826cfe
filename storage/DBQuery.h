#pragma once
// Statements of the access components through a manager that may be missing: without it a list
// query gives an empty list, a single-row query nothing and a write false. A statement that fails
// reads the same way; the database manager has logged why.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/db/database_manager.h"
#include "storage/DBManager.h"

namespace storage {

// The open database of the manager, or nullptr without one.
inline engine::db::DatabaseManager* DatabaseOf(DBManager* manager) { return manager ? manager->Database() : nullptr; }

template <class T, class... A>
std::vector<T> List(engine::db::DatabaseManager* db, std::string_view sql, const A&... params) {
    if (!db) return {};
    return std::move(db->Query<T>(sql, params...).value());
}

template <class T, class... A>
std::optional<T> First(engine::db::DatabaseManager* db, std::string_view sql, const A&... params) {
    if (!db) return std::nullopt;
    return std::move(db->QueryFirst<T>(sql, params...).value());
}

template <class... A>
bool Run(engine::db::DatabaseManager* db, std::string_view sql, const A&... params) {
    return db && db->Execute(sql, params...).ok();
}

}  // namespace storage
