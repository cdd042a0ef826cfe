#pragma once
// Plays the audio sources through a mixer. Once attached it is every source's output: their starts,
// stops and pauses become the mixer's requests at once, and Update, once a frame, carries over the
// volume, mute and pitch of what sounds and stops the voices of sources that are gone. The samples
// of a clip are read from its samplesPath on its first start and kept; a clip without readable
// samples stays silent, with one logged line.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/audio.h"
#include "engine/media/mixer.h"

namespace engine::media {

class AudioPlayer : public AudioOutput {
public:
    explicit AudioPlayer(Mixer& mixer) : mixer_(mixer) {}
    ~AudioPlayer() override;
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    void Attach();
    void Detach();
    void Update();

    void Started(AudioSource& source) override;
    void Stopped(AudioSource& source) override;
    void Paused(AudioSource& source, bool paused) override;

    // Sources with a voice now.
    size_t voices() const { return live_.size(); }

private:
    struct Live {
        Ref<AudioSource> source;
        int voice = 0;
        float volume = 1, pitch = 1;
    };
    std::shared_ptr<const SoundData> SoundOf(const AudioClip& clip);
    std::vector<Live>::iterator Find(const AudioSource& source);
    static float Level(const AudioSource& s) { return s.mute ? 0.0f : s.volume(); }

    Mixer& mixer_;
    std::vector<Live> live_;
    std::map<std::string, std::shared_ptr<const SoundData>> sounds_;  // null: unreadable
};

}  // namespace engine::media
