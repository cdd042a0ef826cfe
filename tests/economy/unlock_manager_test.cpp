// The unlock notices on the real "StageSelect000" scene and the real SQLite save: the stage
// milestones with their one gift, the pop-up restarting with new texts, the new-dog notice and its
// way to the dog room, and the achievement notice's dog icon.
#include <string>

#include "economy/BuyDiamondWindow.h"
#include "economy/UnlockManager.h"
#include "engine/store/store.h"
#include "foundation/ui/MessageWindow.h"
#include "online/NameInputWindow.h"
#include "pets/CageManager.h"
#include "pets/CatAtlasList.h"
#include "pets/CatManager.h"
#include "pets/CatSelectWindow.h"
#include "tests/stage/stage_select_fixture.h"

namespace economytest {
namespace {

using Type = BlockManager::Type;
using Index = SaveData::tbl_data_int_index;

class UnlockTest : public stagetest::StageSelectTest {
protected:
    // Opens the map with stage - 1 and then sets the stage number itself, which is what
    // CheckUnlockItem goes by. Tests can move on to another milestone by setting that number
    // again, without opening a new screen.
    void OpenAt(int stage, const std::function<void()>& before = {}) {
        Open(stage - 1, 250, before);
        unlock = manager->unlockManager->GetComponent<UnlockManager>();
        ASSERT_NE(unlock, nullptr);
        WorldManager::SetStageNumber(stage);
    }
    // Reads the value from the database, so it can differ from record(), which holds the values in
    // memory. The result is -1 when the table has no row for the index.
    int Stored(Index index) {
        for (const Tbl_Data_Int& row : run.orm->GetDataInt())
            if (row.Id == static_cast<int>(index)) return row.Data;
        return -1;
    }
    bool NoticeShown() { return unlock->unlockWindow->openFlag(); }

    // Set by OpenAt; null before that.
    UnlockManager* unlock = nullptr;
};

TEST_F(UnlockTest, EachItemStageGivesOnePieceAndPreselectsItsSlot) {
    OpenAt(7);
    // The pointer to member lets one loop check four different counters through record().*c.field,
    // next to the database index of the same counter.
    struct Case {
        int stage;
        Index counter;
        int SaveData::Data::*field;
        Type slot;
        const char* name;
    };
    for (const Case& c :
         {Case{7, Index::bombPoint, &SaveData::Data::bombPoint, Type::Bomb, "爆弾ブロック"},
          Case{12, Index::crossPoint, &SaveData::Data::crossPoint, Type::CrossRelease, "クロスブロック"},
          Case{17, Index::rainbowPoint, &SaveData::Data::rainbowPoint, Type::SameColorRelease, "レインボーブロック"},
          Case{22, Index::movePlus, &SaveData::Data::movePlus, Type::AddTime, "移動回数 +3"}}) {
        SCOPED_TRACE(c.stage);
        // Clears the slot left by the case before, so the has_value check below can only be met by
        // this stage's notice.
        StageSelectManager::ItemDefaultUseNo.reset();
        // All four stages run on one screen and each still gives its piece, so the limit of one
        // gift holds for each stage and not for the screen as a whole.
        WorldManager::SetStageNumber(c.stage);
        const int before = record().*c.field;
        unlock->CheckUnlockItem();
        EXPECT_EQ(record().*c.field, before + 1);
        EXPECT_EQ(Stored(c.counter), before + 1) << "saved";
        ASSERT_TRUE(StageSelectManager::ItemDefaultUseNo.has_value());
        EXPECT_EQ(*StageSelectManager::ItemDefaultUseNo, c.slot);
        EXPECT_TRUE(NoticeShown());
        EXPECT_EQ(unlock->unlockItemName->text(), c.name);
        EXPECT_EQ(unlock->unlockPowerText->maxLineCount(), 1) << "one line in Japanese";
        // A second check for the same stage on this screen gives nothing more.
        unlock->CheckUnlockItem();
        EXPECT_EQ(record().*c.field, before + 1);
        EXPECT_EQ(Stored(c.counter), before + 1);
    }
}

TEST_F(UnlockTest, TheMapsOpeningOfStageSevenShowsTheBombBlockBeforeItsReadyWindow) {
    OpenAt(7);
    const int before = record().bombPoint;
    // The map's opening of the stage hands over to the ready window through the notice check.
    manager->SetNextStageReadyWindow();
    EXPECT_EQ(record().bombPoint, before + 1);
    EXPECT_EQ(Stored(Index::bombPoint), before + 1) << "saved";
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(unlock->unlockItemSprite->spriteName(), "block_16_1");
    // Runs the same handover a second time; the count has to stay at before + 1.
    manager->SetNextStageReadyWindow();
    EXPECT_EQ(record().bombPoint, before + 1) << "once a screen";
}

TEST_F(UnlockTest, TheRoomOpensAtStageTwoOnlyWithPets) {
    OpenAt(2);
    // The order matters: the notice is not closed between the passes, so the case that expects
    // none has to run first.
    for (const bool pets : {false, true}) {
        SCOPED_TRACE(pets);
        run.main->catFlag = pets;
        // Brings the database level with memory, so that the 7 coins added next are the only
        // difference between them.
        ASSERT_TRUE(run.save->Save());
        record().coinNum += 7;  // in memory only: a save would store it
        const int stored = Stored(Index::coinNum);
        unlock->CheckUnlockItem();
        EXPECT_EQ(NoticeShown(), pets);
        // Without pets the stored amount stays 7 behind the one in memory. The second pass first
        // saves those 7 and adds another 7, so with the notice the stored amount again grows by
        // exactly 7.
        EXPECT_EQ(Stored(Index::coinNum), pets ? stored + 7 : stored) << "saved only with the notice";
        if (pets) {
            EXPECT_EQ(unlock->unlockItemSprite->spriteName(), "cat_face");
        }
    }
}

TEST_F(UnlockTest, TheSpecialStageHasItsNoticeAndOtherStagesOrWorldsNone) {
    OpenAt(6);
    WorldManager::SetStageNumber(StageSelectManager::difficultUnlockStage);
    unlock->CheckUnlockItem();
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(unlock->unlockItemSprite->spriteName(), "stage_icon_2");
    EXPECT_EQ(unlock->unlockPowerText->maxLineCount(), 2);

    // The special stage's notice has to be closed and given frames to finish, otherwise
    // NoticeShown would still report it in the checks for stages without one.
    unlock->unlockWindow->Close();
    Frames(30);
    WorldManager::SetStageNumber(8);
    unlock->CheckUnlockItem();
    EXPECT_FALSE(NoticeShown()) << "no milestone at stage 8";

    const int bombs = record().bombPoint;
    WorldManager::worldMode = WorldManager::Mode::Difficult;
    // Stage 7 gives a bomb in the normal world, as the tests above show, so the world mode is the
    // only reason for no notice here.
    WorldManager::SetStageNumber(7);
    unlock->CheckUnlockItem();
    EXPECT_FALSE(NoticeShown()) << "the difficult world has no milestones";
    EXPECT_EQ(record().bombPoint, bombs);
    // worldMode is static, so it is put back for the tests that follow. The checks above are
    // EXPECTs, which do not leave the test early, so this line is reached even when one of them
    // fails.
    WorldManager::worldMode = WorldManager::Mode::Normal;
}

TEST_F(UnlockTest, ANoticeOpenedWhileOneShowsRestartsWithTheNewTexts) {
    OpenAt(5);
    unlock->OpenUnlockWindow("block_16_1", "first", "one", 1);
    Frames(30);
    ASSERT_TRUE(unlock->unlockWindow->GetWindowActiveInHierarchy());
    // Called without closing the first notice. The texts are checked before any frame runs, so
    // they must change within the call.
    unlock->OpenUnlockWindow("", "second", "two", 2);
    EXPECT_EQ(unlock->unlockItemName->text(), "second");
    EXPECT_EQ(unlock->unlockPowerText->text(), "two");
    EXPECT_EQ(unlock->unlockItemSprite->spriteName(), "block_16_1") << "an empty name keeps the icon";
    // Gives the restart time to finish: the window has to end up open and not be shut by what was
    // left of the first showing.
    Frames(30);
    EXPECT_TRUE(unlock->unlockWindow->GetWindowActiveInHierarchy());
    EXPECT_TRUE(NoticeShown());
}

TEST_F(UnlockTest, TheNewDogNoticeMakesRoomForItsStrokeButtonOnce) {
    OpenAt(5);
    engine::GameObject* ok = unlock->okButton.get();
    // A copy taken before the first notice, since the button itself is about to move.
    const engine::Vector3 laidOut = ok->transform().localPosition;
    unlock->UnlockCat(2);
    unlock->UnlockCat(3);
    // Two notices in a row still shift the button by 100 and not 200, while the icon follows the
    // later dog, number 3.
    EXPECT_FLOAT_EQ(ok->transform().localPosition.x, laidOut.x - 100);
    EXPECT_TRUE(unlock->strokeButton->activeSelf());
    EXPECT_EQ(unlock->unlockItemSprite->spriteName(), CatManager::GetImageName(3, 1));
    EXPECT_FLOAT_EQ(unlock->unlockItemSprite->transform().localPosition.z, -500);
}

TEST_F(UnlockTest, TheAchievementNoticeOfADogShowsItsIconFromItsAtlas) {
    OpenAt(5);
    const int breed = 9;  // in the second atlas
    unlock->UnlockAchieve(static_cast<int>(BuyDiamondWindow::Category::Cat), breed, 1);
    CatAtlasList* atlases = run.main->catAtlasList.get();
    ASSERT_NE(atlases, nullptr);
    // The sprite name alone would not show which atlas is in use, so both are compared.
    EXPECT_EQ(unlock->unlockItemSprite->atlas(), atlases->GetAtlas(breed));
    EXPECT_EQ(unlock->unlockItemSprite->spriteName(), CatManager::GetImageName(breed, 1));
    EXPECT_EQ(unlock->unlockItemName->text(), "達成！");
    EXPECT_TRUE(NoticeShown());
}

TEST_F(UnlockTest, TheStrokeButtonOpensTheRoomWithItsDogList) {
    // A player past the room's help book, tutorial and naming.
    engine::Settings::SetInt("CatHelpFlagKey", 1);
    engine::Settings::SetInt(CageManager::CatTutorialFlagKey, 1);
    engine::Settings::SetInt(NameInputWindow::AlreadyNameInputFlag_SaveKey, 1);
    OpenAt(5);
    unlock->GoCage();
    // The flag is static and is set before the new scene is active, so the wish to see the list
    // survives the scene change.
    EXPECT_TRUE(CatSelectWindow::CatSelectOpenFlag);
    ASSERT_TRUE(testsupport::RunUntilSceneActive(eng(), "Cage", kFrameBound));
    Frames(30);
    // Looked up only after the room's scene has become active and has run some frames, because the
    // list belongs to that scene.
    auto* list = engine::FindObjectOfType<CatSelectWindow>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->catSelectWindow->openFlag()) << "the list opens with the room";
}

}  // namespace
}  // namespace economytest
