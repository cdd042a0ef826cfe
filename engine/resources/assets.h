#pragma once
// Assets shipped with the app, loaded by path (without extension) from the assets folders.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

using PrefabBuilder = std::function<void(GameObject& root)>;

struct Assets {
    // The file for a path: exact, else the one whose name without extension matches.
    static std::optional<std::string> Resolve(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    static bool Exists(std::string_view path);
    // A prefab is an inert original made once per engine by its builder; copy it with Instantiate.
    static GameObject* LoadPrefab(std::string_view path);
    static void RegisterPrefab(const std::string& path, PrefabBuilder builder);
    // In-memory assets, for tests and generated data.
    static void RegisterText(const std::string& path, std::string text);
    static void RegisterBytes(const std::string& path, std::vector<uint8_t> bytes);
    static void Unregister(const std::string& path);
};

namespace detail {
struct PrefabRegistrar {
    PrefabRegistrar(const char* path, PrefabBuilder b) { Assets::RegisterPrefab(path, std::move(b)); }
};
}  // namespace detail
#define ENGINE_PREFAB_CAT2(a, b) a##b
#define ENGINE_PREFAB_CAT(a, b) ENGINE_PREFAB_CAT2(a, b)
#define ENGINE_PREFAB(path, fn) \
    static ::engine::detail::PrefabRegistrar ENGINE_PREFAB_CAT(enginePrefab_, __LINE__) { path, fn }

}  // namespace engine
