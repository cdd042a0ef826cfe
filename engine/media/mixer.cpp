/*
 * Turns queued playback requests into mixed device frames. Control calls are packed into a Request
 * and posted to pending_ under mutex_; Render swaps that queue out, applies it in posting order,
 * mixes the voices into a zeroed buffer, drops those that have ended and clamps the sum. Ids are
 * handed out before the voice exists, which works because Play queues the voice before it returns
 * the id.
 */
#include "engine/media/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::media {

Mixer::Mixer(int rate, int channels) : rate_(std::max(1, rate)), channels_(std::clamp(channels, 1, 8)) {}

void Mixer::Post(Request r) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(r));
}

int Mixer::Play(VoiceStart start) {
    // An empty sound is refused here because Mix takes positions modulo the frame count.
    if (!start.sound || start.sound->frames() == 0 || start.sound->rate <= 0) return 0;
    const int id = nextId_++;
    Post({Request::Kind::Play, id, std::move(start), false});
    return id;
}

void Mixer::Stop(int voice) { Post({Request::Kind::Stop, voice, {}, false}); }

void Mixer::Set(int voice, float volume, float pitch) {
    Request r{Request::Kind::Set, voice, {}, false};
    r.start.volume = volume;
    r.start.pitch = pitch;
    Post(std::move(r));
}

void Mixer::Pause(int voice, bool paused) { Post({Request::Kind::Pause, voice, {}, paused}); }

void Mixer::PauseAll(bool paused) { Post({Request::Kind::PauseAll, 0, {}, paused}); }

// Source frames to move per device frame: a 22050 Hz sound at pitch 2 on a 44100 Hz device gives 2
// * 22050 / 44100 = 1. Pitch is capped at 3, and one that is not finite counts as 1.
double Mixer::StepFor(const SoundData& s, float pitch) const {
    const double p = std::isfinite(pitch) ? std::min(3.0, std::fabs(double(pitch))) : 1.0;
    return p * s.rate / rate_;
}

Mixer::Voice* Mixer::Find(int id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

namespace {
double Volume(float v) { return std::isfinite(v) ? std::clamp(double(v), 0.0, 1.0) : 0.0; }
}  // namespace

void Mixer::Apply(Request& r) {
    switch (r.kind) {
        case Request::Kind::Play: {
            Voice v;
            v.id = r.voice;
            v.group = r.start.group;
            v.loop = r.start.loop;
            v.step = v.stepTarget = StepFor(*r.start.sound, r.start.pitch);
            v.gain = v.gainTarget = Volume(r.start.volume);
            const double frames = r.start.sound->frames();
            v.pos = std::isfinite(r.start.offset) ? std::max(0.0, r.start.offset * r.start.sound->rate) : 0.0;
            // An offset past the end wraps in a loop; otherwise it sits at the end, where Mix
            // drops the voice. 2.5 s into a 1 s loop at 44100 Hz is frame 110250, wrapped to
            // 22050.
            if (v.pos >= frames) v.pos = v.loop ? std::fmod(v.pos, frames) : frames;
            if (v.group == AudioGroup::Music) {
                v.fade = 0;
                v.fadeStep = 1 / FramesOf(kCrossFade);
            }
            // Moved last, since the steps above still read the sound through r.
            v.sound = std::move(r.start.sound);
            voices_.push_back(std::move(v));
            break;
        }
        case Request::Kind::Stop:
            if (Voice* v = Find(r.voice); v && !v->stopping) {
                v->stopping = true;
                // The fade falls from its present level, so music stopped halfway through its fade
                // in is gone in half of kCrossFade.
                v->fadeStep = -1 / FramesOf(v->group == AudioGroup::Music ? kCrossFade : kStopFade);
            }
            break;
        case Request::Kind::Set:
            if (Voice* v = Find(r.voice)) {
                v->gainTarget = Volume(r.start.volume);
                v->stepTarget = StepFor(*v->sound, r.start.pitch);
            }
            break;
        case Request::Kind::Pause:
            if (Voice* v = Find(r.voice)) v->paused = r.flag;
            break;
        case Request::Kind::PauseAll: allPaused_ = r.flag; break;
    }
}

bool Mixer::Mix(Voice& v, float* out, int frames) {
    const SoundData& s = *v.sound;
    const int srcFrames = s.frames();
    const int srcChannels = s.channels;
    const double glide = 1 / FramesOf(kGlide);
    // The frame after the last one blends into the first in a loop and into silence otherwise.
    // Mono feeds each output channel; a channel count unlike the device's is averaged into all of
    // them.
    auto at = [&](int frame, int c) -> double {
        if (frame >= srcFrames) {
            if (!v.loop) return 0;
            frame %= srcFrames;
        }
        const size_t base = static_cast<size_t>(frame) * srcChannels;
        if (srcChannels == 1) return s.samples[base];
        if (channels_ == srcChannels) return s.samples[base + c];
        double sum = 0;
        for (int k = 0; k < srcChannels; ++k) sum += s.samples[base + k];
        return sum / srcChannels;
    };
    for (int f = 0; f < frames; ++f) {
        if (v.pos >= srcFrames) {
            if (!v.loop) return false;
            v.pos = std::fmod(v.pos, srcFrames);
        }
        // Glides toward the volume and pitch asked for.
        v.gain += std::clamp(v.gainTarget - v.gain, -glide, glide);
        v.step += std::clamp(v.stepTarget - v.step, -glide * v.stepTarget, glide * v.stepTarget);
        v.fade = std::clamp(v.fade + v.fadeStep, 0.0, 1.0);
        if (v.stopping && v.fade <= 0) return false;
        const int i = static_cast<int>(v.pos);
        const double t = v.pos - i;
        const double level = v.gain * v.fade;
        for (int c = 0; c < channels_; ++c) {
            const double a = at(i, c), b = at(i + 1, c);
            out[static_cast<size_t>(f) * channels_ + c] += static_cast<float>(level * (a + (b - a) * t));
        }
        v.pos += v.step;
    }
    return true;
}

void Mixer::Render(float* out, int frames) {
    if (frames <= 0) return;
    {
        std::lock_guard lock(mutex_);
        // The lock covers just the swap, so a posting thread does not wait for the mix. taken_ was
        // cleared by the last Render, so pending_ restarts empty.
        taken_.swap(pending_);
    }
    for (Request& r : taken_) Apply(r);
    taken_.clear();
    const size_t n = static_cast<size_t>(frames) * channels_;
    std::fill(out, out + n, 0.0f);
    if (!allPaused_) {
        // The predicate does the mixing as well as the removal; a paused voice is kept without
        // being mixed.
        std::erase_if(voices_, [&](Voice& v) { return !v.paused && !Mix(v, out, frames); });
        // Clamping waits until all voices are in: 0.7 + 0.6 - 0.4 stays 0.9.
        for (size_t i = 0; i < n; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
    sounding_.store(static_cast<int>(voices_.size()));
    rendered_.fetch_add(frames);
}

}  // namespace engine::media
