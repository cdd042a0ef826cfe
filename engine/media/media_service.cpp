#include "engine/media/media_service.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/media/media_asset.h"

namespace engine::media {

void MediaBehaviour::OnCreate() { MediaService::Get().AddPlaying(this); }

void MediaBehaviour::Wake() {
    if (!mediaAsleep_) return;
    if (Engine* engine = Engine::TryCurrent())
        if (MediaService* service = engine->FindService<MediaService>()) service->Wake(this);
}

void MediaService::AddPlaying(MediaBehaviour* b) {
    b->mediaOrder_ = nextOrder_++;
    b->mediaListed_ = true;
    b->mediaAsleep_ = false;
    playing_.push_back({b->mediaOrder_, Ref<MediaBehaviour>(b)});
}

void MediaService::Wake(MediaBehaviour* b) {
    b->mediaAsleep_ = false;
    if (b->mediaListed_) return;  // marked during this pass, not yet taken out
    b->mediaListed_ = true;
    auto at = std::lower_bound(playing_.begin(), playing_.end(), b->mediaOrder_,
                               [](const Playing& p, uint64_t order) { return p.order < order; });
    const size_t pos = static_cast<size_t>(at - playing_.begin());
    playing_.insert(at, {b->mediaOrder_, Ref<MediaBehaviour>(b)});
    // Woken behind the pass's place: it was passed over already, as it would have been listed.
    if (inPass_ && pos <= passIndex_) ++passIndex_;
}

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
    // Advancing may add components (a receiver of a finished clip); those start next frame. It
    // may also wake idle ones: those later in creation order are advanced in this pass.
    inPass_ = true;
    passEndOrder_ = nextOrder_;
    for (passIndex_ = 0; passIndex_ < playing_.size(); ++passIndex_) {
        const Playing& p = playing_[passIndex_];
        if (p.order >= passEndOrder_) continue;
        MediaBehaviour* b = p.ref.get();
        if (!b || b->mediaAsleep_) continue;
        if (b->isActiveAndEnabled()) b->Advance(dt, udt);
        if (b->Idle()) b->mediaAsleep_ = true;
    }
    inPass_ = false;
    std::erase_if(playing_, [](const Playing& p) {
        MediaBehaviour* b = p.ref.get();
        if (b && !b->mediaAsleep_) return false;
        if (b) b->mediaListed_ = false;
        return true;
    });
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
