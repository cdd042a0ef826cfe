/*
 * Turns a path and an optional runtime type into an engine object, keeping the answers in one map.
 * The cached Load looks in the map first, then at LoadStop, and only then calls EngineLoad, which
 * picks the matching typed load. The map is keyed by path alone, so the first type asked for at a
 * path decides what later calls get until CleanCache.
 */
#include "foundation/core/Resources.h"

namespace {
using engine::media::AnimatorController;
using engine::media::AudioClip;
using engine::media::Texture;
}  // namespace

BytesAsset* BytesAsset::Load(std::string_view path) {
    auto bytes = engine::Assets::LoadBytes(path);
    if (!bytes) return nullptr;
    auto asset = std::make_unique<BytesAsset>();
    asset->name = std::string(path);
    asset->bytes = std::move(*bytes);
    // The media service takes ownership here, so callers hold a plain pointer they must not
    // delete.
    return engine::media::MediaService::Get().Adopt(std::move(asset));
}

std::map<std::string, engine::Ref<engine::Object>, std::less<>>& Resources::Cache() {
    static std::map<std::string, engine::Ref<engine::Object>, std::less<>> cache;
    return cache;
}

engine::Object* Resources::EngineLoad(std::string_view path, const std::type_info* type) {
    if (!type) {
        if (engine::GameObject* original = Load<engine::GameObject>(path)) return original;
        return Load<BytesAsset>(path);
    }
    const std::type_index t(*type);
    // The match is on the exact type: a component or DataAsset class ends in the warning and loads
    // only through Load<T>.
    if (t == typeid(engine::GameObject)) return Load<engine::GameObject>(path);
    if (t == typeid(BytesAsset)) return Load<BytesAsset>(path);
    if (t == typeid(Texture)) return Load<Texture>(path);
    if (t == typeid(AnimatorController)) return Load<AnimatorController>(path);
    if (t == typeid(AudioClip)) return Load<AudioClip>(path);
    engine::Log::Warning("Resources: no loader for the type " + std::string(type->name()) + " of " + std::string(path));
    return nullptr;
}

engine::Object* Resources::Load(std::string_view path, bool checkLoadStop) {
    return Load(path, typeid(void), checkLoadStop);
}

engine::Object* Resources::Load(std::string_view path, const std::type_info& type, bool checkLoadStop) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    // Returns before the emplace, so a refused path is not remembered as a miss and can load
    // later.
    if (checkLoadStop && LoadStop) return nullptr;
    engine::Object* loaded = EngineLoad(path, type == typeid(void) ? nullptr : &type);
    cache.emplace(std::string(path), engine::Ref<engine::Object>(loaded));
    return loaded;
}

void Resources::CleanCache() { Cache().clear(); }

void Resources::UnloadAsset(engine::Object* asset) {
    if (auto* media = dynamic_cast<engine::media::MediaAsset*>(asset)) engine::DestroyImmediate(media);
}
