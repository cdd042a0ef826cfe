#pragma once
// Audio clips and sources, as state. A source plays its clip for the clip's length (divided by the
// pitch), on unscaled time, as sound goes on when the game's time is slowed or stopped. Nothing is
// heard unless an AudioOutput is set: the sources tell it when they start, stop and pause.
//
// A clip asset is loaded by path (AudioClip::Load) and is either a WAV file (RIFF, PCM or any
// format with a data chunk; the length comes from the data size) or a clip descriptor, a text of
// "key value" lines ("#" starts a comment):
//
//   length 1.25        seconds, required
//   frequency 44100    samples per second (default 44100)
//   channels 2         (default 1)
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/media/audio_group.h"
#include "engine/media/media_asset.h"
#include "engine/media/media_service.h"

namespace engine::media {

class AudioClip : public MediaAsset {
public:
    static AudioClip* Create(std::string name, float lengthSeconds, int frequency = 44100, int channels = 1);
    // The clip at path, read once per engine; nullptr (and a logged reason) when missing or unreadable.
    static AudioClip* Load(std::string_view path);
    // From the bytes of a WAV file or a clip descriptor; nullptr and the reason in *error.
    static AudioClip* FromBytes(const std::vector<uint8_t>& bytes, std::string name, std::string* error);
    static void Destroy(AudioClip* clip);

    std::string name;
    // The asset its samples are read from when it is heard ("Sound/se_touch"); Load sets its path.
    std::string samplesPath;
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return samples_; }

private:
    AudioClip() = default;
    float length_ = 0;
    int frequency_ = 44100;
    int channels_ = 1;
    int samples_ = 0;
};

class AudioSource;

// Where sources are heard (main thread). Started: the source's clip sounds from its time() on, in
// place of anything it sounded before; Stopped: it is silent; Paused: held, or going on again.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Started(AudioSource& source) = 0;
    virtual void Stopped(AudioSource& source) = 0;
    virtual void Paused(AudioSource& source, bool paused) = 0;
};

class AudioSource : public MediaBehaviour {
    ENGINE_COMPONENT(AudioSource)
public:
    // The one output of every source; none (silent) by default.
    static inline AudioOutput* output = nullptr;

    Ref<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    AudioGroup group = AudioGroup::Effects;
    // Plays each time its object becomes active (and the component enabled).
    bool playOnActivate = false;

    float volume() const { return volume_; }
    void SetVolume(float v);  // kept within 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float p);  // kept within -3..3; playback runs at |pitch|

    // From the start, or on from where it stands when paused; nothing without a clip, and
    // nothing (with a warning) on a disabled source or an inactive object.
    void Play();
    // Plays after `delay` seconds; it counts as playing from now.
    void PlayDelayed(float delay);
    void Stop();
    // Holds a playing (or waiting) source where it is; UnPause goes on from there.
    void Pause();
    void UnPause();

    bool isPlaying() const { return run_.state == State::Playing || run_.state == State::Waiting; }
    bool isPaused() const { return run_.state == State::Paused; }
    // Seconds into the clip.
    float time() const { return run_.time; }
    void SetTime(float t);

    void OnActivate() override;
    void OnDeactivate() override;
    void Advance(float dt, float unscaledDt) override;

private:
    enum class State { Stopped, Waiting, Playing, Paused };
    bool CanPlay(const char* what);
    // Its clip is heard now, or held while paused.
    bool Sounding() const {
        return run_.state == State::Playing || (run_.state == State::Paused && run_.pausedFrom == State::Playing);
    }
    struct Playback {
        State state = State::Stopped;
        State pausedFrom = State::Stopped;
        float time = 0;
        float delayLeft = 0;
    };
    float volume_ = 1;
    float pitch_ = 1;
    FreshOnCopy<Playback> run_;
};

}  // namespace engine::media
