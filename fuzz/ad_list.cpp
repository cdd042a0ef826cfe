// Fuzz target: the server's ad-flag reply read as the main manager's flag list, and the lookups
// every reader makes of it. Whatever the text, the read ends in a list or none, never a crash.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/MainManager.h"
#include "engine/core/engine.h"
#include "engine/json/json.h"

namespace {

// One engine and one main manager for every input; creation runs no start-up step.
MainManager& TheManager() {
    static std::unique_ptr<engine::Engine> eng = [] {
        engine::EngineOptions o;
        o.dataDir = (std::filesystem::temp_directory_path() / "bb-fuzz-ad-list").string();
        std::filesystem::create_directories(o.dataDir);
        o.seed = 1;
        return std::make_unique<engine::Engine>(std::move(o));
    }();
    static engine::Ref<MainManager> main = engine::GameObject::Create("MainManager")->AddComponent<MainManager>();
    return *main;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MainManager& main = TheManager();
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = engine::json::Parse<MainManager::AdList>(text);
    if (parsed)
        main.adList = std::move(parsed.value());
    else
        main.adList.reset();
    for (int id : {19, 22, 0, -1}) {
        auto flag = main.GetAdFlag(id);
        if (flag && flag->id != id) std::abort();
        if (flag && !main.adList) std::abort();
    }
    return 0;
}
