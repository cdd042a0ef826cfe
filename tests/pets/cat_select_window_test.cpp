// The dog list on the real "Cage" scene and the real SQLite save: the icons built per breed from the
// saved rows and the master table, their places and badges, the taps on owned and locked icons, the
// long-press hint, the reopen after the window closed and the open request over a reload.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainManager.h"
#include "app/Setting.h"
#include "economy/BuyDiamondButton.h"
#include "engine/input/camera.h"
#include "engine/store/store.h"
#include "foundation/ui/MessageWindow.h"
#include "pets/CageManager.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "pets/CatSelectWindow.h"
#include "services/purchase/BillingControllerCustom.h"
#include "tests/pets/cage_fixture.h"
#include "tests/support/touch_path.h"

namespace {

using engine::Vector3;

// Checks the dog list by storing dog rows, entering the room, then reading or tapping the icons
// the list built. The usual path is Dog() to insert rows, Breed() to alter the master table,
// Enter() to build the room, and Icon() or List() to act on the result. Rows and master changes
// that shape the icons have to come before Enter(), because the icons are built from them there.
// Most taps are direct calls to SelectCat(), while one test sends touches through the camera.
// Checks read both widgets and stored rows, so a tap must reach the save too.
class CatSelectWindowTest : public testsupport::CageFixture {
protected:
    // Goes through cage on each call, so it follows the room once cage points at a rebuilt one. A
    // pointer kept from before a reload does not.
    CatSelectWindow* List() { return cage->catSelectWindow.get(); }
    // Names come back in list order, so one comparison checks both which icons exist and how they
    // are sorted. An owned dog is named by breed and identity, as in CatIcon4_1, and a locked
    // breed by its number alone, as in CatIcon2.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (auto& ref : List()->catIconList) names.push_back(ref->gameObject()->name);
        return names;
    }
    // The master row of a breed, changed before the room is entered.
    Mst_Cat& Breed(int id) {
        // The loop variable is a reference, so the caller edits the row inside the save's own
        // table and not a copy.
        for (Mst_Cat& row : run.save->mst_catList)
            if (row.id == id) return row;
        // ADD_FAILURE marks the test failed but lets it run on, so a reference must still be
        // returned. The static row outlives the call and gives it something valid to refer to.
        ADD_FAILURE() << "no breed " << id;
        static Mst_Cat none;
        return none;
    }
    // A null widget counts as not shown. Only the object's own active flag is read, which lets
    // tests check icons before they open the list.
    static bool Shown(const engine::ui::Widget* w) { return w && w->gameObject()->activeSelf(); }
    // Both language keys are written together. Message texts follow them at the time of the tap,
    // so a test may switch language after the room is built.
    void English(bool english) {
        engine::Settings::SetInt("Setting_Language_Key", english ? 1 : 0);
        engine::Settings::SetInt("Setting_Language_Button_Key", english ? 1 : 0);
    }
    // Frames until the list window has finished opening, at most a second.
    bool StepUntilOpen() {
        for (int i = 0; i < 32; ++i) {
            if (List()->catSelectWindow->GetWindowActiveInHierarchy() && !List()->catSelectWindow->fillter) return true;
            Steps(1);
        }
        return List()->catSelectWindow->GetWindowActiveInHierarchy();
    }
};

// ---- Icons ----

TEST_F(CatSelectWindowTest, IconsFollowBreedOrderWithLockedBreedsBetweenAndTwoDogsOfABreedInStoredOrder) {
    ASSERT_FALSE(run.save->mst_catList.empty());
    Dog(1, 0);
    Dog(4, 2, UseFlag::Get);
    Dog(4, 1, UseFlag::Waiting);
    ASSERT_TRUE(Enter(3));
    const std::vector<std::string> names = Names();
    // Guards the begin() + 6 below, which would run past the end of a shorter list.
    ASSERT_GE(names.size(), 6u);
    // Both dogs of breed 4 in the order the dog rows are stored.
    std::vector<std::string> fours;
    for (const Tbl_User_Item& row : run.orm->GetDataItemList(Category::Cat))
        if (row.item_id == 4) fours.push_back("CatIcon4_" + std::to_string(row.state03));
    // The next check indexes fours[0] and fours[1], so it needs exactly these two rows.
    ASSERT_EQ(fours.size(), 2u);
    // The owned breed 1 comes first, locked breeds 2 and 3 fill the gap, and both dogs of breed 4
    // stand before breed 5. The order of the two is taken from the database, so the test does not
    // depend on the order they were inserted in.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
              (std::vector<std::string>{"CatIcon1_0", "CatIcon2", "CatIcon3", fours[0], fours[1], "CatIcon5"}));
    EXPECT_EQ(names.back(), "CatIcon31");
    // Breeds 26 and 27 stay hidden until owned.
    EXPECT_EQ(names.size(), 1u + 2 + 2 + 25);

    // The grid has three columns 130 apart, centred on x 0, and each new row lies 130 lower. Index
    // 3 therefore starts the second row at x -130 and y - 130. The first row keeps the template's
    // own height.
    const float y = List()->catIconBase->transform().localPosition.y;
    const std::vector<Vector3> at{{-130, y, 0}, {0, y, 0}, {130, y, 0}, {-130, y - 130, 0}, {0, y - 130, 0}};
    for (std::size_t i = 0; i < at.size(); ++i) {
        const Vector3 p = List()->catIconList[i]->transform().localPosition;
        EXPECT_FLOAT_EQ(p.x, at[i].x) << i;
        EXPECT_FLOAT_EQ(p.y, at[i].y) << i;
    }
    CatIcon* owned = List()->catIconList[0].get();
    CatIcon* locked = List()->catIconList[1].get();
    EXPECT_FALSE(Shown(owned->lockSprite.get()));
    EXPECT_TRUE(Shown(locked->lockSprite.get()));
    // Identity 0 on a locked icon is what lets other tests find it with Icon(breed, 0).
    EXPECT_EQ(locked->catManager->identityNo, 0);
    // Opaque black turns the breed's picture into a silhouette.
    EXPECT_EQ(locked->iconSprite->color(), engine::Color(0, 0, 0, 1));
    EXPECT_TRUE(Shown(owned->loveSprite.get())) << "the first dog is at full love";
    EXPECT_EQ(List()->catIconList[3]->useFlag, -1);
    EXPECT_EQ(List()->catIconList[4]->useFlag, -1) << "waiting for the server counts as owned";
    // The lookup goes by breed and identity, not by position, so the expected index depends on
    // which of the two dogs was stored first.
    EXPECT_EQ(List()->GetCatIcon(4, 1), List()->catIconList[fours[0] == "CatIcon4_1" ? 3 : 4].get());
    // Breed 4 has dogs 1 and 2 only, and an unknown identity gives null, not another dog of the
    // breed.
    EXPECT_EQ(List()->GetCatIcon(4, 3), nullptr);
    EXPECT_FALSE(List()->catIconBase->gameObject()->activeSelf()) << "the template is hidden again";
}

// Three outcomes are told apart here. Breed 26 appears because a dog of it is owned, breed 7 has
// only sold rows and vanishes without even a locked icon, and breed 8 keeps just its unsold dog.
TEST_F(CatSelectWindowTest, AHiddenBreedShowsOnceOwnedAndABreedWhoseRowsAreAllGoneShowsNothing) {
    Dog(26, 0, UseFlag::Get);
    Dog(7, 0, UseFlag::Sell);
    Dog(7, 1, UseFlag::Sell);
    Dog(8, 0, UseFlag::Sell);
    Dog(8, 1, UseFlag::Get);
    ASSERT_TRUE(Enter(3));
    const std::vector<std::string> names = Names();
    const auto has = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    EXPECT_TRUE(has("CatIcon26_0"));
    EXPECT_FALSE(has("CatIcon27"));
    // Catches both forms of a breed 7 icon: CatIcon7 has 8 characters and CatIcon7_0 has 10. Breed
    // numbers in the list end at 31, so no other breed starts with 7.
    for (const std::string& n : names) EXPECT_EQ(n.rfind("CatIcon7", 0) == 0 && n.size() <= 10, false) << n;
    EXPECT_TRUE(has("CatIcon8_1"));
    EXPECT_FALSE(has("CatIcon8_0"));
    // The plain name would be the locked icon, which must not appear beside an owned dog of the
    // same breed.
    EXPECT_FALSE(has("CatIcon8"));
}

// One master stage_no with the lock badge it must produce. A sizeFactor of 0 means the case does
// not check the size.
struct BadgeCase {
    int stageNo;
    const char* sprite;  // the lock badge's picture
    engine::Color color;
    float sizeFactor;  // of the template badge's picture
};

class CatSelectBadgeTest : public CatSelectWindowTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(CatSelectBadgeTest, TheLockBadgeTellsHowTheBreedIsGot) {
    const BadgeCase c = GetParam();
    // Set before Enter(), since the badge is chosen while the icons are built.
    Breed(2).stage_no = c.stageNo;
    ASSERT_TRUE(Enter(3));
    const engine::ui::Sprite* lock = Icon(2, 0)->lockSprite.get();
    ASSERT_TRUE(Shown(lock));
    EXPECT_EQ(lock->spriteName(), c.sprite);
    EXPECT_EQ(lock->color(), c.color);
    if (c.sizeFactor > 0) {
        // The template's badge, at the picture's own size.
        engine::ui::Sprite probe = *List()->catIconBase->lockSprite;
        // The probe is a copy, so changing its picture leaves the template's badge alone.
        probe.SetSpriteName(c.sprite);
        probe.MakePixelPerfect();
        EXPECT_EQ(lock->width(), probe.width());
        // The widget keeps the picture's full width and the reduction sits in the scale. For
        // add_life the factor is 0.5, so it is drawn at half its natural size.
        EXPECT_FLOAT_EQ(lock->transform().localScale.x, c.sizeFactor);
        EXPECT_FLOAT_EQ(lock->transform().localScale.y, c.sizeFactor);
    }
}

// The first two numbers have pictures of their own. The next three share item_lock and differ only
// in colour, and the positive number 10 leaves that picture white.
INSTANTIATE_TEST_SUITE_P(
    StageNumbers, CatSelectBadgeTest,
    ::testing::Values(BadgeCase{-7, "add_life", {1, 1, 1, 1}, 0.5f}, BadgeCase{-6, "event_badge", {1, 1, 1, 1}, 0.7f},
                      BadgeCase{-5, "item_lock", {0, 0.4f, 1, 1}, 0}, BadgeCase{-3, "item_lock", {1, 0.4f, 0, 1}, 0},
                      BadgeCase{-2, "item_lock", {0, 1, 0, 1}, 0}, BadgeCase{10, "item_lock", {1, 1, 1, 1}, 0}));

// Dog() takes the scale in percent: 50 becomes a Scale of 0.5 and wears the puppy badge, while 100
// is a grown dog without one.
TEST_F(CatSelectWindowTest, APuppyWearsItsBadgeAtItsSizeAndNamesFollowTheSetting) {
    Dog(2, 1, UseFlag::Get, 50);
    Dog(3, 1, UseFlag::Get, 100);
    run.orm->UpdateName(Category::Cat, 2, 1, "Pochi");
    ASSERT_TRUE(Enter(3));
    CatIcon* puppy = Icon(2, 1);
    CatIcon* grown = Icon(3, 1);
    EXPECT_TRUE(Shown(puppy->babySprite.get()));
    EXPECT_FLOAT_EQ(puppy->catManager->Scale, 0.5f);
    EXPECT_FALSE(Shown(grown->babySprite.get()));
    EXPECT_EQ(puppy->nameLabel->text(), "Pochi");
    EXPECT_FALSE(Shown(puppy->loveSprite.get()));

    Setting::SettingNameDispFlag(0);
    // The display setting does not reach the icons by itself. Open() applies it here, and
    // SetCheckMark() below applies it again without reopening the window.
    List()->Open();
    EXPECT_FALSE(Shown(puppy->nameLabel.get()));
    Setting::SettingNameDispFlag(1);
    List()->SetCheckMark();
    EXPECT_TRUE(Shown(puppy->nameLabel.get()));
}

// ---- Taps ----

TEST_F(CatSelectWindowTest, TappingAPlacedDogTakesItOutAndMarksTheRoomChanged) {
    Dog(2, 0);
    Dog(3, 0, UseFlag::Get);
    ASSERT_TRUE(Enter(3));
    List()->Open();
    CatIcon* icon = Icon(2, 0);
    ASSERT_TRUE(Shown(icon->checkSprite.get()));
    EXPECT_FALSE(Shown(Icon(3, 0)->checkSprite.get()));
    // Cleared first, so that finding it set afterwards proves this tap did it.
    run.main->updateUserOuchiInfo = false;
    icon->SelectCat();
    // A use_flag of -1 is a dog that is owned but not in the room, and 0 is a dog in its place.
    // The first tap goes from 0 to -1 and the tap on breed 3 below goes the other way.
    EXPECT_EQ(Row(Category::Cat, 2, 0)->use_flag, -1);
    EXPECT_FALSE(Shown(icon->checkSprite.get()));
    EXPECT_TRUE(run.main->updateUserOuchiInfo);

    run.main->updateUserOuchiInfo = false;
    Icon(3, 0)->SelectCat();
    EXPECT_EQ(Row(Category::Cat, 3, 0)->use_flag, 0);
    EXPECT_TRUE(run.main->updateUserOuchiInfo);
}

TEST_F(CatSelectWindowTest, TappingADogWithTheRoomFullOffersAPlaceAndPlacesNothing) {
    Dog(2, 0);
    Dog(3, 0, UseFlag::Get);
    // The room has a single place and dog 2 already fills it, so the tap on dog 3 meets a full
    // room.
    ASSERT_TRUE(Enter(1));
    run.main->updateUserOuchiInfo = false;
    Icon(3, 0)->SelectCat();
    EXPECT_EQ(Row(Category::Cat, 3, 0)->use_flag, -1);
    EXPECT_EQ(CageManager::catNum, 1);
    // The offer is for the second place, the next one after the single place this room has.
    EXPECT_EQ(List()->diamondButton->itemType, BuyDiamondButton::ItemType::CatCapacity2);
    EXPECT_FALSE(run.main->updateUserOuchiInfo) << "nothing changed";
}

TEST_F(CatSelectWindowTest, ABreedingDogSaysSoAndStaysWhereItIs) {
    English(true);
    Dog(5, 0, UseFlag::Coupling);
    ASSERT_TRUE(Enter(3));
    List()->Open();
    CatIcon* icon = Icon(5, 0);
    EXPECT_TRUE(Shown(icon->heartSprite.get()));
    EXPECT_FALSE(Shown(icon->checkSprite.get()));
    icon->SelectCat();
    EXPECT_EQ(cage->catOverWindow->text(), "Coupling!");
    // The stored -3 is the breeding state. The tap must leave it alone, because a change to -1 or
    // 0 would end the breeding.
    EXPECT_EQ(Row(Category::Cat, 5, 0)->use_flag, -3);
    EXPECT_FALSE(List()->catBuyButtonObject->activeSelf());

    // Its heart pulses with the list: a quarter of the 4 s period is the full amplitude.
    List()->heartTimer = 0;
    // The game runs 32 frames a second, so this is exactly 1 s of the 4 s period.
    Steps(32);
    EXPECT_NEAR(List()->heartScale.x, 0.1f, 1e-4f);
    // The pulse is added to the heart's own default scale and does not replace it.
    EXPECT_NEAR(icon->heartSprite->transform().localScale.x, icon->defaultHeartScale.x + 0.1f, 1e-3f);
}

TEST_F(CatSelectWindowTest, ALockedBreedTellsHowItIsGotInTheTextLanguage) {
    ASSERT_TRUE(Enter(3));
    const Mst_Cat& breed = Breed(2);
    // The same icon is tapped once per language without rebuilding the room, so a text fixed when
    // the icon was built would fail the second pass.
    for (bool english : {false, true}) {
        English(english);
        Icon(2, 0)->SelectCat();
        EXPECT_EQ(cage->catOverWindow->text(), english ? breed.description_en : breed.description);
        EXPECT_FALSE(List()->catBuyButtonObject->activeSelf());
    }
}

// A locked breed the sample master marks as bought (stage_no -2): the diamond row whose addNum is
// the breed, the store product "cat" + breed, both, or neither.
struct BuyCase {
    const char* name;
    int breed;
    bool makeBuyable;  // set its stage_no to -2 first
    std::optional<BuyDiamondButton::ItemType> diamonds;
    std::optional<BillingProductId> store;
};

class CatSelectBuyTest : public CatSelectWindowTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(CatSelectBuyTest, ALockedBuyableBreedOffersOnlyWhatSellsIt) {
    const BuyCase& c = GetParam();
    English(true);
    if (c.makeBuyable) Breed(c.breed).stage_no = -2;
    // Confirms the starting state for every case, including breed 17, which relies on the sample
    // master already holding -2.
    ASSERT_EQ(Breed(c.breed).stage_no, -2);
    ASSERT_TRUE(Enter(3));
    Icon(c.breed, 0)->SelectCat();
    CatSelectWindow* list = List();
    // With neither a diamond row nor a store product, the tap falls back to the breed's
    // description, as for a breed that cannot be bought.
    if (!c.diamonds && !c.store) {
        EXPECT_FALSE(list->catBuyButtonObject->activeSelf()) << "nothing sells it";
        EXPECT_EQ(cage->catOverWindow->text(), Breed(c.breed).description_en);
        return;
    }
    EXPECT_TRUE(list->catBuyButtonObject->activeSelf());
    EXPECT_EQ(cage->catOverWindow->text(), "Buy new dog?");
    // The two buttons are switched one by one inside the shared parent, so the parent being active
    // does not tell which offer is shown.
    EXPECT_EQ(list->diamondButton->gameObject()->activeSelf(), c.diamonds.has_value());
    EXPECT_EQ(list->catBuyButton->gameObject()->activeSelf(), c.store.has_value());
    if (c.diamonds) {
        EXPECT_EQ(list->diamondButton->itemType, *c.diamonds);
        // The price label is read only after a frame has run.
        Steps(1);
        EXPECT_EQ(list->diamondValueLavel->text(),
                  "x" + std::to_string(BuyDiamondButton::GetPrice(static_cast<int>(*c.diamonds))));
    }
    if (c.store) {
        EXPECT_EQ(list->catBuyButton->billingProductId, *c.store);
        // The dollar sign is the full-width character, so an ordinary one would not match.
        EXPECT_EQ(list->valueLabel->text(), "＄0.99");
    }
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Breeds, CatSelectBuyTest,
    ::testing::Values(BuyCase{"Cat1SellsBreed5", 5, true, BuyDiamondButton::ItemType::Cat1, std::nullopt},
                      BuyCase{"TheStoreSellsBreed17", 17, false, std::nullopt, BillingProductId::cat17},
                      BuyCase{"TheStoreSellsBreed22", 22, true, std::nullopt, BillingProductId::cat22},
                      BuyCase{"NothingSellsBreed2", 2, true, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Touches on the open list ----

TEST_F(CatSelectWindowTest, ATapOnAnIconTakesTheDogOutAndALongPressCountsTheHint) {
    Dog(2, 0);
    Dog(3, 0);
    ASSERT_TRUE(Enter(3));
    List()->Open();
    // Half a second for the window to open before icon positions are turned into touch points.
    Steps(16);
    const engine::input::Camera* camera = engine::GameObject::Find("Camera")->GetComponent<engine::input::Camera>();
    // Works out the icon's place on screen at each call, so the touch has to find the icon through
    // the input path instead of a direct SelectCat().
    const auto screen = [&](int breed) {
        const Vector3 p = camera->WorldToScreenPoint(Icon(breed, 0)->transform().position());
        return engine::Vector2(p.x, p.y);
    };
    testsupport::InstallTouchPaths({testsupport::TouchPath().Down(screen(2)).Hold(1).Up()});
    Steps(4);
    EXPECT_EQ(Row(Category::Cat, 2, 0)->use_flag, -1) << "the tap took the dog out";
    // A short tap must not count as a long press. This also fixes the starting point of 0 for the
    // check below.
    EXPECT_EQ(engine::Settings::GetInt(CatSelectWindow::CatSelectDesKey, 0), 0);

    testsupport::InstallTouchPaths({testsupport::TouchPath().Down(screen(3)).Hold(24)});
    Steps(26);
    EXPECT_EQ(engine::Settings::GetInt(CatSelectWindow::CatSelectDesKey, 0), 1) << "a long press reached the room";
}

// ---- Hint, reopen, open over a reload ----

TEST_F(CatSelectWindowTest, TheHintShowsUntilTheThirdLongPress) {
    English(true);
    // Starts one short of the limit, so a single long press is enough to cross it.
    engine::Settings::SetInt(CatSelectWindow::CatSelectDesKey, 2);
    ASSERT_TRUE(Enter(3));
    List()->Open();
    EXPECT_TRUE(Shown(List()->desLabel.get()));
    EXPECT_EQ(List()->desLabel->text(), "Long press to appear \nname input screen");
    List()->SetDesLabel();
    EXPECT_EQ(engine::Settings::GetInt(CatSelectWindow::CatSelectDesKey, 0), 3);
    EXPECT_FALSE(Shown(List()->desLabel.get()));
    List()->SetDesLabel();
    EXPECT_EQ(engine::Settings::GetInt(CatSelectWindow::CatSelectDesKey, 0), 3) << "counted up to 3 only";
    // Opening again reads the stored count, so the hint stays away for good once it has reached 3.
    List()->Open();
    EXPECT_FALSE(Shown(List()->desLabel.get()));
}

TEST_F(CatSelectWindowTest, TheListReopensOnTheSecondFrameAfterItClosed) {
    ASSERT_TRUE(Enter(3));
    MessageWindow* window = List()->catSelectWindow.get();
    List()->Open();
    Steps(16);
    ASSERT_TRUE(window->GetWindowActiveInHierarchy());
    // Replaces the window's list of calls to make after closing, so that the list's own reopen
    // request is what runs when the close has finished.
    window->closeFinishMethodList = {Brivo::CallMethod(List()->gameObject(), "OpenNormalReserve")};
    window->Close();
    int frames = 0;
    while (List()->openNormalReserve == 0 && frames < 32) {
        Steps(1);
        ++frames;
    }
    // The value 2 is the number of frames still to wait. The loop stops in the frame it was set,
    // before any countdown, so the two single steps below are the whole wait.
    ASSERT_EQ(List()->openNormalReserve, 2) << "the window never closed";
    EXPECT_FALSE(window->GetWindowActiveInHierarchy());
    Steps(1);
    EXPECT_FALSE(window->openFlag()) << "not on the first frame";
    EXPECT_TRUE(List()->newFilterBuff->activeSelf()) << "the cover holds touches meanwhile";
    Steps(1);
    EXPECT_TRUE(window->openFlag()) << "on the second frame";
    EXPECT_EQ(List()->openNormalReserve, 0);
    EXPECT_FALSE(List()->newFilterBuff->activeSelf());
}

// The first three fields are the conditions and the last is the expected result. The window opens
// only when all three hold.
struct OpenCase {
    bool flag, helpRead, tutorialDone, opened;
};

class CatSelectOpenTest : public CatSelectWindowTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(CatSelectOpenTest, TheOpenRequestIsTakenOnTheFirstFrame) {
    const OpenCase c = GetParam();
    // Not in the room: a new player's help book stays unread.
    Dog(2, 0, UseFlag::Get);
    engine::Settings::SetInt("CatHelpFlagKey", c.helpRead ? 1 : 0);
    engine::Settings::SetInt(CageManager::CatTutorialFlagKey, c.tutorialDone ? 1 : 0);
    // A static flag, so it can be set before the room exists and still be found when the room
    // starts.
    CatSelectWindow::CatSelectOpenFlag = c.flag;
    ASSERT_TRUE(Enter(3));
    EXPECT_EQ(List()->catSelectWindow->openFlag(), c.opened);
    EXPECT_FALSE(CatSelectWindow::CatSelectOpenFlag) << "cleared either way";
}

// The first case meets every condition, and each of the others drops exactly one of them.
INSTANTIATE_TEST_SUITE_P(Requests, CatSelectOpenTest,
                         ::testing::Values(OpenCase{true, true, true, true}, OpenCase{false, true, true, false},
                                           OpenCase{true, false, true, false}, OpenCase{true, true, false, false}));

TEST_F(CatSelectWindowTest, ReloadSceneBuildsTheRoomAgainWithTheListOpen) {
    Dog(2, 0);
    ASSERT_TRUE(Enter(3));
    const engine::Ref<CageManager> before = cage;
    List()->ReloadScene();
    EXPECT_TRUE(CatSelectWindow::CatSelectOpenFlag);
    // The reference turns false once the old manager is destroyed, which ends the loop early. The
    // frame limit keeps a reload that never happens from hanging the test.
    for (int i = 0; i < 4 * kLoadFrames && before; ++i) Steps(1);
    ASSERT_FALSE(before) << "the room was not built again";
    Steps(2);
    // List() goes through cage, which still refers to the destroyed manager, so it must be found
    // again before the list is read.
    cage = engine::FindObjectOfType<CageManager>();
    ASSERT_NE(cage, nullptr);
    EXPECT_TRUE(List()->catSelectWindow->openFlag());
    EXPECT_FALSE(CatSelectWindow::CatSelectOpenFlag);
}

}  // namespace
