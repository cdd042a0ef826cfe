// The stage-select screen: world pages and their map scenes, the stage the map is centred on, the
// mode switch, starting a stage and reopening the ready window after a game over.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DiamondShop.h"
#include "app/Header.h"
#include "app/NoLifeWindow.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/input/collider.h"
#include "foundation/ui/MessageWindow.h"
#include "stage/StageIcon.h"
#include "stage/StageItem.h"
#include "stage/StageMapManager.h"
#include "tests/stage/stage_select_fixture.h"

namespace stagetest {
namespace {

using Mode = WorldManager::Mode;

struct PageCase {
    const char* name;
    Mode mode;
    int starred;      // stages with stars in the mode
    int total;        // stages in the mode's table
    int presetWorld;  // −1: the start of a run
    bool pets;
    int world;
    std::vector<std::string> maps;
    bool prevShown;
    bool nextShown;
};

class StageSelectPages : public StageSelectTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(StageSelectPages, PageButtonsAndMapScene) {
    const PageCase& c = GetParam();
    // Open() fills the normal mode's stars, so a difficult case passes 0 here and writes its own
    // list in the lambda.
    Open(c.mode == Mode::Normal ? c.starred : 0, c.total, [&] {
        WorldManager::worldMode = c.mode;
        if (c.mode == Mode::Difficult) run.save->stageStarsData.difficult.assign(static_cast<size_t>(c.starred), 2);
        // With -1 the world number is left alone, and the expected world then follows from the
        // stars.
        if (c.presetWorld >= 0) WorldManager::SetWorldNumber(c.presetWorld);
        run.main->catFlag = c.pets;
    });
    // A page has 50 stages. With 50 starred the next stage is 51, on world 1. With all 200 of 200
    // starred there is no next stage, and the screen stays on the last page, world 3.
    EXPECT_EQ(WorldManager::GetWorldNumber(), c.world);
    EXPECT_EQ(LoadedMaps(), c.maps);
    EXPECT_EQ(Shown(manager->prevWorldButton.get()), c.prevShown);
    // The next button needs every stage of the page starred and a further page. World 1 covers
    // stages 51 to 100, so 120 stars show the button, while 50 stars leave that page open and hide
    // it.
    EXPECT_EQ(Shown(manager->nextWorldButton.get()), c.nextShown);
    // The map reaches the screen through this static reference, so it must point to the manager of
    // the screen just opened.
    EXPECT_EQ(StageMapManager::stageSelectManager.get(), manager);
    // The screen itself still stands when there is no map.
    EXPECT_TRUE(testsupport::SceneActive("StageSelect000"));
}

// Normal maps repeat after four pages, so world 4 shows StageMap1 again, and difficult page 2
// shows StageMapDifficult1. An event with pets loads no map at all. With pets off the old-style
// map is used.
INSTANTIATE_TEST_SUITE_P(
    Table, StageSelectPages,
    ::testing::Values(PageCase{"FreshPlayer", Mode::Normal, 0, 250, -1, true, 0, {"StageMap1"}, false, false},
                      PageCase{"FiftyOf250", Mode::Normal, 50, 250, -1, true, 1, {"StageMap2"}, true, false},
                      PageCase{"AllOf200", Mode::Normal, 200, 200, -1, true, 3, {"StageMap4"}, true, false},
                      PageCase{"CompletePage", Mode::Normal, 120, 250, 1, true, 1, {"StageMap2"}, true, true},
                      PageCase{"NormalPage4", Mode::Normal, 250, 300, 4, true, 4, {"StageMap1"}, true, true},
                      PageCase{
                          "DifficultPage2", Mode::Difficult, 150, 200, 2, true, 2, {"StageMapDifficult1"}, true, true},
                      PageCase{"Event1WithPets", Mode::Event1, 0, 250, -1, true, 0, {}, false, false},
                      PageCase{"PetsOff", Mode::Normal, 0, 250, -1, false, 0, {"StageMapOld"}, false, false}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST_F(StageSelectTest, TheFirstVisitOfAModeCentresOnItsNextStageLaterVisitsKeepTheChoice) {
    // Twelve starred stages make 13 the next one. The label reads 36, so each counts with three
    // stars.
    Open(12);
    EXPECT_EQ(WorldManager::GetStageNumber(), 13);
    // The first visit clears the flag. That is why stage 5, set below, survives the next Load()
    // instead of being moved back to 13.
    EXPECT_FALSE(StageSelectManager::firstFlag);
    EXPECT_EQ(manager->stageStarNum->text(), "36");
    WorldManager::SetStageNumber(5);
    Load();
    EXPECT_EQ(WorldManager::GetStageNumber(), 5);

    // The difficult mode has a flag of its own.
    run.save->stageStarsData.difficult.assign(3, 1);
    // The normal flag is already down here, yet the map moves to stage 4, the one after three
    // starred stages. Only a separate flag allows that.
    WorldManager::worldMode = Mode::Difficult;
    Load();
    EXPECT_EQ(WorldManager::GetStageNumber(), 4);
    EXPECT_FALSE(StageSelectManager::difficultFirstFlag);
    EXPECT_EQ(StageMapManager::CurrentMode, StageMapManager::Mode::Difficult);
    EXPECT_EQ(manager->rankingStarSprite->color(), engine::Color(1, 0, 1, 1));

    // A weekday mode moves nothing; its stages show on the old-style map.
    WorldManager::worldMode = Mode::Monday;
    // The stage is set by hand before the load, so any centring would show as a changed number.
    WorldManager::SetStageNumber(2);
    Load();
    EXPECT_EQ(WorldManager::GetStageNumber(), 2);
    EXPECT_EQ(LoadedMaps(), std::vector<std::string>{"StageMapOld"});
    // Loading the weekday mode leaves the map's mode as the difficult visit set it.
    EXPECT_EQ(StageMapManager::CurrentMode, StageMapManager::Mode::Difficult);
}

TEST_F(StageSelectTest, TheDifficultSwitchLeadsEveryOtherModeToNormal) {
    Open(10);
    // This differs from the current mode, so a switch that stored Event1 as the previous mode
    // would be noticed.
    WorldManager::prevWorldMode = Mode::Monday;
    WorldManager::worldMode = Mode::Event1;
    StageSelectManager::firstFlag = false;
    // From Event1 the switch goes to Normal, not on to Difficult. It raises firstFlag again, so
    // the next load centres the map on the next stage once more.
    manager->SetDifficultWorld();
    EXPECT_EQ(WorldManager::worldMode, Mode::Normal);
    EXPECT_EQ(WorldManager::prevWorldMode, Mode::Monday);
    EXPECT_TRUE(StageSelectManager::firstFlag);
    EXPECT_TRUE(Shown(manager->animeFilter.get()));
    // The switch takes the colliders off both page buttons at once, so neither can be tapped while
    // the filter is up.
    for (engine::GameObject* button : {manager->nextWorldButton.get(), manager->prevWorldButton.get()})
        EXPECT_EQ(button->GetComponent<engine::input::BoxCollider>(), nullptr) << button->name;
    // Now the mode is Normal, the one mode from which the same call leads to Difficult.
    manager->SetDifficultWorld();
    EXPECT_EQ(WorldManager::worldMode, Mode::Difficult);
}

TEST_F(StageSelectTest, SetCameraTargetIconTakesOnlyADecimalNumber) {
    Open(3);
    manager->SetCameraTargetIcon("17");
    EXPECT_EQ(WorldManager::GetStageNumber(), 17);
    // The number stays 17 throughout. A parser that stopped at the first bad character would take
    // 12 from "12a", and one that skipped blanks would take 3 from " 3".
    for (const char* bad : {"", "x", "12a", " 3"}) {
        manager->SetCameraTargetIcon(bad);
        EXPECT_EQ(WorldManager::GetStageNumber(), 17) << bad;
    }
}

// ---- Play ----

class StageSelectPlay : public StageSelectTest {
protected:
    // Opens the ready window with the given lives and diamonds and no bombs, so a chosen bomb has
    // to be bought unless the test adds some to the record first.
    void OpenStage(int lives, int diamonds) {
        Open(30, 250, [&] {
            record().chancePoint = lives;
            record().diamondPoint = diamonds;
            record().bombPoint = 0;
        });
        manager->OpenReadyWindow(nullptr);
        Frames(1);
    }
    // True once the play scene is active, false when the frame bound is reached first.
    bool StageLoads() {
        return eng().RunUntil([] { return testsupport::SceneActive("Stage"); }, kFrameBound);
    }
    // Returns null when the button has no purchase window attached.
    MessageWindow* BuyWindow() {
        BuyDiamondWindow* window = manager->lifePointBuyButton->buyDiamondWindow.get();
        return window ? window->window.get() : nullptr;
    }
};

TEST_F(StageSelectPlay, NoLivesStartsOnlyAFreeDifficultStageElseOffersLives) {
    OpenStage(0, 100);
    manager->Play();
    EXPECT_TRUE(BuyWindow()->openFlag());
    EXPECT_FALSE(Shown(manager->animeFilter.get()));
    // Leaves time for a scene change that should not have been started.
    Frames(120);
    EXPECT_TRUE(testsupport::SceneActive("StageSelect000"));

    // The free offer and the difficult mode must both hold for a start without lives. The lives
    // are still 0 here.
    DiamondShop::DifficultStageFree = true;
    WorldManager::worldMode = Mode::Difficult;
    Load();
    manager->Play();
    EXPECT_TRUE(Shown(manager->animeFilter.get()));
    EXPECT_TRUE(StageLoads());
    EXPECT_EQ(record().chancePoint, 0);  // the play scene spends the life
}

TEST_F(StageSelectPlay, AnOwnedItemIsFreeAnUnownedOneIsBoughtOnce) {
    OpenStage(3, 20);
    // With bombs in stock, choosing one costs nothing: the diamonds stay at 20.
    record().bombPoint = 2;
    manager->UseItem("Bomb");
    manager->Play();
    EXPECT_EQ(record().diamondPoint, 20);
    EXPECT_EQ(record().bombPoint, 2);
    EXPECT_FALSE(manager->bombBlock->update);
    EXPECT_TRUE(StageLoads());
    // The chosen items reach the board through this static list.
    EXPECT_EQ(BlockManager::startCreateBlocks, std::vector<BlockManager::Type>{BlockManager::Type::Bomb});

    // The list is static and outlives the scene, so it is emptied before the second round.
    BlockManager::startCreateBlocks.clear();
    record().bombPoint = 0;
    Load();
    manager->OpenReadyWindow(nullptr);
    manager->UseItem("Bomb");
    // diamondDummy holds the cost of items chosen but not yet paid. Play() takes the 5 from the 20
    // diamonds and sets it back to 0.
    EXPECT_EQ(manager->header->diamondDummy, 5);
    manager->Play();
    EXPECT_EQ(record().diamondPoint, 15);
    EXPECT_EQ(record().bombPoint, 1);  // bought now, used by the board
    EXPECT_EQ(manager->header->diamondDummy, 0);
    EXPECT_TRUE(StageLoads());
    // Read again after the scene change to show that the play scene doesn't charge a second time.
    EXPECT_EQ(record().diamondPoint, 15);
}

TEST_F(StageSelectPlay, TooFewDiamondsForTheChosenItemsStartNothing) {
    OpenStage(3, 11);
    manager->UseItem("Bomb");              // 5
    manager->UseItem("SameColorRelease");  // 6
    ASSERT_EQ(manager->header->diamondDummy, 11);
    // The 10 diamonds would cover the bomb alone, but the items are paid together or not at all:
    // 10 is less than 5 + 6.
    record().diamondPoint = 10;  // spent elsewhere since
    manager->Play();
    EXPECT_EQ(record().diamondPoint, 10);
    EXPECT_EQ(record().bombPoint, 0);
    EXPECT_EQ(record().rainbowPoint, 0);
    EXPECT_FALSE(Shown(manager->animeFilter.get()));
    // A refused start keeps the choice, with the item still marked and its cost of 11 still
    // pending. After a start that went through, update is down.
    EXPECT_TRUE(manager->bombBlock->update);
    EXPECT_EQ(manager->header->diamondDummy, 11);
    Frames(200);
    EXPECT_TRUE(testsupport::SceneActive("StageSelect000"));
}

TEST_F(StageSelectTest, TheStartRequestOpensTheReadyWindowUnlessTheNoLifeWindowStands) {
    Open(4);
    // The test supplies its own target icon, whose index matches the stage number set further
    // down.
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<StageIcon>();
    icon->stageIndex = 5;
    manager->targetStageIcon = icon;
    manager->noLifeWindow->noLifeWindow->Open();
    Frames(40);  // past its opening
    StageSelectManager::ReadyWindowStartOpen = true;
    Frames(1);
    // The request is used up even though nothing opened. Otherwise the ready window would pop up
    // as soon as the other window closed.
    EXPECT_FALSE(StageSelectManager::ReadyWindowStartOpen);
    EXPECT_FALSE(manager->readyWindow->openFlag());

    manager->noLifeWindow->noLifeWindow->Close();
    // Closing takes several frames, so the test waits until the window has left the hierarchy
    // before it asks again.
    ASSERT_TRUE(eng().RunUntil([&] { return !manager->noLifeWindow->noLifeWindow->GetWindowActiveInHierarchy(); },
                               kFrameBound));
    Frames(1);
    EXPECT_FALSE(StageSelectManager::ReadyActive);
    WorldManager::SetStageNumber(5);
    StageSelectManager::ReadyWindowStartOpen = true;
    Frames(1);
    EXPECT_TRUE(manager->readyWindow->openFlag());
    EXPECT_EQ(manager->stageNumLabel->text(), "STAGE:5");
    // ReadyActive is read a frame after the window opens, because it follows the window's state
    // and doesn't change with it.
    Frames(1);
    EXPECT_TRUE(StageSelectManager::ReadyActive);
}

}  // namespace
}  // namespace stagetest
