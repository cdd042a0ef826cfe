/*
 * Creates the audio sources for music and sound effects from two fixed tables and stores them in
 * the main manager's lists. The position in a table becomes the position in the list, and that is
 * how a sound type finds its source, so the tables must keep the order of the enums.
 * FillSoundLists walks both tables and MakeSource turns each entry into one child object with a
 * source and a clip.
 */
#include "scenes/sound_lists.h"

#include <string>

#include "app/MainManager.h"
#include "engine/media/audio.h"

namespace scenes {
namespace {

using engine::media::AudioClip;
using engine::media::AudioSource;

// The name serves three times: for the child object, for the clip and as the last part of the
// asset path. The length is in seconds and has to agree with the rendered asset.
struct SampleClip {
    const char* name;
    float seconds;
};

// Sample clips, in the order of MainManager::BgmType. The build renders each from
// assets/sound_clips/<name>.txt to the asset "Sound/<name>" with the same length.
constexpr SampleClip kTracks[] = {{"bgm_map", 96.0f}, {"bgm_game", 120.0f}, {"bgm_cage", 84.0f}};

// In the order of MainManager::SoundType.
constexpr SampleClip kEffects[] = {
    {"se_block_clash", 0.35f},   {"se_bomb", 0.9f},
    {"se_damage", 0.4f},         {"se_enemy_explosion", 1.1f},
    {"se_fall_finish", 0.2f},    {"se_heart", 0.5f},
    {"se_line_release", 0.7f},   {"se_rainbow", 1.2f},
    {"se_star", 0.6f},           {"se_touch", 0.15f},
    {"se_block_swap", 0.25f},    {"se_special_create", 0.6f},
    {"se_rainbow_create", 0.8f}, {"se_mix_line", 1.0f},
    {"se_mix_bomb", 1.3f},       {"se_clear_block", 0.5f},
    {"se_mouse_born", 0.6f},     {"se_mouse_crush", 0.5f},
    {"se_lock_crush", 0.45f},    {"se_hinder_crush", 0.45f},
    {"se_time_bomb", 1.0f},      {"se_time_count", 0.3f},
    {"se_stage_clear", 3.5f},    {"se_game_over", 3.0f},
    {"se_get_dog", 2.5f},        {"se_get_diamond", 1.2f},
    {"se_buy_item", 0.8f},       {"se_eat_food", 1.0f},
    {"se_stage_open", 1.4f},     {"se_stage_lock_open", 1.4f},
    {"se_touch_to_start", 0.9f}, {"se_dialog", 0.4f},
    {"se_book_flip", 0.7f},      {"se_get_exp", 0.5f},
    {"se_level_up", 2.2f},       {"se_use_hammer", 0.9f},
    {"se_stroke", 0.8f},         {"se_rest_touch_bonus", 0.25f},
};
// The track count is checked against a plain 3, so a new music type needs this number changed
// along with the table.
static_assert(std::size(kTracks) == 3);
// This catches a missing or extra effect, but not two that are swapped: those would compile and
// play each other's sound. Insert a new effect at the same place as in the enum.
static_assert(std::size(kEffects) == static_cast<size_t>(MainManager::SoundType::Max));

// The music flag decides both looping and the volume group, so tracks repeat and effects play
// once. The object is created under parent and therefore goes away with it.
engine::Ref<AudioSource> MakeSource(engine::GameObject* parent, const SampleClip& sample, bool music) {
    engine::GameObject* go = engine::GameObject::Create(sample.name, parent);
    AudioSource* source = go->AddComponent<AudioSource>();
    AudioClip* clip = AudioClip::Create(sample.name, sample.seconds);
    // Only the path is set here: for "bgm_map" it becomes "Sound/bgm_map", next to a clip length
    // of 96 seconds.
    clip->samplesPath = std::string("Sound/") + sample.name;
    source->clip = clip;
    source->loop = music;
    source->group = music ? engine::media::AudioGroup::Music : engine::media::AudioGroup::Effects;
    return source;
}

}  // namespace

void FillSoundLists(MainManager& main) {
    engine::GameObject* root = main.gameObject();
    // Two parent objects keep tracks and effects apart under the main manager's object.
    engine::GameObject* music = engine::GameObject::Create("BGM", root);
    engine::GameObject* effects = engine::GameObject::Create("SE", root);
    // Emptying the list first keeps index and type in step. With three old entries left in,
    // bgm_map would land at index 3 instead of 0.
    main.bgmList.clear();
    for (const SampleClip& t : kTracks) main.bgmList.push_back(MakeSource(music, t, true));
    main.soundList.clear();
    for (const SampleClip& e : kEffects) main.soundList.push_back(MakeSource(effects, e, false));
}

}  // namespace scenes
