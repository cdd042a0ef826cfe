// Fuzz target: the server's ad-table reply and the stored form of the table kept in the settings
// store. Whatever the text, a read ends in a table or none; a table's stored form reads back to the
// same stored form, with one row per twelve pieces; the placement lottery ends with a slot of the row.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/json/json.h"
#include "services/ads/AdManager.h"

namespace {

using Brivo::Android::Ad::AdManager;

void Check(bool ok) {
    if (!ok) std::abort();
}

engine::Engine& TheEngine() {
    static std::unique_ptr<engine::Engine> eng = [] {
        engine::EngineOptions o;
        o.dataDir = (std::filesystem::temp_directory_path() / "bb-fuzz-ad-table").string();
        std::filesystem::create_directories(o.dataDir);
        o.seed = 1;
        return std::make_unique<engine::Engine>(std::move(o));
    }();
    return *eng;
}

void CheckTable(const Brivo::AdTable& table) {
    const std::string stored = AdManager::ToStoredForm(&table);
    const Brivo::AdTable back = AdManager::FromStoredForm(stored);
    Check(AdManager::ToStoredForm(&back) == stored);
    std::size_t present = 0;
    for (const auto& row : table.List()) present += row.has_value();
    Check(back.List().size() == (stored.empty() ? 0 : present));
    AdManager::AdTable = std::make_shared<Brivo::AdTable>(table);
    for (int setting : {1, 8, 30, -1}) {
        int calls = 0;
        AdManager::Judge(setting, [&](int slot, const AdManager::Row* row) {
            ++calls;
            Check(slot >= 0 && slot <= 10);
            Check(slot == 0 || (row && row->State(slot) > 0));
        });
        Check(calls == 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)TheEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto reply = engine::json::Parse<Brivo::AdTable>(text)) CheckTable(*reply);
    const Brivo::AdTable stored = AdManager::FromStoredForm(text);
    std::size_t pieces = 1;
    for (const char c : text) pieces += c == ',';
    Check(stored.List().size() == pieces / 12);
    CheckTable(stored);
    return 0;
}
