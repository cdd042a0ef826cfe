#pragma once
// The play scene as a stage starts it: the run-long objects (real save, master database), then the
// real "Stage" scene built from a record registered as stage 1 of the normal table, with a seed.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "puzzle/BlockManager.h"
#include "scenes/run_objects.h"
#include "stage/StageData.h"
#include "stage/StageModeManager.h"
#include "tests/puzzle/board_harness.h"
#include "tests/support/engine_fixture.h"

namespace stagetest {

class StageFixture : public ::testing::Test {
protected:
    using Offset = StageData::DataOffset;

    static std::vector<std::string> Record(std::initializer_list<std::pair<Offset, std::string>> fields) {
        std::vector<std::string> r = puzzletest::PlainStageRecord();
        for (const auto& [o, v] : fields) r[static_cast<size_t>(o)] = v;
        return r;
    }

    ~StageFixture() override {
        run = {};
        scene_.reset();
        RemoveDataDir();
    }

    // Builds the run objects and loads the scene; before runs just before the load.
    void Load(const std::vector<std::string>& record, const std::function<void()>& before = {}, uint64_t seed = 7) {
        run = {};
        scene_.reset();  // one engine at a time
        RemoveDataDir();
        dataDir_ = testsupport::MakeTempDir("bbstage");
        Open(record, before, seed);
    }
    // Loads again in a new engine on the last load's data folder, as the next run of the app would.
    void LoadAgain(const std::vector<std::string>& record, const std::function<void()>& before = {},
                   uint64_t seed = 7) {
        run = {};
        scene_.reset();
        Open(record, before, seed);
    }
    void Open(const std::vector<std::string>& record, const std::function<void()>& before, uint64_t seed) {
        scene_ = std::make_unique<puzzletest::SceneBoard>(
            record, seed, dataDir_,
            [&] {
                run = scenes::BuildRunObjects({.startMainManager = false});
                // Its own moments do not run, so it would not outlive the load by itself.
                engine::DontDestroyOnLoad(run.main->gameObject());
                MainManager::instance = run.main;
                livesBefore = run.save->data.chancePoint;
                if (before) before();
            },
            lessons);
        ASSERT_TRUE(scene_->error.empty()) << scene_->error;
        board = scene_->board;
        stage = engine::FindObjectOfType<StageModeManager>();
        ASSERT_NE(stage, nullptr);
    }
    engine::Engine& eng() { return scene_->eng(); }

    engine::LogCapture log;
    // The scene's lessons stay in for the loads after this is set (see SceneBoard).
    bool lessons = false;
    scenes::RunObjects run;
    int livesBefore = 0;
    BlockManager* board = nullptr;
    StageModeManager* stage = nullptr;

private:
    void RemoveDataDir() {
        if (dataDir_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
        dataDir_.clear();
    }

    std::string dataDir_;
    std::unique_ptr<puzzletest::SceneBoard> scene_;
};

}  // namespace stagetest
