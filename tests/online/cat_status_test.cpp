// The pet and room backup behind every status upload: the rows' backup and the room snapshot, as
// the local HTTPS server receives them.
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "storage/SaveData.h"
#include "tests/app/main_manager_fixture.h"

namespace {

using maintest::Form;
using test_support::ServerReply;
using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;

// Lays out furniture and pet rows, runs a status upload and reads the two forms that follow it to
// the server. The backup goes with each upload as long as there are rows and a device id. The room
// snapshot goes only while updateUserOuchiInfo is set; the flag is down after a success, but up
// after a failure or without a device id, so a change waits for a later upload.
constexpr const char* kBackup = "/user/updateJoinStatus";
constexpr const char* kRoom = "/friend/updateUserOuchiInfo";
constexpr const char* kUpload = "/user/updateUserStatus";

// Builds the expected cats field: item_scale pairs joined by underscores and filled up to fifteen
// with -1_-1. A list holding just 2_10 becomes that pair followed by fourteen fillers, and an
// empty list gives fifteen fillers.
std::string Pairs(std::vector<std::string> pairs) {
    while (pairs.size() < 15) pairs.push_back("-1_-1");
    std::string out;
    for (std::size_t i = 0; i < pairs.size(); ++i) out += (i ? "_" : "") + pairs[i];
    return out;
}

class CatStatusTest : public maintest::MainManagerTest {
protected:
    void SetUp() override {
        MainManagerTest::SetUp();
        if (IsSkipped()) return;
        run = Build({.startMainManager = false});
        // No default furniture: each test lays out the rows it needs.
        run.orm->DeleteUserItem();
        server->On(kRoom, ServerReply::Json("{}"));
        engine::Settings::SetInt(MainManager::loadUserStatusOrvel12Key, 1);
        run.save->data.deviceId = "dev-7";
        Global::deviceId = "dev-7";
    }

    // One status upload and the requests behind it, once the status upload has arrived.
    // The requests behind it start in the same call, so they arrive with it or just after.
    void UploadAndSettle() {
        const std::size_t before = Posts(kUpload).size();
        run.main->SaveUserStatus();
        // Once the upload is in, the never-true condition below uses up its whole limit, so a
        // request that should not be sent gets time to show up.
        ASSERT_TRUE(WaitForPosts(kUpload, before + 1));
        (void)FramesUntil([] { return false; }, 150);
    }

    void Insert(Category c, int item, int x, int y, int identity, int scale, int s05, UseFlag use) {
        run.orm->InsertDataItem(c, item, x, y, identity, scale, s05, 0, 0, 0, 0, 0, use);
    }

    scenes::RunObjects run;
};

TEST_F(CatStatusTest, TheBackupAndTheSnapshotDescribeTheRoomsRows) {
    Insert(Category::Bed, 1, 0, 0, 0, 0, 0, UseFlag::Get);
    Insert(Category::Bed, 2, 50, 60, 0, 0, 1, UseFlag::Cage1);
    Insert(Category::Bowl, 3, 10, 20, 0, 0, 0, UseFlag::Cage1);
    Insert(Category::Cat, 4, 2, 3, 1, 80, 0, UseFlag::Cage1);
    run.orm->UpdateName(Category::Cat, 4, 1, "Po_chi&1");
    Insert(Category::Cat, 2, 0, 0, 1, 10, 0, UseFlag::Cage1);
    Insert(Category::Cat, 9, 0, 0, 1, 99, 0, UseFlag::Get);
    Insert(Category::Cat, 3, 0, 0, 1, 40, 0, UseFlag::Cage1);
    run.orm->InsertDataItem(Category::Sale, 5, 3600, 0, 1, 0, 0, 10, 20, 0, 0, 0, UseFlag::Get);
    run.main->updateUserOuchiInfo = true;
    UploadAndSettle();

    ASSERT_EQ(Posts(kBackup).size(), 1u);
    const Form backup = Posts(kBackup)[0];
    EXPECT_EQ(Names(backup),
              (std::vector<std::string>{"device_id", "cat_state", "house", "bowl", "sale", "user_achieve"}));
    EXPECT_EQ(Field(backup, "device_id"), "dev-7");
    // x, y and s05 of the placed bed, then a state for items 1 to 4: 1 is placed, 0 is held but
    // not placed, -1 has no row. Bed 1 gives 0 and bed 2 gives 1; the only bowl is item 3, hence
    // -1_-1_1_-1 below.
    EXPECT_EQ(Field(backup, "house"), "50_60_1_0_1_-1_-1");
    EXPECT_EQ(Field(backup, "bowl"), "10_20_0_-1_-1_1_-1");
    // Rows are joined by & and come as items 2, 3, 4, 9, not as inserted. The name leads, without
    // the _ and & that serve as separators, so Po_chi&1 is sent as Pochi1. The last number is 0
    // for a placed pet and -1 for pet 9, which is only held.
    EXPECT_EQ(Field(backup, "cat_state"),
              "_0_0_1_10_0_0_0_2_0&_0_0_1_40_0_0_0_3_0&Pochi1_2_3_1_80_0_0_0_4_0&_0_0_1_99_0_0_0_9_-1");
    EXPECT_EQ(Field(backup, "sale"), "5_1_-1_3600_0_0_10_20_0_0");
    EXPECT_EQ(run.orm->GetDataItemOne(Category::Cat, 4, 1)->name, "Po_chi&1") << "the stored name stays";

    ASSERT_EQ(Posts(kRoom).size(), 1u);
    const Form room = Posts(kRoom)[0];
    EXPECT_EQ(Names(room), (std::vector<std::string>{"device_id", "cats", "bowl", "curtain", "dangle", "floor", "food",
                                                     "house", "mat", "toy", "trimmer", "wall", "window"}));
    EXPECT_EQ(Field(room, "house"), "2_50_60");
    EXPECT_EQ(Field(room, "bowl"), "3_-9999_-9999") << "a placed bowl without a place";
    EXPECT_EQ(Field(room, "mat"), "-1_-9999_-9999");
    EXPECT_EQ(Field(room, "wall"), "-1");
    // Pet 9 is missing because the snapshot takes placed pets only.
    EXPECT_EQ(Field(room, "cats"), Pairs({"2_10", "3_40", "4_80"}));
    EXPECT_FALSE(run.main->updateUserOuchiInfo);

    // With the room unchanged, the next upload sends the backup only.
    UploadAndSettle();
    EXPECT_EQ(Posts(kBackup).size(), 2u);
    EXPECT_EQ(Posts(kRoom).size(), 1u);
}

TEST_F(CatStatusTest, NoRowsSendNoBackupButAChangedRoomIsStillSent) {
    run.main->updateUserOuchiInfo = true;
    UploadAndSettle();
    EXPECT_TRUE(Posts(kBackup).empty());
    ASSERT_EQ(Posts(kRoom).size(), 1u);
    EXPECT_EQ(Field(Posts(kRoom)[0], "cats"), Pairs({}));
    EXPECT_EQ(Field(Posts(kRoom)[0], "house"), "-1_-9999_-9999");
}

TEST_F(CatStatusTest, WithoutADeviceIdNothingIsSentAndTheRoomWaits) {
    Global::deviceId = "";
    // A placed row exists, so an empty backup here is due to the missing id and not to a lack of
    // rows.
    Insert(Category::Bed, 1, 0, 0, 0, 0, 0, UseFlag::Cage1);
    run.main->updateUserOuchiInfo = true;
    UploadAndSettle();
    EXPECT_TRUE(Posts(kBackup).empty());
    EXPECT_TRUE(Posts(kRoom).empty());
    EXPECT_TRUE(run.main->updateUserOuchiInfo);
}

TEST_F(CatStatusTest, AFailedSnapshotIsSentAgainWithTheNextUpload) {
    server->On(kRoom, ServerReply::Json("not json", 500));
    run.main->updateUserOuchiInfo = true;
    UploadAndSettle();
    ASSERT_EQ(Posts(kRoom).size(), 1u);
    // The flag is up again once the failed reply has been handled, hence a wait rather than a
    // plain check.
    ASSERT_TRUE(FramesUntil([&] { return run.main->updateUserOuchiInfo; })) << "the failure keeps the change";

    server->On(kRoom, ServerReply::Json("{}"));
    UploadAndSettle();
    ASSERT_EQ(Posts(kRoom).size(), 2u);
    EXPECT_FALSE(run.main->updateUserOuchiInfo);
}

TEST_F(CatStatusTest, TheSnapshotNamesAtMostFifteenDogs) {
    // Two more than the snapshot holds: pets 16 and 17 are left out, and the list needs no -1_-1
    // filler.
    for (int breed = 1; breed <= 17; ++breed) Insert(Category::Cat, breed, 0, 0, 1, 50, 0, UseFlag::Cage1);
    run.main->updateUserOuchiInfo = true;
    UploadAndSettle();
    ASSERT_EQ(Posts(kRoom).size(), 1u);
    std::vector<std::string> pairs;
    for (int breed = 1; breed <= 15; ++breed) pairs.push_back(std::to_string(breed) + "_50");
    EXPECT_EQ(Field(Posts(kRoom)[0], "cats"), Pairs(pairs));
}

}  // namespace
