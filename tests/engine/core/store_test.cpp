#include <fstream>
#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "tests/support/engine_fixture.h"

namespace {

using StoreTest = testsupport::EngineTest;

TEST_F(StoreTest, ValuesSurviveARestartAfterSave) {
    engine::Settings::SetInt("count", 3);
    engine::Settings::SetFloat("volume", 0.25f);
    engine::Settings::SetString("name", "ぽち \"quoted\"");
    engine::Settings::SetInt("gone", 1);
    engine::Settings::DeleteKey("gone");
    EXPECT_TRUE(engine::Settings::Save());
    RestartEngine();
    EXPECT_EQ(engine::Settings::GetInt("count"), 3);
    EXPECT_FLOAT_EQ(engine::Settings::GetFloat("volume"), 0.25f);
    EXPECT_EQ(engine::Settings::GetString("name"), "ぽち \"quoted\"");
    EXPECT_FALSE(engine::Settings::HasKey("gone"));
    // A value read as another type gives the default.
    EXPECT_EQ(engine::Settings::GetInt("name", -1), -1);
}

TEST_F(StoreTest, PauseAndQuitSave) {
    engine::Settings::SetInt("paused", 1);
    eng().Pause(1);
    RestartEngine();
    EXPECT_EQ(engine::Settings::GetInt("paused"), 1);
    engine::Settings::SetInt("quit", 1);
    eng().Quit();
    RestartEngine();
    EXPECT_EQ(engine::Settings::GetInt("quit"), 1);
    engine::Settings::SetInt("unsaved", 1);
    RestartEngine();
    EXPECT_FALSE(engine::Settings::HasKey("unsaved"));
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    for (std::string bad : {"{ not json", "[1,2,3]", "", "{\"values\": 5}"}) {
        {
            std::ofstream out(dataDir() + "/settings.json", std::ios::binary | std::ios::trunc);
            out << bad;
        }
        RestartEngine();
        EXPECT_FALSE(engine::Settings::HasKey("count")) << bad;
        engine::Settings::SetInt("count", 1);
        EXPECT_TRUE(engine::Settings::Save());
        RestartEngine();
        EXPECT_EQ(engine::Settings::GetInt("count"), 1) << bad;
        engine::Settings::DeleteAll();
        ASSERT_TRUE(engine::Settings::Save());
    }
    EXPECT_TRUE(std::filesystem::exists(dataDir() + "/settings.json.damaged"));
}

}  // namespace

namespace {

TEST_F(StoreTest, ValuesTheFileCannotHoldNeverLoseTheStore) {
    {
        std::ofstream out(dataDir() + "/settings.json", std::ios::binary | std::ios::trunc);
        out << R"({"version":1,"values":{"big":{"float":1e300},"ok":{"float":0.5}}})";
    }
    RestartEngine();
    EXPECT_FALSE(engine::Settings::HasKey("big"));
    EXPECT_FLOAT_EQ(engine::Settings::GetFloat("ok"), 0.5f);
    engine::Settings::SetFloat("inf", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(engine::Settings::HasKey("inf"));
    // Bytes that are not UTF-8 (a name cut in the middle of a character) still save.
    engine::Settings::SetString("name", std::string("\xE3\x81", 2));
    EXPECT_TRUE(engine::Settings::Save());
    RestartEngine();
    EXPECT_TRUE(engine::Settings::HasKey("name"));
    EXPECT_FLOAT_EQ(engine::Settings::GetFloat("ok"), 0.5f);
}

}  // namespace
