#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every damaged file is kept for recovery, newest first, up to five of them.
TEST_F(StoreTest, EachDamagedFileIsKeptUpToAFew) {
    const std::string file = dataDir() + "/settings.json";
    for (int i = 1; i <= 7; ++i) {
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << "{ damaged " << i;
        }
        RestartEngine();
    }
    EXPECT_EQ(ReadFile(file + ".damaged"), "{ damaged 7");
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(ReadFile(file + ".damaged." + std::to_string(n)), "{ damaged " + std::to_string(8 - n)) << n;
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged.6"));
}

}  // namespace

namespace {

TEST_F(StoreTest, ValuesTheFileCannotHoldNeverLoseTheStore) {
    {
        std::ofstream out(dataDir() + "/settings.json", std::ios::binary | std::ios::trunc);
        out << R"({"version":1,"values":{"big":{"float":1e300},"ok":{"float":0.5},"wide":{"int":4294967297},)"
               R"("low":{"int":-2147483649},"huge":{"int":18446744073709551615},"max":{"int":2147483647},)"
               R"("min":{"int":-2147483648}}})";
    }
    RestartEngine();
    EXPECT_FALSE(engine::Settings::HasKey("big"));
    // A whole number beyond int is dropped with a warning, never wrapped (4294967297 is not 1).
    for (const char* key : {"wide", "low", "huge"}) {
        EXPECT_FALSE(engine::Settings::HasKey(key)) << key;
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Warning, std::string("the settings value ") + key + " is out of range"))
            << key;
    }
    EXPECT_EQ(engine::Settings::GetInt("max"), 2147483647);
    EXPECT_EQ(engine::Settings::GetInt("min"), -2147483648);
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
