// The engine's audio sources heard through the mixer: what a source does against what the device's
// callback receives. The mixer runs at 1000 frames a second; each check renders 50 frames, past
// every glide and fade of an effect, and reads the last.
#include "engine/media/audio_player.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/media/audio.h"
#include "engine/media/mixer.h"
#include "engine/media/sound_data.h"
#include "engine/resources/assets.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::media::AudioClip;
using engine::media::AudioPlayer;
using engine::media::AudioSource;
using engine::media::Mixer;
using engine::media::SoundData;

constexpr int kRate = 1000;

enum class Op { Play, PlayDelayed, Stop, Pause, UnPause, Mute, Unmute, Volume, Deactivate, Destroy, Frames };

// What value means depends on op: seconds for PlayDelayed, a level for Volume, a number of frames
// for Frames; the other ops ignore it. A paused or muted source keeps its voice, so voices can be
// 1 while heard is 0.
struct Step {
    Op op;
    float value = 0;
    float heard = 0;  // the level the callback gets after the step
    size_t voices = 0;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

class AudioPlayerTest : public testsupport::EngineTest {
protected:
    // The hum is ten seconds of the constant 0.5, so whichever frame is read gives the source's
    // level directly, with no phase to account for.
    AudioPlayerTest() {
        SoundData hum;
        hum.rate = kRate;
        hum.samples.assign(10 * kRate, 0.5f);
        engine::Assets::RegisterBytes("Sound/test_hum", engine::media::EncodeWav(hum));
        player.Attach();
    }
    ~AudioPlayerTest() override {
        // The player is detached while it and the mixer still exist, since members are destroyed
        // after this body has run.
        player.Detach();
        engine::Assets::Unregister("Sound/test_hum");
    }

    // The clip's length and its samples are set separately: seconds rules how long the source
    // counts as playing, while the hum always holds 10 s of sound.
    AudioSource* Source(const std::string& samples, float seconds = 10) {
        AudioSource* s = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
        AudioClip* clip = AudioClip::Create("hum", seconds);
        clip->samplesPath = samples;
        s->clip = clip;
        return s;
    }

    // The last of 50 rendered frames, once the player has caught up with the frame.
    float Heard() {
        player.Update();
        std::vector<float> out(50);
        mixer.Render(out.data(), 50);
        return out.back();
    }

    // The player is built on a reference to the mixer, so the mixer must be declared first: it is
    // then constructed before the player and destroyed after it.
    Mixer mixer{kRate, 1};
    AudioPlayer player{mixer};
};

class SourceRequests : public AudioPlayerTest, public testing::WithParamInterface<Case> {};

TEST_P(SourceRequests, ReachTheCallback) {
    // The ref turns empty once the object is destroyed, and src is fetched again for each step.
    // After a Destroy and the end of its frame src is null, so just Frames, which does not use it,
    // may follow.
    engine::Ref<AudioSource> source = Source("Sound/test_hum");
    int n = 0;
    for (const Step& s : GetParam().steps) {
        ++n;
        AudioSource* src = source.get();
        switch (s.op) {
            case Op::Play: src->Play(); break;
            case Op::PlayDelayed: src->PlayDelayed(s.value); break;
            case Op::Stop: src->Stop(); break;
            case Op::Pause: src->Pause(); break;
            case Op::UnPause: src->UnPause(); break;
            case Op::Mute: src->mute = true; break;
            case Op::Unmute: src->mute = false; break;
            case Op::Volume: src->SetVolume(s.value); break;
            case Op::Deactivate: src->gameObject()->SetActive(false); break;
            case Op::Destroy: engine::Destroy(src->gameObject()); break;
            case Op::Frames: Frames(static_cast<int>(s.value)); break;
        }
        EXPECT_NEAR(Heard(), s.heard, 1e-4) << "step " << n;
        EXPECT_EQ(player.voices(), s.voices) << "step " << n;
        EXPECT_EQ(mixer.sounding(), static_cast<int>(s.voices)) << "step " << n;
    }
}

// Levels are the hum's 0.5 times the volume: volume 0.5 gives 0.25, and volume 0 is silent but
// keeps the voice. PlayDelayed on a playing source gives up the voice at once; its 0.5 s wait is
// not over after 20 frames but is after 40. Destroy waits for the end of the frame, so the source
// is still heard in that step and gone one frame later.
INSTANTIATE_TEST_SUITE_P(
    Audio, SourceRequests,
    testing::Values(
        Case{"PlayIsHeard", {{Op::Play, 0, 0.5f, 1}}},
        Case{"PlayWhilePlayingStartsOverWithOneVoice", {{Op::Play, 0, 0.5f, 1}, {Op::Play, 0, 0.5f, 1}}},
        Case{"StopSilences", {{Op::Play, 0, 0.5f, 1}, {Op::Stop, 0, 0, 0}, {Op::Stop, 0, 0, 0}}},
        Case{"PauseHoldsAndUnPauseGoesOn", {{Op::Play, 0, 0.5f, 1}, {Op::Pause, 0, 0, 1}, {Op::UnPause, 0, 0.5f, 1}}},
        Case{"PlayOnAPausedSourceGoesOn", {{Op::Play, 0, 0.5f, 1}, {Op::Pause, 0, 0, 1}, {Op::Play, 0, 0.5f, 1}}},
        Case{"MuteSilencesWithoutStopping", {{Op::Play, 0, 0.5f, 1}, {Op::Mute, 0, 0, 1}, {Op::Unmute, 0, 0.5f, 1}}},
        Case{"VolumeScales", {{Op::Volume, 0.5f, 0, 0}, {Op::Play, 0, 0.25f, 1}, {Op::Volume, 0, 0, 1}}},
        Case{
            "ADelayedPlayIsHeardWhenItsDelayIsOver",
            {{Op::Play, 0, 0.5f, 1}, {Op::PlayDelayed, 0.5f, 0, 0}, {Op::Frames, 20, 0, 0}, {Op::Frames, 20, 0.5f, 1}}},
        Case{"DeactivatingItsObjectStopsIt", {{Op::Play, 0, 0.5f, 1}, {Op::Deactivate, 0, 0, 0}}},
        Case{"DestroyingItsObjectStopsIt", {{Op::Play, 0, 0.5f, 1}, {Op::Destroy, 0, 0.5f, 1}, {Op::Frames, 1, 0, 0}}}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST_F(AudioPlayerTest, ASourceThatEndsByItselfLetsGoOfItsVoice) {
    // The clip says 0.2 s; the model stops it after that many frames of game time.
    AudioSource* s = Source("Sound/test_hum", 0.2f);
    s->Play();
    EXPECT_NEAR(Heard(), 0.5f, 1e-4);
    // Fifteen frames last longer than 0.2 s. The samples would go on for 10 s, so the silence can
    // come just from the source having stopped.
    Frames(15);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(Heard(), 0.0f, 1e-4);
    EXPECT_EQ(player.voices(), 0u);
}

TEST_F(AudioPlayerTest, AClipWithoutSamplesIsSilentWithOneLine) {
    AudioSource* s = Source("Sound/not_there");
    // Two plays of the same missing samples must log one line between them, not one each.
    s->Play();
    s->Play();
    EXPECT_EQ(Heard(), 0.0f);
    EXPECT_EQ(player.voices(), 0u);
    EXPECT_TRUE(s->isPlaying()) << "the state goes on as without a device";
    int lines = 0;
    for (const auto& l : log.lines()) lines += l.text.find("Sound/not_there") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AudioPlayerTest, DetachedSourcesAreSilentAgain) {
    AudioSource* s = Source("Sound/test_hum");
    s->Play();
    EXPECT_NEAR(Heard(), 0.5f, 1e-4);
    // Detach clears the static output, after which Play and Stop still work on the source without
    // reaching the mixer. The fixture's destructor calls Detach again, so a second call must do no
    // harm.
    player.Detach();
    EXPECT_EQ(AudioSource::output, nullptr);
    EXPECT_NEAR(Heard(), 0.0f, 1e-4);
    s->Stop();
    s->Play();
    EXPECT_NEAR(Heard(), 0.0f, 1e-4);
}

}  // namespace
