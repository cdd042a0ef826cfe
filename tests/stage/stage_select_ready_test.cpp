// The ready window: stars and labels, the item locks by progress, mode and move limit, choosing
// and dropping items with the diamonds reserved for them, and the item pre-selected after an unlock.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Header.h"
#include "engine/input/camera.h"
#include "foundation/ui/TouchMessage.h"
#include "services/analytics/AnalyticsButton.h"
#include "stage/StageIcon.h"
#include "stage/StageItem.h"
#include "stage/StageModeManager.h"
#include "tests/stage/stage_select_fixture.h"
#include "tests/support/touch_path.h"

namespace stagetest {
namespace {

using Mode = WorldManager::Mode;
using Type = BlockManager::Type;

// Opens the window as the map does and reads the result back from what the player sees: a slot
// counts as locked or chosen by its visible sprites.
class StageSelectReady : public StageSelectTest {
protected:
    // The ready window of stage n through an icon, as a tap opens it.
    StageIcon* OpenFor(int n) {
        // Only the index is filled in, so the icon has neither a treasure nor a dog until a test
        // sets them on the returned pointer.
        auto* icon = engine::GameObject::Create("Icon" + std::to_string(n))->AddComponent<StageIcon>();
        icon->stageIndex = n;
        // The current stage and the icon's index must name the same stage, and both must be set
        // before the window opens.
        WorldManager::SetStageNumber(n);
        manager->OpenReadyWindow(icon);
        return icon;
    }
    static bool Locked(const StageItem* slot) { return Shown(slot->lockSprite.get()); }
    static bool Chosen(const StageItem* slot) { return Shown(slot->checkSprite.get()); }
    // The diamonds the header holds back for chosen items. The saved count stays as it is while
    // the player is only choosing.
    int Reserve() const { return manager->header->diamondDummy; }
};

TEST_F(StageSelectReady, AFreshPlayerHasEveryItemLockedAndTheSlowBlockDoesNothing) {
    Open(0);
    OpenFor(1);
    for (StageItem* slot :
         {manager->rainbowBlock.get(), manager->bombBlock.get(), manager->crossBlock.get(), manager->movePlus.get()}) {
        EXPECT_TRUE(Locked(slot)) << slot->gameObject()->name;
        // A locked slot shows one blank in place of a count, so the label is not an empty string.
        EXPECT_EQ(slot->numLabel->text(), " ");
        EXPECT_FLOAT_EQ(slot->itemSprite->alpha(), 0.3f);
    }
    EXPECT_EQ(manager->stageNumLabel->text(), "STAGE:1");
    EXPECT_EQ(manager->readyStars[0]->spriteName(), "result_star_2");
    // A tap on the slot reaches the manager by name, and a locked slot takes nothing.
    engine::SendMessage(manager->slowBlock->gameObject(), "OnClick");
    manager->UseItem("Bomb");
    // An unknown name is ignored and must not add a block.
    manager->UseItem("NotAKind");
    EXPECT_TRUE(BlockManager::startCreateBlocks.empty());
    EXPECT_FALSE(Chosen(manager->slowBlock.get()));
}

struct LockCase {
    const char* name;
    Mode mode;
    int normalStarred;
    int moves;  // move limit of the stage; 0 is a timed stage
    bool bombLocked;
    bool movePlusLocked;
};

class StageSelectLocks : public StageSelectReady, public ::testing::WithParamInterface<LockCase> {};

TEST_P(StageSelectLocks, ByProgressModeAndMoveLimit) {
    const LockCase& c = GetParam();
    // These tables don't last, since Open installs its own 20-move tables; the call that counts is
    // the one in the callback.
    StageDataExtra::Use(Table(60, c.moves), Table(60, c.moves));
    Open(c.normalStarred, 60, [&] {
        // Runs after Open has set its tables and before the scene loads. Without it the timed
        // cases would see a limit of 20 moves and not 0.
        StageDataExtra::Use(Table(60, c.moves), Table(60, c.moves));
        WorldManager::worldMode = c.mode;
    });
    OpenFor(3);
    EXPECT_EQ(Locked(manager->bombBlock.get()), c.bombLocked);
    EXPECT_EQ(Locked(manager->movePlus.get()), c.movePlusLocked);
    // Looks at the stage's move limit alone: in the FiveStarred case it is true although the slot
    // is still locked by progress.
    EXPECT_EQ(manager->MovePlusCheck(manager->movePlus.get()), c.moves > 0);
    EXPECT_FALSE(manager->MovePlusCheck(nullptr));
}

// In the normal mode the bomb opens with six starred stages, the extra moves with 21, that is,
// when stage 22 is next. The event and difficult modes ignore this progress. A timed stage locks
// the extra moves in either mode, whatever the progress, as there is no move count to add to.
INSTANTIATE_TEST_SUITE_P(Table, StageSelectLocks,
                         ::testing::Values(LockCase{"FiveStarred", Mode::Normal, 5, 20, true, true},
                                           LockCase{"SixStarred", Mode::Normal, 6, 20, false, true},
                                           LockCase{"MovePlusOpensAt22", Mode::Normal, 21, 20, false, false},
                                           LockCase{"TimedStage", Mode::Normal, 30, 0, false, true},
                                           LockCase{"Event1", Mode::Event1, 0, 20, false, false},
                                           LockCase{"Difficult", Mode::Difficult, 0, 20, false, false},
                                           LockCase{"DifficultTimed", Mode::Difficult, 0, 0, false, true}),
                         [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

// UseItem works as a switch: the same name chooses an item and then drops it. An item that is not
// owned needs enough diamonds not yet reserved.
TEST_F(StageSelectReady, ChoosingAndDroppingItemsReservesTheirDiamonds) {
    Open(30, 250, [&] {
        record().bombPoint = 1;
        record().crossPoint = 0;
        record().rainbowPoint = 0;
        record().diamondPoint = 6;
    });
    OpenFor(31);
    // Owned: chosen, then taken back; nothing reserved.
    manager->UseItem("Bomb");
    EXPECT_TRUE(Chosen(manager->bombBlock.get()));
    EXPECT_EQ(BlockManager::startCreateBlocks, std::vector<Type>{Type::Bomb});
    manager->UseItem("Bomb");
    EXPECT_FALSE(Chosen(manager->bombBlock.get()));
    EXPECT_TRUE(BlockManager::startCreateBlocks.empty());
    EXPECT_EQ(Reserve(), 0);

    // Not owned, exactly its price: chosen and reserved; the next one finds too few diamonds.
    manager->UseItem("SameColorRelease");
    EXPECT_TRUE(Chosen(manager->rainbowBlock.get()));
    // The price takes all six diamonds, so 6 - 6 = 0 are free and the next item, also not owned,
    // is refused without changing the list or the reserve.
    EXPECT_EQ(Reserve(), 6);
    manager->UseItem("CrossRelease");
    EXPECT_FALSE(Chosen(manager->crossBlock.get()));
    EXPECT_EQ(BlockManager::startCreateBlocks, std::vector<Type>{Type::SameColorRelease});
    EXPECT_EQ(Reserve(), 6);
    // The header shows what is left.
    Frames(10);
    EXPECT_EQ(manager->header->diamondNumDummy->text(), "0");

    // Taken back: the reserve is freed.
    manager->UseItem("SameColorRelease");
    EXPECT_FALSE(Chosen(manager->rainbowBlock.get()));
    EXPECT_EQ(Reserve(), 0);
    EXPECT_TRUE(BlockManager::startCreateBlocks.empty());
    // Choosing and dropping never touched the saved diamonds, only the reserve.
    EXPECT_EQ(record().diamondPoint, 6);
}

TEST_F(StageSelectReady, AChoiceTheNextStageLocksIsDroppedWithItsReserve) {
    Open(30, 250, [&] {
        // None owned, so the choice has to reserve diamonds, which gives the later drop a reserve
        // to free.
        record().movePlus = 0;
        record().diamondPoint = 50;
    });
    OpenFor(31);
    manager->UseItem("AddTime");
    ASSERT_TRUE(Chosen(manager->movePlus.get()));
    ASSERT_EQ(Reserve(), 6);
    // Another stage of the same screen, with no move limit.
    StageDataExtra::Use(Table(250, 0));
    // The manager and its choices live on between stages. The item locked by the new stage has to
    // leave the start list and give back its 6 diamonds, or they would stay blocked for an item
    // the player can't use.
    OpenFor(32);
    EXPECT_TRUE(Locked(manager->movePlus.get()));
    EXPECT_FALSE(Chosen(manager->movePlus.get()));
    EXPECT_TRUE(BlockManager::startCreateBlocks.empty());
    EXPECT_EQ(Reserve(), 0);
}

TEST_F(StageSelectReady, TheItemOfAnUnlockNoticeIsChosenOnce) {
    Open(6, 250, [&] { record().bombPoint = 1; });
    // A static request that outlives scene loads. Opening the window uses it up, so the next
    // opening doesn't choose the item by itself.
    StageSelectManager::ItemDefaultUseNo = Type::Bomb;
    OpenFor(7);
    EXPECT_TRUE(Chosen(manager->bombBlock.get()));
    EXPECT_EQ(BlockManager::startCreateBlocks, std::vector<Type>{Type::Bomb});
    EXPECT_FALSE(StageSelectManager::ItemDefaultUseNo.has_value());
    // Already chosen: the request chooses it again, never takes it back, and adds no second one.
    StageSelectManager::ItemDefaultUseNo = Type::Bomb;
    OpenFor(7);
    EXPECT_TRUE(Chosen(manager->bombBlock.get()));
    EXPECT_EQ(BlockManager::startCreateBlocks, std::vector<Type>{Type::Bomb});
    EXPECT_EQ(Reserve(), 0);
}

TEST_F(StageSelectReady, StarsRewardsAndTheEndlessEvent) {
    Open(4);
    // Replaces the three stars Open gave to each stage, so that stages 1 to 4 hold 3, 2, 1 and 0
    // stars.
    record().stageStars = {3, 2, 1, 0};
    StageIcon* icon = OpenFor(2);
    EXPECT_EQ(manager->readyStars[0]->spriteName(), "result_star_1");
    EXPECT_EQ(manager->readyStars[1]->spriteName(), "result_star_1");
    // A won star is drawn wider, 110 against 100, so the width has to change together with the
    // sprite.
    EXPECT_EQ(manager->readyStars[1]->width(), 110);
    EXPECT_EQ(manager->readyStars[2]->spriteName(), "result_star_2");
    EXPECT_EQ(manager->readyStars[2]->width(), 100);

    // A reward not won yet goes with the stage; one already won shows its check.
    icon->treasureFlag = true;
    icon->treasureCategory = BuyDiamondWindow::Category::Diamond;
    icon->treasureId = 1;
    icon->treasureNum = 3;
    // Stage 4 holds no stars, so its reward is still open and is handed to the play through the
    // static item.
    WorldManager::SetStageNumber(4);
    icon->stageIndex = 4;
    manager->OpenReadyWindow(icon);
    ASSERT_TRUE(StageModeManager::stageTreasureItem.has_value());
    EXPECT_EQ(StageModeManager::stageTreasureItem->itemNum, 3);
    EXPECT_TRUE(Shown(manager->treasureWindow.get()));
    EXPECT_EQ(manager->treasureNum->text(), "x3");
    EXPECT_FALSE(Shown(manager->treasureCheck.get()));
    // Stage 1 has stars, so the same icon now stands for a reward already won: the item left from
    // stage 4 must be cleared, or this play would grant it.
    WorldManager::SetStageNumber(1);
    icon->stageIndex = 1;
    manager->OpenReadyWindow(icon);
    EXPECT_FALSE(StageModeManager::stageTreasureItem.has_value());
    EXPECT_TRUE(Shown(manager->treasureCheck.get()));

    // The event belongs to no map stage, so it has to clear what the last window left behind:
    // stage number, stars, reward and treasure window.
    manager->PlayEndlessEvent();
    EXPECT_TRUE(StageData::endlessEventFlag);
    EXPECT_EQ(manager->stageNumLabel->text(), "STAGE");
    for (const auto& star : manager->readyStars) EXPECT_EQ(star->spriteName(), "result_star_2");
    EXPECT_FALSE(StageModeManager::stageTreasureItem.has_value());
    EXPECT_FALSE(Shown(manager->treasureWindow.get()));
    EXPECT_EQ(manager->playAnalyticsButton->label, "StageSelect_TimeAttackEvent");
}

TEST_F(StageSelectReady, ADogStageShowsTheDogOrItsSilhouette) {
    Open(4);
    StageIcon* icon = OpenFor(3);
    EXPECT_FALSE(Shown(manager->descriptionWindow.get()));
    icon->catFlag = true;
    icon->catNo = 2;
    icon->descriptionText = "a dog";
    manager->OpenReadyWindow(icon);
    EXPECT_TRUE(Shown(manager->descriptionWindow.get()));
    EXPECT_EQ(manager->descriptionLabel->text(), "a dog");
    // The dog's picture is tinted black until the icon is marked open, then drawn in its own
    // colours.
    EXPECT_EQ(manager->catSprite->color(), engine::Color(0, 0, 0, 1));
    EXPECT_EQ(manager->catSprite->transform().localPosition, manager->pos);
    icon->openFlag = true;
    manager->OpenReadyWindow(icon);
    EXPECT_EQ(manager->catSprite->color(), engine::Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace stagetest

namespace stagetest {
namespace {

// Taps on the real slots reach them, not the window's full-size cover behind them: an owned item
// and one bought with diamonds are chosen by tap.
TEST_F(StageSelectReady, ATapOnASlotChoosesItsItem) {
    Open(30, 250, [&] {
        record().bombPoint = 1;
        record().rainbowPoint = 0;
        record().diamondPoint = 6;
    });
    OpenFor(31);
    Frames(40);  // the window's opening tween
    engine::input::Camera* camera = engine::input::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (StageItem* slot : {manager->bombBlock.get(), manager->rainbowBlock.get()}) {
        ASSERT_NE(slot, nullptr);
        ASSERT_FALSE(Locked(slot));
        // The touch needs screen coordinates, so the slot's world position goes through the main
        // camera.
        const engine::Vector2 at(camera->WorldToScreenPoint(slot->transform().position()));
        testsupport::InstallTouchPaths({testsupport::TouchPath(0).Down(at).Up()});
        // Lets the press and release be handled before the next slot's touch path is installed.
        Frames(4);
        EXPECT_TRUE(Chosen(slot)) << slot->gameObject()->name;
    }
    // The list keeps the order of the taps. Only the second item is bought, so the reserve is the
    // price of one: 6.
    EXPECT_EQ(BlockManager::startCreateBlocks, (std::vector<Type>{Type::Bomb, Type::SameColorRelease}));
    EXPECT_EQ(Reserve(), 6);
}

}  // namespace
}  // namespace stagetest
