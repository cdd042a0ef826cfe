#pragma once
// The per-engine media part: owns the media assets (textures, materials, clips, controllers)
// and moves the playing components (animators, particle systems, audio sources) on once per
// frame, in FramePhase::Tween (after OnFrame), in creation order.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine::media {

// Playing state that a copied component does not take over (Instantiate): the copy starts from
// the defaults, stopped, as a new one would.
template <class T>
struct FreshOnCopy : T {
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) : T() {}
    FreshOnCopy& operator=(const FreshOnCopy&) = delete;
};

// A component that the media part advances each frame while it is active and enabled.
class MediaBehaviour : public Behaviour {
public:
    MediaBehaviour() = default;
    MediaBehaviour(const MediaBehaviour& o) : Behaviour(o) {}
    // Registers with the media part; a subclass that overrides it calls it first.
    void OnCreate() override;
    // dt follows the game's time scale, unscaledDt does not.
    virtual void Advance(float dt, float unscaledDt) = 0;
};

class MediaService : public EngineService {
public:
    static MediaService& Get();
    ServiceRank rank() const override { return ServiceRank::Animation; }
    void OnPhase(FramePhase phase) override;

    // Assets live here until destroyed or until the engine ends; refs to them read empty after.
    template <class T>
    T* Adopt(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        assets_.push_back(std::move(asset));
        return raw;
    }
    // Frees an asset made here; false for anything else.
    bool Release(const Object* asset);
    size_t assetCount() const { return assets_.size(); }

    // Assets loaded by path, so each path is read and parsed once per engine.
    Object* Cached(const std::string& key) const;
    void Cache(const std::string& key, Object* asset);

    void AddPlaying(MediaBehaviour* b) { playing_.emplace_back(b); }

private:
    std::vector<std::unique_ptr<Object>> assets_;
    std::map<std::string, Ref<Object>> byPath_;
    std::vector<Ref<MediaBehaviour>> playing_;
};

}  // namespace engine::media
