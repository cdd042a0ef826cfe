// The sound device on SDL's dummy audio driver: no sound hardware needed. The driver's thread
// calls the device's callback as real hardware would, so a test waits (with a bound) for frames.
#include "engine/display/audio_device.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/audio.h"
#include "engine/media/sound_data.h"
#include "engine/resources/assets.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::display::AudioDevice;
using engine::media::AudioSource;
using engine::media::Mixer;
using engine::media::SoundData;

class AudioDeviceTest : public testsupport::EngineTest {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    // Waits up to two seconds of the driver's time for `more` frames past what has been rendered.
    static bool RendersOn(Mixer& m, int64_t more) {
        const int64_t target = m.rendered() + more;
        for (int i = 0; i < 200 && m.rendered() < target; ++i) SDL_Delay(10);
        return m.rendered() >= target;
    }
};

TEST_F(AudioDeviceTest, OpensPlaysTheSourcesAndClosesSilentAgain) {
    std::string error;
    std::unique_ptr<AudioDevice> device = AudioDevice::Open(&error);
    ASSERT_TRUE(device) << error;
    EXPECT_EQ(device->mixer().rate(), 48000);
    EXPECT_EQ(device->mixer().channels(), 2);
    EXPECT_EQ(AudioSource::output, &device->player());

    SoundData hum;
    hum.rate = 48000;
    hum.samples.assign(48000, 0.25f);
    engine::Assets::RegisterBytes("Sound/device_hum", engine::media::EncodeWav(hum));
    AudioSource* s = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    auto* clip = engine::media::AudioClip::Create("hum", 1);
    clip->samplesPath = "Sound/device_hum";
    s->clip = clip;
    s->loop = true;
    s->Play();
    device->Update();
    ASSERT_TRUE(RendersOn(device->mixer(), 2048)) << "the driver calls back";
    EXPECT_EQ(device->mixer().sounding(), 1);

    // In the background every voice holds; back again, it sounds on.
    device->SetBackground(true);
    ASSERT_TRUE(RendersOn(device->mixer(), 2048));
    EXPECT_EQ(device->mixer().sounding(), 1);
    device->SetBackground(false);
    s->Stop();
    device->Update();
    ASSERT_TRUE(RendersOn(device->mixer(), 2048));
    EXPECT_EQ(device->mixer().sounding(), 0);

    device.reset();
    EXPECT_EQ(AudioSource::output, nullptr);
    engine::Assets::Unregister("Sound/device_hum");
}

TEST_F(AudioDeviceTest, TheCallbackFillsTheDevicesBytesWithTheMix) {
    Mixer m(48000, 2);
    auto s = std::make_shared<SoundData>();
    s->rate = 48000;
    s->samples = {0.5f, -0.25f, 0.125f};
    m.Play({s});
    std::vector<float> out(8, 9.0f);
    AudioDevice::Fill(&m, reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(out.size() * sizeof(float)));
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.5f, -0.25f, -0.25f, 0.125f, 0.125f, 0.0f, 0.0f}));
    EXPECT_EQ(m.rendered(), 4);
}

TEST_F(AudioDeviceTest, NoDriverGivesNoDeviceAndTheReason) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_FALSE(AudioDevice::Open(&error));
    EXPECT_NE(error.find("no audio"), std::string::npos) << error;
    EXPECT_EQ(AudioSource::output, nullptr);
}

}  // namespace
