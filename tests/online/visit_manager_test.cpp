// Friend room visits on the real "Cage" scene, the real save and a local game server: the house
// list and its layout, the failures that show the network error, the visit that reloads the room
// with the friend's dogs and furniture, and the friend meter's one life a visit and three a day.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/DiamondShop.h"
#include "app/Header.h"
#include "engine/input/camera.h"
#include "engine/store/store.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "online/VisitManager.h"
#include "online/VisitUserButton.h"
#include "pets/FurnitureManager.h"
#include "services/ads/AdManager.h"
#include "storage/Tbl_Data_Int.h"
#include "storage/Tbl_Data_Str.h"
#include "storage/Tbl_User_Item.h"
#include "tests/foundation/net/web_client_fixture.h"
#include "tests/pets/cage_fixture.h"
#include "tests/support/touch_path.h"

namespace {
using Form = std::vector<std::pair<std::string, std::string>>;
using test_support::ServerReply;
using Category = ORMAccess::CategoryType;

// Each path serves twice: a test gives the server its reply under it, and Sent compares it exactly
// with the recorded requests. A path that was given no reply answers 404.
constexpr const char* kList = "/friend/loadOuchiUserList";
constexpr const char* kRoom = "/friend/loadUserOuchiInfo";
constexpr const char* kAction = "/history/insertUserAction";

// Five houses; the fourth names a breed and a bed no entry can show, the fifth a null element
// comes before it.
constexpr const char* kFiveHouses = R"({"userList":[{"userId":11,"userName":"Hana","catId":3,"bedId":2},)"
                                    R"({"userId":12,"userName":"Kai","catId":31,"bedId":4},)"
                                    R"({"userId":13,"userName":"Mio","catId":1,"bedId":1},)"
                                    R"({"userId":14,"userName":"Ren","catId":40,"bedId":0},)"
                                    R"({"userId":15,"userName":"Sora","catId":7,"bedId":3}]})";

// A friend's room: two dogs, a bed of grade 3 placed, a bowl of a grade no room has.
constexpr const char* kRoomReply =
    R"({"cats":[{"id":5,"s":100},{"id":9,"s":50}],"bowl":{"id":7,"x":0,"y":0},)"
    R"("house":{"id":3,"x":-120,"y":40},"floor":{"id":2,"x":-9999,"y":-9999},"food":{"id":2,"x":0,"y":0},)"
    R"("trimmer":{"id":1,"x":100,"y":-50},"dangle":{"id":4,"x":0,"y":0},"wall":{"id":1,"x":0,"y":0},)"
    R"("window":{"id":1,"x":0,"y":0},"mat":{"id":0,"x":0,"y":0}})";

// `cage` refers to the room now loaded. A visit and the way home both destroy that room and build
// another, so a test must find the CageManager again afterwards and must not keep pointers to
// widgets, dogs or the VisitManager across the change.
class VisitTest : public testsupport::CageFixture {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once and the test body is not run, so `server` stays
        // null in that case.
        if (!webtest::Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        // The server address and its certificate file go into the config before CageFixture::SetUp
        // runs, so whatever the base fixture starts already finds them. The action log gets an
        // empty reply here because visits send it on their own and most tests give only the list
        // and the room a reply.
        eng().app().config["server"] = server->baseUrl();
        eng().app().config["ca_file"] = webtest::Certificates()->caFile();
        server->On(kAction, ServerReply::Json("{}"));
        CageFixture::SetUp();
        // The visit and the way home reload the room through the scene loader, as the game's is.
        engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();
        Global::deviceId = "dev-7";
    }

    // Reads through `cage` on each call, so after `cage` is renewed it gives the new room's
    // manager. It is null while there is no room, for example between the destruction of the old
    // one and the renewal.
    VisitManager* Visits() { return cage ? cage->visitManager.get() : nullptr; }

    // Room frames, with real time for the network, until `done` holds.
    bool Until(const std::function<bool()>& done, int frames = 2000) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the last. The sleep gives the request real time to finish: 2000 frames
        // wait at least two seconds before the result is false.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Steps(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // Forms come back in the order the server recorded them. Since a Form is a list of pairs and
    // not a map, comparing two of them also checks the order of the fields.
    std::vector<Form> Sent(const std::string& path) const {
        std::vector<Form> out;
        for (const auto& r : server->requests())
            if (r.path == path) out.push_back(r.form);
        return out;
    }

    // The house list is asked for and answered.
    bool OpenList() {
        // True means only that the loading flag was cleared, not that houses arrived. The failure
        // tests depend on this: they also get true here and then look for the error window.
        VisitManager* visits = Visits();
        visits->OpenVisitWindow();
        return Until([&] { return !visits->visitUserLoad; });
    }

    // A tap on the first house, until the room has been reloaded in visit mode.
    bool VisitFirstHouse() {
        // An ended load with no entries returns false here, before index 0 is used.
        if (!OpenList() || Visits()->visitUserButtonList.empty()) return false;
        // This reference turns false when the old room is destroyed. Waiting for that and for a
        // new CageManager keeps the search below from returning the room that is about to go.
        engine::Ref<CageManager> before = cage;
        Visits()->visitUserButtonList[0]->OnClick();
        if (!Until([&] { return !before && engine::FindObjectOfType<CageManager>(); })) return false;
        Steps(4);
        cage = engine::FindObjectOfType<CageManager>();
        // A reload alone is not enough, as the way home reloads too. VisitMode tells that the new
        // room is the friend's.
        return cage && VisitManager::VisitMode;
    }

    // A finger's tap on the middle of a widget, as the player gives it; the frames it takes.
    void Tap(const engine::GameObject* widget) {
        // The widget's world position is turned into a screen point, and the touch goes in as
        // input, not as a direct OnClick. The button must therefore really be reachable at that
        // place, which the lock and way-home tests want to prove.
        const engine::input::Camera* camera = engine::GameObject::Find("Camera")->GetComponent<engine::input::Camera>();
        const engine::Vector3 at = camera->WorldToScreenPoint(widget->transform().position());
        testsupport::InstallTouchPaths({testsupport::TouchPath().Down(engine::Vector2(at.x, at.y)).Hold(1).Up()});
        Steps(4);
    }

    // A missing window counts as not shown. The test looks at the whole hierarchy, so a window
    // under a hidden parent is not shown either.
    bool ErrorShown() {
        MessageWindow* window = Visits()->visitErrorWindow.get();
        return window && window->GetWindowActiveInHierarchy();
    }

    // Keyed by Id, so two reads compare equal whatever order the rows come in, while an added,
    // removed or changed row makes them differ.
    std::map<int, int> Ints() {
        std::map<int, int> out;
        const auto rows = run.orm->Database()->Query<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int");
        for (const auto& row : rows.value()) out[row.Id] = row.Data;
        return out;
    }
    // The texts no clock moves: the identity, the name, the registration and the install parameter
    // (the play time and the timers are written by every save as they stand).
    std::vector<Tbl_Data_Str> Strs() {
        return run.orm->Database()
            ->Query<Tbl_Data_Str>("SELECT * FROM Tbl_Data_Str WHERE Id IN (0, 1, 5, 7) ORDER BY Id")
            .value();
    }
    // Without an ORDER BY, SQLite promises no row order. Sorting by rowid makes two reads
    // comparable element by element.
    std::vector<Tbl_User_Item> Items() {
        return run.orm->Database()->Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item ORDER BY rowid").value();
    }

    // Created in SetUp and destroyed with the fixture object, which is after TearDown, so a
    // request still running while the scene closes has a server to talk to.
    std::unique_ptr<test_support::LocalHttpServer> server;
};

// ---- The house list ----

TEST_F(VisitTest, FiveHousesLieInTwoColumnsAndAnUnshownBreedOrBedTakesTheDefaults) {
    server->On(kList, ServerReply::Json(kFiveHouses));
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(OpenList());
    VisitManager* visits = Visits();
    ASSERT_EQ(Sent(kList), (std::vector<Form>{{{"device_id", "dev-7"}}}));
    ASSERT_EQ(visits->visitUserButtonList.size(), 5u);
    EXPECT_FALSE(visits->visitUserButton->gameObject()->activeSelf()) << "the template hides again";
    // The rows are measured from the template's own height, so moving the template in the scene
    // does not break the test.
    const float y0 = visits->visitUserButton->transform().localPosition.y;
    // Entry i stands at x -90 when i is even and 90 when it is odd, and at y0 - 180 * (i / 2) in
    // whole numbers. Entry 3 is odd in row 1, so (90, y0 - 180); entry 4 is even in row 2, so
    // (-90, y0 - 360).
    const std::vector<std::pair<float, float>> at = {
        {-90, y0}, {90, y0}, {-90, y0 - 180}, {90, y0 - 180}, {-90, y0 - 360}};
    const std::vector<std::string> names = {"Hana", "Kai", "Mio", "Ren", "Sora"};
    for (std::size_t i = 0; i < 5; ++i) {
        VisitUserButton* entry = visits->visitUserButtonList[i].get();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->gameObject()->name, "VisitUserButton " + std::to_string(i));
        EXPECT_FLOAT_EQ(entry->transform().localPosition.x, at[i].first) << i;
        EXPECT_FLOAT_EQ(entry->transform().localPosition.y, at[i].second) << i;
        EXPECT_EQ(entry->userName->text(), names[i]);
        EXPECT_EQ(entry->userId, 11 + static_cast<int>(i));
    }
    // Breed 31 and bed 4 pass through unchanged, which shows that the fallback to 1 checked below
    // applies to values out of range and not merely to high ones.
    EXPECT_EQ(visits->visitUserButtonList[1]->catId, 31);
    EXPECT_EQ(visits->visitUserButtonList[1]->bedId, 4);
    EXPECT_EQ(visits->visitUserButtonList[3]->catId, 1) << "breed 40 shows breed 1";
    EXPECT_EQ(visits->visitUserButtonList[3]->bedId, 1) << "bed 0 shows bed 1";
    Steps(2);
    EXPECT_EQ(visits->visitUserButtonList[0]->bed->spriteName(), "bed_2");
    EXPECT_EQ(visits->visitUserButtonList[0]->cat->catNo, 3);
    EXPECT_EQ(visits->visitWindowTitleLabel->text(), "お家選択");

    // A second list replaces the first one's entries.
    visits->visitWindow->Close();
    // The close gets 20 frames to finish, so the second opening starts from a closed window.
    Steps(20);
    ASSERT_TRUE(OpenList());
    Steps(1);
    EXPECT_EQ(visits->visitUserButtonList.size(), 5u);
    // The list's size cannot show whether the first entries are still in the scene, so the active
    // children under the template's parent are counted as well. Old entries left visible would
    // make this 10 instead of 5.
    int shown = 0;
    for (const auto& child : visits->visitUserButton->transform().parent()->gameObject()->children())
        if (child->name.rfind("VisitUserButton ", 0) == 0 && child->activeSelf()) ++shown;
    EXPECT_EQ(shown, 5);
}

// One bad answer to the list request. The name becomes the test's suffix, so it must be unique and
// made of letters, digits or underscores, as GoogleTest demands.
struct ListFailure {
    const char* name;
    std::optional<std::string> reply;  // none: the server has no such path (404)
};

class VisitListFailureTest : public VisitTest, public ::testing::WithParamInterface<ListFailure> {};

TEST_P(VisitListFailureTest, ShowsTheNetworkErrorAndNoHouse) {
    // With no reply in the case nothing is registered, and the server's own 404 is the failure
    // under test.
    if (GetParam().reply) server->On(kList, ServerReply::Json(*GetParam().reply));
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(OpenList());
    // Some frames pass between the end of the load and the checks, so that the windows have
    // settled: the error open, the house list closed.
    Steps(20);
    VisitManager* visits = Visits();
    EXPECT_TRUE(ErrorShown());
    EXPECT_EQ(visits->visitErrorWindow->textMesh->text(), "通信エラーです。");
    EXPECT_TRUE(visits->visitUserButtonList.empty());
    EXPECT_FALSE(visits->visitWindow->GetWindowActiveInHierarchy());
    EXPECT_FALSE(VisitManager::VisitMode);
}

// The four cases fail at different depths: a valid but empty list, an object without the list, a
// list of the wrong type, and an HTTP error. All of them must end in the same message.
INSTANTIATE_TEST_SUITE_P(Replies, VisitListFailureTest,
                         ::testing::Values(ListFailure{"EmptyList", R"({"userList":[]})"},
                                           ListFailure{"NoList", R"({"status":0})"},
                                           ListFailure{"NotARecord", R"({"userList":"many"})"},
                                           ListFailure{"NotFound", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The visit button's lock ----

struct LockCase {
    const char* name;
    // The button is locked only when newUser is 1 and the level is below 21. Levels 20 and 21
    // stand on the two sides of that limit, and a player with newUser 0 is free even at level 1.
    int newUser, level;
    bool locked;
};

class VisitLockTest : public VisitTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(VisitLockTest, ALockedButtonTellsTheLevelAndAsksForNoHouse) {
    const LockCase c = GetParam();
    // Language 1 selects the English texts, which the message compared below needs. Like the
    // switch and the save values after it, it is set before Enter, so the scene starts with it.
    engine::Settings::SetInt("Setting_Language_Key", 1);
    server->On(kList, ServerReply::Json(kFiveHouses));
    DiamondShop::VisitButtonActive = true;
    run.save->data.newUser = c.newUser;
    run.save->data.level = c.level;
    run.save->data.stageStars = {3};  // the header's room buttons show once a stage has stars
    ASSERT_TRUE(Enter());
    // The lock sprite is a child of the button, so its parent leads to the button in both cases,
    // even when the sprite itself is hidden.
    engine::GameObject* button = cage->visitManager->levelLockSprite->transform().parent()->gameObject();
    ASSERT_TRUE(button->activeInHierarchy()) << "the remote switch shows the visit button";
    EXPECT_EQ(Visits()->levelLockSprite->activeSelf(), c.locked) << c.name;

    Tap(button);
    MessageWindow* message = engine::FindObjectOfType<Header>()->levelShortageWindow.get();
    ASSERT_NE(message, nullptr);
    if (c.locked) {
        EXPECT_TRUE(message->openFlag()) << c.name;
        EXPECT_EQ(message->textMesh->text(), "Please level 21 to unlock.");
        // The condition never holds, so this simply runs 60 frames with at least 60 ms of real
        // time. A request sent by mistake would then have had time to arrive before the check that
        // there was none.
        Until([] { return false; }, 60);
        EXPECT_TRUE(Sent(kList).empty()) << "no house list for a locked button";
        EXPECT_FALSE(Visits()->visitWindow->GetWindowActiveInHierarchy());
    } else {
        // The same tap must leave the level message closed here. The list window opens only after
        // the answer, so it is waited for, and exactly one request must have been made.
        EXPECT_FALSE(message->openFlag()) << c.name;
        ASSERT_TRUE(Until([&] { return Visits()->visitWindow->GetWindowActiveInHierarchy(); })) << c.name;
        EXPECT_EQ(Sent(kList).size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, VisitLockTest,
                         ::testing::Values(LockCase{"NewAtLevel1", 1, 1, true}, LockCase{"NewAtLevel20", 1, 20, true},
                                           LockCase{"NewAtLevel21", 1, 21, false},
                                           LockCase{"KnownAtLevel1", 0, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The visit ----

TEST_F(VisitTest, AVisitReloadsTheRoomWithTheFriendsDogsAndFurniture) {
    // The own dog is breed 2 and the friend's are 5 and 9, so the breeds on show tell which room
    // is loaded, both during the visit and after the return.
    Dog(2, 0);
    server->On(kList, ServerReply::Json(kFiveHouses));
    server->On(kRoom, ServerReply::Json(kRoomReply));
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(VisitFirstHouse());
    EXPECT_EQ(Sent(kRoom), (std::vector<Form>{{{"device_id", "dev-7"}, {"ouchi_user_id", "11"}}}));
    EXPECT_EQ(VisitManager::UserId, 11);
    EXPECT_EQ(VisitManager::FriendName, "Hana");
    // The log is sent apart from the room request and may arrive after the reload, so it is waited
    // for before it is compared.
    ASSERT_TRUE(Until([&] { return !Sent(kAction).empty(); }));
    const int lives = run.save->data.chancePoint;
    // Field 01 holds the friend's id, 02 the player's lives and 03 the lives won from friends so
    // far. Category 103 marks the visit itself; the meter test expects 104 when a life is won.
    EXPECT_EQ(Sent(kAction), (std::vector<Form>{{{"device_id", "dev-7"},
                                                 {"action_state01", "11"},
                                                 {"action_state02", std::to_string(lives)},
                                                 {"action_state03", "0"},
                                                 {"action_category", "103"},
                                                 {"app_ver", "1"}}}));

    VisitManager* visits = Visits();
    ASSERT_NE(visits, nullptr);
    EXPECT_TRUE(visits->friendHeader->activeSelf());
    EXPECT_EQ(visits->friendName->text(), "Hana");
    EXPECT_TRUE(visits->fliendMeterAndHeartObject->activeSelf());
    EXPECT_FALSE(visits->visitDesWindow->GetWindowActiveInHierarchy()) << "seen before";
    const std::vector<CatManager*> dogs = Shown();
    ASSERT_EQ(dogs.size(), 2u);
    EXPECT_EQ(dogs[0]->catNo, 5);
    EXPECT_EQ(dogs[1]->catNo, 9);
    // The reply's "house" is the bed and its "mat" is the hurdle. Grade 3 is placed at the
    // friend's coordinates, while the refused bowl and hurdle end with item number -1.
    EXPECT_EQ(cage->bed->itemNo, 3);
    EXPECT_FLOAT_EQ(cage->bed->transform().localPosition.x, -120);
    EXPECT_FLOAT_EQ(cage->bed->transform().localPosition.y, 40);
    EXPECT_EQ(cage->bowl->itemNo, -1) << "grade 7 is no bowl";
    EXPECT_EQ(cage->hurdle->itemNo, -1) << "grade 0 is no hurdle";

    // Home again: the own room, the friend header gone, the last room kept.
    engine::Ref<CageManager> before = cage;
    // From here on `visits` belongs to a room about to be destroyed, which is why the checks after
    // the reload call Visits() again.
    visits->SetVisitReturnCage();
    ASSERT_TRUE(Until([&] { return !before && engine::FindObjectOfType<CageManager>(); }));
    Steps(4);
    cage = engine::FindObjectOfType<CageManager>();
    EXPECT_FALSE(VisitManager::VisitMode);
    EXPECT_FALSE(Visits()->friendHeader->activeSelf());
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->catNo, 2);
    EXPECT_TRUE(VisitManager::userOuchiInfo.has_value());
}

TEST_F(VisitTest, AFailedRoomLeavesThePlayerHomeAndForgetsTheLastRoom) {
    server->On(kList, ServerReply::Json(kFiveHouses));
    // The status is 200, so the failure comes from a body that cannot be read as a room and not
    // from the HTTP code.
    server->On(kRoom, ServerReply::Json("not a room", 200));
    // A room is put in beforehand so that the later check proves it was cleared. Starting empty,
    // the check would pass even if nothing were done.
    VisitManager::userOuchiInfo = VisitManager::UserOuchiInfo{};
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(OpenList());
    engine::Ref<CageManager> before = cage;
    Visits()->visitUserButtonList[2]->OnClick();
    // A second tap while the room request runs is ignored.
    Visits()->visitUserButtonList[3]->OnClick();
    ASSERT_TRUE(Until([&] { return !Visits()->visitLoad; }));
    Steps(20);
    // Two taps but one request shows that the second was dropped while visitLoad was set. The old
    // room's reference still being valid shows that nothing was reloaded.
    EXPECT_EQ(Sent(kRoom).size(), 1u);
    EXPECT_TRUE(before) << "no reload";
    EXPECT_FALSE(VisitManager::VisitMode);
    EXPECT_FALSE(VisitManager::userOuchiInfo.has_value());
    EXPECT_TRUE(ErrorShown());
    EXPECT_TRUE(Sent(kAction).empty());
}

TEST_F(VisitTest, TheFirstVisitExplainsTheMeterOnce) {
    // Zero means the explanation has not been seen. It must not appear in the own room, and
    // showing it in the friend's room sets the key to 1.
    engine::Settings::SetInt("VisitFirstFlagKey", 0);
    server->On(kList, ServerReply::Json(kFiveHouses));
    server->On(kRoom, ServerReply::Json(kRoomReply));
    ASSERT_TRUE(Enter());
    EXPECT_FALSE(Visits()->visitDesWindow->GetWindowActiveInHierarchy()) << "not in the own room";
    ASSERT_TRUE(VisitFirstHouse());
    Steps(20);
    EXPECT_TRUE(Visits()->visitDesWindow->GetWindowActiveInHierarchy());
    EXPECT_EQ(Visits()->visitDesWindowTitleLabel->text(), "お友達のわんこをなでると\nハートがもらえるよ！");
    EXPECT_EQ(engine::Settings::GetInt("VisitFirstFlagKey"), 1);
}

// ---- The friend meter ----

TEST_F(VisitTest, FivePatsAndThreeFeedingsGiveOneLifeAndChangeNoOtherRow) {
    Dog(2, 0);
    server->On(kList, ServerReply::Json(kFiveHouses));
    server->On(kRoom, ServerReply::Json(kRoomReply));
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(VisitFirstHouse());
    // The visit's own log must have arrived first, so that the log of the won life is surely the
    // second one at the end of the test.
    ASSERT_TRUE(Until([&] { return !Sent(kAction).empty(); }));
    // Saving before the snapshots brings the file up to the state in memory. Otherwise older
    // unsaved changes would show up later as differences caused by the meter.
    ASSERT_TRUE(run.save->Save());
    const std::map<int, int> ints = Ints();
    const std::vector<Tbl_Data_Str> strs = Strs();
    const std::vector<Tbl_User_Item> items = Items();
    const int lives = run.save->data.chancePoint;

    // A pat through the dog itself, then the rest as the dogs report them.
    CatManager* dog = Shown().at(0);
    dog->SetStroke();
    EXPECT_FLOAT_EQ(VisitManager::FriendStrokeValue, 100);
    // Kind 0 is a pat worth 100 points and kind 1 a feeding worth 200. The dog's pat and four more
    // make 500, two feedings bring 900, and the meter shows 900 / 1000 = 0.9. The third feeding
    // reaches 1100 and wins the life.
    for (int i = 0; i < 4; ++i) VisitManager::AddFriendStrokeValue(0);
    for (int i = 0; i < 2; ++i) VisitManager::AddFriendStrokeValue(1);
    Steps(1);
    EXPECT_FLOAT_EQ(Visits()->friendStrokeMeterSprite->fillAmount(), 0.9f);
    EXPECT_EQ(run.save->data.chancePoint, lives) << "900 points fill no heart";
    VisitManager::AddFriendStrokeValue(1);
    Steps(1);
    EXPECT_TRUE(VisitManager::FriendHeartGet);
    EXPECT_EQ(run.save->data.chancePoint, lives + 1);
    EXPECT_EQ(run.save->data.friendStrokeGetNum, 1);

    // More pats give nothing until the next visit.
    for (int i = 0; i < 20; ++i) VisitManager::AddFriendStrokeValue(0);
    Steps(120);
    EXPECT_EQ(run.save->data.chancePoint, lives + 1);
    EXPECT_FLOAT_EQ(VisitManager::FriendStrokeValue, 0);
    EXPECT_TRUE(Visits()->getItemWindow->GetWindowActiveInHierarchy() ||
                Visits()->getItemSprite->gameObject()->activeSelf())
        << "the heart flew to the get-item window";

    // In the file: the two counters, nothing else.
    std::map<int, int> expected = ints;
    // Only these two entries of the earlier snapshot are changed, so comparing the whole map also
    // fails on any other integer row that was touched.
    expected[static_cast<int>(SaveData::tbl_data_int_index::chancePoint)] = lives + 1;
    expected[static_cast<int>(SaveData::tbl_data_int_index::friendStrokeGetNum)] = 1;
    EXPECT_EQ(Ints(), expected);
    EXPECT_EQ(Strs(), strs);
    EXPECT_EQ(Items(), items);

    ASSERT_TRUE(Until([&] { return Sent(kAction).size() >= 2; }));
    const std::vector<Form> logs = Sent(kAction);
    // Exactly two logs: the 20 pats made after the life was won sent nothing.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[1], (Form{{"device_id", "dev-7"},
                             {"action_state01", "11"},
                             {"action_state02", std::to_string(lives + 1)},
                             {"action_state03", "1"},
                             {"action_category", "104"},
                             {"app_ver", "1"}}));
}

TEST_F(VisitTest, TheThirdLifeOfADayHidesTheMeterAndPatsAddNothing) {
    server->On(kList, ServerReply::Json(kFiveHouses));
    server->On(kRoom, ServerReply::Json(kRoomReply));
    // Two lives already won today leave room for one more.
    run.save->data.friendStrokeGetNum = 2;
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(VisitFirstHouse());
    const int lives = run.save->data.chancePoint;
    // Ten pats make exactly 1000 points, so reaching the full mark is enough and it need not be
    // passed. The count of 3 then closes the meter for later visits.
    for (int i = 0; i < 10; ++i) VisitManager::AddFriendStrokeValue(0);
    Steps(1);
    EXPECT_EQ(run.save->data.chancePoint, lives + 1);
    EXPECT_EQ(run.save->data.friendStrokeGetNum, 3);

    // Another friend the same day: no meter, no points, no life.
    ASSERT_TRUE(VisitFirstHouse()) << "the list is asked for in the visited room too";
    EXPECT_FALSE(Visits()->fliendMeterAndHeartObject->activeSelf());
    // Ten feedings would be worth 2000 points. The value staying 0 shows that they are refused
    // when added, not just left unpaid.
    for (int i = 0; i < 10; ++i) VisitManager::AddFriendStrokeValue(1);
    Steps(2);
    EXPECT_FLOAT_EQ(VisitManager::FriendStrokeValue, 0);
    EXPECT_EQ(run.save->data.chancePoint, lives + 1);
    EXPECT_EQ(run.save->data.friendStrokeGetNum, 3);
}

// No room is entered: the points are static and need only the save. A pat and a feeding give 100 +
// 200 = 300, and kinds 2 and -1 add nothing. Once FriendHeartGet is set a further feeding is
// ignored, but the points already there are kept.
TEST_F(VisitTest, OnlyPatsAndFeedingsFillTheMeter) {
    run.save->data.friendStrokeGetNum = 0;
    VisitManager::AddFriendStrokeValue(0);
    VisitManager::AddFriendStrokeValue(1);
    VisitManager::AddFriendStrokeValue(2);
    VisitManager::AddFriendStrokeValue(-1);
    EXPECT_FLOAT_EQ(VisitManager::FriendStrokeValue, 300);
    VisitManager::FriendHeartGet = true;
    VisitManager::AddFriendStrokeValue(1);
    EXPECT_FLOAT_EQ(VisitManager::FriendStrokeValue, 300);
}

// ---- The friend's furniture ----

struct ItemCase {
    Category category;
    int id;         // the grade the friend's room gives that category's piece
    bool expected;  // GetItemInfo gives a piece
};

// Needs no scene or server, because GetItemInfo is static and reads the room from userOuchiInfo.
class VisitItemTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(VisitItemTest, OnlyAGradeOneToFourReachesTheRoom) {
    const ItemCase& c = GetParam();
    VisitManager::userOuchiInfo = VisitManager::UserOuchiInfo{};
    VisitManager::UserOuchiInfo& room = *VisitManager::userOuchiInfo;
    // All pieces get the same grade, so the result depends only on the grade and on whether the
    // category has a piece. Which piece belongs to which category is checked in the next test.
    for (VisitManager::Item* item : {&room.house, &room.bowl, &room.trimmer, &room.floor, &room.dangle, &room.food,
                                     &room.wall, &room.window, &room.mat, &room.curtain, &room.toy})
        *item = {c.id, 10, 20};
    const std::optional<VisitManager::Item> got = VisitManager::GetItemInfo(static_cast<int>(c.category));
    EXPECT_EQ(got.has_value(), c.expected);
    if (got) {
        EXPECT_EQ(got->id, c.id);
    }
    // Besides the empty case, this clears static state that would otherwise remain for the next
    // test. `room` refers into the optional and must not be used after it.
    VisitManager::userOuchiInfo.reset();
    EXPECT_FALSE(VisitManager::GetItemInfo(static_cast<int>(c.category))) << "no room loaded";
}

// Grades 1 and 4 are the accepted ends, with 0 and 5 just outside. Cat and Sale get the valid
// grade 1 and are still refused, because no furniture belongs to them.
INSTANTIATE_TEST_SUITE_P(Grades, VisitItemTest,
                         ::testing::Values(ItemCase{Category::Bed, 1, true}, ItemCase{Category::Bowl, 4, true},
                                           ItemCase{Category::Pool, 2, true}, ItemCase{Category::Ground, 3, true},
                                           ItemCase{Category::Toy, 1, true}, ItemCase{Category::Food, 4, true},
                                           ItemCase{Category::BackGround, 2, true}, ItemCase{Category::Fence, 3, true},
                                           ItemCase{Category::Hurdle, 1, true}, ItemCase{Category::Bed, 0, false},
                                           ItemCase{Category::Bowl, 5, false}, ItemCase{Category::Food, -1, false},
                                           ItemCase{Category::Toy, 99999, false}, ItemCase{Category::Cat, 1, false},
                                           ItemCase{Category::Sale, 1, false}));

TEST(VisitItemMapTest, EachCategoryReadsItsOwnPieceOfTheRoom) {
    VisitManager::UserOuchiInfo room;
    // Each piece has the valid grade 1 and its own x, which works as a label: asking for Pool must
    // give x 3, the trimmer's. The toy's 10 is expected nowhere, because the Toy category reads
    // `dangle`, with x 5.
    room.house = {1, 1, 0};
    room.bowl = {1, 2, 0};
    room.trimmer = {1, 3, 0};
    room.floor = {1, 4, 0};
    room.dangle = {1, 5, 0};
    room.food = {1, 6, 0};
    room.wall = {1, 7, 0};
    room.window = {1, 8, 0};
    room.mat = {1, 9, 0};
    room.toy = {1, 10, 0};
    VisitManager::userOuchiInfo = room;
    const std::vector<std::pair<Category, int>> map = {
        {Category::Bed, 1},  {Category::Bowl, 2},       {Category::Pool, 3},  {Category::Ground, 4}, {Category::Toy, 5},
        {Category::Food, 6}, {Category::BackGround, 7}, {Category::Fence, 8}, {Category::Hurdle, 9}};
    for (const auto& [category, x] : map) {
        const auto item = VisitManager::GetItemInfo(static_cast<int>(category));
        ASSERT_TRUE(item) << static_cast<int>(category);
        EXPECT_EQ(item->x, x) << static_cast<int>(category);
    }
    VisitManager::userOuchiInfo.reset();
}

// ---- The interstitial ----

// The friend header's way home, tapped: the return's placement is drawn, then the own room comes back.
struct HomeCase {
    // 100 and 0 make the random draw certain, so the test needs no control over the random
    // numbers.
    int percent;  // the screen-change chance
    bool ad;
};

class VisitHomeTest : public VisitTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(VisitHomeTest, TheWayHomeDrawsTheReturnsInterstitial) {
    Dog(2, 0);
    server->On(kList, ServerReply::Json(kFiveHouses));
    server->On(kRoom, ServerReply::Json(kRoomReply));
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(VisitFirstHouse());
    DiamondShop::AdDispStage(1);
    // The chance is set and the flag cleared only after the visit has loaded, so an ad drawn on
    // the way in cannot be counted as the return's.
    Brivo::Android::Ad::AdManager::SceneChangeInterStatialPercent = GetParam().percent;
    run.main->specialAdPlay = false;
    engine::Transform* back = Visits()->friendHeader->transform().Find("ReturnButton");
    ASSERT_NE(back, nullptr);
    engine::Ref<CageManager> before = cage;
    Tap(back->gameObject());
    // Checked before waiting for the new room: the ad is drawn and visit mode ends with the tap
    // itself, while the reload finishes later.
    EXPECT_EQ(run.main->specialAdPlay, GetParam().ad) << "chance " << GetParam().percent;
    EXPECT_FALSE(VisitManager::VisitMode);
    ASSERT_TRUE(Until([&] { return !before && engine::FindObjectOfType<CageManager>(); }));
    Steps(4);
    cage = engine::FindObjectOfType<CageManager>();
    ASSERT_EQ(Shown().size(), 1u) << "the own room";
    EXPECT_EQ(Shown()[0]->catNo, 2);
}

INSTANTIATE_TEST_SUITE_P(Chances, VisitHomeTest, ::testing::Values(HomeCase{100, true}, HomeCase{0, false}));

TEST_F(VisitTest, TheInterstitialButtonTakesOnlyANumber) {
    ASSERT_TRUE(Enter());
    DiamondShop::AdDispStage(1);
    // With a chance of 100 the draw cannot be the reason for a missing ad, so only the text
    // decides.
    Brivo::Android::Ad::AdManager::SceneChangeInterStatialPercent = 100;
    run.main->specialAdPlay = false;
    // "3x" and "1.5" begin with a digit and must still be refused, so the whole text has to be an
    // integer.
    for (const char* text : {"abc", "", "3x", "1.5"}) {
        Visits()->PlaySpecialAd(text);
        EXPECT_FALSE(run.main->specialAdPlay) << text;
    }
    // The same setup does play the ad for a proper number, which proves that the silence in the
    // loop came from the texts.
    Visits()->PlaySpecialAd("22");
    EXPECT_TRUE(run.main->specialAdPlay);
}

}  // namespace
