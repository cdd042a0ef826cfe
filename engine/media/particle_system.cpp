/*
 * Runs the clock of an emission without tracking single particles: Play, Pause and Stop change the
 * state in run_, and Advance moves it on by the scaled step. aliveFor alone stands for the
 * particles still out.
 */
#include "engine/media/particle_system.h"

#include <algorithm>
#include <cmath>

namespace engine::media {

bool ParticleSystem::isEmitting() const {
    return run_.state == State::Playing && run_.delayLeft <= 0 && (loop || run_.time < duration);
}

void ParticleSystem::Play() {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    if (run_.state == State::Playing) return;
    if (run_.state == State::Stopped) {
        run_.time = run_.elapsed = 0;
        run_.delayLeft = std::max(0.0f, startDelay);
    }
    run_.state = State::Playing;
    Wake();
}

void ParticleSystem::Stop(bool clear) {
    run_.state = State::Stopped;
    run_.time = run_.elapsed = 0;
    run_.delayLeft = 0;
    if (clear) run_.aliveFor = 0;
    // Particles still out need Advance to count them down, and a paused system was idle until now.
    if (!Idle()) Wake();
}

void ParticleSystem::Pause() {
    if (run_.state == State::Playing) run_.state = State::Paused;
}

void ParticleSystem::Clear() { run_.aliveFor = 0; }

void ParticleSystem::OnActivate() {
    if (playOnActivate) Play();
}

void ParticleSystem::OnDeactivate() { Stop(true); }

void ParticleSystem::Advance(float dt, float) {
    float step = dt * simulationSpeed;
    if (step <= 0) return;
    if (run_.state == State::Paused) return;
    if (run_.state == State::Stopped) {
        run_.aliveFor = std::max(0.0f, run_.aliveFor - step);
        return;
    }
    if (run_.delayLeft > 0) {
        float used = std::min(run_.delayLeft, step);
        run_.delayLeft -= used;
        // What the delay leaves of the step goes to the emission: delay 0.1 and step 0.25 emit for
        // 0.15.
        step -= used;
        if (step <= 0) return;
    }
    float life = std::max(0.0f, startLifetime);
    run_.elapsed += step;
    if (loop) {
        if (duration > 0) run_.elapsed = std::fmod(run_.elapsed, duration);
        run_.time = run_.elapsed;
        run_.aliveFor = life;
        return;
    }
    // The last particle leaves at the end of the emission and dies startLifetime later.
    float d = std::max(0.0f, duration);
    run_.time = std::min(run_.elapsed, d);
    // With duration 5 and lifetime 2, aliveFor is 2 until second 5, 1 at second 6 and 0 at second
    // 7, when the system stops.
    run_.aliveFor = run_.elapsed < d ? life : std::max(0.0f, d + life - run_.elapsed);
    if (run_.elapsed >= d && run_.aliveFor <= 0) Stop();
}

}  // namespace engine::media
