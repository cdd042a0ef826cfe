// The play scene's stalemate window: closed until the board finds no move it can give, then open
// with the message, and once open it hands the stage to the controller's game over.
#include <string>

#include "app/MainManager.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "foundation/ui/MessageWindow.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "stage/StageData.h"
#include "stage/StageDataExtra.h"
#include "stage/StageModeManager.h"
#include "stage/WorldManager.h"
#include "tests/support/engine_fixture.h"

namespace {

// Notes the controller's game-over call, beside the controller on its object.
class StalemateProbe : public engine::Behaviour {
    ENGINE_COMPONENT(StalemateProbe)
public:
    static void RegisterMessages(engine::MessageTable& t) { t.Add("Stalemate", &StalemateProbe::Stalemate); }
    int calls = 0;
    void Stalemate() { ++calls; }
};

class StageSceneTest : public testsupport::EngineTest {};

TEST_F(StageSceneTest, StalemateWindowOpensWithTheMessageAndStartsTheGameOver) {
    // A stage of plain cells, each alone among walls: no colouring gives a move.
    std::vector<std::string> record(static_cast<size_t>(StageData::DataOffset::Total), "0");
    record[static_cast<size_t>(StageData::DataOffset::BlockColorTotal)] = "5";
    std::string layout;
    for (int y = 0; y < 11; ++y) layout += y % 2 == 0 ? "0g0g0g0g0" : "ggggggggg";
    record[static_cast<size_t>(StageData::DataOffset::Blocks)] = layout;
    WorldManager::worldMode = WorldManager::Mode::Normal;
    StageDataExtra::Use(record);
    StageData::tutorialStageData.clear();
    StageData::stageNumber = 1;

    engine::SceneManager::LoadScene("Stage");
    ASSERT_TRUE(eng().RunUntil([] { return engine::FindObjectOfType<StageModeManager>() != nullptr; }, 10));
    StageModeManager* controller = engine::FindObjectOfType<StageModeManager>();
    StalemateProbe* probe = controller->gameObject()->AddComponent<StalemateProbe>();
    BlockManager* board = engine::FindObjectOfType<BlockManager>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->stageModeManager.get(), controller);
    MessageWindow* window = board->stalemateTextWindow.get();
    ASSERT_NE(window, nullptr);

    ASSERT_TRUE(eng().RunUntil([&] { return board->stalemateFlag; }, 10)) << "the first build finds no move";
    EXPECT_EQ(window->text(),
              MainManager::Japanese(false) ? BlockManager::stalemateTextJp : BlockManager::stalemateTextEn);
    ASSERT_TRUE(eng().RunUntil([&] { return probe->calls > 0; }, 120)) << "the window finished opening";
    EXPECT_TRUE(window->GetWindowActiveInHierarchy());
    eng().RunFrames(60);
    EXPECT_EQ(probe->calls, 1) << "the game over starts once";
}

}  // namespace
