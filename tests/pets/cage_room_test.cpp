// The dog room on the real "Cage" scene and the real SQLite save: the slots made from literal dog
// rows, dogs in and out, the drawing order, the movable items' rest, drag, throw and double tap, the
// furniture slots' grades and places, the bowl, and the dogs' atlases. Frames of 1/32 s, so rests
// and windows add up exactly; a seeded generator.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HelpManager.h"
#include "app/MainManager.h"
#include "economy/BuyDiamondButton.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/store/store.h"
#include "engine/ui/capture/screen_capture.h"
#include "engine/ui/texture_widget.h"
#include "foundation/ui/MessageWindow.h"
#include "online/VisitManager.h"
#include "pets/CageManager.h"
#include "pets/CatAtlasList.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "pets/CatSelectWindow.h"
#include "scenes/run_objects.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "tests/pets/cage_fixture.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scene_runner.h"
#include "tests/support/touch_path.h"

namespace {

using engine::Vector3;
using M = CatManager::MotionType;

// Checks the dog room from its saved rows through to what is drawn. A test first writes rows,
// settings or a friend's dogs, then Enter loads the scene, and after that the test calls the
// room's objects directly or lays down a touch path and steps frames. What the slots are built
// from must be in place before Enter, because the room makes them as it starts. Results are read
// from the objects and, where something is saved, from its row. Screen turns a room position,
// measured from the room's centre, into the point a touch path needs.
class CageRoomTest : public testsupport::CageFixture {
protected:
    // The room's screen point of a room position (the room camera shows 480 x 800 units).
    static engine::Vector2 Screen(Vector3 room) { return {room.x + 240, room.y + 400}; }
};

// ---- Slots from the rows ----

TEST_F(CageRoomTest, CapacityShowsTheFirstDogsByBreedAndADamagedBreedIsPassedOver) {
    // The rows go in out of order, and 40 is the damaged breed. Sorted, the good ones are 2, 3, 5,
    // 7, 9: the first three fill the capacity and the other two wait in slots 3 and 4.
    for (int breed : {5, 2, 40, 9, 3, 7}) Dog(breed, 0);
    ASSERT_TRUE(Enter(3));
    EXPECT_EQ(CageManager::catNum, 3);
    std::vector<int> shown;
    for (CatManager* c : Shown()) shown.push_back(c->catNo);
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 5}));
    // The list has twelve slots whatever the capacity. Here three are shown, two hold hidden dogs
    // and seven are left over.
    EXPECT_EQ(cage->catList.size(), 12u);
    // Slots 3 and 4 hold the rest, hidden; the breed-40 row did not end the list.
    EXPECT_EQ(cage->catList[3]->catNo, 7);
    EXPECT_EQ(cage->catList[4]->catNo, 9);
    EXPECT_FALSE(cage->catList[3]->gameObject()->activeSelf());
    for (CatManager* c : Shown()) {
        EXPECT_EQ(c->gameObject()->name, "Cat" + std::to_string(c->catNo));
        const Vector3 p = c->transform().localPosition;
        // Only a bound is checked, not exact places: a dog's centre stays within 195 units of the
        // middle, 45 short of the side.
        EXPECT_LE(std::abs(p.x), 240 - 45);
    }
}

TEST_F(CageRoomTest, AVisitShowsTheFriendsDogsWhateverTheCapacity) {
    Dog(2, 0);
    // The mode and the friend's dogs have to be set before Enter. The player's own dog 2 and the
    // capacity of 1 are there to be ignored: the result must be four dogs, not one or five.
    VisitManager::VisitMode = true;
    VisitManager::userOuchiInfo = VisitManager::UserOuchiInfo{};
    // Each pair is a breed and a size in percent. 50 becomes a Scale of 0.5, while 0 means no size
    // was given and becomes 1, so a dog cannot shrink to nothing.
    VisitManager::userOuchiInfo->cats = {{3, 100}, {7, 50}, {12, 0}, {31, 100}};
    ASSERT_TRUE(Enter(1));
    const std::vector<CatManager*> shown = Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(CageManager::catNum, 4);
    // A visited dog carries identity -1, so it is not mistaken for one of the player's saved dogs,
    // whose identities here start at 0.
    for (CatManager* c : shown) EXPECT_EQ(c->identityNo, -1);
    EXPECT_FLOAT_EQ(shown[1]->Scale, 0.5f);
    EXPECT_FLOAT_EQ(shown[2]->Scale, 1.0f);
    EXPECT_FALSE(shown[0]->loveMax);
}

// ---- Dogs in and out ----

TEST_F(CageRoomTest, ADogTakenOutAndPutBackReusesItsSlotAndPlace) {
    Dog(2, 0);
    Dog(4, 1);
    ASSERT_TRUE(Enter(3));
    CatIcon* icon = Icon(4, 1);
    CatManager* slot = cage->catList[1].get();
    const Vector3 at = slot->transform().localPosition;
    // The same call works both ways: it takes out a dog that is shown and puts back one that is
    // not, and returns true for either change. Breed 4 sorts after breed 2, so its slot is 1.
    ASSERT_TRUE(cage->ChangeCatAtlas(4, 1, 1));
    EXPECT_FALSE(slot->gameObject()->activeSelf());
    EXPECT_EQ(CageManager::catNum, 1);
    EXPECT_EQ(Row(Category::Cat, 4, 1)->use_flag, -1);
    EXPECT_FALSE(icon->checkSprite->gameObject()->activeSelf());

    ASSERT_TRUE(cage->ChangeCatAtlas(4, 1, 1));
    EXPECT_TRUE(slot->gameObject()->activeSelf());
    // The hidden slot kept its dog and its place, so the dog comes back where it stood instead of
    // being placed anew.
    EXPECT_FLOAT_EQ(slot->transform().localPosition.x, at.x);
    EXPECT_FLOAT_EQ(slot->transform().localPosition.y, at.y);
    EXPECT_EQ(CageManager::catNum, 2);
    EXPECT_EQ(Row(Category::Cat, 4, 1)->use_flag, 0);
    EXPECT_TRUE(icon->checkSprite->gameObject()->activeSelf());
    EXPECT_FALSE(cage->ChangeCatAtlas(8, 5, 1)) << "no icon for that dog";
}

// One full room: the capacity is both the saved number of places and the number of dogs put into
// them. With 0 the room is full without a dog in it.
struct FullCase {
    int capacity;
    int offered;  // the catalogue row offered; -1: the full message instead
};

// Joins the room's set-up with a parameter, so that each capacity runs as its own test with its
// own scene load.
class CageFullTest : public CageRoomTest, public ::testing::WithParamInterface<FullCase> {};

TEST_P(CageFullTest, AFullRoomOffersOneMorePlaceOrSaysItIsFull) {
    const FullCase c = GetParam();
    // Breeds run from 2 upwards. Even a capacity of 12 ends at breed 13, so none of these dogs is
    // the breed 20 that is offered next.
    for (int i = 0; i < std::max(c.capacity, 0); ++i) Dog(2 + i, 0);
    Dog(20, 0, UseFlag::Get);
    ASSERT_TRUE(Enter(c.capacity));
    // Icon fails the test if the dog has no icon. Without that check the refusal below could pass
    // for the wrong reason, as ChangeCatAtlas also returns false for a dog without an icon.
    Icon(20, 0);
    BuyDiamondButton* buy = cage->catSelectWindow->diamondButton.get();
    // A type set beforehand, so that the case without an offer can show that the button was left
    // alone.
    buy->itemType = BuyDiamondButton::ItemType::ContinueTicket;
    EXPECT_FALSE(cage->ChangeCatAtlas(20, 0, 1));
    EXPECT_EQ(Row(Category::Cat, 20, 0)->use_flag, -1) << "nothing else changes";
    if (c.offered < 0) {
        // With twelve dogs in twelve slots there is no further place to offer, so the window
        // speaks and the button keeps the type set above.
        EXPECT_EQ(cage->catOverWindow->text(),
                  MainManager::Japanese(false) ? "わんこがいっぱいです。\nこれ以上拡張出来ません。" : "Dog is full!");
        EXPECT_EQ(buy->itemType, BuyDiamondButton::ItemType::ContinueTicket);
    } else {
        EXPECT_EQ(static_cast<int>(buy->itemType), c.offered);
    }
}

// The first two rows are both the capacity plus 17: 3 gives 20 and 11 gives 28. At 12 the offers
// end, and a capacity of 0 is held to the first offer instead of following the sum.
INSTANTIATE_TEST_SUITE_P(Capacities, CageFullTest,
                         ::testing::Values(FullCase{3, 20}, FullCase{11, 28}, FullCase{12, -1},
                                           // A damaged record: the first place offer, not the row before it.
                                           FullCase{0, static_cast<int>(BuyDiamondButton::ItemType::CatCapacity2)}));

TEST_F(CageRoomTest, WithEverySlotShownPuttingADogInChangesNothing) {
    for (int i = 0; i < 12; ++i) Dog(2 + i, 0);
    Dog(20, 0, UseFlag::Get);
    // Twelve dogs are fewer than thirteen places, so the capacity alone would let one more in.
    // What has to stop it is that no slot is free.
    ASSERT_TRUE(Enter(13));  // a damaged record: more places than slots
    ASSERT_EQ(CageManager::catNum, 12);
    Icon(20, 0);
    EXPECT_FALSE(cage->ChangeCatAtlas(20, 0, 1));
    EXPECT_EQ(CageManager::catNum, 12);
    // The row must stay out of the room too. Marked as in the room, the dog would be saved there
    // without a slot to show it.
    EXPECT_EQ(Row(Category::Cat, 20, 0)->use_flag, -1);
}

// ---- Drawing order ----

TEST_F(CageRoomTest, HigherDogsDrawFirstAHeldDogAboveAllAndEqualHeightsKeepSlotOrder) {
    for (int breed : {2, 3, 4}) Dog(breed, 0);
    Piece(Category::Toy, 1, UseFlag::Cage1);
    Piece(Category::Hurdle, 1, UseFlag::Cage1);
    ASSERT_TRUE(Enter(3));
    const std::vector<CatManager*> dogs = Shown();
    ASSERT_EQ(dogs.size(), 3u);
    // A standing dog starts another motion when its time runs out. The huge time keeps that from
    // happening, so the heights set below are still true when the order is worked out.
    for (CatManager* d : dogs) d->motionTime = 1e6f;  // they stand still
    dogs[0]->transform().localPosition.y = 100;
    // Compared exactly, -100.6 is lower than -100.2 and slot 2 would draw first. Heights count in
    // whole units, so the two tie and the slot order decides: slot 1 gets depth 3 and slot 2 gets
    // depth 4.
    dogs[1]->transform().localPosition.y = -100.6f;
    dogs[2]->transform().localPosition.y = -100.2f;  // the same whole unit as slot 1
    cage->toy->transform().localPosition.y = 150;
    cage->hurdle->transform().localPosition.y = 0;
    // The order is worked out during a frame, so heights written by hand show in the depths only
    // after this step.
    Steps(1);
    EXPECT_EQ(cage->toy->itemSprite->depth(), 0);
    EXPECT_EQ(dogs[0]->catSprite->depth(), 1);
    EXPECT_EQ(cage->hurdle->itemSprite->depth(), 2);
    EXPECT_EQ(dogs[1]->catSprite->depth(), 3);
    EXPECT_EQ(dogs[2]->catSprite->depth(), 4);
    // The heart's 10 lies above the five things ordered from 0 to 4, and a held dog's 11 lies
    // above the heart as well.
    EXPECT_EQ(dogs[0]->heartSprite->depth(), 10);
    // Height also sets z: (150 - 400) / 800 * 100 = -31.25 on top of catPosZ. The offset runs from
    // 0 at the room's top edge to -100 at its bottom edge.
    EXPECT_FLOAT_EQ(cage->toy->transform().localPosition.z, dogs[0]->catPosZ + (150.0f - 400) / 800 * 100);

    // The finger has to be down in the frame that follows, as a dog is put down once no finger
    // rests on the screen. SetStationary picks the dog up at once, without the waiting time.
    testsupport::InstallTouchPaths({testsupport::TouchPath().Down(Screen({0, 0, 0})).Hold(10)});
    dogs[1]->SetStationary();
    Steps(1);
    EXPECT_EQ(dogs[1]->catSprite->depth(), 11) << "a held dog above everything";
}

// ---- Movable items ----

TEST_F(CageRoomTest, ARestOfSixTenthsPicksAnItemUpUnlessSomethingElseIsHeldOrAWindowIsOpen) {
    ASSERT_TRUE(Enter());
    StationaryMove* bed = cage->bed->stationaryMove.get();
    // A finger down away from the items keeps what is picked up held; the rests are counted here.
    testsupport::InstallTouchPaths({testsupport::TouchPath().Down({440, 720}).Hold(80)});
    // Each call counts one frame's time, so 19 calls stay just under 0.6 s and the twentieth
    // passes it. That last call is checked without a step in between.
    for (int i = 0; i < 19; ++i) {  // 0.59375 s
        bed->TouchEventStationary();
        Steps(1);
    }
    EXPECT_FALSE(bed->catchFlag);
    bed->TouchEventStationary();  // 0.625 s
    EXPECT_TRUE(bed->catchFlag);
    EXPECT_FLOAT_EQ(cage->bed->itemSprite->alpha(), 0.5f);

    StationaryMove* bowl = cage->bowl->stationaryMove.get();
    for (int i = 0; i < 30; ++i) {
        bowl->TouchEventStationary();
        Steps(1);
    }
    EXPECT_FALSE(bowl->catchFlag) << "another item is held";
    // The 30 refused rests are not saved up. Otherwise the bowl would jump into the hand as soon
    // as the bed was let go.
    EXPECT_FLOAT_EQ(bowl->count, 0);

    // Lets the bed go first, so that the open window is the one reason left for refusing the bowl.
    bed->InitStationary();
    cage->menuWindow->Open();
    Steps(20);
    for (int i = 0; i < 30; ++i) {
        bowl->TouchEventStationary();
        Steps(1);
    }
    EXPECT_FALSE(bowl->catchFlag) << "a window is open";
}

TEST_F(CageRoomTest, WhileVisitingOnlyTheToyIsPickedUpAndNoPlaceIsWritten) {
    VisitManager::VisitMode = true;
    ASSERT_TRUE(Enter());
    StationaryMove* bed = cage->bed->stationaryMove.get();
    StationaryMove* toy = cage->toy->stationaryMove.get();
    testsupport::InstallTouchPaths({testsupport::TouchPath().Down({440, 720}).Hold(80)});
    // The bed is called first in each frame and would reach 0.6 s before the toy. That the toy
    // ends up held shows that the visit refused the bed, not that the toy was quicker.
    for (int i = 0; i < 30; ++i) {
        bed->TouchEventStationary();
        toy->TouchEventStationary();
        Steps(1);
    }
    EXPECT_FALSE(bed->catchFlag);
    EXPECT_TRUE(toy->catchFlag);
    // Called directly, past the refused pick-up: the write itself must also hold back during a
    // visit, or a place in the friend's room would land in the player's own row.
    cage->bed->UpdatePositionDatabase();
    EXPECT_EQ(Row(Category::Bed, 1)->state05, 0) << "the default bed keeps its row";
}

TEST_F(CageRoomTest, ADragPastTheSideStopsThereAndTheLetGoSavesTheWholePlace) {
    ASSERT_TRUE(Enter());
    FurnitureManager* bed = cage->bed.get();
    StationaryMove* move = bed->stationaryMove.get();
    testsupport::TouchPath path;
    // The finger ends at x = -400, 160 units past the room's left side at -240, so the bed cannot
    // follow it all the way.
    path.Down(Screen({-150, 20, 0})).Hold(1).MoveTo(Screen({-400, 33.7f, 0}), 4).Hold(1).Up();
    testsupport::InstallTouchPaths({path});
    // One frame first, so that the finger is already down when the bed is picked up.
    Steps(1);
    move->SetStationary();
    const float z = bed->transform().localPosition.z;
    Steps(6);
    // The bed stops when its edge meets the side, so its centre stays half its size away: 64 - 240
    // = -176.
    const float left = 64 - 240;  // half the bed's larger side inside the box
    EXPECT_FLOAT_EQ(bed->transform().localPosition.x, left);
    EXPECT_FLOAT_EQ(bed->transform().localPosition.z, z) << "the item keeps its depth";
    Steps(2);
    EXPECT_FALSE(move->catchFlag);
    const auto row = Row(Category::Bed, 1);
    ASSERT_TRUE(row);
    // state01 and state02 hold the place in whole units with the fraction cut off: x is saved as
    // -176, and y, let go at 33.7, as 33.
    EXPECT_EQ(row->state01, static_cast<int>(left));
    EXPECT_EQ(row->state02, 33);
    EXPECT_EQ(row->state05, static_cast<int>(ORMAccess::State05Type::Use));
    // Letting go does more than write the row: it also raises the main manager's flag for the
    // room's information.
    EXPECT_TRUE(run.main->updateUserOuchiInfo);
}

TEST_F(CageRoomTest, AStillReleaseThrowsTheToyForTheShortestTimeThenStops) {
    Piece(Category::Toy, 1, UseFlag::Cage1);
    ASSERT_TRUE(Enter());
    StationaryMove* toy = cage->toy->stationaryMove.get();
    std::vector<Vector3> stops;
    int throws = 0;
    // Setting the two actions replaces whatever they held before, so the test counts the throw's
    // frames and stops itself.
    toy->throwAction = [&](Vector3) { ++throws; };
    toy->stopAction = [&](Vector3 at) { stops.push_back(at); };
    const Vector3 at = cage->toy->transform().localPosition;
    testsupport::InstallTouchPaths({testsupport::TouchPath().Down(Screen(at)).Hold(2).Up()});
    Steps(1);
    toy->SetStationary();
    Steps(3);  // the lift: released where it was picked up
    // The frame of the release already belongs to the throw: 0.2 s less one frame leaves 0.16875
    // s.
    EXPECT_FLOAT_EQ(toy->throwTimer, 0.2f - kFrame);
    Steps(10);
    ASSERT_EQ(stops.size(), 1u) << "the stop always follows";
    // 0.2 s is 6.4 frames. Six frames leave 0.0125 s and each of them reports a throw; the seventh
    // uses up the rest and reports the stop instead.
    EXPECT_EQ(throws, 6);  // each frame of the 0.2 s throw but the last
    EXPECT_FLOAT_EQ(toy->throwTimer, 0);
}

TEST_F(CageRoomTest, AThrownToyBouncesOffASide) {
    Piece(Category::Toy, 1, UseFlag::Cage1);
    ASSERT_TRUE(Enter());
    StationaryMove* toy = cage->toy->stationaryMove.get();
    toy->transform().localPosition = Vector3(200, 0, toy->transform().localPosition.z);
    // The toy must get from 200 past 216 within one frame. Taken as units per second, 100 would
    // move it only 3.125 units, so this velocity is not per second.
    toy->velocity = Vector3(100, 0, 0);
    toy->throwTimer = 1;
    Steps(1);
    // The toy's centre stops 24 units, half its size, short of the side at 240. The bounce then
    // turns the velocity round and slows it once by ThrowInertia.
    EXPECT_FLOAT_EQ(toy->transform().localPosition.x, 240 - 24);
    EXPECT_LT(toy->velocity.x, 0);
    EXPECT_FLOAT_EQ(toy->velocity.x, -100 * toy->ThrowInertia);
}

TEST_F(CageRoomTest, TwoTapsWithinHalfASecondCallADogAndLaterOnesDoNot) {
    Dog(2, 0);
    ASSERT_TRUE(Enter());
    CatManager* dog = Shown().front();
    StationaryMove* bowl = cage->bowl->stationaryMove.get();
    // The taps are made by calls below, but the point comes from this finger: screen (300, 500) is
    // (60, 100) in the room, where the dog has to arrive.
    testsupport::InstallTouchPaths({testsupport::TouchPath().Down({300, 500}).Hold(100)});
    Steps(1);
    // The dog is set standing with an endless time, so a walk or run seen later can come only from
    // the taps.
    dog->ChangeMotion(M::None);
    dog->motionTime = 1e6f;
    bowl->TouchEventDown();
    Steps(16);  // 0.5 s: the window closed
    // This tap is too late to pair with the first, yet it is not lost: it opens a new window, and
    // the third tap falls into that one 15 frames later.
    bowl->TouchEventDown();
    EXPECT_EQ(dog->motionType, M::None);
    Steps(15);  // 0.46875 s
    bowl->TouchEventDown();
    EXPECT_TRUE(dog->motionType == M::TouchWalk || dog->motionType == M::TouchRun);
    // The pair is used up, so a further tap starts a new one and does not call the dog again at
    // once.
    EXPECT_FALSE(bowl->touchFlag);
    // The dog walks to the tapped point of the room.
    Steps(60);
    EXPECT_NEAR(dog->transform().localPosition.x, 60, 1);
    EXPECT_NEAR(dog->transform().localPosition.y, 100, 1);
}

// ---- Furniture slots and the bowl ----

TEST_F(CageRoomTest, SlotsShowThePlacedGradeAtItsPlaceAndAnEmptySlotKeepsTheLastPlace) {
    // Two owned pools: the slot must follow the row that is placed in the room, grade 3, and not
    // the first row it finds.
    Piece(Category::Pool, 1, UseFlag::Get, 10, 10, 0);
    Piece(Category::Pool, 3, UseFlag::Cage1, 77, -55, static_cast<int>(ORMAccess::State05Type::Use));
    // This hurdle is owned but not placed. Its LastUse mark lets the empty slot keep the place
    // while showing no grade.
    Piece(Category::Hurdle, 2, UseFlag::Get, -90, -120, static_cast<int>(ORMAccess::State05Type::LastUse));
    ASSERT_TRUE(Enter());
    EXPECT_EQ(cage->pool->itemNo, 3);
    EXPECT_EQ(cage->pool->itemSprite->spriteName(), "pool_3");
    EXPECT_FLOAT_EQ(cage->pool->transform().localPosition.x, 77);
    EXPECT_FLOAT_EQ(cage->pool->transform().localPosition.y, -55);
    EXPECT_EQ(cage->hurdle->itemNo, -1);
    EXPECT_FALSE(cage->hurdle->IsShown());
    EXPECT_FLOAT_EQ(cage->hurdle->transform().localPosition.x, -90);
    // Bought later: it shows at the old place.
    cage->ChangeFurnitureSprite(BuyDiamondWindow::Category::Hurdle, 2);
    EXPECT_TRUE(cage->hurdle->IsShown());
    EXPECT_EQ(Row(Category::Hurdle, 2)->state05, static_cast<int>(ORMAccess::State05Type::Use));
    // The floor always shows a grade, the first without rows of its own.
    EXPECT_EQ(cage->fence->itemNo, 1);
    EXPECT_TRUE(cage->fence->IsShown());
}

// Whichever floor is placed, the wall and the floor pictures cover the whole screen: no pixel shows
// the empty background around the furniture. The floor's touch rectangle stays the slot's own.
TEST_F(CageRoomTest, TheWallAndTheFloorCoverTheWholeRoom) {
    ASSERT_TRUE(Enter());
    // A floor bought in the shop: its picture takes its own size.
    cage->ChangeFurnitureSprite(BuyDiamondWindow::Category::Ground, 3);
    // Makes sure the new floor is really shown before its pixels are counted.
    ASSERT_EQ(cage->ground->itemSprite->spriteName(), "ground_3");
    EXPECT_EQ(cage->ground->boxCollider->size, Vector3(240, 240, 0));
    const engine::ui::capture::Image picture = engine::ui::ScreenCapture::Render();
    // The scan counts each background pixel but keeps the place of the first alone, since the
    // count is still 0 only then. Both places stay -1 when nothing is bare.
    int empty = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.At(x, y) == engine::ui::ScreenCapture::kBackground && empty++ == 0) {
                firstX = x;
                firstY = y;
            }
    EXPECT_EQ(empty, 0) << "the first at " << firstX << "," << firstY << " from the top left";
}

TEST_F(CageRoomTest, ThreeTapsFillTheBowlToThreeAndThreeMealsEmptyIt) {
    ASSERT_TRUE(Enter());
    BowlManager* bowl = cage->bowl.get();
    EXPECT_EQ(bowl->foodCount, 0) << "the bowl is empty whenever the room opens";
    EXPECT_FLOAT_EQ(bowl->foodSprite->alpha(), 0);
    bowl->TouchEventDown();
    // The first tap gives two portions, and the next two taps add only one between them. The
    // picture's number runs against the count: 2 portions show picture 2, 3 show picture 1 and 1
    // shows picture 3.
    EXPECT_EQ(bowl->foodCount, 2);
    EXPECT_EQ(bowl->foodSprite->spriteName(), "food_1_2");
    bowl->TouchEventDown();
    bowl->TouchEventDown();
    EXPECT_EQ(bowl->foodCount, 3);
    EXPECT_EQ(bowl->foodSprite->spriteName(), "food_1_1");
    // Each meal shows in the bowl: the last portion's picture, then an empty bowl.
    for (const char* after : {"food_1_2", "food_1_3", ""}) {
        EXPECT_TRUE(bowl->CanEat());
        bowl->EatFood();
        if (*after) {
            EXPECT_EQ(bowl->foodSprite->spriteName(), after);
        }
    }
    EXPECT_FALSE(bowl->CanEat());
    EXPECT_FLOAT_EQ(bowl->foodSprite->alpha(), 0) << "an eaten-up bowl shows no food";
    // Eating from an empty bowl must leave the count at 0 instead of taking it below.
    bowl->EatFood();
    EXPECT_EQ(bowl->foodCount, 0);
}

// ---- Counter, banner and tired windows ----

TEST_F(CageRoomTest, TheStrokeCounterFadesInCappedAndOutAndTheBannerSlidesIn) {
    Dog(2, 0);
    ASSERT_TRUE(Enter());
    engine::ui::Sprite* counter = cage->strokeNumSprite.get();
    cage->PlayStrokeNum();
    Steps(1);
    // The counter brightens by 2 a second, so one frame gives 0.0625. After 0.5 s it would be at
    // 1, but it is capped.
    EXPECT_FLOAT_EQ(counter->alpha(), 2 * kFrame);
    Steps(15);  // 0.5 s
    EXPECT_FLOAT_EQ(counter->alpha(), 0.95f) << "never above 0.95";
    Steps(56);  // 2.25 s: 0.25 s left
    // The way out mirrors the way in: the alpha is twice the time left, 2 * 0.25 = 0.5, in a show
    // of 2.5 s. The ten frames after that run past its end.
    EXPECT_FLOAT_EQ(counter->alpha(), 0.5f);
    Steps(10);
    EXPECT_FLOAT_EQ(counter->alpha(), 0);

    engine::ui::Sprite* banner = cage->loveMaxSprite.get();
    const Vector3 rest = cage->loveMaxDefaultPos;
    cage->PlayLoveMax(2, 0);
    // The banner starts 160 units to the right and slides evenly for 0.25 s, which is eight
    // frames: after four of them 80 units are left.
    EXPECT_FLOAT_EQ(banner->transform().localPosition.x, rest.x + 160);
    Steps(4);  // 0.125 s: half way
    EXPECT_FLOAT_EQ(banner->transform().localPosition.x, rest.x + 80);
    Steps(4);
    EXPECT_FLOAT_EQ(banner->transform().localPosition.x, rest.x);
    EXPECT_FLOAT_EQ(banner->alpha(), 1);
    EXPECT_EQ(cage->loveMaxLabel->text(), MainManager::Japanese(false) ? "愛情度MAX！" : "Love Max!");
}

TEST_F(CageRoomTest, TheTiredMaxWindowOpensOnceARun) {
    ASSERT_TRUE(Enter());
    cage->OpenUserTiredMaxWindow();
    EXPECT_TRUE(cage->userTiredMaxWindow->openFlag());
    EXPECT_FALSE(CageManager::TiredFirst);
    cage->userTiredMaxWindow->Close();
    // Gives the closing window time to finish, so that openFlag shows whether the second call
    // opened it again.
    Steps(20);
    cage->OpenUserTiredMaxWindow();
    EXPECT_FALSE(cage->userTiredMaxWindow->openFlag());
    // Every 500 strokes with lives left: the tired window.
    run.save->data.chancePoint = 3;
    // This window opens although TiredFirst is already false: the once-a-run rule belongs to the
    // other window.
    cage->OpenUserTiredWindow();
    EXPECT_TRUE(cage->userTiredWindow->openFlag());
    EXPECT_EQ(cage->userTiredWindow->text(), MainManager::Japanese(false) ? "わんこが疲れました。" : "Dog was tired.");
}

// ---- Tutorial ----

struct TutorialCase {
    // The first two fields set up the visit; the other three are what must come of it.
    bool helpRead;
    bool dogs;
    bool fingerShown;
    bool helpOpened;
    bool tutorialDone;
};

class CageTutorialTest : public CageRoomTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(CageTutorialTest, TheFirstVisitOpensTheHelpOrTheFinger) {
    const TutorialCase c = GetParam();
    // The set-up marks the tutorial as done and the help as read, so both marks are removed here
    // as the case needs, before the room starts.
    engine::Settings::DeleteKey(CageManager::CatTutorialFlagKey);
    if (!c.helpRead) engine::Settings::DeleteKey("CatHelpFlagKey");
    if (c.dogs) Dog(2, 0);
    ASSERT_TRUE(Enter());
    EXPECT_EQ(cage->tutorialFlag, c.fingerShown);
    EXPECT_EQ(cage->catHelpManager->helpPaper->activeSelf(), c.helpOpened);
    EXPECT_EQ(CageManager::CatTutorialFlag(), c.tutorialDone);
}

// With the help read, the finger shows with or without dogs. With it unread, a player without dogs
// gets the book, while one who has dogs gets neither and the tutorial is saved as done.
INSTANTIATE_TEST_SUITE_P(Visits, CageTutorialTest,
                         ::testing::Values(TutorialCase{true, false, true, false, false},
                                           TutorialCase{true, true, true, false, false},
                                           TutorialCase{false, false, false, true, false},
                                           TutorialCase{false, true, false, false, true}));

// The book's pages reach the screen: each page through the texture widget beside the loader, at
// the size the pages are drawn at, and the screen's listing names it.
TEST_F(CageRoomTest, TheHelpBookShowsEachShippedPageOnTheScreen) {
    // With both marks gone and no dogs saved, the room opens the book by itself.
    engine::Settings::DeleteKey(CageManager::CatTutorialFlagKey);
    engine::Settings::DeleteKey("CatHelpFlagKey");
    ASSERT_TRUE(Enter());
    HelpManager* help = cage->catHelpManager.get();
    ASSERT_TRUE(help->helpPaper->activeSelf());
    auto* page = help->resourcesBytesLoader->GetComponent<engine::ui::TextureWidget>();
    ASSERT_NE(page, nullptr);
    for (int n = 1; n <= help->PaperMax(); ++n) {
        SCOPED_TRACE(n);
        const std::string name = "help_jp_" + std::to_string(n);
        ASSERT_NE(page->mainTexture(), nullptr);
        EXPECT_EQ(page->mainTexture()->name, name);
        EXPECT_EQ(page->textureWidth(), page->width());
        EXPECT_EQ(page->textureHeight(), page->height());
        // The name is looked up with its quotes, because without them page 1 would also be found
        // inside a name such as help_jp_10.
        EXPECT_NE(engine::ui::ScreenCapture::Listing().find("\"" + name + "\""), std::string::npos);
        help->NextPaper();
    }
}

// ---- Atlases ----

TEST_F(CageRoomTest, EachBreedFindsItsAtlasAndAnUnknownOneTheFirst) {
    const CatAtlasList* list = run.main->catAtlasList.get();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->catAtlasList.size(), 4u);
    // The known breeds fit eight to an atlas, counted from (breed - 1) / 8: 8 gives 0, 9 gives 1
    // and 31 gives 3. Breeds outside the atlases, 0 and negatives among them, fall back to the
    // first.
    const struct {
        int breed;
        int atlas;
    } cases[] = {{1, 0}, {8, 0}, {9, 1}, {31, 3}, {99, 0}, {0, 0}, {-20, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(list->GetAtlas(c.breed), list->catAtlasList[static_cast<std::size_t>(c.atlas)].get()) << c.breed;
        if (c.breed >= 1 && c.breed <= 31) {
            // Only known breeds are asked for a picture, as a breed that fell back has none of its
            // own. Number 26 is the last picture of the Dig motion.
            EXPECT_NE(list->GetAtlas(c.breed)->GetSprite(CatManager::GetImageName(c.breed, 26)), nullptr);
        }
    }
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<CatAtlasList>();
    // An empty list has no first atlas to fall back on, so the answer is null.
    EXPECT_EQ(empty->GetAtlas(1), nullptr);
}

}  // namespace
