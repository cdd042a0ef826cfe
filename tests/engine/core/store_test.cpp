/*
 * Checks that values set through engine::Settings come back after a restart, and what becomes of
 * them when settings.json is damaged, holds unusable values or cannot be written. The tests save
 * values or plant a file in the data folder, call RestartEngine so that the store is read from
 * disk again, then compare the values and the log. Only what reached the file outlives a restart,
 * so checks made after one speak of the disk and not of memory.
 */
#include <sys/resource.h>

#include <csignal>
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
    // There is no Save call in this test: pausing and quitting have to write the file themselves.
    // The unsaved key at the end is the control, showing that RestartEngine alone does not save.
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
    // In turn: text that is not JSON, JSON whose top level is an array, an empty file, and an
    // object whose values entry is a number.
    for (std::string bad : {"{ not json", "[1,2,3]", "", "{\"values\": 5}"}) {
        {
            // The inner block closes the stream, so the bytes are in the file before the restart
            // reads it.
            std::ofstream out(dataDir() + "/settings.json", std::ios::binary | std::ios::trunc);
            out << bad;
        }
        RestartEngine();
        EXPECT_FALSE(engine::Settings::HasKey("count")) << bad;
        // Setting the bad file aside must leave a working store, so a new value has to save and
        // load again.
        engine::Settings::SetInt("count", 1);
        EXPECT_TRUE(engine::Settings::Save());
        RestartEngine();
        EXPECT_EQ(engine::Settings::GetInt("count"), 1) << bad;
        engine::Settings::DeleteAll();
        ASSERT_TRUE(engine::Settings::Save());
    }
    EXPECT_TRUE(std::filesystem::exists(dataDir() + "/settings.json.damaged"));
}

// Returns the raw bytes of the file, or an empty string if it cannot be opened, so a missing file
// shows up as a failed comparison.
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
    // After seven rounds the plain .damaged file holds number 7, and file n holds 8 - n:
    // .damaged.2 has 6 and .damaged.5 has 3. Numbers 1 and 2 have dropped off the end.
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(ReadFile(file + ".damaged." + std::to_string(n)), "{ damaged " + std::to_string(8 - n)) << n;
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged.6"));
}

}  // namespace

namespace {

TEST_F(StoreTest, ValuesTheFileCannotHoldNeverLoseTheStore) {
    {
        std::ofstream out(dataDir() + "/settings.json", std::ios::binary | std::ios::trunc);
        // Written by hand because SetInt and SetFloat could not be given these numbers. 1e300 is
        // beyond float, 4294967297 is 2^32 + 1, -2147483649 is one below the lowest int, and
        // 18446744073709551615 does not fit a signed 64-bit integer either. The max and min
        // entries are the exact ends of int and must be kept.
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
    // JSON has no infinity. The key is absent right after the call, so the value is refused when
    // set and not at the save.
    engine::Settings::SetFloat("inf", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(engine::Settings::HasKey("inf"));
    // Bytes that are not UTF-8 (a name cut in the middle of a character) still save.
    engine::Settings::SetString("name", std::string("\xE3\x81", 2));
    EXPECT_TRUE(engine::Settings::Save());
    RestartEngine();
    // Only the key is checked. The two bytes begin a three-byte character, and the test leaves
    // open what text they come back as.
    EXPECT_TRUE(engine::Settings::HasKey("name"));
    EXPECT_FLOAT_EQ(engine::Settings::GetFloat("ok"), 0.5f);
}

}  // namespace

namespace {

// A value of a type the store does not hold is dropped as the file is read, and each such key is
// named in the log once.
TEST_F(StoreTest, EachWrongTypedValueIsNamedOnceAsItIsDropped) {
    {
        std::ofstream out(dataDir() + "/settings.json", std::ios::binary | std::ios::trunc);
        // Here a, c and d hold a value that does not match its type name, b is not an object, and
        // e names two types at once. The kept entry shows that the bad ones do not take their
        // neighbours with them.
        out << R"({"version":1,"values":{"a":{"int":"x"},"b":5,"c":{"text":1},"d":{"float":"1"},)"
               R"("e":{"int":1,"text":"y"},"kept":{"int":3}}})";
    }
    RestartEngine();
    EXPECT_EQ(engine::Settings::GetInt("kept"), 3);
    for (const char* key : {"a", "b", "c", "d", "e"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(engine::Settings::HasKey(key));
        int named = 0;
        // The space after the key makes the match end at the whole key name.
        for (const auto& line : log.lines())
            named += line.level == engine::LogLevel::Warning &&
                     line.text.find(std::string("the settings value ") + key + " ") != std::string::npos;
        EXPECT_EQ(named, 1);
    }
    EXPECT_TRUE(engine::Settings::Save());
    // Still five after the save, one for each dropped key, so saving does not repeat the warnings.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);
}

// A save that cannot be written whole (the file-size limit stops it part-way) reports failure and
// leaves the previous file as it was, loadable by the next start.
TEST_F(StoreTest, ASaveThatFailsPartWayLeavesThePreviousFileLoadable) {
    engine::Settings::SetInt("coins", 7);
    engine::Settings::SetString("name", "Pochi");
    ASSERT_TRUE(engine::Settings::Save());
    const std::string before = ReadFile(dataDir() + "/settings.json");

    // The fillers come to at least 400 * 100 = 40000 bytes, far over the 4096-byte limit below, so
    // the write breaks off part-way.
    for (int i = 0; i < 400; ++i) engine::Settings::SetString("filler" + std::to_string(i), std::string(100, 'x'));
    engine::Settings::SetInt("coins", 8);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    rlimit small = saved;
    // Only the soft limit is lowered. An unprivileged process may raise it again up to the hard
    // limit, which the restore relies on.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Kept in a variable and checked later, because the limit and the signal handler apply to the
    // whole process and must be put back before anything else writes a file.
    const bool saved_ok = engine::Settings::Save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot save the settings file"));
    EXPECT_EQ(ReadFile(dataDir() + "/settings.json"), before);
    EXPECT_FALSE(std::filesystem::exists(dataDir() + "/settings.json.tmp"));
    RestartEngine();
    EXPECT_EQ(engine::Settings::GetInt("coins"), 7);
    EXPECT_EQ(engine::Settings::GetString("name"), "Pochi");
    EXPECT_FALSE(engine::Settings::HasKey("filler0"));
}

}  // namespace
