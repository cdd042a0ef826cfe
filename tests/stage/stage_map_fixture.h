#pragma once
// The stage maps on a small base of the test's own: the run-long objects with the real save, and a
// stand-in stage-select object that records what the map and its icons ask of it by name.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "scenes/run_objects.h"
#include "services/analytics/AnalyticsButton.h"
#include "stage/StageIcon.h"
#include "stage/StageMapManager.h"
#include "stage/StageSelectManager.h"
#include "stage/WorldManager.h"
#include "tests/support/engine_fixture.h"

namespace stagetest {

// Answers the ready-window calls of the stage-select scene.
class ReadyRecorder : public engine::Behaviour {
    ENGINE_COMPONENT(ReadyRecorder)
public:
    std::vector<std::string> calls;
    engine::Ref<StageIcon> opened;
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("OpenReadyWindow", &ReadyRecorder::OpenReadyWindow);
        t.Add("SetNextStageReadyWindow", &ReadyRecorder::SetNextStageReadyWindow);
    }
    void OpenReadyWindow(StageIcon* icon) {
        calls.push_back("OpenReadyWindow");
        opened = icon;
    }
    void SetNextStageReadyWindow() { calls.push_back("SetNextStageReadyWindow"); }
};

class MapTest : public testsupport::EngineTest {
protected:
    static constexpr int kFrameBound = 600;

    void SetUp() override {
        run = scenes::BuildRunObjects({.startMainManager = false});
        MainManager::instance = run.main;
        engine::GameObject* go = engine::GameObject::Create("StageSelectManager");
        select = go->AddComponent<StageSelectManager>();
        // Only the references: the recorder answers in the screen's place, so the screen's own steps stay off.
        select->SetEnabled(false);
        recorder = go->AddComponent<ReadyRecorder>();
        select->animeFilter = engine::GameObject::Create("AnimeFilter", go);
        select->playAnalyticsButton =
            engine::GameObject::Create("PlayButton", go)->AddComponent<Brivo::Android::Analytics::AnalyticsButton>();
        StageMapManager::stageSelectManager = select;
        WorldManager::worldMode = WorldManager::Mode::Normal;
        WorldManager::SetWorldNumber(0);
        WorldManager::SetStageNumber(1);
    }

    // Stars for stages 1..n of the current mode.
    void Stars(int n, int each = 3) { *WorldManager::GetStageStars() = std::vector<int>(static_cast<size_t>(n), each); }

    // Loads a map scene on top of the base and runs its first frame.
    void LoadMap(const std::string& name) {
        if (engine::SceneManager::GetSceneByName(name)) {
            engine::SceneManager::UnloadSceneAsync(name);
            Frames(1);
        }
        engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
        Frames(1);
        map = engine::FindObjectOfType<StageMapManager>();
        ASSERT_NE(map, nullptr) << name;
    }
    std::vector<StageIcon*> Icons() const {
        std::vector<StageIcon*> out;
        for (auto& r : map->stageIconManager->stageIconList) out.push_back(r.get());
        return out;
    }
    StageIcon* IconOf(int stage) const {
        for (StageIcon* i : Icons())
            if (i && i->stageIndex == stage) return i;
        return nullptr;
    }

    scenes::RunObjects run;
    engine::Ref<StageSelectManager> select;
    engine::Ref<ReadyRecorder> recorder;
    engine::Ref<StageMapManager> map;
};

}  // namespace stagetest
