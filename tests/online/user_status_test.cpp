// The user-status backup: the download merge into a real save, the upload and its reply, through
// the local HTTPS server as the game server.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "foundation/ui/SceneManager2.h"
#include "storage/SaveData.h"
#include "tests/app/main_manager_fixture.h"

namespace {

using maintest::Form;
using test_support::ServerReply;
using Category = ORMAccess::CategoryType;

// Both paths are used twice: as the route on which the local server answers, and as the key under
// which Posts finds the requests it received.
constexpr const char* kLoad = "/user/loadUserStatusJoin";
constexpr const char* kUpload = "/user/updateUserStatus";

// 60 counters, all "0" but the ones given.
std::string Items(std::vector<std::pair<int, std::string>> set) {
    // Positions count from zero and must lie in 0..59, since the index is not checked. Items({{4,
    // "80"}}) gives "0_0_0_0_80_0" and so on, and a position given twice keeps the later value.
    std::vector<std::string> values(60, "0");
    for (auto& [index, value] : set) values[static_cast<std::size_t>(index)] = value;
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "_" : "") + values[i];
    return out;
}

// Each test starts from its own fixture object and a newly built run. Download and Upload step
// frames until the reply has been dealt with, so a test can read memory and rows right after them.
// A failed ASSERT inside either helper ends the helper, not the calling test.
class UserStatusTest : public maintest::MainManagerTest {
protected:
    void SetUp() override {
        MainManagerTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the run
        // would still be built for a skipped test.
        if (IsSkipped()) return;
        run = Build({.startMainManager = false});
        // The id lives both in the save and in a global, so both are set to the same start value.
        run.save->data.deviceId = "dev-1";
        Global::deviceId = "dev-1";
    }

    // Routes the download's reply, downloads, and waits until the reply was handled.
    void Download(const std::string& body) {
        server->On(kLoad, ServerReply::Json(body));
        // Counting earlier posts first lets a test download several times: the wait below needs
        // one more post than before, so an old one cannot satisfy it.
        const std::size_t before = Posts(kLoad).size();
        // Read before the request because handling the reply clears the flag. Reading it inside
        // the wait would switch to the other condition halfway through.
        const bool overwriting = run.main->overwrite;
        run.main->LoadUserStatus();
        ASSERT_TRUE(WaitForPosts(kLoad, before + 1));
        // A handled plain merge marks the download done; an overwrite clears its flag.
        ASSERT_TRUE(FramesUntil([&] {
            // LoadUserStatusFirst is true while the download is pending. A plain download must
            // therefore start out pending, or this condition holds before the reply has been
            // handled. That is why tests that download repeatedly set loadUserStatusOrvel12Key
            // back to 0 first.
            return overwriting ? !run.main->overwrite : !MainManager::LoadUserStatusFirst();
        })) << "the reply was not merged";
    }

    // One upload whose reply goes through the finish handler; waits until it ran.
    void Upload(const std::string& body) {
        server->On(kUpload, ServerReply::Json(body));
        bool handled = false;
        MainManager* main = run.main.get();
        // The first callback sets the flag after the finish handler has returned, so its effects
        // are in place when the wait ends. The second sets it without running the handler, which
        // ends the wait on that path too.
        run.main->SaveUserStatus(MainManager::RequestCallback([&handled, main](MainManager::Request* r) {
                                     main->SaveUserStatusFinish(r);
                                     handled = true;
                                 }),
                                 MainManager::RequestCallback([&handled](MainManager::Request*) { handled = true; }));
        ASSERT_TRUE(FramesUntil([&] { return handled; }));
    }

    // An empty optional means there is no such row, which is how the tests tell a skipped element
    // from one stored with zeros.
    std::optional<Tbl_User_Item> Row(Category category, int item, int identity) {
        return run.orm->GetDataItemOne(category, item, identity);
    }

    scenes::RunObjects run;
};

// ---- Stars ----

struct StarCase {
    // Element i belongs to stage i + 1, and the characters of `server` are counted the same way.
    std::vector<int> local;  // in memory; only the stages in `localRows` have rows
    std::vector<int> localRows;
    std::string server;
    std::vector<int> merged;
    std::vector<std::pair<int, int>> rows;  // (stage, stars) stored afterwards
};

TEST_F(UserStatusTest, StarsAreRaisedNeverLoweredAndOnlyRaisedStagesAreWritten) {
    // First case: 3,1,0,2 against "2203" gives 3,2,0,3, and just the raised stages 2 and 4 get
    // rows. Second: stages 1 and 2 are equal and stay as stored, while stages 3 to 5 are new and
    // get rows, stage 3 even with 0 stars. Third: "3x9" yields the leading 3 and nothing from the
    // x onwards.
    const std::vector<StarCase> cases = {
        {{3, 1, 0, 2}, {}, "2203", {3, 2, 0, 3}, {{2, 2}, {4, 3}}},
        {{3, 1}, {1, 2}, "31021", {3, 1, 0, 2, 1}, {{1, 3}, {2, 1}, {3, 0}, {4, 2}, {5, 1}}},
        {{}, {}, "3x9", {3}, {{1, 3}}},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.server);
        // The cases share one run, so rows left by the previous case would otherwise show up in
        // the comparison below.
        run.orm->DeleteStage();
        run.save->data.stageStars = c.local;
        for (int stage : c.localRows) run.save->StageSave(0, stage, c.local[static_cast<std::size_t>(stage - 1)]);
        engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, 0);
        Download(R"({"status":true,"eof":true,"userAchieve":")" + c.server + R"("})");
        EXPECT_EQ(run.save->data.stageStars, c.merged);
        std::vector<std::pair<int, int>> rows;
        for (const Tbl_Stage& row : run.orm->GetStageList(0)) rows.emplace_back(row.Stage_Id, row.Stage_Data);
        // Sorting keeps the comparison independent of the order in which the rows are listed.
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.rows);
    }
    // The log is not cleared between the cases, so a warning from inside the loop can still be
    // found here.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no star"));
}

// ---- Counters ----

TEST_F(UserStatusTest, APlainMergeKeepsTheLargerCounterAnOverwriteTakesTheServers) {
    run.save->data.diamondPoint = 120;
    Download(R"({"status":true,"eof":true,"userItems":")" + Items({{4, "80"}}) + R"("})");
    EXPECT_EQ(run.save->data.diamondPoint, 120);
    // The test set 120 in memory alone, so finding it in the row shows that the kept value is
    // stored as well.
    EXPECT_EQ(run.orm->GetDataInt(static_cast<int>(SaveData::tbl_data_int_index::diamondPoint)).Data, 120);

    // A counter outside the kept ones takes the server's value in a plain merge too.
    run.save->data.eventScore = 900;
    engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, 0);
    Download(R"({"status":true,"eof":true,"userItems":")" + Items({{4, "80"}, {36, "5"}}) + R"("})");
    EXPECT_EQ(run.save->data.eventScore, 5);

    // The pending setting needs no reset here, because Download waits for this flag to clear
    // instead. With it set, the server's smaller 80 replaces 120.
    run.main->overwrite = true;
    Download(R"({"status":true,"eof":true,"userItems":")" + Items({{4, "80"}}) + R"("})");
    EXPECT_EQ(run.save->data.diamondPoint, 80);
    EXPECT_EQ(run.orm->GetDataInt(static_cast<int>(SaveData::tbl_data_int_index::diamondPoint)).Data, 80);
    // The overwrite ends with the delete-flag reset.
    EXPECT_TRUE(FramesUntil([&] {
        // The plain downloads above may have led to uploads of their own, so the search covers all
        // forms rather than the first.
        for (const Form& form : Posts(kUpload))
            if (Field(form, "delete_flg") == "0") return true;
        return false;
    }));
}

TEST_F(UserStatusTest, ACounterThatIsNoWholeCountIsLoggedAndSkippedTheRestMerges) {
    // One negative value, one that is no number and one beyond the range of a 32-bit int. Position
    // 53 feeds coinNum, which must stay 7, while position 1 in the same string still raises
    // hammerPoint from 0 to 4.
    for (const std::string bad : {"-50", "abc", "99999999999"}) {
        SCOPED_TRACE(bad);
        // Clearing per round ties the warning to the value under test and not to an earlier one.
        log.Clear();
        run.save->data.coinNum = 7;
        run.save->data.hammerPoint = 0;
        engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, 0);
        Download(R"({"status":true,"eof":true,"userItems":")" + Items({{53, bad}, {1, "4"}}) + R"("})");
        EXPECT_EQ(run.save->data.coinNum, 7);
        EXPECT_EQ(run.save->data.hammerPoint, 4);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "item 53"));
    }
    // The starter pack's state may be negative.
    run.save->data.itemPack = 2;
    engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, 0);
    Download(R"({"status":true,"eof":true,"userItems":")" + Items({{34, "-1"}, {10, "1-0"}}) + R"("})");
    // The server's -1 replaces the larger 2, so this counter follows neither the larger-value rule
    // nor the ban on negatives.
    EXPECT_EQ(run.save->data.itemPack, -1);
    EXPECT_EQ(run.save->data.incentiveParam, "0");
}

// ---- Dogs, furniture, sales ----

TEST_F(UserStatusTest, DogsMergeTheLargerCountsAndOutOfRangeDogsAreSkipped) {
    // Dogs 3 and 4 exist beforehand as identity 1 with size 50, and with 7 and 5 in state02.
    // Against the reply's 5 and 9, the larger values 7 and 9 must remain.
    run.orm->InsertDataItem(Category::Cat, 3, 0, 7, 1, 50, 0, 0, 0, 0, 0, 0, ORMAccess::UseFlagType::Get);
    run.orm->InsertDataItem(Category::Cat, 4, 0, 5, 1, 50, 0, 0, 0, 0, 0, 0, ORMAccess::UseFlagType::Get);
    Download(R"({"status":true,"eof":true,"userCats":[
        {"name":"A","st01":0,"st02":5,"st03":1,"st04":60,"no":3,"useFlag":-1},
        {"name":"B","st01":0,"st02":9,"st03":1,"st04":500,"no":4,"useFlag":-1},
        {"name":"C","st01":0,"st02":1,"st03":1,"st04":50,"no":40,"useFlag":-1},
        {"name":"D","st01":0,"st02":1,"st03":2,"st04":500,"no":5,"useFlag":-1},
        {"name":"E","st01":2,"st02":1,"st03":3,"st04":80,"st07":1,"no":6,"useFlag":0}]})");
    EXPECT_EQ(Row(Category::Cat, 3, 1)->state02, 7);
    // Unlike state02, a size within range is taken from the reply, as is the name.
    EXPECT_EQ(Row(Category::Cat, 3, 1)->state04, 60);
    EXPECT_EQ(Row(Category::Cat, 3, 1)->name, "A");
    EXPECT_EQ(Row(Category::Cat, 4, 1)->state02, 9);
    EXPECT_EQ(Row(Category::Cat, 4, 1)->state04, 50) << "a size out of range is not taken";
    EXPECT_FALSE(run.orm->GetDataItemList(Category::Cat, 40).has_value());
    // The size 500 has a different effect on a new dog: dog 4 had a row and keeps its old 50,
    // while dog 5 had none and the whole entry is dropped.
    EXPECT_FALSE(Row(Category::Cat, 5, 2).has_value());
    // Dog 6 had no row and its values are in range, so the entry creates one, with st03 as the
    // identity and useFlag stored as given.
    const auto e = Row(Category::Cat, 6, 3);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->state07, 1);
    EXPECT_EQ(e->use_flag, 0);
    // The dog list reads the merged rows.
    EXPECT_EQ(run.save->tbl_user_catList.size(), run.orm->GetDataItemList(Category::Cat).size());
}

TEST_F(UserStatusTest, AFurnitureArrayPlacesOwnsAndTakesBack) {
    // Bed 3 is owned beforehand, so the array's -1 for it has a row to take back. Bed 4 also gets
    // -1 but has no row.
    run.orm->InsertDataItem(Category::Bed, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ORMAccess::UseFlagType::Get);
    // Element i stands for item i + 1. A 1 places the item (use_flag 0, state05 1, position from
    // h1x and h1y), a 0 makes it owned but not placed (use_flag -1), and a -1 turns an existing
    // row to -2 without creating a missing one.
    Download(R"({"status":true,"eof":true,"h1Array":[1,0,-1,-1],"h1x":120,"h1y":340,"h1f":1,
                 "b1Array":[1,7]})");
    const auto item1 = Row(Category::Bed, 1, 0);
    ASSERT_TRUE(item1.has_value());
    EXPECT_EQ(item1->use_flag, 0);
    EXPECT_EQ(item1->state05, 1);
    EXPECT_EQ(item1->state01, 120);
    EXPECT_EQ(Row(Category::Bed, 2, 0)->use_flag, -1);
    EXPECT_EQ(Row(Category::Bed, 2, 0)->state05, 0);
    EXPECT_EQ(Row(Category::Bed, 3, 0)->use_flag, -2);
    EXPECT_FALSE(Row(Category::Bed, 4, 0).has_value());
    EXPECT_FALSE(Row(Category::Bowl, 2, 0).has_value()) << "an element outside -1..1 is skipped";
}

TEST_F(UserStatusTest, SaleRecordsWithTooFewOrNonNumberFieldsAreSkipped) {
    // Records are split at "&" and fields at "_". Only the first survives: the second is empty,
    // the third has nine fields instead of ten, the fourth has an x among its numbers, and the
    // last has item number 0.
    Download(
        R"({"status":true,"eof":true,"sale":"5_1_0_3600_0_0_10_20_0_0&&6_0_0_1_2_3_4_5_6&7_0_0_x_0_0_0_0_0_0&0_0_0_1_0_0_0_0_0_0"})");
    const auto sale = Row(Category::Sale, 5, 1);
    ASSERT_TRUE(sale.has_value());
    EXPECT_EQ(sale->state01, 3600);
    EXPECT_EQ(sale->state06, 10);
    EXPECT_EQ(sale->state07, 20);
    EXPECT_EQ(run.orm->GetDataItemList(Category::Sale).size(), 1u);
    // Its countdown runs from the merged row.
    ASSERT_NE(run.save->GetSaleRestTime(5), nullptr);
    EXPECT_FLOAT_EQ(run.save->GetSaleRestTime(5)->restTime, 3600);
}

TEST_F(UserStatusTest, AStatusFalseReplyMergesNothingButCountsTheDownloadAsDone) {
    // The server's 80 would win over 3 in a normal merge, so an unchanged 3 shows that the
    // counters were left alone.
    run.save->data.diamondPoint = 3;
    Download(R"({"status":false,"eof":true,"userItems":")" + Items({{4, "80"}}) + R"("})");
    EXPECT_EQ(run.save->data.diamondPoint, 3);
    ASSERT_TRUE(WaitForPosts(kUpload, 1)) << "the done download uploads";
    EXPECT_EQ(Field(Posts(kUpload)[0], "device_id"), "dev-1");
}

TEST_F(UserStatusTest, AForcedReloadWithoutACopyDeletesNothingAndStillResetsTheDeleteFlag) {
    run.save->StageSave(0, 1, 3);
    run.save->data.stageStars = {3};
    run.main->overwrite = true;
    Download(R"({"status":false,"eof":true})");
    // Memory and rows are both checked, since an overwrite that cleared the old save before
    // looking at the status would lose the stars here.
    EXPECT_EQ(run.save->data.stageStars, std::vector<int>{3});
    EXPECT_EQ(run.orm->GetStageList(0).size(), 1u);
    EXPECT_EQ(run.save->data.deviceId, "dev-1");
    ASSERT_TRUE(WaitForPosts(kUpload, 1));
    // Two fields mark this as the flag reset and not a full status upload, which sends many more.
    EXPECT_EQ(Names(Posts(kUpload)[0]), (std::vector<std::string>{"device_id", "delete_flg"}));
    EXPECT_TRUE(MainManager::LoadUserStatusFirst()) << "done only once the reset is answered";
}

TEST_F(UserStatusTest, AMergeThatCannotBeStoredMergesNothingAndStaysPending) {
    run.save->data.stageStars = {1};
    run.save->StageSave(0, 1, 1);
    // Counted before the merge, so that rows and the list in memory can both be compared with the
    // state before it.
    const std::size_t dogs = run.orm->GetDataItemList(Category::Cat).size();
    // The trigger aborts updates of the counter table alone. Stars and dogs could still be
    // written, so their absence below shows that the merge is stored as one unit.
    ASSERT_TRUE(run.orm->Database()
                    ->ExecuteScript("CREATE TRIGGER refuse BEFORE UPDATE ON Tbl_Data_Int "
                                    "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;")
                    .ok());
    server->On(kLoad,
               ServerReply::Json(R"({"status":true,"eof":true,"userAchieve":"333","userItems":")" + Items({{4, "50"}}) +
                                 R"(","userCats":[{"name":"A","st03":1,"st04":50,"no":3,"useFlag":-1}]})"));
    // Download is not used here because it waits for the merge to be done, which must not happen.
    // The logged error marks the end of the attempt instead.
    run.main->LoadUserStatus();
    ASSERT_TRUE(WaitForPosts(kLoad, 1));
    ASSERT_TRUE(FramesUntil([&] { return log.Contains(engine::LogLevel::Error, "was not stored"); }));
    EXPECT_TRUE(MainManager::LoadUserStatusFirst());
    EXPECT_EQ(run.save->data.stageStars, std::vector<int>{1});
    EXPECT_EQ(run.save->data.diamondPoint, 0);
    EXPECT_EQ(run.orm->GetStage(0, 1).Stage_Data, 1);
    // Still one row: "333" would have raised stage 1 and added stages 2 and 3.
    EXPECT_EQ(run.orm->GetStageList(0).size(), 1u);
    EXPECT_EQ(run.orm->GetDataItemList(Category::Cat).size(), dogs);
    EXPECT_EQ(run.save->tbl_user_catList.size(), dogs);
    EXPECT_TRUE(Posts(kUpload).empty());
}

TEST_F(UserStatusTest, AnUnfinishedOrUnreadableReplyLeavesTheDownloadPending) {
    // The first body is readable but has eof false, the second has a string where status should be
    // a boolean.
    for (const std::string body : {R"({"status":true,"eof":false,"userAchieve":"3"})", R"({"status":"yes"})"}) {
        SCOPED_TRACE(body);
        server->On(kLoad, ServerReply::Json(body));
        run.main->LoadUserStatus();
        ASSERT_TRUE(WaitForPosts(kLoad, 1));
        // A reply that merges nothing changes no flag to wait for, so a fixed number of frames
        // gives it time to be handled.
        for (int i = 0; i < 30; ++i) eng().Step(0.0f);
        EXPECT_TRUE(MainManager::LoadUserStatusFirst());
        EXPECT_TRUE(run.save->data.stageStars.empty());
    }
    EXPECT_TRUE(Posts(kUpload).empty()) << "no upload while the download is pending";
}

// ---- The upload and its reply ----

TEST_F(UserStatusTest, TheUploadSendsTheWholeStatusInTheServersOrder) {
    // Marks the download as done, since a pending one holds back the upload.
    engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, 1);
    run.save->data.userName = "";
    run.save->data.stageStars = {3, 2};
    run.save->data.playTime = 61.9;
    run.save->data.diamondPoint = 12;
    run.main->SaveUserStatus();
    ASSERT_TRUE(WaitForPosts(kUpload, 1));
    const Form form = Posts(kUpload)[0];
    // The names are compared as an ordered list, so a field that is moved, added or dropped fails.
    // With userName empty, no name field is expected.
    EXPECT_EQ(Names(form), (std::vector<std::string>{
                               "app_ver", "device_id", "country_code", "user_state01", "user_state02", "user_state03",
                               "user_state04", "user_state05", "user_state07", "user_state10", "user_state11",
                               "user_achieve", "user_event", "user_difficult", "user_items", "push_flag", "comment"}));
    EXPECT_EQ(Field(form, "user_state01"), "2");
    // The play time of 61.9 is cut to whole seconds, not rounded to 62.
    EXPECT_EQ(Field(form, "user_state02"), "61");
    EXPECT_EQ(Field(form, "user_state04"), "5");
    EXPECT_EQ(Field(form, "user_achieve"), "32");
    EXPECT_EQ(Field(form, "user_items"), run.save->JoinUserItems());
}

TEST_F(UserStatusTest, WhileTheFirstDownloadIsPendingNothingIsUploaded) {
    engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, 0);
    run.main->updateUserOuchiInfo = true;
    run.main->SaveUserStatus();
    eng().Pause(1);
    for (int i = 0; i < 30; ++i) eng().Step(0.0f);
    // The server's total is compared with the login posts, so a request to any other path would be
    // noticed, not just one to the upload path.
    EXPECT_EQ(server->requestCount(), Posts("/history/insertUserLogin").size());
}

// `stored` is the id held before the upload and `reply` the one the server sends back. `kept` is
// what must remain, and `reload` says whether a new overwriting download has to follow.
struct DeviceCase {
    std::string stored;
    std::string reply;
    int deleteFlag;
    std::string kept;
    bool reload;
};

TEST_F(UserStatusTest, AStoredDeviceIdIsReplacedOnlyWhenTheServerAsksForTheCopy) {
    // The reload case reads the next scene through SceneManager2::instance(), so the component has
    // to exist before the loop.
    engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();
    eng().Step(0.0f);
    // An empty id takes the server's, a filled one resists both a different and an empty reply,
    // and delete_flg 1 replaces it. That case must stay last, because the check after the loop
    // expects its "dev-B" in the database.
    const std::vector<DeviceCase> cases = {
        {"", "dev-A", 0, "dev-A", false}, {"dev-A", "dev-B", 0, "dev-A", false}, {"dev-A", "", 0, "dev-A", false},
        {"", "", 0, "", false},           {"dev-A", "dev-B", 1, "dev-B", true},
    };
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(c.stored + " + " + c.reply);
        // Set again in each round, because a pending download would keep the upload from being
        // sent.
        engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, 1);
        run.main->overwrite = false;
        run.save->data.deviceId = c.stored;
        Global::deviceId = c.stored;
        Upload(R"({"user_id":8,"deviceId":")" + c.reply + R"(","resistered_id":"R9","user_name":"N","delete_flg":)" +
               std::to_string(c.deleteFlag) + "}");
        // The saved id is optional, and an unset one counts as empty here.
        EXPECT_EQ(run.save->data.deviceId.value_or(""), c.kept);
        EXPECT_EQ(Global::deviceId, c.kept);
        EXPECT_EQ(run.main->overwrite, c.reload);
        EXPECT_EQ(MainManager::LoadUserStatusFirst(), c.reload);
        if (c.reload) {
            EXPECT_EQ(run.save->data.resisteredId, "R9");
            EXPECT_EQ(SceneManager2::instance()->nextSceneName, "Title");
            // The test itself does not ask for this download; it follows from the handled reply.
            EXPECT_TRUE(WaitForPosts(kLoad, 1));
        }
    }
    // The stored one survives a restart.
    EXPECT_EQ(run.orm->GetDataStr(0).Data, "dev-B");
}

TEST_F(UserStatusTest, ANewUserGetsItsFlagsAndTheBadgeCount) {
    engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, 1);
    run.save->data.newUser = 0;
    // The reply repeats the id set in SetUp, so the device rules change nothing and the flags can
    // be looked at alone.
    Upload(R"({"deviceId":"dev-1","user_state09":4,"isFirst":1,"isSpAd":3})");
    EXPECT_EQ(run.save->data.newUser, 1);
    EXPECT_EQ(run.save->data.adUser, 3);
    EXPECT_EQ(run.save->data.badgeNum, 4);
}

TEST_F(UserStatusTest, TheReplyOfTheQuittingUploadIsIgnored) {
    engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, 1);
    // With an empty id, a normal reply would have its own adopted, so an id that is still empty
    // afterwards shows that the reply was ignored.
    run.save->data.deviceId = "";
    Global::deviceId = "";
    run.main->appEnd = true;
    Upload(R"({"user_id":8,"deviceId":"dev-9","user_state09":4,"isFirst":1})");
    EXPECT_EQ(run.save->data.deviceId.value_or(""), "");
    EXPECT_EQ(run.save->data.badgeNum, 0);
    EXPECT_EQ(Global::deviceId, "");
}

}  // namespace
