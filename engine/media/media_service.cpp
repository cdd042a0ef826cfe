#include "engine/media/media_service.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/media/media_asset.h"

namespace engine::media {

void MediaBehaviour::OnCreate() { MediaService::Get().AddPlaying(this); }

bool MediaAsset::OnDestroyRequested() {
    // Release frees this object: nothing of it may be touched after.
    Engine* engine = Engine::TryCurrent();
    return engine && engine->GetService<MediaService>().Release(this);
}

MediaService& MediaService::Get() { return Engine::Current().GetService<MediaService>(); }

void MediaService::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tween) return;
    float dt = Time::deltaTime();
    float udt = Time::unscaledDeltaTime();
    std::erase_if(playing_, [](const Ref<MediaBehaviour>& r) { return !r; });
    // Advancing may add components (a receiver of a finished clip); those start next frame.
    size_t n = playing_.size();
    for (size_t i = 0; i < n; ++i) {
        MediaBehaviour* b = playing_[i].get();
        if (b && b->isActiveAndEnabled()) b->Advance(dt, udt);
    }
}

bool MediaService::Release(const Object* asset) {
    auto it = std::find_if(assets_.begin(), assets_.end(), [asset](auto& p) { return p.get() == asset; });
    if (it == assets_.end()) return false;
    // Out of the list first: the asset's destructor must not find itself still listed.
    std::unique_ptr<Object> gone = std::move(*it);
    assets_.erase(it);
    return true;
}

Object* MediaService::Cached(const std::string& key) const {
    auto it = byPath_.find(key);
    return it == byPath_.end() ? nullptr : it->second.get();
}

void MediaService::Cache(const std::string& key, Object* asset) { byPath_[key] = Ref<Object>(asset); }

}  // namespace engine::media
