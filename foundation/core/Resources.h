#pragma once
// Assets shipped inside the app, loaded by path. Load<T> is the direct typed load; the cached load
// remembers every path (misses too) until the scene loader empties the cache, and can refuse new
// paths while a scene change is pending, so the screen being left loads no pictures that would be
// thrown away.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/static_reset.h"
#include "engine/json/json.h"
#include "engine/media/animator_controller.h"
#include "engine/media/audio.h"
#include "engine/media/media_asset.h"
#include "engine/media/media_service.h"
#include "engine/media/texture.h"
#include "engine/resources/assets.h"

// A stored asset taken as it is: its bytes (an encoded picture, a text). Kept by the engine's
// media part like any loaded asset.
class BytesAsset : public engine::media::MediaAsset {
public:
    // Nothing when no asset is stored at path.
    static BytesAsset* Load(std::string_view path);

    std::string name;
    std::vector<uint8_t> bytes;
    std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

// A data asset: a JSON object stored at a path, whose keys fill the fields the class lists with
// ENGINE_JSON_FIELDS. Resources::Load<T> reads it once per path; a stored text that is not such an
// object loads as nothing, with the reason logged.
class DataAsset : public engine::media::MediaAsset {
public:
    DataAsset() = default;
    // Reading copies the fields only: a copy is a new object, and assigning keeps this one's identity.
    DataAsset(const DataAsset&) : MediaAsset() {}
    DataAsset& operator=(const DataAsset&) { return *this; }
};

class Resources {
public:
    // The typed load of the engine, without the cache and the load stop; nothing when missing.
    template <class T>
    static T* Load(std::string_view path);

    // The cached load. A cached path gives its entry (also an empty one, and whatever the type
    // asked for, so callers cast it checked); an uncached path gives nothing while LoadStop is up
    // and the check is asked; otherwise the engine loads it and the result is cached, misses too.
    static engine::Object* Load(std::string_view path, bool checkLoadStop);
    static engine::Object* Load(std::string_view path, const std::type_info& type, bool checkLoadStop);

    // Forgets the cached entries; the objects themselves stay loaded.
    static void CleanCache();

    // Raised by the scene loader when a change is requested, lowered by the next scene's ResourcesManager.
    static inline bool LoadStop = false;

    // The engine keeps no asset memory apart from what the assets' owners hold: nothing to sweep.
    static void UnloadUnusedAssets() {}
    // Frees a loaded media asset; scene objects and templates are not assets to unload.
    static void UnloadAsset(engine::Object* asset);
    // Every loaded object of the type, inactive ones and templates included.
    template <class T>
    static std::vector<T*> FindObjectsOfTypeAll() {
        return engine::FindObjectsOfTypeAll<T>();
    }

    // The number of cached paths, misses included.
    static size_t cacheCount() { return Cache().size(); }

private:
    // The engine's load of one path, untyped (a template, else the stored bytes) or of a type.
    static engine::Object* EngineLoad(std::string_view path, const std::type_info* type);
    template <class T>
    static T* LoadData(std::string_view path);

    static std::map<std::string, engine::Ref<engine::Object>, std::less<>>& Cache();
    static inline const engine::detail::StaticResetRegistrar resetStatics_{[] {
        Cache().clear();
        LoadStop = false;
    }};
};

template <class T>
T* Resources::LoadData(std::string_view path) {
    auto& media = engine::media::MediaService::Get();
    std::string key = std::string("data:") + typeid(T).name() + ":" + std::string(path);
    if (auto* known = dynamic_cast<T*>(media.Cached(key))) return known;
    auto text = engine::Assets::LoadText(path);
    if (!text) return nullptr;
    auto asset = std::make_unique<T>();
    std::string error;
    if (!engine::json::Read(*text, *asset, &error)) {
        engine::Log::Error("data asset " + std::string(path) + ": " + error);
        return nullptr;
    }
    T* loaded = media.Adopt(std::move(asset));
    media.Cache(key, loaded);
    return loaded;
}

template <class T>
T* Resources::Load(std::string_view path) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return engine::Assets::LoadPrefab(path);
    } else if constexpr (std::is_same_v<T, BytesAsset>) {
        return BytesAsset::Load(path);
    } else if constexpr (std::is_same_v<T, engine::media::Texture>) {
        return engine::media::Texture::Load(path);
    } else if constexpr (std::is_same_v<T, engine::media::AnimatorController>) {
        return engine::media::AnimatorController::Load(path);
    } else if constexpr (std::is_same_v<T, engine::media::AudioClip>) {
        return engine::media::AudioClip::Load(path);
    } else if constexpr (std::is_base_of_v<engine::Component, T>) {
        // A component: the one on the template stored at the path.
        engine::GameObject* original = engine::Assets::LoadPrefab(path);
        return original ? original->GetComponent<T>() : nullptr;
    } else {
        static_assert(std::is_base_of_v<DataAsset, T> && engine::json::Record<T>,
                      "Resources::Load<T>: T is a loadable asset type, a component of a template or a DataAsset "
                      "with ENGINE_JSON_FIELDS");
        return LoadData<T>(path);
    }
}
