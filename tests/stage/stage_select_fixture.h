#pragma once
// The stage-select scene "StageSelect000" as the title opens it: the run-long objects with a real
// save, stage tables of a chosen length, and stand-in map scenes and play scene that only record
// that they were loaded.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainManager.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "puzzle/BlockManager.h"
#include "scenes/run_objects.h"
#include "stage/StageData.h"
#include "stage/StageDataExtra.h"
#include "stage/StageSelectManager.h"
#include "stage/WorldManager.h"
#include "tests/puzzle/board_harness.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"

namespace stagetest {

class StageSelectTest : public testsupport::EngineTest {
protected:
    static constexpr int kFrameBound = 600;
    static inline const std::vector<std::string> kStandIns = {
        "StageMap1", "StageMap2", "StageMap3", "StageMap4", "StageMapDifficult1", "StageMapDifficult2",
        "StageMapOld", "Stage"};

    StageSelectTest() {
        for (const std::string& name : kStandIns) {
            if (const engine::SceneBuilder* builder = engine::SceneRegistry::Find(name)) saved_[name] = *builder;
            engine::SceneRegistry::Register(name, [](engine::Scene&) {});
        }
    }
    ~StageSelectTest() override {
        for (const std::string& name : kStandIns) {
            auto it = saved_.find(name);
            if (it != saved_.end())
                engine::SceneRegistry::Register(name, it->second);
            else
                engine::SceneRegistry::Unregister(name);
        }
    }

    // A table of `total` stages, each the plain record with the given move limit.
    static std::vector<std::string> Table(int total, int moves = 20) {
        std::vector<std::string> record = puzzletest::PlainStageRecord();
        record[static_cast<size_t>(StageData::DataOffset::TouchTotal)] = std::to_string(moves);
        std::vector<std::string> table;
        for (int i = 0; i < total; ++i) table.insert(table.end(), record.begin(), record.end());
        return table;
    }

    // Builds the run objects with `starred` normal stages of 3 stars, then opens the screen; before
    // runs just before the load.
    void Open(int starred, int total = 250, const std::function<void()>& before = {},
              scenes::RunObjectsOptions options = {.startMainManager = false}) {
        StageDataExtra::Use(Table(total), Table(total));
        run = scenes::BuildRunObjects(options);
        ASSERT_TRUE(run.save);
        // Its own moments do not run, so it would not outlive the load by itself.
        engine::DontDestroyOnLoad(run.main->gameObject());
        MainManager::instance = run.main;
        record().stageStars.assign(static_cast<size_t>(starred), 3);
        if (before) before();
        Load();
    }
    // Loads the screen (again) and runs its first frames.
    void Load() {
        engine::SceneManager::LoadScene("StageSelect000");
        ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "StageSelect000", 30));
        Frames(2);
        manager = engine::FindObjectOfType<StageSelectManager>();
        ASSERT_NE(manager, nullptr);
    }

    // The stand-in map scenes that are loaded.
    static std::vector<std::string> LoadedMaps() {
        std::vector<std::string> maps;
        for (const std::string& name : kStandIns)
            if (name != "Stage" && engine::SceneManager::GetSceneByName(name)) maps.push_back(name);
        return maps;
    }

    SaveData::Data& record() { return run.save->data; }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

    scenes::RunObjects run;
    StageSelectManager* manager = nullptr;

private:
    std::map<std::string, engine::SceneBuilder> saved_;
};

}  // namespace stagetest
