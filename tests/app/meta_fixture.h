#pragma once
// The header, the life icons, the no-life window and the log-in bonus live in the stage map
// ("StageSelect000"), the dog room ("Cage") and, for refusals, the play scene ("Stage"): these tests
// enter empty scenes of those names with the run-long objects built (the main manager held still)
// and a real save state behind them.
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "scenes/run_objects.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"

namespace metatest {

class MetaTest : public testsupport::EngineTest {
protected:
    static constexpr int kFrameBound = 600;

    MetaTest() {
        // The play scene is a real scene of the game: put it back afterwards.
        for (const char* name : {"StageSelect000", "Cage", "Stage"}) {
            if (const engine::SceneBuilder* builder = engine::SceneRegistry::Find(name)) saved_[name] = *builder;
            engine::SceneRegistry::Register(name, [](engine::Scene&) {});
        }
    }
    ~MetaTest() override {
        for (const char* name : {"StageSelect000", "Cage", "Stage"}) {
            auto it = saved_.find(name);
            if (it != saved_.end())
                engine::SceneRegistry::Register(name, it->second);
            else
                engine::SceneRegistry::Unregister(name);
        }
    }

    // Enters `scene` and builds the run-long objects there.
    void Enter(const std::string& scene, scenes::RunObjectsOptions options = {.startMainManager = false}) {
        engine::SceneManager::LoadScene(scene);
        ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), scene, 30));
        run = scenes::BuildRunObjects(options);
        ASSERT_TRUE(run.save);
        // A main manager held still is reached through its instance, as the menu screens reach it.
        if (!MainManager::instance) MainManager::instance = run.main;
        if (!SaveData::instance) SaveData::instance = run.save;
    }

    SaveData::Data& record() { return run.save->data; }

    // The integer row as the user database holds it.
    std::optional<int> Stored(SaveData::tbl_data_int_index index) {
        for (const Tbl_Data_Int& row : run.orm->GetDataInt())
            if (row.Id == static_cast<int>(index)) return row.Data;
        return std::nullopt;
    }

    scenes::RunObjects run;

private:
    std::map<std::string, engine::SceneBuilder> saved_;
};

}  // namespace metatest
