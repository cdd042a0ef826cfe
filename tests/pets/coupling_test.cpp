// Breeding on the real "Cage" scene and the real SQLite save, with a local HTTPS game server that
// records the logs: the seeded draw of the puppy's breed, the birth and its size, the puppy
// capacity, choosing the pair, starting, the countdown, the shortening and collecting the puppy.
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Header.h"
#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/core/random.h"
#include "engine/input/camera.h"
#include "engine/media/particle_system.h"
#include "foundation/core/Global.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/CouplingCheckWindow.h"
#include "tests/foundation/net/web_client_fixture.h"
#include "tests/pets/cage_fixture.h"
#include "tests/support/touch_path.h"

namespace {

using Form = std::vector<std::pair<std::string, std::string>>;
using engine::Vector3;
// Posts() filters the recorded requests by this path, because the server answers and records
// whatever else the engine sends during a test.
constexpr const char* kActionPath = "/history/insertUserAction";

// A test inserts its dogs as rows, calls EnterRoom() to load them into the save and build the
// room, and only then uses List(), Check() and the icons. Rows written after that reach the run
// only through another load.
class CouplingTest : public testsupport::CageFixture {
protected:
    // The base SetUp comes first because the engine and the save it builds are changed below.
    void SetUp() override {
        CageFixture::SetUp();
        // GTEST_SKIP returns from SetUp here, so the server stays null and the test body does not
        // run.
        if (!webtest::Certificates()) GTEST_SKIP() << "no openssl tool for the test certificates";
        server = std::make_unique<test_support::LocalHttpServer>(webtest::Certificates()->loopback());
        server->SetDefault(test_support::ServerReply::Json("{}"));
        // The address exists only once the server has been created, so the configuration is filled
        // in after it.
        engine::Engine::Current().app().config["server"] = server->baseUrl();
        engine::Engine::Current().app().config["ca_file"] = webtest::Certificates()->caFile();
        Global::deviceId = "device-1";
        // The tests compare exact English texts, so the language is fixed here, before a test
        // enters the room.
        engine::Settings::SetInt("Setting_Language_Key", 1);
        engine::Settings::SetInt("Setting_Language_Button_Key", 1);
        // Switches off the new player's level limit; the tests of that limit set newUser back to 1
        // themselves.
        run.save->data.newUser = 0;
    }

    // Returns a reference into the breed table, so it must not be kept across a change of that
    // list.
    const Mst_Cat& Breed(int id) {
        for (const Mst_Cat& row : run.save->mst_catList)
            if (row.id == id) return row;
        // An ASSERT cannot be used in a function that returns a value. The failure is recorded,
        // the test goes on, and the static empty row gives the reference something to point to.
        ADD_FAILURE() << "no breed " << id;
        static Mst_Cat none;
        return none;
    }
    // A grown dog at full love, placed or not, breeding or not.
    void Adult(int breed, int identity, UseFlag use = UseFlag::Get, int state05 = 0) {
        const Mst_Cat& row = Breed(breed);
        // Storing the breed's own need_stroke and need_eat is what makes the love full. The 100
        // lands in state04, the size: a grown dog has 100, and a test that needs a puppy lowers it
        // to 60.
        run.orm->InsertDataItem(Category::Cat, breed, row.need_stroke, row.need_eat, identity, 100, state05, 0, 0, 0, 0,
                                0, use);
    }
    // The room with the saved dogs and their timers as the run reads them.
    bool EnterRoom() {
        // The tests write rows straight to the database, so both lists of the save are read again
        // before the room is built from them.
        run.save->LoadUserCat();
        run.save->LoadCouplingCat();
        return Enter(3) != nullptr;
    }
    CatSelectWindow* List() { return cage->catSelectWindow.get(); }
    CouplingCheckWindow* Check() { return List()->couplingCheckWindow.get(); }
    // Every row of the breeding table leads to this breed.
    void TableGives(int breed) { run.save->mixList.assign(run.save->mst_catList.size(), SaveData::Mix({100, breed})); }
    // A query without a result counts as 0, the same as a breed with no dogs.
    int Rows(int breed) {
        auto rows = run.orm->GetDataItemList(Category::Cat, breed);
        return rows ? static_cast<int>(rows->size()) : 0;
    }
    // Rebuilt from everything recorded so far, in order of arrival. A form is a list of pairs, so
    // comparing two forms also compares the order of their fields.
    std::vector<Form> Posts(const std::string& path) {
        std::vector<Form> out;
        for (const auto& r : server->requests())
            if (r.path == path) out.push_back(r.form);
        return out;
    }
    // Tests the condition before each step and once more after the last one: 16 frames mean at
    // most 16 steps and 17 checks. A condition that already holds costs no frame.
    bool StepUntil(const std::function<bool()>& done, int frames = 256) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }

    // Empty when SetUp skipped; otherwise it lives as long as the fixture.
    std::unique_ptr<test_support::LocalHttpServer> server;
};

// ---- The draw ----

class CouplingDrawTest : public CouplingTest {
protected:
    // Both parents' breeds name these patterns.
    void Patterns(int left, int right) {
        // The index is the breed minus one, which relies on the list being in breed order. Draws()
        // asks for breeds 2 and 3, so these two rows decide its outcome.
        run.save->mst_catList[1].pattern_id = left;   // breed 2
        run.save->mst_catList[2].pattern_id = right;  // breed 3
    }
    // A breed that was not drawn has no key here, so comparing the whole map also proves that no
    // other breed came up.
    std::map<int, int> Draws(int n) {
        std::map<int, int> out;
        for (int i = 0; i < n; ++i) ++out[CatSelectWindow::DrawBabyBreed(*run.save, 2, 3)];
        return out;
    }
};

// A Mix is a flat list of weight and breed pairs. With both patterns at 1 the row counts twice,
// which leaves the shares alone: breed 2 has 120 of 200, so about 600 of 1000 draws. The
// tolerances are more than three standard deviations wide (about 15 for breed 2), and the fixed
// seed makes the run repeatable.
TEST_F(CouplingDrawTest, TheWeightsOfTheTableDecideTheBreed) {
    engine::Random::InitState(51);
    run.save->mixList = {SaveData::Mix({60, 2, 30, 3, 10, 4, 0, 5, 0, 6})};
    Patterns(1, 1);
    std::map<int, int> drawn = Draws(1000);
    EXPECT_NEAR(drawn[2], 600, 60);
    EXPECT_NEAR(drawn[3], 300, 50);
    EXPECT_NEAR(drawn[4], 100, 30);
    EXPECT_EQ(drawn[5], 0);
    EXPECT_EQ(drawn[6], 0);
    // The three counts must use up all the draws, so no breed outside the row, such as the
    // fallback breed 1, was drawn.
    EXPECT_EQ(drawn[2] + drawn[3] + drawn[4], 1000);
}

// Patterns count from 1: pattern 2 names the second row of the table. The breed is the one result
// expected from every draw, whatever the random state.
struct DrawCase {
    const char* name;
    std::vector<SaveData::Mix> table;
    int left, right;  // patterns
    int breed;        // every draw
};

class CouplingDrawCaseTest : public CouplingDrawTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(CouplingDrawCaseTest, EveryDrawGivesTheBreed) {
    const DrawCase& c = GetParam();
    run.save->mixList = c.table;
    Patterns(c.left, c.right);
    const std::map<int, int> drawn = Draws(200);
    // One draw of another breed would add a second key and lower the count, so equality covers all
    // 200 draws.
    EXPECT_EQ(drawn, (std::map<int, int>{{c.breed, 200}})) << c.name;
}

// Breed 1 is the fallback when nothing usable comes out: no rows, a total weight of 0, or a drawn
// breed of 0 or 32. In the first case pattern 3 lies past the two rows, so only pattern 2 counts
// and gives 7. Patterns 0 and -4 both read as 1, so both take the first row and give 8.
INSTANTIATE_TEST_SUITE_P(Tables, CouplingDrawCaseTest,
                         ::testing::Values(
                             // A pattern past the table adds nothing: the other parent's row alone decides.
                             DrawCase{"past the table", {SaveData::Mix({100, 2}), SaveData::Mix({100, 7})}, 3, 2, 7},
                             DrawCase{"all weights 0", {SaveData::Mix({0, 2, 0, 3, 0, 4, 0, 5, 0, 6})}, 1, 1, 1},
                             DrawCase{"born 0", {SaveData::Mix({100, 0})}, 1, 1, 1},
                             DrawCase{"born 32", {SaveData::Mix({100, 32})}, 1, 1, 1},
                             DrawCase{"pattern 0 reads as 1", {SaveData::Mix({100, 8})}, 0, -4, 8},
                             DrawCase{"no table", {}, 1, 1, 1}));

// The first row holds five pairs and the second holds one. Patterns 1 and 1 give 5 + 5 = 10
// outcomes, patterns 2 and 1 give 1 + 5 = 6.
TEST_F(CouplingDrawTest, EqualPatternsAddTheirRowTwiceAndDifferentOnesEachOnce) {
    run.save->mixList = {SaveData::Mix({60, 2, 30, 3, 10, 4, 0, 5, 0, 6}), SaveData::Mix({1, 9})};
    Patterns(1, 1);
    EXPECT_EQ(CatSelectWindow::CouplingOutcomes(*run.save, 2, 3).born.size(), 10u);
    Patterns(2, 1);
    const SaveData::Mix both = CatSelectWindow::CouplingOutcomes(*run.save, 2, 3);
    ASSERT_EQ(both.born.size(), 6u);
    EXPECT_EQ(both.born[0].born_id, 9) << "the left parent's row first";
}

TEST_F(CouplingDrawTest, APuppyOfAKnownBreedIsHalfToNineTenthsAndANewOneFullSize) {
    engine::Random::InitState(3);
    std::map<int, int> sizes;
    // A float such as 0.7 times 100 can fall just below the whole number, so the size is rounded,
    // not cut, before it becomes a key.
    for (int i = 0; i < 500; ++i) ++sizes[static_cast<int>(std::lround(CatSelectWindow::DrawBabyScale(2) * 100))];
    EXPECT_EQ(sizes.size(), 5u);
    // An even draw gives each of the five sizes about 100 of the 500, so more than 50 leaves wide
    // room for chance. The count of keys above rules out a sixth size.
    for (int percent : {50, 60, 70, 80, 90}) EXPECT_GT(sizes[percent], 50) << percent;
    EXPECT_FLOAT_EQ(CatSelectWindow::DrawBabyScale(0), 1.0f);
}

// ---- Capacity and choosing ----

TEST_F(CouplingTest, FullPuppyPlacesShowTheMessageAtThirtyAndTheOfferBelow) {
    // Size 50 makes these dogs puppies, and the differing identities keep the 30 rows of one breed
    // apart.
    for (int i = 0; i < 30; ++i) Dog(4, i, UseFlag::Get, 50);
    run.save->data.babyCatCapacityCurrent = 30;
    ASSERT_TRUE(EnterRoom());
    List()->Open();
    List()->CloseNormalAndOpenCoupling();
    EXPECT_EQ(cage->catOverWindow->text(), "Infant is full!");
    // No switch to breeding mode is pending, so the list will not close and come back in that mode
    // later.
    EXPECT_EQ(List()->openCouplingReserve, 0);
    EXPECT_TRUE(List()->catSelectWindow->openFlag()) << "the list stays in normal mode";

    // CheckBabyCapacity() returns true when the places are full. With the same 30 puppies and one
    // more place it must return false.
    run.save->data.babyCatCapacityCurrent = 31;
    EXPECT_FALSE(List()->CheckBabyCapacity()) << "a free place";
}

TEST_F(CouplingTest, FivePuppiesOfFiveOfferMorePlaces) {
    for (int i = 0; i < 5; ++i) Dog(4, i, UseFlag::Get, 60);
    run.save->data.babyCatCapacityCurrent = 5;
    ASSERT_TRUE(EnterRoom());
    // The check does more than answer: when it finds 5 of 5 places taken, it opens the purchase
    // window itself, which the lines below look at.
    EXPECT_TRUE(List()->CheckBabyCapacity());
    BuyDiamondWindow* buy = List()->button->buyDiamondWindow.get();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->itemNo, static_cast<int>(BuyDiamondButton::ItemType::BabyCapacity));
    EXPECT_TRUE(buy->window->openFlag());
}

TEST_F(CouplingTest, ANewPlayerBelowLevelFiveGetsTheLevelMessageAndNoBreedingMode) {
    run.save->data.newUser = 1;
    // The highest level still refused. The limit needs newUser as well, which SetUp had cleared.
    run.save->data.level = 4;
    ASSERT_TRUE(EnterRoom());
    List()->Open();
    List()->CloseNormalAndOpenCoupling();
    EXPECT_EQ(List()->openCouplingReserve, 0);
    // The mode is also entered directly, to show that OpenCoupling() checks the level itself and
    // does not rely on the control before it.
    List()->OpenCoupling();
    EXPECT_FALSE(List()->couplingFlag);
    MessageWindow* message = List()->header->levelShortageWindow.get();
    ASSERT_TRUE(message) << "the room has the header's level message";
    EXPECT_TRUE(message->openFlag());
    EXPECT_EQ(message->textMesh->text(), "Please level 5 to unlock.");
}

TEST_F(CouplingTest, OnlyFullLoveAdultsAreChosenAndAThirdOneIsRefused) {
    Adult(2, 0);
    Adult(3, 0);
    Adult(5, 0);
    Dog(6, 0, UseFlag::Get);  // below full love
    Adult(7, 0);
    // The love stays full, so only the size can be the reason this dog is refused. Dog 6 is the
    // opposite case: grown, but short of love. The change must come before EnterRoom() reads the
    // rows.
    run.orm->UpdateDataState(Category::Cat, 7, 0, 4, 60);  // a puppy
    ASSERT_TRUE(EnterRoom());
    List()->OpenCoupling();
    ASSERT_TRUE(List()->couplingFlag);
    Icon(6, 0)->SelectCat();
    Icon(7, 0)->SelectCat();
    EXPECT_EQ(List()->couplingCatList[0].get(), nullptr);
    Icon(2, 0)->SelectCat();
    Icon(3, 0)->SelectCat();
    EXPECT_EQ(List()->couplingCatList[0].get(), Icon(2, 0));
    EXPECT_EQ(List()->couplingCatList[1].get(), Icon(3, 0));
    EXPECT_TRUE(List()->catRightObject->activeSelf());
    Steps(1);
    EXPECT_TRUE(List()->couplingButton->activeSelf());
    EXPECT_EQ(List()->couplingLabel->text(), "OK");

    // With both positions taken, a third tap may change neither the pair nor the heart on the
    // tapped icon.
    Icon(5, 0)->SelectCat();
    EXPECT_EQ(cage->catOverWindow->text(), "Up to two cats!");
    EXPECT_FALSE(Icon(5, 0)->heartSprite->gameObject()->activeSelf());
    EXPECT_EQ(List()->couplingCatList[1].get(), Icon(3, 0)) << "nothing changed";

    // Taking out the left dog leaves a gap; the right one does not move over. The next dog chosen
    // therefore fills position 0.
    Icon(2, 0)->SelectCat();
    EXPECT_EQ(List()->couplingCatList[0].get(), nullptr) << "a chosen dog is taken out again";
    EXPECT_FALSE(List()->catLeftObject->activeSelf());
    Icon(5, 0)->SelectCat();
    EXPECT_EQ(List()->couplingCatList[0].get(), Icon(5, 0)) << "the first free position";
}

TEST_F(CouplingTest, ThePuppyControlSwitchesTheLayoutAndItsBackControlRestoresIt) {
    Adult(2, 0);
    ASSERT_TRUE(EnterRoom());
    List()->Open();
    Steps(16);
    engine::GameObject* cover = List()->dragFillter.get();
    // These are copies taken in normal mode, so both the switch and the way back are measured
    // against the same starting layout.
    const engine::Vector3 coverAt = cover->transform().localPosition;
    const engine::Vector3 coverScale = cover->transform().localScale;
    const engine::Vector4 clip = List()->catDraggablePanel->panel()->baseClipRegion();
    EXPECT_TRUE(List()->babyButton->activeSelf());

    List()->CloseNormalAndOpenCoupling();
    // The switch closes the list and opens it again over several frames, so both the mode and the
    // open window are waited for.
    ASSERT_TRUE(StepUntil([&] { return List()->couplingFlag && List()->catSelectWindow->openFlag(); }));
    EXPECT_FLOAT_EQ(List()->catDraggablePanel->transform().localPosition.y, -150);
    // The cover loses 150 of its height and its centre drops by 75, so its upper edge comes down
    // by 150 while its lower edge stays where it was.
    EXPECT_FLOAT_EQ(cover->transform().localPosition.y, coverAt.y - 75);
    EXPECT_FLOAT_EQ(cover->transform().localScale.y, coverScale.y - 150);
    const engine::Vector4 narrow = List()->catDraggablePanel->panel()->baseClipRegion();
    // The region is a centre y and a height w. Raising the centre by 75 and cutting the height by
    // 150 keeps the upper edge in place within the panel and lifts the lower one by 150. The panel
    // itself moved down by 150, so on screen the lower edge stays and the upper one makes room.
    EXPECT_FLOAT_EQ(narrow.y, clip.y + 75);
    EXPECT_FLOAT_EQ(narrow.w, clip.w - 150);
    EXPECT_EQ(List()->desLabel->text(), "Please choose a dog to be mix");
    EXPECT_TRUE(List()->coupleInfo->activeSelf());
    EXPECT_FALSE(List()->babyButton->activeSelf());
    EXPECT_TRUE(List()->babyBackButton->activeSelf());

    Steps(16);
    List()->CloseCouplingAndOpenNormal();
    ASSERT_TRUE(StepUntil([&] { return !List()->couplingFlag && List()->catSelectWindow->openFlag(); }));
    EXPECT_FLOAT_EQ(List()->catDraggablePanel->transform().localPosition.y, 0);
    // Compared with the copies from before the switch: an offset applied twice or not undone would
    // show here.
    EXPECT_FLOAT_EQ(cover->transform().localPosition.y, coverAt.y);
    EXPECT_FLOAT_EQ(cover->transform().localScale.y, coverScale.y);
    EXPECT_FALSE(List()->coupleInfo->activeSelf());
}

TEST_F(CouplingTest, TheMenuTellsOfBreedingAndCountsThePuppyPlaces) {
    Dog(4, 0, UseFlag::Get, 50);
    // Size 100 is a grown dog and takes no puppy place, so the menu counts one. The test sets no
    // capacity; the 5 is what the save starts with.
    Dog(4, 1, UseFlag::Get, 100);
    ASSERT_TRUE(EnterRoom());
    cage->OpenMenuWindow();
    Steps(2);
    EXPECT_EQ(List()->menuCouplingDes->text(), "Combining two Dogs will produce a puppy!");
    EXPECT_EQ(List()->menuCouplingUpperLimit->text(), "1/5");
}

// ---- Starting, the countdown and the shortening ----

TEST_F(CouplingTest, StartingStoresBothParentsTakesThemOutOfTheRoomAndLogsOnce) {
    Adult(2, 0, UseFlag::Cage1);
    Adult(3, 0, UseFlag::Cage1);
    ASSERT_TRUE(EnterRoom());
    ASSERT_EQ(CageManager::catNum, 2);
    List()->OpenCoupling();
    Icon(2, 0)->SelectCat();
    Icon(3, 0)->SelectCat();
    List()->OpenCouplingDes();
    ASSERT_TRUE(Check()->window->openFlag());
    EXPECT_TRUE(Check()->textObject->activeSelf());
    EXPECT_EQ(Check()->titleLabel->text(), "Are you sure?");
    Steps(16);
    List()->StartCoupling();
    List()->StartCoupling();  // a second confirm starts nothing
    for (int breed : {2, 3}) {
        EXPECT_EQ(Row(Category::Cat, breed)->use_flag, -3) << breed;
        // The timer is stored in seconds: 43200 is 12 hours.
        EXPECT_EQ(Row(Category::Cat, breed)->state05, 43200) << breed;
    }
    // The counter and the dogs shown in the room are separate, and both must lose the parents.
    EXPECT_EQ(CageManager::catNum, 0);
    EXPECT_TRUE(Shown().empty());
    ASSERT_EQ(run.save->couplingCatList.size(), 2u);

    // The list comes back with the running pair's window and its countdown.
    ASSERT_TRUE(StepUntil([&] { return Check()->window->openFlag() && Check()->parameterObject->activeSelf(); }));
    Steps(2);
    // After the first frames slightly less than 43200 seconds remain, and the fraction is cut off:
    // 43199.9 reads 11:59:59.
    EXPECT_EQ(Check()->restTimeLabel->text(), "11:59:59");
    // The gauge shows the time already passed, so it starts near 0; 0.001 of the whole is 43.2
    // seconds.
    EXPECT_GT(Check()->gaugeSprite->fillAmount(), 0.0f);
    EXPECT_LT(Check()->gaugeSprite->fillAmount(), 0.001f);
    EXPECT_TRUE(Check()->buyShortObject->activeSelf());
    EXPECT_EQ(Check()->buyShortButtonLabel->text(), "x" + std::to_string(BuyDiamondButton::GetPrice(static_cast<int>(
                                                              BuyDiamondButton::ItemType::CouplingShortening))));
    EXPECT_TRUE(Check()->babyFooterObject->activeSelf());
    EXPECT_EQ(Check()->restTimeLabelFooter->text().substr(0, 5), "11:59");

    // The log travels over a real local connection. The first request may be a different one, so
    // frames then run until a post to this path has arrived.
    ASSERT_TRUE(server->WaitForRequests(1));
    ASSERT_TRUE(webtest::FramesUntil(
        eng(), [&] { return !Posts(kActionPath).empty(); }, 600));
    // Extra frames in which a second log, caused by the second confirm, could still arrive before
    // they are counted.
    Steps(8);
    const std::vector<Form> logs = Posts(kActionPath);
    ASSERT_EQ(logs.size(), 1u);
    // The two states are the breeds of the left and the right parent. The order of the fields is
    // part of the comparison.
    EXPECT_EQ(logs[0], (Form{{"device_id", "device-1"},
                             {"action_state01", "2"},
                             {"action_state02", "3"},
                             {"action_category", "100"},
                             {"app_ver", "1"}}));
}

TEST_F(CouplingTest, TheShorteningEndsTheBreedingForItsCataloguePriceAndIsRefusedOnceEnded) {
    // The pair is stored as already breeding, so the room starts from loaded rows without a call
    // to StartCoupling().
    Adult(2, 0, UseFlag::Coupling, 43200);
    Adult(3, 0, UseFlag::Coupling, 43200);
    run.save->data.diamondPoint = 25;
    ASSERT_TRUE(EnterRoom());
    ASSERT_EQ(run.save->couplingCatList.size(), 2u);
    List()->OpenCoupling();
    ASSERT_TRUE(StepUntil([&] { return Check()->buyShortObject->activeSelf(); }));
    const int price = BuyDiamondButton::GetPrice(static_cast<int>(BuyDiamondButton::ItemType::CouplingShortening));
    Check()->buyShortButton->OpenBuyWindow();
    BuyDiamondWindow* buy = Check()->buyShortButton->buyDiamondWindow.get();
    buy->BuyStart();
    EXPECT_EQ(run.save->data.diamondPoint, 25 - price);
    EXPECT_EQ(Row(Category::Cat, 2)->use_flag, -4);
    EXPECT_EQ(Row(Category::Cat, 3)->use_flag, -4);
    EXPECT_TRUE(run.save->couplingFinish);
    // The purchase has already changed the rows and the save; the window is read after frames have
    // passed.
    Steps(2);
    EXPECT_EQ(Check()->restTimeLabel->text(), "Complete!");
    EXPECT_FLOAT_EQ(Check()->gaugeSprite->fillAmount(), 1.0f);
    EXPECT_TRUE(Check()->nextObject->activeSelf());
    EXPECT_FALSE(Check()->buyShortObject->activeSelf());

    // A window still showing the offer after the timers ran out charges nothing.
    Steps(32);
    Check()->buyShortButton->OpenBuyWindow();
    buy->BuyStart();
    // A second charge would leave 25 minus twice the price.
    EXPECT_EQ(run.save->data.diamondPoint, 25 - price);
    EXPECT_EQ(Row(Category::Cat, 2)->use_flag, -4);
}

// A write the database refuses: every statement of the action stays unstored.
class CouplingRefusedTest : public CouplingTest {
protected:
    // The trigger stays in this test's database, so it is created after the dogs are inserted and
    // the room is entered. The ASSERT here leaves only this helper, not the test that calls it.
    void Refuse(const std::string& trigger) { ASSERT_TRUE(run.orm->Database()->ExecuteScript(trigger).ok()); }
};

TEST_F(CouplingRefusedTest, AStartTheDatabaseRefusesStartsNeitherParentAndLogsNothing) {
    Adult(2, 0, UseFlag::Cage1);
    Adult(3, 0, UseFlag::Cage1);
    ASSERT_TRUE(EnterRoom());
    List()->OpenCoupling();
    Icon(2, 0)->SelectCat();
    Icon(3, 0)->SelectCat();
    // Only the write of breed 3 fails. In SQLite, ABORT undoes the failing statement but keeps
    // earlier ones of the transaction, so breed 2 goes back to its old state only if the whole
    // action is rolled back.
    Refuse(
        "CREATE TRIGGER refuse BEFORE UPDATE ON Tbl_User_Item WHEN NEW.item_id = 3 "
        "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");
    List()->StartCoupling();
    for (int breed : {2, 3}) {
        EXPECT_EQ(Row(Category::Cat, breed)->use_flag, 0) << breed;
        EXPECT_EQ(Row(Category::Cat, breed)->state05, 0) << breed;
    }
    // What the run holds in memory must agree with the unchanged rows: no running pair, the icon's
    // old flag and two dogs still in the room.
    EXPECT_TRUE(run.save->couplingCatList.empty());
    EXPECT_EQ(Icon(2, 0)->useFlag, 0);
    EXPECT_EQ(CageManager::catNum, 2);
    // Absence can only be shown after waiting: these frames give a wrongly sent log time to go
    // out.
    Steps(64);
    EXPECT_TRUE(Posts(kActionPath).empty()) << "no log of a breeding that did not start";
}

TEST_F(CouplingRefusedTest, ABirthTheDatabaseRefusesKeepsTheParentsEndedAndGrantsNothing) {
    Adult(2, 0, UseFlag::CouplingEnd);
    Adult(3, 0, UseFlag::CouplingEnd);
    ASSERT_TRUE(EnterRoom());
    TableGives(9);
    List()->CheckCoupling();
    // Only inserts are refused, so updates of the parents could succeed on their own. The parents
    // staying at -4 shows that their return is stored together with the puppy or not at all.
    Refuse(
        "CREATE TRIGGER refuse BEFORE INSERT ON Tbl_User_Item "
        "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");
    List()->FinishCoupling();
    EXPECT_EQ(Rows(9), 0);
    EXPECT_EQ(Row(Category::Cat, 2)->use_flag, -4);
    EXPECT_EQ(Row(Category::Cat, 3)->use_flag, -4);
    EXPECT_TRUE(run.save->couplingFinish) << "the next control still collects it";
    // The birth must not play for a puppy that was not stored.
    EXPECT_FALSE(Check()->bornBabyAnimation);
}

// ---- Collecting the puppy ----

struct BirthCase {
    bool known;  // the player has a dog of the drawn breed
    const char* text;
};

// Whether the breed is known decides three things checked below: the puppy's size, its identity
// and the text of the birth.
class CouplingBirthTest : public CouplingTest, public ::testing::WithParamInterface<BirthCase> {};

TEST_P(CouplingBirthTest, TheNextControlGrantsOnePuppyAndPlaysItsBirth) {
    const BirthCase c = GetParam();
    Adult(2, 0, UseFlag::CouplingEnd);
    Adult(3, 0, UseFlag::CouplingEnd);
    // This dog takes identity 0, so the newborn of the same breed must get identity 1.
    if (c.known) Dog(9, 0, UseFlag::Get);
    ASSERT_TRUE(EnterRoom());
    TableGives(9);
    ASSERT_TRUE(run.save->couplingFinish);
    List()->OpenCoupling();
    ASSERT_TRUE(StepUntil([&] { return Check()->nextObject->activeSelf(); }));
    List()->FinishCoupling();
    // The first call has cleared couplingFinish, so the second finds nothing to collect. The rows
    // show it: 1 for a new breed, 2 with the dog the player had.
    List()->FinishCoupling();
    EXPECT_EQ(Rows(9), c.known ? 2 : 1) << "one puppy";
    const auto puppy = Row(Category::Cat, 9, c.known ? 1 : 0);
    ASSERT_TRUE(puppy);
    EXPECT_EQ(puppy->use_flag, -2);
    if (c.known) {
        // A known breed gives 50 to 90 in steps of ten, the sizes DrawBabyScale() draws; a new one
        // is stored at 100.
        EXPECT_GE(puppy->state04, 50);
        EXPECT_LE(puppy->state04, 90);
        EXPECT_EQ(puppy->state04 % 10, 0);
    } else {
        EXPECT_EQ(puppy->state04, 100);
    }
    for (int breed : {2, 3}) {
        EXPECT_EQ(Row(Category::Cat, breed)->use_flag, -1);
        EXPECT_EQ(Row(Category::Cat, breed)->state05, 0);
    }
    EXPECT_FALSE(run.save->couplingFinish);
    EXPECT_TRUE(Check()->bornBabyAnimation);

    engine::GameObject* petals = Check()->flutteringParticle.get();
    ASSERT_TRUE(petals);
    EXPECT_FALSE(petals->activeSelf()) << "no petals while the heart pulses";
    // Read before further frames run, because the animation moves both parents inward from here to
    // -100 and 100.
    const float leftPlace = Check()->afterLeftCatObject->transform().localPosition.x;
    const float rightPlace = Check()->afterRightCatObject->transform().localPosition.x;
    EXPECT_FLOAT_EQ(leftPlace, -100 - CouplingCheckWindow::distanceAfterCatX) << "the parents start outward";
    EXPECT_FLOAT_EQ(rightPlace, 100 + CouplingCheckWindow::distanceAfterCatX);
    // The finish button appearing marks the point at which the birth can be checked.
    ASSERT_TRUE(StepUntil([&] { return Check()->finishButtonObject->activeSelf(); }));
    EXPECT_EQ(Check()->bornLabel->text(), c.text);
    Steps(4);
    EXPECT_NEAR(Check()->afterLeftCatObject->transform().localPosition.x, -100, 0.5f) << "walked back beside it";
    EXPECT_NEAR(Check()->afterRightCatObject->transform().localPosition.x, 100, 0.5f);
    EXPECT_NEAR(Check()->afterLeftNameLabel->transform().localPosition.x, -100, 0.5f) << "its name follows";
    EXPECT_TRUE(Check()->babyCatObject->activeSelf());
    EXPECT_TRUE(petals->activeInHierarchy());
    EXPECT_TRUE(petals->GetComponent<engine::media::ParticleSystem>()->isPlaying()) << "petals over the newborn";
    // A call after the birth has played must not grant another puppy either.
    List()->FinishCoupling();
    EXPECT_EQ(Rows(9), c.known ? 2 : 1) << "still one puppy";

    Check()->BornBaby();
    EXPECT_FALSE(petals->activeSelf()) << "the petals end as the puppy leaves for its name";
    NameInputWindow* name = Check()->babyCatNameInputWindow.get();
    ASSERT_TRUE(StepUntil([&] { return name->window->openFlag(); }));
    // The name window must carry the newborn's breed and identity together. With a known breed,
    // identity 0 would be the dog the player already had.
    EXPECT_EQ(name->catNo, 9);
    EXPECT_EQ(name->identityNo, c.known ? 1 : 0);
    EXPECT_TRUE(name->babyCatNameFlag);
}

INSTANTIATE_TEST_SUITE_P(Breeds, CouplingBirthTest,
                         ::testing::Values(BirthCase{false, "New cat was born!"}, BirthCase{true, "Infant was born!"}));

// The indicator on the room screen, tapped as a player does.
struct IndicatorCase {
    const char* name;
    ORMAccess::UseFlagType parents;
    // Seconds left, stored in state05 of both parents; 0 for a pair that has ended.
    int rest;
    bool countdown;  // the countdown with its shortening; else the control that collects the puppy
    bool newPlayer;  // below the breeding level: a pair that breeds is shown all the same
};

class CouplingIndicatorTest : public CouplingTest, public ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(CouplingIndicatorTest, ATapOnTheIndicatorOpensThePairsBreedingWindow) {
    const IndicatorCase c = GetParam();
    Adult(2, 0, c.parents, c.rest);
    Adult(3, 0, c.parents, c.rest);
    if (c.newPlayer) {
        // With these values OpenCoupling() would be refused with the level message, so the case
        // shows that the indicator does not depend on that limit.
        run.save->data.newUser = 1;
        run.save->data.level = 1;
    }
    ASSERT_TRUE(EnterRoom());
    ASSERT_TRUE(StepUntil([&] { return Check()->babyFooterObject->activeInHierarchy(); })) << c.name;
    EXPECT_EQ(Check()->babyIconSpriteFooter->activeSelf(), !c.countdown) << "the puppy icon once ended";
    EXPECT_FALSE(Check()->window->openFlag());

    // The place to touch is worked out from the indicator's position through the room's camera, so
    // the tap goes through the input as a player's would, not through a direct call.
    const engine::input::Camera* camera = engine::GameObject::Find("Camera")->GetComponent<engine::input::Camera>();
    const Vector3 at = camera->WorldToScreenPoint(Check()->babyFooterObject->transform().position());
    testsupport::InstallTouchPaths({testsupport::TouchPath().Down(engine::Vector2(at.x, at.y)).Hold(1).Up()});
    ASSERT_TRUE(StepUntil([&] { return Check()->window->openFlag(); }, 16)) << c.name << ": the tap opened nothing";
    Steps(2);
    EXPECT_TRUE(Check()->parameterObject->activeSelf()) << "the state of the breeding, not the question";
    EXPECT_FALSE(Check()->textObject->activeSelf());
    EXPECT_EQ(Check()->buyShortObject->activeSelf(), c.countdown);
    EXPECT_EQ(Check()->nextObject->activeSelf(), !c.countdown);
    // The tap opens the breeding window alone, without going through the list and its mode switch.
    EXPECT_FALSE(List()->catSelectWindow->openFlag()) << "the list itself stays closed";
    EXPECT_EQ(Row(Category::Cat, 2)->use_flag, static_cast<int>(c.parents)) << "a tap changes no row";
    EXPECT_FALSE(List()->header->levelShortageWindow->openFlag()) << "no level message";
}

INSTANTIATE_TEST_SUITE_P(
    States, CouplingIndicatorTest,
    ::testing::Values(IndicatorCase{"running", ORMAccess::UseFlagType::Coupling, 43200, true, false},
                      IndicatorCase{"ended", ORMAccess::UseFlagType::CouplingEnd, 0, false, false},
                      IndicatorCase{"new player", ORMAccess::UseFlagType::Coupling, 600, true, true}));

TEST_F(CouplingTest, NothingIsCollectedWhileTheBreedingRuns) {
    Adult(2, 0, UseFlag::Coupling, 100);
    Adult(3, 0, UseFlag::Coupling, 100);
    ASSERT_TRUE(EnterRoom());
    TableGives(9);
    List()->CheckCoupling();
    // With 100 seconds left the breeding has not ended, so the control must leave both the puppy's
    // table and the parents' flag alone.
    List()->FinishCoupling();
    EXPECT_EQ(Rows(9), 0);
    EXPECT_EQ(Row(Category::Cat, 2)->use_flag, -3);
}

// Fractions are cut, not rounded: 43199.5 gives 11:59:59. 3725 is 3600 + 2 * 60 + 5, so 01:02:05
// with each part padded to two digits. A time below zero reads as zero.
TEST_F(CouplingTest, TheCountdownReadsHoursMinutesAndSeconds) {
    EXPECT_EQ(CouplingCheckWindow::FormatRestTime(43199.5f), "11:59:59");
    EXPECT_EQ(CouplingCheckWindow::FormatRestTime(3725), "01:02:05");
    EXPECT_EQ(CouplingCheckWindow::FormatRestTime(0), "00:00:00");
    EXPECT_EQ(CouplingCheckWindow::FormatRestTime(-3), "00:00:00");
}

}  // namespace
