#pragma once
// Particle systems as state: whether they emit, how long their particles live, where playback
// stands. Nothing is drawn.
//
// A playing system emits from its start (after startDelay) for `duration` seconds, again and
// again when `loop` is set; each particle lives `startLifetime` seconds. A system that is not
// looping stops by itself once its last particle has died. Stop ends the emission at once; the
// particles already out live on (IsAlive) unless cleared. Time follows the game's time scale
// times simulationSpeed.
#include "engine/core/engine.h"
#include "engine/media/material.h"
#include "engine/media/media_service.h"

namespace engine::media {

class ParticleSystem : public MediaBehaviour {
    ENGINE_COMPONENT(ParticleSystem)
public:
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startDelay = 0.0f;
    float simulationSpeed = 1.0f;
    // Plays each time its object becomes active (and the component enabled).
    bool playOnActivate = true;
    Ref<Material> material;

    // From the start when stopped, on from where it was when paused; nothing while playing
    // or on an inactive object.
    void Play();
    void Stop(bool clear = false);
    void Pause();
    // Removes the particles that are out; the playback state stays.
    void Clear();

    bool isPlaying() const { return run_.state == State::Playing; }
    bool isPaused() const { return run_.state == State::Paused; }
    bool isStopped() const { return run_.state == State::Stopped; }
    bool isEmitting() const;
    // Playing, or particles still out.
    bool IsAlive() const { return run_.state != State::Stopped || run_.aliveFor > 0; }
    // Seconds into the current cycle of emission.
    float time() const { return run_.time; }
    void SetTime(float t) { run_.time = run_.elapsed = t < 0 ? 0 : t; }

    void OnActivate() override;
    void OnDeactivate() override;
    void Advance(float dt, float unscaledDt) override;
    // Stopped with no particle out, or paused: only Play or Stop moves it on.
    bool Idle() const override {
        return run_.state == State::Paused || (run_.state == State::Stopped && run_.aliveFor <= 0);
    }

private:
    enum class State { Stopped, Playing, Paused };
    struct Playback {
        State state = State::Stopped;
        float time = 0;
        float elapsed = 0;  // since the emission started (within the cycle when looping)
        float delayLeft = 0;
        float aliveFor = 0;  // seconds until the last particle out dies
    };
    FreshOnCopy<Playback> run_;
};

}  // namespace engine::media
