/*
 * Turns the calls of audio sources into voices of a mixer. Started loads the sound through
 * SoundOf, asks for a voice and records it in live_; Stopped, Paused and Update find the voice
 * there. The mixer must outlive the player, whose destructor still stops voices.
 */
#include "engine/media/audio_player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/resources/assets.h"

namespace engine::media {

AudioPlayer::~AudioPlayer() { Detach(); }

void AudioPlayer::Attach() { AudioSource::output = this; }

void AudioPlayer::Detach() {
    // Another player may have attached since; its place as output is left alone.
    if (AudioSource::output == this) AudioSource::output = nullptr;
    for (const Live& l : live_) mixer_.Stop(l.voice);
    live_.clear();
}

std::vector<AudioPlayer::Live>::iterator AudioPlayer::Find(const AudioSource& source) {
    return std::find_if(live_.begin(), live_.end(), [&](const Live& l) { return l.source.get() == &source; });
}

std::shared_ptr<const SoundData> AudioPlayer::SoundOf(const AudioClip& clip) {
    if (clip.samplesPath.empty()) return nullptr;
    // The empty entry goes in before the read, so a failure stays as null: the file is not read
    // again and the warning is logged once.
    auto [it, fresh] = sounds_.try_emplace(clip.samplesPath);
    if (!fresh) return it->second;
    std::string error = "not found";
    if (auto bytes = Assets::LoadBytes(clip.samplesPath)) it->second = DecodeWav(*bytes, &error);
    if (!it->second) Log::Warning("sound " + clip.samplesPath + " is silent: " + error);
    return it->second;
}

void AudioPlayer::Started(AudioSource& source) {
    // Keeps a source to one voice: a restart drops the old one first.
    Stopped(source);
    if (!source.clip) return;
    auto sound = SoundOf(*source.clip);
    if (!sound) return;
    VoiceStart start{sound, source.group, Level(source), source.pitch(), source.loop, source.time()};
    // A voice of 0 means the mixer gave none, so nothing is recorded.
    if (int voice = mixer_.Play(std::move(start)))
        live_.push_back({Ref<AudioSource>(&source), voice, Level(source), source.pitch()});
}

void AudioPlayer::Stopped(AudioSource& source) {
    auto it = Find(source);
    if (it == live_.end()) return;
    mixer_.Stop(it->voice);
    live_.erase(it);
}

void AudioPlayer::Paused(AudioSource& source, bool paused) {
    if (auto it = Find(source); it != live_.end()) mixer_.Pause(it->voice, paused);
}

void AudioPlayer::Update() {
    std::erase_if(live_, [&](Live& l) {
        AudioSource* s = l.source.get();
        // Gone, or it ended by itself: the model and the mixer agree it is silent.
        if (!s || (!s->isPlaying() && !s->isPaused())) {
            mixer_.Stop(l.voice);
            return true;
        }
        // Compared with the values last sent, so an unchanged source costs no request.
        if (Level(*s) != l.volume || s->pitch() != l.pitch) {
            l.volume = Level(*s);
            l.pitch = s->pitch();
            mixer_.Set(l.voice, l.volume, l.pitch);
        }
        return false;
    });
}

}  // namespace engine::media
