/*
 * Gives each test an engine on a folder of its own: the constructor makes the folder and starts
 * the engine, and the destructor ends the engine before it deletes the folder.
 */
#include "tests/support/engine_fixture.h"

#include <unistd.h>
#include <atomic>
#include <random>

namespace testsupport {

std::string MakeTempDir(const std::string& prefix) {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto dir = base / (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        // False for a folder that already exists, so a leftover one is skipped and the next
        // counter value is tried.
        if (std::filesystem::create_directories(dir, ec)) return dir.string();
    }
    throw std::runtime_error("cannot make a temporary folder");
}

EngineTest::EngineTest() : dataDir_(MakeTempDir()) { RestartEngine(); }

EngineTest::~EngineTest() {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void EngineTest::RestartEngine() {
    // The old engine ends before the new one opens the same folder.
    engine_.reset();
    clock_ = std::make_shared<engine::ManualClock>(engine::DateTime::Make(2026, 4, 1, 12, 0, 0));
    engine::EngineOptions o;
    o.dataDir = dataDir_;
    o.seed = 12345;
    o.clock = clock_;
    engine_ = std::make_unique<engine::Engine>(std::move(o));
    engine_->timeZoneOffsetMinutes = 540;
}

}  // namespace testsupport
