// The account removal as the player makes it: the armed confirmation, the stored flag before the
// request, the wipe on success, the kept data on failure, and a late user-status reply after the
// wipe. Local HTTPS server as the game server, real save and settings store.
#include <string>

#include "app/MainManager.h"
#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "online/AccountRemovalController.h"
#include "scenes/setting_online_windows.h"
#include "storage/SaveData.h"
#include "tests/app/main_manager_fixture.h"

namespace {

using test_support::ServerReply;

// Plays the removal through its windows and through direct controller calls, and checks what
// survives in four places: the save record, the stage table, the settings store and
// Global::deviceId. SetUp fills all four, so each outcome shows as kept or emptied values. Replies
// take effect while frames run, so a test waits for the post to arrive and then steps frames until
// the result shows. The pending flag outlives a restart, ends as 0 after a refused removal and
// vanishes with the other keys after a wipe.
constexpr const char* kRemove = "/user/RemoveAccount";
constexpr const char* kUpload = "/user/updateUserStatus";

class AccountRemovalFlowTest : public maintest::MainManagerTest {
protected:
    void SetUp() override {
        MainManagerTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the rest
        // would run on a fixture that was never set up.
        if (IsSkipped()) return;
        run = Build({.startMainManager = false});
        MainManager::instance = run.main.get();
        run.save->data.deviceId = "dev-1";
        run.save->data.diamondPoint = 300;
        ASSERT_TRUE(run.save->Save());
        run.save->StageSave(0, 1, 3);
        Global::deviceId = "dev-1";
        engine::Settings::SetInt("HelpFlagKey", 1);
        ASSERT_TRUE(engine::Settings::Save());
        holder = engine::GameObject::Create("Holder");
        removal = scenes::BuildAccountRemovalWindows(holder.get(), 72);
        eng().Step(0.0f);
    }

    static bool Shown(const engine::Ref<MessageWindow>& window) { return window->GetWindowActiveInHierarchy(); }

    // Opens the confirmation and lets `seconds` pass with it open.
    void ConfirmOpenFor(float seconds) {
        removal->applyWindow->Open();
        removal->OpenConfirm();
        // The zero-length frame runs with the windows open before any time counts, so the open
        // time is exactly the seconds passed in.
        eng().Step(0.0f);
        eng().Step(seconds);
    }

    scenes::RunObjects run;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<AccountRemovalController> removal;
};

TEST_F(AccountRemovalFlowTest, AConfirmTapInTheFirstSecondDoesNothingALaterOneStoresTheFlagThenAsks) {
    // The request stays unanswered, so the flag checked below can only come from the step before
    // the reply.
    server->On(kRemove, ServerReply::Never());
    ConfirmOpenFor(0.5f);
    removal->RemoveAccount();
    EXPECT_FALSE(engine::Settings::HasKey(AccountRemovalController::ApplyFlagKey));
    EXPECT_TRUE(Shown(removal->confirmWindow));
    eng().Step(0.5f);
    removal->RemoveAccount();
    // Stored before the request leaves, so a kill now still wipes at the next start.
    EXPECT_TRUE(AccountRemovalController::ApplyFlag());
    Restart();
    EXPECT_TRUE(AccountRemovalController::ApplyFlag());
}

TEST_F(AccountRemovalFlowTest, ASuccessEmptiesTheStoreResetsTheDatabaseAndReloadsTheRecord) {
    server->On(kRemove, ServerReply::Json("{}"));
    ConfirmOpenFor(1.0f);
    removal->RemoveAccount();
    ASSERT_TRUE(WaitForPosts(kRemove, 1));
    EXPECT_EQ(Field(Posts(kRemove)[0], "device_id"), "dev-1");
    ASSERT_TRUE(FramesUntil([&] { return AccountRemovalController::Removed; }));
    eng().RunFrames(30);
    EXPECT_TRUE(Shown(removal->removedWindow));
    EXPECT_FALSE(Shown(removal->confirmWindow));
    EXPECT_FALSE(Shown(removal->applyWindow));
    // The key is gone, not 0: a success empties the whole store, whereas a failure writes 0.
    EXPECT_FALSE(engine::Settings::HasKey(AccountRemovalController::ApplyFlagKey));
    EXPECT_FALSE(engine::Settings::HasKey("HelpFlagKey"));
    EXPECT_TRUE(run.orm->GetStageList(0).empty());
    EXPECT_EQ(run.save->data.diamondPoint, 0);
    EXPECT_EQ(run.save->data.deviceId.value_or(""), "");
    EXPECT_EQ(Global::deviceId, "");
}

TEST_F(AccountRemovalFlowTest, AFailureClearsTheFlagAndKeepsTheData) {
    for (const ServerReply& reply : {ServerReply::Json("{}", 500), ServerReply::Json("removed")}) {
        SCOPED_TRACE(reply.body);
        server->On(kRemove, reply);
        // The window from the first round would otherwise still be open and end the wait below at
        // once.
        removal->failWindow->Close();
        // Posts pile up across both rounds: the count is 0, then 1, so the wait is for the first
        // and then the second post.
        const std::size_t before = Posts(kRemove).size();
        ConfirmOpenFor(1.0f);
        removal->RemoveAccount();
        ASSERT_TRUE(WaitForPosts(kRemove, before + 1));
        ASSERT_TRUE(FramesUntil([&] { return Shown(removal->failWindow); }));
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(engine::Settings::GetInt(AccountRemovalController::ApplyFlagKey, -1), 0);
        EXPECT_EQ(engine::Settings::GetInt("HelpFlagKey", 0), 1);
        EXPECT_FALSE(AccountRemovalController::Removed);
        EXPECT_EQ(run.orm->GetStageList(0).size(), 1u);
        EXPECT_EQ(run.save->data.diamondPoint, 300);
        EXPECT_EQ(Global::deviceId, "dev-1");
        eng().RunFrames(30);
    }
}

TEST_F(AccountRemovalFlowTest, AWipeWhoseDatabaseResetFailsKeepsTheFlagAndEveryKey) {
    AccountRemovalController::ApplyFlag(true);
    // Without its database manager the reset cannot succeed. The settings must then still hold
    // their keys: emptying them first would lose the flag that makes the next start try the wipe
    // again.
    run.orm->dbManager = nullptr;
    EXPECT_FALSE(AccountRemovalController::DeleteAllData());
    EXPECT_TRUE(AccountRemovalController::ApplyFlag());
    EXPECT_EQ(engine::Settings::GetInt("HelpFlagKey", 0), 1);
    EXPECT_FALSE(AccountRemovalController::Removed);
    EXPECT_EQ(run.save->data.diamondPoint, 300);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "removal stays pending"));
}

TEST_F(AccountRemovalFlowTest, AUserStatusReplyArrivingAfterTheWipeStoresNothing) {
    engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, 1);
    ServerReply late = ServerReply::Json(
        R"({"user_id":5,"deviceId":"dev-old","resistered_id":"R-old","user_name":"Old","delete_flg":1})");
    // The delay keeps the reply on its way while the wipe runs: the post is seen first, then the
    // data goes, then the answer lands.
    late.delay = std::chrono::milliseconds(300);
    server->On(kUpload, late);
    run.save->data.deviceId = "";  // as a fresh install would take the reply's ids
    ASSERT_TRUE(
        run.main->SaveUserStatus(MainManager::RequestCallback(run.main.get(), &MainManager::SaveUserStatusFinish),
                                 MainManager::RequestCallback()));
    ASSERT_TRUE(WaitForPosts(kUpload, 1));
    ASSERT_TRUE(AccountRemovalController::DeleteAllData());
    // The warning proves the reply has come in; without this wait the checks below would pass
    // simply because nothing had arrived yet.
    ASSERT_TRUE(FramesUntil([&] { return log.Contains(engine::LogLevel::Warning, "removed account is dropped"); }));
    EXPECT_EQ(Global::deviceId, "");
    EXPECT_EQ(run.save->data.deviceId.value_or(""), "");
    EXPECT_NE(run.save->data.resisteredId.value_or(""), "R-old");
    EXPECT_FALSE(run.main->overwrite);
    // Saving writes the record to the database, so an old id left in memory would show up in row
    // 0.
    ASSERT_TRUE(run.save->Save());
    EXPECT_NE(run.orm->GetDataStr(0).Data.value_or(""), "dev-old");
    // A request sent after the wipe is handled as usual.
    server->On(kUpload, ServerReply::Json(R"({"user_id":6,"deviceId":"dev-new","resistered_id":"R-new"})"));
    engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, 1);
    ASSERT_TRUE(
        run.main->SaveUserStatus(MainManager::RequestCallback(run.main.get(), &MainManager::SaveUserStatusFinish),
                                 MainManager::RequestCallback()));
    EXPECT_TRUE(FramesUntil([&] { return Global::deviceId == "dev-new"; }));
}

}  // namespace
