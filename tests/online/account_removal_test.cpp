// Account removal: the pending flag and the local wipe, on the real settings store and database.
#include <string>

#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "online/AccountRemovalController.h"
#include "scenes/run_objects.h"
#include "tests/support/engine_fixture.h"

namespace {

class AccountRemovalTest : public testsupport::EngineTest {
protected:
    scenes::RunObjects Build() { return scenes::BuildRunObjects({.startMainManager = false}); }
};

TEST_F(AccountRemovalTest, ThePendingFlagIsWrittenToStorageAtOnce) {
    EXPECT_FALSE(AccountRemovalController::ApplyFlag());
    AccountRemovalController::ApplyFlag(true);
    EXPECT_TRUE(AccountRemovalController::ApplyFlag());
    RestartEngine();  // the game stopped before the answer: the next run still sees it
    EXPECT_TRUE(AccountRemovalController::ApplyFlag());
    AccountRemovalController::ApplyFlag(false);
    RestartEngine();
    EXPECT_FALSE(AccountRemovalController::ApplyFlag());
    EXPECT_EQ(engine::Settings::GetInt(AccountRemovalController::ApplyFlagKey, -1), 0);
}

TEST_F(AccountRemovalTest, TheWipeEmptiesTheStoreResetsTheDatabaseAndReloadsTheRecord) {
    {
        auto run = Build();
        run.save->data.deviceId = "abc";
        run.save->data.diamondPoint = 300;
        ASSERT_TRUE(run.save->Save());
        run.save->StageSave(0, 1, 3);
    }
    RestartEngine();
    auto run = Build();
    ASSERT_EQ(Global::deviceId, "abc");
    ASSERT_EQ(run.save->data.diamondPoint, 300);
    engine::Settings::SetInt("Setting_Language_Key", 1);
    AccountRemovalController::ApplyFlag(true);

    AccountRemovalController::DeleteAllData();
    EXPECT_TRUE(AccountRemovalController::Removed);
    EXPECT_FALSE(engine::Settings::HasKey("Setting_Language_Key"));
    EXPECT_FALSE(AccountRemovalController::ApplyFlag());
    EXPECT_TRUE(run.orm->GetDataInt().empty());
    EXPECT_TRUE(run.orm->GetStageList(0).empty());
    // The removed account's record is gone from memory too.
    EXPECT_EQ(Global::deviceId, "");
    EXPECT_FALSE(run.save->data.deviceId.has_value());
    EXPECT_EQ(run.save->data.diamondPoint, 0);
    EXPECT_TRUE(run.save->data.stageStars.empty());

    // So the next save writes no "abc" back.
    ASSERT_TRUE(run.save->Save());
    EXPECT_NE(run.orm->GetDataStr(0).Data.value_or(""), "abc");
    EXPECT_EQ(run.orm->GetDataInt(12).Data, 0);

    // The store stays empty in storage as well.
    RestartEngine();
    EXPECT_FALSE(engine::Settings::HasKey("Setting_Language_Key"));
}

TEST_F(AccountRemovalTest, WithoutTheSaveStateTheDatabaseIsStillReset) {
    {
        auto run = scenes::BuildRunObjects({.withSave = false, .startMainManager = false});
        run.orm->UpdateStage(0, 4, 2);
    }
    RestartEngine();
    auto run = scenes::BuildRunObjects({.withSave = false, .startMainManager = false});
    ASSERT_FALSE(run.orm->GetStageList(0).empty());
    AccountRemovalController::DeleteAllData();
    EXPECT_TRUE(run.orm->GetStageList(0).empty());
}

}  // namespace
