#pragma once
// The per-engine media part: owns the media assets (textures, materials, clips, controllers)
// and moves the playing components (animators, particle systems, audio sources) on once per
// frame, in FramePhase::Tween (after OnFrame), in creation order.
#include <cstdint>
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

class MediaService;

// A component that the media part advances each frame while it is active and enabled.
class MediaBehaviour : public Behaviour {
public:
    MediaBehaviour() = default;
    MediaBehaviour(const MediaBehaviour& o) : Behaviour(o) {}
    // Registers with the media part; a subclass that overrides it calls it first.
    void OnCreate() override;
    // dt follows the game's time scale, unscaledDt does not.
    virtual void Advance(float dt, float unscaledDt) = 0;
    // Whether Advance would change nothing until the component is told to play again: an idle
    // component leaves the frame's pass until Wake, so a board of stopped emitters costs nothing.
    virtual bool Idle() const { return false; }

protected:
    // Back into the frame's pass, in its place by creation order; a subclass calls it wherever it
    // leaves the idle state.
    void Wake();

private:
    friend class MediaService;
    uint64_t mediaOrder_ = 0;
    bool mediaListed_ = false;  // in the service's pass list (perhaps marked asleep)
    bool mediaAsleep_ = false;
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

    void AddPlaying(MediaBehaviour* b);
    // Components in the frame's pass (idle ones leave it until woken).
    size_t awakeCount() const { return playing_.size(); }

private:
    friend class MediaBehaviour;
    void Wake(MediaBehaviour* b);

    std::vector<std::unique_ptr<Object>> assets_;
    std::map<std::string, Ref<Object>> byPath_;
    struct Playing {
        uint64_t order;
        Ref<MediaBehaviour> ref;
    };
    // The awake components, in creation order.
    std::vector<Playing> playing_;
    uint64_t nextOrder_ = 1;
    // During a pass: the index reached, and the first order made during the pass (not advanced in it).
    bool inPass_ = false;
    size_t passIndex_ = 0;
    uint64_t passEndOrder_ = 0;
};

}  // namespace engine::media
