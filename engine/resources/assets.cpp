/*
 * Finds assets by path, first in the current engine's in-memory tables and then in files under its
 * asset roots. LoadText falls back to LoadBytes, which falls back to Resolve for the file. Prefabs
 * take another way: their builders sit in a process-wide table, run when a prefab is first loaded,
 * and leave the built object in the engine's cache.
 */
#include "engine/resources/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::map<std::string, PrefabBuilder, std::less<>>& PrefabBuilders() {
    // Built on first use, so registrars that run during static initialization of other source
    // files find a ready map.
    static std::map<std::string, PrefabBuilder, std::less<>> b;
    return b;
}

bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    fs::path p(path);
    // Compares whole components, so "ui/../x" is refused while "ui/a..b" passes.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

std::optional<std::string> Assets::Resolve(std::string_view path) {
    if (!SafeRelative(path)) return std::nullopt;
    for (auto& root : Engine::Current().assetRoots()) {
        fs::path exact = fs::path(root) / path;
        std::error_code ec;
        if (fs::is_regular_file(exact, ec)) return exact.string();
        // Without an exact file, the last component is matched against stems: "ui/icon" finds
        // "ui/icon.png" but not "ui/icon.min.png", whose stem is "icon.min". A match in an earlier
        // root beats an exact file in a later one.
        fs::path dir = exact.parent_path();
        std::string stem = exact.filename().string();
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<std::string> matches;
        for (auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file() && entry.path().stem() == stem) matches.push_back(entry.path().string());
        if (!matches.empty()) {
            // Directory order is unspecified; sorting makes the choice repeatable, with icon.json
            // taken before icon.png.
            std::sort(matches.begin(), matches.end());
            return matches.front();
        }
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> Assets::LoadBytes(std::string_view path) {
    auto& mem = Engine::Current().byteAssets();
    if (auto it = mem.find(std::string(path)); it != mem.end()) return it->second;
    auto& text = Engine::Current().textAssets();
    if (auto it = text.find(std::string(path)); it != text.end())
        return std::vector<uint8_t>(it->second.begin(), it->second.end());
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::string> Assets::LoadText(std::string_view path) {
    auto& text = Engine::Current().textAssets();
    // Text comes first here and bytes come first in LoadBytes, so a path registered as both gives
    // each loader its own kind.
    if (auto it = text.find(std::string(path)); it != text.end()) return it->second;
    auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Assets::Exists(std::string_view path) {
    auto& e = Engine::Current();
    std::string key(path);
    return e.textAssets().count(key) || e.byteAssets().count(key) || PrefabBuilders().count(key) || Resolve(path);
}

void Assets::RegisterPrefab(const std::string& path, PrefabBuilder builder) {
    PrefabBuilders()[path] = std::move(builder);
}

GameObject* Assets::LoadPrefab(std::string_view path) {
    Engine& e = Engine::Current();
    std::string key(path);
    if (auto it = e.prefabCache().find(key); it != e.prefabCache().end())
        if (GameObject* g = it->second.get()) return g;
    auto& builders = PrefabBuilders();
    auto it = builders.find(path);
    if (it == builders.end()) return nullptr;
    std::string name = fs::path(key).filename().string();
    e.BeginAssetBuild();
    GameObject* root = e.CreateObject(name, nullptr);
    // Catching the exception lets EndAssetBuild run. The partly built object is still cached and
    // returned, so later loads don't repeat the failing builder.
    try {
        it->second(*root);
    } catch (const std::exception& ex) {
        Log::Error("building the prefab " + key + " failed: " + ex.what());
    }
    e.EndAssetBuild();
    e.prefabCache()[key] = Ref<GameObject>(root);
    return root;
}

void Assets::RegisterText(const std::string& path, std::string text) {
    Engine::Current().textAssets()[path] = std::move(text);
}
void Assets::RegisterBytes(const std::string& path, std::vector<uint8_t> bytes) {
    Engine::Current().byteAssets()[path] = std::move(bytes);
}
// A path in neither table is no error, and a file or prefab of that path stays loadable.
void Assets::Unregister(const std::string& path) {
    Engine::Current().textAssets().erase(path);
    Engine::Current().byteAssets().erase(path);
}

}  // namespace engine
