#pragma once
// A fresh engine per test: its own temporary data folder, a manual clock and a fixed seed.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace testsupport {

std::string MakeTempDir(const std::string& prefix = "bbtest");

// A temporary folder removed with its holder.
struct TempDir {
    explicit TempDir(const std::string& prefix = "bbtest") : path(MakeTempDir(prefix)) {}
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string path;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    // Restarts the engine on the same data folder, as a new run of the app would.
    void RestartEngine();
    engine::Engine& eng() { return *engine_; }
    engine::ManualClock& clock() { return *clock_; }
    const std::string& dataDir() const { return dataDir_; }
    void Frames(int n) { engine_->RunFrames(n); }

    engine::LogCapture log;

private:
    std::string dataDir_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
