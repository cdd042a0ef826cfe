// The mode screen: its window opens by itself after 0.2 s and again the frame after it closes;
// the ways on lead to the stage select and, marked for the way back, to the rankings.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "foundation/ui/MessageWindow.h"
#include "online/RankingManager.h"
#include "stage/ModeSelectManager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"

namespace stagetest {
namespace {

class ModeSelectTest : public testsupport::EngineTest {
protected:
    ModeSelectTest() {
        if (const engine::SceneBuilder* builder = engine::SceneRegistry::Find("Ranking")) saved_ = *builder;
        engine::SceneRegistry::Register("Ranking", [](engine::Scene&) {});
    }
    ~ModeSelectTest() override {
        if (saved_)
            engine::SceneRegistry::Register("Ranking", saved_);
        else
            engine::SceneRegistry::Unregister("Ranking");
    }
    void Load() {
        engine::SceneManager::LoadScene("ModeSelect");
        ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "ModeSelect", 30, nullptr, 0));
        manager = engine::FindObjectOfType<ModeSelectManager>();
        ASSERT_NE(manager, nullptr);
    }
    bool WindowShown() const { return manager->window->gameObject()->activeSelf(); }

    ModeSelectManager* manager = nullptr;
    engine::SceneBuilder saved_;
};

TEST_F(ModeSelectTest, AtTenthSecondFramesTheWindowOpensOnTheSecondFrameAndReopensAfterClosing) {
    Load();
    eng().RunFrames(1, 0.1f);
    EXPECT_FALSE(WindowShown()) << "hidden at the start";
    eng().RunFrames(1, 0.1f);
    EXPECT_TRUE(WindowShown()) << "open on the second frame";

    eng().RunFrames(5, 0.1f);  // its opening has ended
    manager->window->Close();
    ASSERT_TRUE(eng().RunUntil([&] { return !WindowShown(); }, 60, 0.1f));
    eng().RunFrames(1, 0.1f);
    EXPECT_TRUE(manager->window->openFlag()) << "the frame after closing it opens again";
}

TEST_F(ModeSelectTest, TheRankingWayMarksTheWayBackHereAndLoadsTheRankings) {
    Load();
    RankingManager::stageSelectToRankingFlag = true;
    manager->SetRankingToTitle();
    EXPECT_FALSE(RankingManager::stageSelectToRankingFlag);
    EXPECT_TRUE(testsupport::RunUntilSceneActive(eng(), "Ranking", 120));
}

}  // namespace
}  // namespace stagetest
