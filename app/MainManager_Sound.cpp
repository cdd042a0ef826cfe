// Music and sound effects: one track at a time, effects by number.
#include "app/MainManager.h"
#include "engine/store/store.h"
#include "storage/SaveData.h"

namespace {

using engine::media::AudioSource;

// Null stands both for a number outside the list and for an empty slot, so callers need a single
// check. The negative test comes before the cast to size_t, which would turn -1 into a huge index.
AudioSource* Entry(const std::vector<engine::Ref<AudioSource>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

// Without a save record, music counts as not muted; EffectsMuted follows the same rule.
bool MusicMuted() { return SaveData::instance && SaveData::instance->data.muteFlag; }
bool EffectsMuted() { return SaveData::instance && SaveData::instance->data.muteSEFlag; }

}  // namespace

// Puts the stored levels into the sources before the first track starts. The setters also write
// the level back, so the default of 1.0 ends up in the store.
void MainManager::InitBGM() {
    SetBGMVolume(BGMVolume());
    SetSEVolume(SEVolume());
    SetBGM(BgmType::BgmMap);
}

// A type without a source leaves the current track alone, and asking for the track already chosen
// does not restart it.
void MainManager::SetBGM(BgmType type) {
    AudioSource* next = Entry(bgmList, static_cast<int>(type));
    if (!next) return;
    if (next != bgm.get()) {
        if (AudioSource* old = bgm.get()) old->Stop();
        // Recorded even while muted, so that unmuting or PauseBGM(false) has a track to start.
        bgm = next;
        if (!MusicMuted()) next->Play();
    }
    SetNormalVolumeBGM();
}

void MainManager::SetNormalVolumeBGM() {
    if (AudioSource* b = bgm.get(); b && b->isPlaying()) b->SetVolume(BGMVolume());
}

// Scales the stored level without changing it, which lets SetNormalVolumeBGM restore it: a stored
// 0.8 plays at 0.2.
void MainManager::SetHalfVolumeBGM() {
    if (AudioSource* b = bgm.get(); b && b->isPlaying()) b->SetVolume(0.25f * BGMVolume());
}

void MainManager::PauseBGM(bool pause) {
    AudioSource* b = bgm.get();
    if (!b) return;
    if (pause && b->isPlaying())
        b->Pause();
    else if (!pause && !b->isPlaying() && !MusicMuted())
        b->Play();
}

float MainManager::BGMVolume() { return engine::Settings::GetFloat(AllBGMVolumeSaveKey, 1.0f); }
void MainManager::BGMVolume(float value) { engine::Settings::SetFloat(AllBGMVolumeSaveKey, value); }
float MainManager::SEVolume() { return engine::Settings::GetFloat(AllSEVolumeSaveKey, 1.0f); }
void MainManager::SEVolume(float value) { engine::Settings::SetFloat(AllSEVolumeSaveKey, value); }

void MainManager::SetBGMVolume(float value) {
    BGMVolume(value);
    for (auto& s : bgmList)
        if (s) s->SetVolume(value);
}

void MainManager::SetSEVolume(float value) {
    SEVolume(value);
    for (auto& s : soundList)
        if (s) s->SetVolume(value);
}

bool MainManager::CheckSoundExist(int index) const { return Entry(soundList, index) != nullptr; }

void MainManager::PlaySound(SoundType type) {
    AudioSource* s = Entry(soundList, static_cast<int>(type));
    if (!s || EffectsMuted()) return;
    // From the start, also when it was left paused.
    s->Stop();
    s->Play();
}

// With checkIsPlay set, an effect still sounding is left to finish. Muting is decided in the
// one-argument overload.
void MainManager::PlaySound(SoundType type, bool checkIsPlay) {
    AudioSource* s = Entry(soundList, static_cast<int>(type));
    if (!s || (checkIsPlay && s->isPlaying())) return;
    PlaySound(type);
}

void MainManager::PlayDelaydSound(SoundType type, float pitch, float delay) {
    AudioSource* s = Entry(soundList, static_cast<int>(type));
    if (!s || EffectsMuted()) return;
    s->SetPitch(pitch);
    s->PlayDelayed(delay);
}

void MainManager::StopSound(SoundType type) {
    if (AudioSource* s = Entry(soundList, static_cast<int>(type))) s->Stop();
}

void MainManager::StopSoundAll() {
    // Numbers without a source are skipped, since Entry returns null for them.
    for (int i = 0; i < static_cast<int>(SoundType::Max); ++i) StopSound(static_cast<SoundType>(i));
}
