// The server's confirmation of a received dog or item: the report's fields, and which replies turn
// the waiting row into an owned one. Real SQLite, the local HTTPS test server.
#include <string>
#include <vector>

#include "foundation/core/Global.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "tests/app/main_manager_fixture.h"

namespace maintest {
namespace {

using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;
using test_support::ServerReply;

constexpr const char* kPath = "/history/insertUserAction2";
constexpr const char* kEcho = R"({"action_state01":1,"action_state02":5,"action_state03":2,"user_state01":50})";

class PetConfirmationTest : public MainManagerTest {
protected:
    // A run whose dog 5/2 is stored with the given use flag, on a device the server knows (or not).
    scenes::RunObjects WithDog(UseFlag flag, const std::string& deviceId = "dev-1") {
        auto run = Build({.startMainManager = false});
        run.orm->InsertDataItem(Category::Cat, 5, 0, 0, 2, 50, 0, 0, 0, 0, 0, 0, flag);
        run.save->LoadUserCat();
        Global::deviceId = deviceId;
        run.save->data.deviceId = deviceId;
        EXPECT_TRUE(run.save->Save());
        return run;
    }
    int Flag(scenes::RunObjects& run) {
        auto row = run.orm->GetDataItemOne(Category::Cat, 5, 2);
        return row ? row->use_flag : 99;
    }
    // Reports the dog and waits until its reply was handled one way or the other.
    bool ReportAndSettle(scenes::RunObjects& run) {
        log.Clear();
        run.save->SendGetCatData(5, 2, 50, Category::Cat);
        return FramesUntil([&] { return log.Contains("insertUserAction2:") || Flag(run) == -1; });
    }
};

TEST_F(PetConfirmationTest, TheReportCarriesSevenFieldsInOrder) {
    server->On(kPath, ServerReply::Json(kEcho));
    auto run = WithDog(UseFlag::Waiting);
    run.save->SendGetCatData(5, 2, 50, Category::Cat);
    ASSERT_TRUE(WaitForPosts(kPath, 1));
    const Form form = Posts(kPath)[0];
    EXPECT_EQ(form, (Form{{"device_id", "dev-1"},
                          {"action_state01", "1"},
                          {"action_state02", "5"},
                          {"action_state03", "2"},
                          {"user_state01", "50"},
                          {"action_category", "6"},
                          {"app_ver", "1"}}));
    ASSERT_TRUE(FramesUntil([&] { return Flag(run) == -1; }));
    EXPECT_EQ(run.save->tbl_user_catList[0].use_flag, -1) << "the dog list follows the row";
}

TEST_F(PetConfirmationTest, RepliesThatDoNotConfirmTheWaitingRowLeaveIt) {
    struct Case {
        const char* what;
        ServerReply reply;
    };
    const std::vector<Case> cases = {
        {"not found", ServerReply::Json(kEcho, 404)},
        {"an array", ServerReply::Json("[]")},
        {"no fields", ServerReply::Json("{}")},
        {"a text item", ServerReply::Json(R"({"action_state01":1,"action_state02":"5","action_state03":2})")},
        {"another identity", ServerReply::Json(R"({"action_state01":1,"action_state02":5,"action_state03":3})")},
        {"another category", ServerReply::Json(R"({"action_state01":2,"action_state02":5,"action_state03":2})")},
    };
    auto run = WithDog(UseFlag::Waiting);
    // The row a wrong echo names waits as well: the reply of another report must not confirm it.
    run.orm->InsertDataItem(Category::Cat, 5, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, UseFlag::Waiting);
    for (const Case& c : cases) {
        server->On(kPath, c.reply);
        ASSERT_TRUE(ReportAndSettle(run)) << c.what;
        EXPECT_EQ(Flag(run), -2) << c.what;
        EXPECT_EQ(run.orm->GetDataItemOne(Category::Cat, 5, 3)->use_flag, -2) << c.what;
        EXPECT_TRUE(log.Contains("insertUserAction2:")) << c.what;
    }
}

TEST_F(PetConfirmationTest, ALateReplyDoesNotUndoWhatHappenedToTheDogMeanwhile) {
    server->On(kPath, ServerReply::Json(kEcho));
    auto run = WithDog(UseFlag::Waiting);
    for (UseFlag flag : {UseFlag::Cage1, UseFlag::Sell, UseFlag::Coupling}) {
        run.orm->UpdateDataItem(Category::Cat, 5, 2, flag);
        ASSERT_TRUE(ReportAndSettle(run));
        EXPECT_EQ(Flag(run), static_cast<int>(flag));
        EXPECT_TRUE(log.Contains("no longer waits"));
    }
}

TEST_F(PetConfirmationTest, ATimedOutReportStaysWaitingAndIsSentAgainAtTheNextStart) {
    server->On(kPath, ServerReply::Never());
    {
        auto run = WithDog(UseFlag::Waiting);
        log.Clear();
        run.save->SendGetCatData(5, 2, 50, Category::Cat);
        ASSERT_TRUE(WaitForPosts(kPath, 1));
        eng().Step(31.0f);  // past the main client's limit
        ASSERT_TRUE(FramesUntil([&] { return log.Contains("no confirmation"); }));
        EXPECT_EQ(Flag(run), -2);
    }
    server->On(kPath, ServerReply::Json(kEcho));
    Restart();
    auto run = Build({.startMainManager = false});
    ASSERT_TRUE(WaitForPosts(kPath, 2)) << "the start sends the waiting row again";
    EXPECT_EQ(Field(Posts(kPath)[1], "action_state02"), "5");
    ASSERT_TRUE(FramesUntil([&] { return Flag(run) == -1; }));
}

// A report the server could not file (no device id yet) is not sent: the row waits for a start
// that knows the device.
TEST_F(PetConfirmationTest, WithoutADeviceIdTheReportWaitsForAStartThatHasOne) {
    server->On(kPath, ServerReply::Json(kEcho));
    {
        auto run = WithDog(UseFlag::Waiting, "");
        run.save->SendGetCatData(5, 2, 50, Category::Cat);
        for (int i = 0; i < 60; ++i) eng().Step(0.1f);
        EXPECT_TRUE(Posts(kPath).empty());
        EXPECT_EQ(Flag(run), -2);
        run.save->data.deviceId = "dev-1";
        ASSERT_TRUE(run.save->Save());
    }
    Restart();
    auto run = Build({.startMainManager = false});
    ASSERT_TRUE(WaitForPosts(kPath, 1)) << "the start that knows the device sends it";
    EXPECT_EQ(Field(Posts(kPath)[0], "device_id"), "dev-1");
    ASSERT_TRUE(FramesUntil([&] { return Flag(run) == -1; }));
}

}  // namespace
}  // namespace maintest
