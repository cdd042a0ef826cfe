// The device change: the takeover code after a status upload on the old device, and the change on
// the new one, through the local HTTPS server as the game server and a real save.
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "online/DeviceChangeCode.h"
#include "scenes/setting_online_windows.h"
#include "storage/SaveData.h"
#include "tests/app/main_manager_fixture.h"

namespace {

using test_support::ServerReply;

// An upload to kUpload comes before the request to kCode. An accepted kChange is followed by
// kLoad, so each test sets replies for the paths its chain reaches.
constexpr const char* kUpload = "/user/updateUserStatus";
constexpr const char* kCode = "/device/loadChangeCode";
constexpr const char* kChange = "/device/executeDeviceChange";
constexpr const char* kLoad = "/user/loadUserStatusJoin";

// Each test drives the change windows directly and reads the outcome from the save, the labels and
// the requests the server recorded.
class DeviceChangeTest : public maintest::MainManagerTest {
protected:
    void SetUp() override {
        MainManagerTest::SetUp();
        // A skip raised in the base SetUp only ends that function, so without this return the
        // lines below would run on a fixture that was not set up.
        if (IsSkipped()) return;
        // The manager is not started here, so its instance pointer is set by hand on the next
        // line.
        run = Build({.startMainManager = false});
        MainManager::instance = run.main.get();
        // The save and Global hold the same device id, so a test can tell "dev-1" kept from
        // "dev-9" taken over in both places.
        run.save->data.deviceId = "dev-1";
        run.save->data.resisteredId = "R-77";
        Global::deviceId = "dev-1";
        // The label checks compare English texts.
        engine::Settings::SetInt(MainManager::settingLanguageKey, MainManager::languageEnglish);
        // With 0 here a code request fails before it reaches kCode, as the "download pending" case
        // shows.
        engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, 1);  // the first download is done
        holder = engine::GameObject::Create("Holder");
        change = scenes::BuildDeviceChangeWindows(holder.get(), 66);
        eng().Step(0.0f);
        // The default upload reply repeats the ids already in the save, so an upload changes
        // nothing unless a test sets another reply for the path.
        server->On(kUpload, ServerReply::Json(R"({"user_id":1,"deviceId":"dev-1","resistered_id":"R-77"})"));
    }

    static bool Shown(const engine::Ref<MessageWindow>& window) { return window->GetWindowActiveInHierarchy(); }
    // Until both requests are handled, then a few frames for the windows.
    bool Settle() {
        // The result tells whether both flags dropped in time. The extra frames run either way, so
        // callers assert the result before they look at windows.
        const bool done = FramesUntil([&] { return !change->load && !change->execute; });
        eng().RunFrames(30);
        return done;
    }
    // The change code comes first here, while the form sends the invitation code first.
    void Type(const std::string& changeCode, const std::string& invitationCode) {
        change->uiInputChangeCode->SetValue(changeCode);
        change->uiInputInvitationCode->SetValue(invitationCode);
    }

    // Declared first and so destroyed last of the three, after the windows and their holder,
    // because C++ destroys members in reverse order.
    scenes::RunObjects run;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<DeviceChangeCode> change;
};

TEST_F(DeviceChangeTest, TheCodeFollowsTheStatusUploadAndShowsWithTheInvitationCodeAndExpiry) {
    server->On(kCode, ServerReply::Json(
                          R"({"newDeviceChangeCode":"123456789","expirationDatetime":"2026/06/08 09:00","eof":true})"));
    // The load flag is up as soon as the call returns and stays up over both requests. That is
    // what makes the second call below do nothing.
    change->DeviceLoadChangeCode();
    EXPECT_TRUE(change->load);
    change->DeviceLoadChangeCode();  // a second tap while it runs
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown(change->codeWindow));
    EXPECT_FALSE(Shown(change->errorWindow));
    EXPECT_EQ(change->changeCodeLabel->text(), "123456789");
    // The invitation code is the registered id of the save. The reply to the code request does not
    // carry it.
    EXPECT_EQ(change->invitationCodeLabel->text(), "R-77");
    EXPECT_EQ(change->expirationDateLabel->text(), "2026/06/08 09:00");
    EXPECT_EQ(change->expirationDateDesLabel->text(), "Expiration date");
    EXPECT_EQ(change->changeDesLabelList.front()->text(), "Takeover code");
    // One upload after two calls shows that the second tap was dropped before the first request of
    // the chain.
    EXPECT_EQ(Posts(kUpload).size(), 1u);
    ASSERT_EQ(Posts(kCode).size(), 1u);
    EXPECT_EQ(Names(Posts(kCode)[0]), std::vector<std::string>{"device_id"});
    EXPECT_EQ(Field(Posts(kCode)[0], "device_id"), "dev-1");
    // The upload came first.
    const auto requests = server->requests();
    std::vector<std::string> order;
    // Other paths are left out, so only the order of these two counts.
    for (const auto& r : requests)
        if (r.path == kUpload || r.path == kCode) order.push_back(r.path);
    EXPECT_EQ(order, (std::vector<std::string>{kUpload, kCode}));
}

// One way for the code request to fail, with the server's replies to both steps of the chain.
struct CodeFailureCase {
    std::string name;
    ServerReply upload;
    ServerReply code;
    bool downloadPending;
    // Requests expected at kCode for this case alone: 0 when the chain stops before it, 1 when the
    // code reply itself is bad.
    std::size_t codeRequests;
};

TEST_F(DeviceChangeTest, EveryCodeFailureShowsTheFailureTextAndLetsThePlayerTryAgain) {
    // The first four cases have a good upload and an unusable code reply, among them a body that
    // is not JSON under status 200. The last two stop earlier, at the pending download and at the
    // failed upload.
    const std::vector<CodeFailureCase> cases = {
        {"empty code", ServerReply::Json("{}"),
         ServerReply::Json(R"({"newDeviceChangeCode":"","expirationDatetime":"2026/06/08"})"), false, 1},
        {"no expiry", ServerReply::Json("{}"), ServerReply::Json(R"({"newDeviceChangeCode":"1"})"), false, 1},
        {"not json", ServerReply::Json("{}"), ServerReply::Json("<html>", 200), false, 1},
        {"HTTP 500", ServerReply::Json("{}"), ServerReply::Json("{}", 500), false, 1},
        {"download pending", ServerReply::Json("{}"), ServerReply::Json("{}"), true, 0},
        {"upload fails", ServerReply::Json("{}", 500), ServerReply::Json("{}"), false, 0},
    };
    for (const CodeFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        server->On(kUpload, c.upload);
        server->On(kCode, c.code);
        engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, c.downloadPending ? 0 : 1);
        // The server keeps its requests over the whole loop, so each case counts from here.
        const std::size_t before = Posts(kCode).size();
        // The window of the previous case is closed and given frames to go away. Otherwise the
        // check after the request could pass on the old window.
        change->errorWindow->Close();
        eng().RunFrames(30);
        ASSERT_FALSE(Shown(change->errorWindow));
        change->DeviceLoadChangeCode();
        ASSERT_TRUE(Settle());
        // A flag left up would block the next attempt, and the next case of the loop is that
        // attempt.
        EXPECT_FALSE(change->load);
        EXPECT_TRUE(Shown(change->errorWindow));
        EXPECT_EQ(change->errorLabel->text(), "Code acquisition failure.");
        EXPECT_FALSE(Shown(change->codeWindow));
        EXPECT_EQ(Posts(kCode).size() - before, c.codeRequests);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "引き継ぎコード取得失敗"));
    }
}

TEST_F(DeviceChangeTest, AnAcceptedChangeReplacesTheProgressByTheServersCopy) {
    // Progress that differs from the server's copy, written to the save file too, so that a
    // replacement can be seen.
    run.save->data.diamondPoint = 500;
    run.save->data.stageStars = {3, 3, 3};
    for (int stage = 1; stage <= 3; ++stage) run.save->StageSave(0, stage, 3);
    ASSERT_TRUE(run.save->Save());
    server->On(kChange, ServerReply::Json(R"({"isComplete":true,"errorCode":0,"eof":true})"));
    // The stars come as one digit per stage: "12" becomes {1, 2}, which also shows that the third
    // local stage is gone.
    server->On(kLoad, ServerReply::Json(R"({"status":true,"eof":true,"userAchieve":"12"})"));
    // Only this reply carries "dev-9", so the wait for that id below ends after the change, the
    // load and the upload that follows it.
    server->On(kUpload, ServerReply::Json(R"({"user_id":9,"deviceId":"dev-9","resistered_id":"R-9"})"));

    Type("123456789", "987654321");
    change->DeviceExecuteDeviceChange();
    change->DeviceExecuteDeviceChange();  // a double tap sends one request
    ASSERT_TRUE(WaitForPosts(kChange, 1));
    const auto form = Posts(kChange)[0];
    // The vectors compare in order, so the order of the form fields is checked as well as their
    // names.
    EXPECT_EQ(Names(form), (std::vector<std::string>{"device_id", "invitation_code", "change_code"}));
    EXPECT_EQ(Field(form, "invitation_code"), "987654321");
    EXPECT_EQ(Field(form, "change_code"), "123456789");
    // The forced reload: the copy replaces the stars, the delete flag is reset, the ids come back.
    ASSERT_TRUE(FramesUntil([&] { return run.save->data.deviceId.value_or("") == "dev-9"; }));
    // Counted after the whole chain has run, so a late second request would show here.
    EXPECT_EQ(Posts(kChange).size(), 1u);
    EXPECT_FALSE(change->execute);
    EXPECT_EQ(run.save->data.stageStars, (std::vector<int>{1, 2}));
    EXPECT_EQ(Global::deviceId, "dev-9");
    EXPECT_FALSE(MainManager::LoadUserStatusFirst());
    EXPECT_FALSE(Shown(change->errorWindow));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "き引継ぎ成功"));
}

TEST_F(DeviceChangeTest, AnAcceptedChangeRestartsAtTheTitle) {
    // With a scene manager present the accepted change can ask for the next scene, which this test
    // reads.
    engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();
    eng().Step(0.0f);
    server->On(kChange, ServerReply::Json(R"({"isComplete":true,"errorCode":0})"));
    // The load gets no answer, so the reload cannot finish and overwrite is still set when it is
    // checked.
    server->On(kLoad, ServerReply::Never());
    Type("123456789", "987654321");
    change->DeviceExecuteDeviceChange();
    // Checked in the frame the reply is handled: the title scene then replaces this one.
    ASSERT_TRUE(FramesUntil([&] { return !change || !change->execute; }));
    ASSERT_TRUE(run.main);
    EXPECT_TRUE(run.main->overwrite);
    ASSERT_NE(SceneManager2::instance(), nullptr);
    EXPECT_EQ(SceneManager2::instance()->nextSceneName, "Title");
    // The forced load goes out although the title scene was asked for.
    EXPECT_TRUE(WaitForPosts(kLoad, 1));
}

struct RefusalCase {
    ServerReply reply;
    std::string error;  // empty: no window
};

TEST_F(DeviceChangeTest, ARefusedOrFailedChangeLeavesTheSaveUntouched) {
    run.save->data.diamondPoint = 500;
    ASSERT_TRUE(run.save->Save());
    // Error code 2 has its own text and the other refusals share one. The third reply says
    // complete but carries an error code, and it still counts as refused. A server error or an
    // unreadable body shows no window.
    const std::vector<RefusalCase> cases = {
        {ServerReply::Json(R"({"isComplete":false,"errorCode":2})"), "The code expired."},
        {ServerReply::Json(R"({"isComplete":false,"errorCode":1})"), "Invalid code."},
        {ServerReply::Json(R"({"isComplete":true,"errorCode":3})"), "Invalid code."},
        {ServerReply::Json("{}", 500), ""},
        {ServerReply::Json("not json"), ""},
    };
    // Running total over the loop, since the server's list of requests keeps growing; it ends at
    // 5.
    std::size_t sent = 0;
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.reply.body + " " + std::to_string(c.reply.status));
        change->errorWindow->Close();
        eng().RunFrames(30);
        ASSERT_FALSE(Shown(change->errorWindow));
        server->On(kChange, c.reply);
        Type("111", "222");
        change->DeviceExecuteDeviceChange();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Posts(kChange).size(), ++sent);
        EXPECT_EQ(Shown(change->errorWindow), !c.error.empty());
        if (!c.error.empty()) {
            EXPECT_EQ(change->errorLabel->text(), c.error);
        }
        EXPECT_EQ(run.save->data.diamondPoint, 500);
        EXPECT_EQ(Global::deviceId, "dev-1");
        EXPECT_FALSE(MainManager::LoadUserStatusFirst());
        EXPECT_TRUE(Posts(kLoad).empty());
    }
    // An empty field sends nothing.
    for (const auto& [changeCode, invitation] :
         std::vector<std::pair<std::string, std::string>>{{"", "222"}, {"111", ""}}) {
        // One of the two fields is empty in each pass. The execute flag is still down right after
        // the call, so the refusal comes before any request starts.
        Type(changeCode, invitation);
        change->DeviceExecuteDeviceChange();
        EXPECT_FALSE(change->execute);
    }
    // Gives a request sent by mistake time to arrive before the last count.
    eng().RunFrames(10);
    EXPECT_EQ(Posts(kChange).size(), sent);
}

}  // namespace
