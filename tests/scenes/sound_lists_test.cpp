// The sound lists against the clips the build renders: every source has its samples, of the length
// the list gives, at a level that is neither silent nor clipped, and a track loops without a seam.
#include "scenes/sound_lists.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "app/MainManager.h"
#include "engine/media/audio.h"
#include "engine/media/clip_synth.h"
#include "engine/media/sound_data.h"
#include "engine/resources/assets.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::media::AudioSource;

class SoundListsTest : public testsupport::EngineTest {
protected:
    // The object is switched off before the component is added, so the lists are filled on an
    // inactive manager and hold just what FillSoundLists gives them, without a scene.
    SoundListsTest() {
        engine::GameObject* go = engine::GameObject::Create("MainManager");
        go->SetActive(false);
        main = go->AddComponent<MainManager>();
        scenes::FillSoundLists(*main);
    }
    // Joins music and effects so both tests cover both lists. The pointers are borrowed from the
    // manager's lists and may be null, which is why they are checked before use.
    std::vector<AudioSource*> All() {
        std::vector<AudioSource*> out;
        for (auto* list : {&main->bgmList, &main->soundList})
            for (auto& s : *list) out.push_back(s.get());
        return out;
    }
    engine::Ref<MainManager> main;
};

// A missing or unreadable clip ends the test at once, while a wrong length, level or ending is
// noted and the loop goes on, so one run lists those for all clips.
TEST_F(SoundListsTest, EveryClipHasItsSamplesAtItsLengthAndLevel) {
    for (AudioSource* s : All()) {
        ASSERT_TRUE(s && s->clip);
        const std::string& path = s->clip->samplesPath;
        auto bytes = engine::Assets::LoadBytes(path);
        ASSERT_TRUE(bytes) << path << " was not built";
        std::string error;
        auto sound = engine::media::DecodeWav(*bytes, &error);
        ASSERT_TRUE(sound) << path << ": " << error;
        // The allowance is one sample's time: at 44100 samples a second, about 0.00002 seconds.
        EXPECT_NEAR(sound->seconds(), s->clip->length(), 1.0 / sound->rate) << path;
        // The peak is the largest distance from zero on either side, so a sample of -0.7 counts as
        // 0.7.
        float peak = 0;
        for (float v : sound->samples) peak = std::max(peak, std::fabs(v));
        EXPECT_GE(peak, 0.3f) << path << " is too quiet";
        EXPECT_LE(peak, 0.8f) << path << " leaves no room for the mix";
        // An effect ends in silence; a track's last frame leads into its first.
        const float last = sound->samples.back(), first = sound->samples.front();
        // The group decides which rule holds. A track ending at 0.10 and starting at 0.12 jumps by
        // 0.02 and passes, though the same ending would fail an effect, which must come within
        // 0.02 of zero.
        if (s->group == engine::media::AudioGroup::Music) {
            EXPECT_TRUE(s->loop) << path;
            EXPECT_LT(std::fabs(last - first), 0.05f) << path << " has a seam where it loops";
        } else {
            EXPECT_FALSE(s->loop) << path;
            EXPECT_LT(std::fabs(last), 0.02f) << path << " is cut off";
        }
    }
}

TEST_F(SoundListsTest, TheBuiltClipsAreTheirDescriptionsRenderedAgain) {
    for (AudioSource* s : All()) {
        const std::string& name = s->clip->name;
        auto text = engine::Assets::LoadText("sound_clips/" + name);
        ASSERT_TRUE(text) << name << " has no description";
        std::string error;
        auto clip = engine::media::ParseClipDescription(*text, &error);
        ASSERT_TRUE(clip) << name << ": " << error;
        // The comparison is byte for byte, so a change to the renderer or to a description fails
        // here until the clips are built again. Comparing inside EXPECT_TRUE keeps a failure from
        // printing the sound data.
        EXPECT_TRUE(engine::media::EncodeWav(engine::media::RenderClip(*clip)) ==
                    engine::Assets::LoadBytes(s->clip->samplesPath))
            << name << " differs from its description";
    }
}

}  // namespace
