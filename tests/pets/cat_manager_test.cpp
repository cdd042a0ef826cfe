// One dog: its motion table, the state machine over it, coming when called, the room's furniture,
// touches, counting strokes and feedings, the hurdle jump and the box. Literal rows, a seeded
// generator, frames of 1/60 s.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/media/animator_controller.h"
#include "pets/CageManager.h"
#include "pets/CatManager.h"
#include "scenes/run_objects.h"
#include "scenes/ui_parts.h"
#include "storage/ORMAccess.h"
#include "storage/SaveData.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/touch_path.h"

namespace {

using M = CatManager::MotionType;
using engine::Vector3;
using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;

// Tests a dog's motions and counters in a bare room built by hand instead of the loaded scene.
// SetUp seeds the generator and makes the run-long objects and the room; a test then adds pieces
// with MakeItem, hangs them on the room's fields, adds dogs with MakeDog and steps frames.
// TryBehaviour drives the state machine by ending the standing motion again and again until the
// wanted one comes up. The counts live in static fields and in the save, so a test sets the ones
// it checks before touching a dog.
constexpr float kFrame = 1.0f / 60;
// The bound works for both kinds of test: enough draws for an allowed motion to come up, and an
// end to the search when a motion must not come up at all.
constexpr int kTries = 200;

class CatManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        engine::Random::InitState(12);
        run = scenes::BuildRunObjects({.startMainManager = false});
        // A static flag that a test can leave false, so it is set again for each test.
        CageManager::TiredFirst = true;
        Room();
    }

    // A dog at `at`, 80 units wide; in the room unless told otherwise.
    CatManager* MakeDog(Vector3 at, bool inRoom = true, bool icon = false) {
        CatManager* dog = nullptr;
        {
            // The dog's parts are all joined before this scope closes, so its first frame meets a
            // complete dog.
            engine::BuildScope scope;
            engine::GameObject* go = scenes::parts::Child(Room(), "Cat", at);
            dog = go->AddComponent<CatManager>();
            dog->catSprite = scenes::parts::MakeSprite(go, "Sprite", "dog_1_1", 80, 80, 1);
            dog->boxCollider = go->AddComponent<engine::input::BoxCollider>();
            dog->boxCollider->size = Vector3(80, 80, 0);
            dog->iconFlag = icon;
            auto* jump = engine::GameObject::Create("Jump", go);
            dog->hurdleAnimator = jump->AddComponent<engine::media::Animator>();
            // The jump's animator sits on a child of its own and stays off until a jump starts.
            dog->hurdleAnimator->SetEnabled(false);
            // A room dog needs both links: its own way to the room, and a place in the room's
            // list, through which the dogs can take account of each other. Without them it behaves
            // as a dog outside the room.
            if (inRoom) {
                dog->cageManager = cage;
                cage->catList.push_back(dog);
            }
        }
        eng().Step(kFrame);  // the first frame
        // The first frame may already have moved the dog or changed its motion, so the place and
        // the standing motion are set again after it.
        dog->transform().localPosition = at;
        dog->ChangeMotion(M::None);
        return dog;
    }

    engine::GameObject* Room() {
        // The room is made once and later calls return the same one. SetUp makes the first call,
        // so no dog is in the list yet when the room's first frame runs.
        if (!cage) {
            {
                engine::BuildScope scope;
                cage = engine::GameObject::Create("Room")->AddComponent<CageManager>();
            }
            // The room's first frame makes its own (here: no) slots; the dogs join its list after.
            eng().Step(kFrame);
        }
        return cage->gameObject();
    }

    // A furniture piece with a shown picture and a 100-unit rectangle.
    template <class T = FurnitureManager>
    T* MakeItem(const char* name, Vector3 at) {
        // Makes the piece but does not place it: the caller must store it in the room's matching
        // field, or the dogs will not find it. No frame is run here.
        engine::BuildScope scope;
        engine::GameObject* go = scenes::parts::Child(Room(), name, at);
        T* item = go->AddComponent<T>();
        item->always = true;  // no saved piece: grade 1 shows
        item->itemSprite = scenes::parts::MakeSprite(go, "Picture", "item", 100, 100, 1);
        item->boxCollider = go->AddComponent<engine::input::BoxCollider>();
        item->boxCollider->size = Vector3(100, 100, 0);
        item->stationaryMove = go->AddComponent<StationaryMove>();
        return item;
    }

    // A room animator whose one state "Jump" lasts 1 s and moves nothing.
    void GiveHurdleController() {
        // Called by the tests that need a jump. Without this controller dogs refuse the hurdle,
        // since nothing would tell them that the jump is over.
        engine::BuildScope scope;
        auto* clip = engine::media::AnimationClip::Create("jump");
        clip->length = 1;
        auto* controller = engine::media::AnimatorController::Create("hurdle");
        controller->AddState("Jump", clip);
        controller->defaultState = "Jump";
        cage->hurdleAnimator =
            engine::GameObject::Create("HurdleAnimator", Room())->AddComponent<engine::media::Animator>();
        cage->hurdleAnimator->SetController(controller);
    }

    // Ends the dog's standing motion until it starts `wanted` (bounded); the motion it ended in.
    M TryBehaviour(CatManager* dog, M wanted) {
        // Some motions move the dog, and whether it may use a piece depends on where it stands.
        // Going back before each try keeps the conditions the same for every draw.
        const Vector3 at = dog->transform().localPosition;
        for (int i = 0; i < kTries; ++i) {
            dog->transform().localPosition = at;
            dog->ChangeMotion(M::None);
            // No time left means that the standing motion ends in the next frame, and what follows
            // it is drawn at random.
            dog->motionTime = 0;
            eng().Step(kFrame);
            if (dog->motionType == wanted) return wanted;
        }
        // The tries ran out. The last motion is not the wanted one, which is what the tests for a
        // refused motion expect.
        return dog->motionType;
    }

    // Seconds of frames.
    void Run(float seconds) {
        // The added half rounds to the nearest frame, so a product just below a whole number does
        // not lose one.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) eng().Step(kFrame);
    }

    // A saved dog row the counters write to.
    void SaveDog(int breed, int identity, int strokes = 0, int feedings = 0) {
        // For a dog, the two columns that hold a piece's place carry its strokes and feedings
        // instead.
        run.orm->InsertDataItem(Category::Cat, breed, strokes, feedings, identity, 0, 0, 0, 0, 0, 0, 0, UseFlag::Cage1);
    }
    int Stored(int breed, int identity, int column) {
        auto row = run.orm->GetDataItemOne(Category::Cat, breed, identity);
        // A value no counter has, so a missing row fails the comparison instead of being read.
        if (!row) return -99;
        return column == 1 ? row->state01 : row->state02;
    }

    scenes::RunObjects run;
    CageManager* cage = nullptr;
};

TEST_F(CatManagerTest, EachDogHasItsOwnCopyOfTheMotionTable) {
    struct Row {
        M motion;
        float changeTime, motionTime;
        bool random, loop;
        M next;
        std::vector<std::string> suffixes;
    };
    // A sample of the 21 motions. The 9999 s of Hurdle means that time does not end a jump; the
    // animator does. Of these rows, only None leads on to a random motion, which is how a standing
    // dog finds something to do.
    const std::vector<Row> rows = {
        {M::Stroke, 0.25f, 1, false, true, M::None, {"_4", "_5"}},
        {M::Eat, 0.25f, 2.5f, true, true, M::None, {"_8", "_9"}},
        {M::WakeUp, 0.5f, 0.5f, true, false, M::None, {"_12"}},
        {M::TouchRun, 0.125f, 1.5f, false, true, M::Stroke, {"_6", "_7"}},
        {M::SeeToy, 0.5f, 2, false, true, M::SeeToy, {"_17", "_18"}},
        {M::Hurdle, 0.125f, 9999, false, true, M::None, {"_7", "_6"}},
        {M::Catch, 1, 0, false, false, M::None, {"_20"}},
        {M::None, 1, 2, true, false, M::RandomType, {"_1"}},
        {M::Sleep, 0.75f, 9, true, true, M::WakeUp, {"_10", "_11"}},
        {M::Dig, 0.4f, 2, true, true, M::None, {"_25", "_26"}},
    };
    CatManager* a = MakeDog({0, 0, 0}, false);
    CatManager* b = MakeDog({0, 0, 0}, false);
    ASSERT_EQ(a->catMotion.size(), 21u);
    for (const Row& r : rows) {
        const CatManager::Motion& m = a->catMotion[static_cast<std::size_t>(r.motion)];
        SCOPED_TRACE(m.motionName);
        EXPECT_FLOAT_EQ(m.changeTime, r.changeTime);
        EXPECT_FLOAT_EQ(m.motionTime, r.motionTime);
        EXPECT_EQ(m.motionTimeRandom, r.random);
        EXPECT_EQ(m.loop, r.loop);
        EXPECT_EQ(m.nextMotionType, r.next);
        EXPECT_EQ(m.spriteNameList, r.suffixes);
    }
    // Changing one dog's table must not reach the other. With a shared table, b would now read Dig
    // as well.
    a->catMotion[static_cast<std::size_t>(M::TouchWalk)].nextMotionType = M::Dig;
    EXPECT_EQ(b->catMotion[static_cast<std::size_t>(M::TouchWalk)].nextMotionType, M::Stroke);

    b->catNo = 5;
    b->ChangeMotion(M::StrokeStomach);
    // A picture's name is built from the breed and the motion's suffix: breed 5 with _13 gives
    // dog_5_13.
    EXPECT_EQ(b->catSprite->spriteName(), "dog_5_13");
}

TEST_F(CatManagerTest, StandingEndsInARandomMotionOutsideTheRoom) {
    CatManager* dog = MakeDog({0, 0, 0}, false);
    for (int i = 0; i < 40; ++i) {
        dog->ChangeMotion(M::None);
        dog->motionTime = 0;
        eng().Step(kFrame);
        // 13 to 20 are the last eight of the 21 motion types, the ones a standing dog draws from.
        // Touch motions and the jump must not come up by themselves here.
        EXPECT_GE(static_cast<int>(dog->motionType), 13);
        EXPECT_LE(static_cast<int>(dog->motionType), 20);
    }
}

TEST_F(CatManagerTest, ADogDrawsOnlyFromTheLooksStream) {
    // The first draw after the seed is noted and the seed set again. If the dog took even one
    // number from this stream while it stood, moved and was called, the draw at the end would
    // differ.
    engine::Random::InitState(5);
    const int first = engine::Random::Range(0, 1000000);
    engine::Random::InitState(5);
    CatManager* dog = MakeDog({0, 0, 0}, false);
    Run(20);
    dog->SetTouchVelocity({200, 0, 0}, false);
    Run(3);
    EXPECT_EQ(engine::Random::Range(0, 1000000), first);
}

TEST_F(CatManagerTest, ACalledDogArrivesAfterExactlyOneAndAHalfSeconds) {
    struct Case {
        Vector3 target;
        bool loveMax;
        M moving, after;
    };
    // The targets are about 161 and 347 units away, yet both take 1.5 s, so the speed follows from
    // the distance. A dog with loveMax set ends in StrokeStomach, although the table names Stroke
    // after a run.
    for (const Case& c : {Case{{90, -120, 0}, false, M::TouchWalk, M::Stroke},
                          Case{{-250, 250, 0}, true, M::TouchRun, M::StrokeStomach}}) {
        CatManager* dog = MakeDog({10, 20, 0}, false);
        dog->loveMax = c.loveMax;
        dog->SetTouchVelocity(c.target, true);
        EXPECT_EQ(dog->motionType, c.moving);
        Run(1.0f);
        EXPECT_EQ(dog->motionType, c.moving);
        Run(0.5f);
        // The frame times add up to 1.5 s within one frame.
        if (dog->motionType == c.moving) eng().Step(kFrame);
        EXPECT_EQ(dog->motionType, c.after);
        EXPECT_NEAR(dog->transform().localPosition.x, c.target.x, 1e-3);
        EXPECT_NEAR(dog->transform().localPosition.y, c.target.y, 1e-3);
    }
}

TEST_F(CatManagerTest, ASecondSleeperLiesBesideTheFirst) {
    FurnitureManager* bed = MakeItem("Bed", {50, 60, 0});
    cage->bed = bed;
    CatManager* first = MakeDog({40, 40, 0});
    CatManager* second = MakeDog({60, 70, 0});
    // Both dogs stand within the bed's 100-unit rectangle around (50, 60). The first one to sleep
    // is moved to its centre.
    ASSERT_EQ(TryBehaviour(first, M::Sleep), M::Sleep);
    EXPECT_FLOAT_EQ(first->transform().localPosition.x, 50);
    EXPECT_FLOAT_EQ(first->transform().localPosition.y, 60);
    EXPECT_TRUE(first->bedSleepFlag);
    first->motionTime = 1e6f;  // keeps sleeping
    ASSERT_EQ(TryBehaviour(second, M::Sleep), M::Sleep);
    const Vector3 p = second->transform().localPosition;
    // The second sleeper's offset is drawn at random, so a range is checked: 10 to 29 units to the
    // right and upwards, enough to keep it off the first dog.
    EXPECT_GE(p.x - 50, 10);
    EXPECT_LE(p.x - 50, 29);
    EXPECT_GE(p.y - 60, 10);
    EXPECT_LE(p.y - 60, 29);
}

TEST_F(CatManagerTest, NoThirdDogDrinks) {
    cage->pool = MakeItem("Pool", {0, 0, 0});
    // All three dogs stand at the same spot in the pool. The third one's refusal therefore comes
    // from the number of drinkers and not from its place.
    CatManager* a = MakeDog({0, 0, 0});
    CatManager* b = MakeDog({0, 0, 0});
    CatManager* c = MakeDog({0, 0, 0});
    ASSERT_EQ(TryBehaviour(a, M::DrinkWater), M::DrinkWater);
    EXPECT_FLOAT_EQ(a->transform().localPosition.x, -50) << "the first drinker stands left of the pool";
    // Keeps this dog drinking while the others make their many draws; otherwise its side would
    // become free again.
    a->motionTime = 1e6f;
    ASSERT_EQ(TryBehaviour(b, M::DrinkWater), M::DrinkWater);
    EXPECT_FLOAT_EQ(b->transform().localPosition.x, 50) << "the second on its right";
    b->motionTime = 1e6f;
    EXPECT_NE(TryBehaviour(c, M::DrinkWater), M::DrinkWater);
}

TEST_F(CatManagerTest, TheHurdleIsJumpedFromTheRightByOneDogWithAController) {
    FurnitureManager* hurdle = MakeItem("Hurdle", {0, 0, 0});
    cage->hurdle = hurdle;
    CatManager* left = MakeDog({-30, 0, 0});
    EXPECT_NE(TryBehaviour(left, M::Hurdle), M::Hurdle) << "nothing ends a jump without the controller";
    CatManager* right = MakeDog({30, 0, 0});
    EXPECT_NE(TryBehaviour(right, M::Hurdle), M::Hurdle) << "no controller";

    GiveHurdleController();
    // Now the controller is there and the dog is still on the hurdle, so its side is the one thing
    // left that can refuse it.
    EXPECT_NE(TryBehaviour(left, M::Hurdle), M::Hurdle) << "from the left";
    ASSERT_EQ(TryBehaviour(right, M::Hurdle), M::Hurdle);
    EXPECT_FALSE(hurdle->stationaryMove->enabled()) << "the hurdle cannot be picked up meanwhile";
    // With its animator off the jump cannot reach its end, so the hurdle stays taken while the
    // second dog tries.
    right->hurdleAnimator->SetEnabled(false);  // holds the jump in the air
    CatManager* second = MakeDog({40, 0, 0});
    EXPECT_NE(TryBehaviour(second, M::Hurdle), M::Hurdle) << "one at a time";
}

TEST_F(CatManagerTest, TheJumpFollowsTheAnimatorsPhases) {
    FurnitureManager* hurdle = MakeItem("Hurdle", {100, 50, 0});
    cage->hurdle = hurdle;
    GiveHurdleController();
    CatManager* dog = MakeDog({130, 50, 0});
    ASSERT_EQ(TryBehaviour(dog, M::Hurdle), M::Hurdle);
    engine::media::Animator* jump = dog->hurdleAnimator.get();
    ASSERT_TRUE(jump->enabled());
    // With time stopped the animator does not move on by itself, so the dog sees exactly the phase
    // that Play sets in each round.
    engine::Time::SetTimeScale(0);
    struct Phase {
        float t;
        bool frames;
        int frame;  // -1: any
    };
    // The dog runs with changing pictures at 0.1 and 0.8. Between them the pictures stand still,
    // and at 0.2 the one shown is number 1.
    for (const Phase& p :
         {Phase{0.1f, true, -1}, Phase{0.2f, false, 1}, Phase{0.5f, false, -1}, Phase{0.8f, true, -1}}) {
        ASSERT_TRUE(jump->Play("Jump", 0, p.t));
        eng().Step(kFrame);
        SCOPED_TRACE(p.t);
        EXPECT_EQ(dog->animeFlag, p.frames);
        if (p.frame >= 0) {
            EXPECT_EQ(dog->spriteIndex, p.frame);
        }
        if (p.t == 0.5f) {
            // In the air the dog is at the hurdle's x and one unit below its y, 50 - 1 = 49.
            EXPECT_FLOAT_EQ(dog->transform().localPosition.x, 100);
            EXPECT_FLOAT_EQ(dog->transform().localPosition.y, 49);
        }
        EXPECT_EQ(dog->motionType, M::Hurdle);
    }
    // The clip itself moves nothing, so the distance of the jump is set by hand. At the end the
    // dog takes it over, 100 - 100 = 0 and 49 + 5 = 54, and the child goes back to zero, or the
    // distance would count twice.
    jump->gameObject()->transform().localPosition = Vector3(-100, 5, 0);
    ASSERT_TRUE(jump->Play("Jump", 0, 1));
    eng().Step(kFrame);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(dog->motionType, M::Stroke);
    EXPECT_FLOAT_EQ(dog->transform().localPosition.x, 0);
    EXPECT_FLOAT_EQ(dog->transform().localPosition.y, 54);
    EXPECT_FALSE(jump->enabled());
    EXPECT_EQ(jump->gameObject()->transform().localPosition, Vector3());
    EXPECT_TRUE(hurdle->stationaryMove->enabled());
}

TEST_F(CatManagerTest, TheFiveHundredthStrokeTakesALifeAndKeepsTheRemainder) {
    SaveDog(4, 0, 10);
    CatManager* dog = MakeDog({0, 0, 0});
    dog->catNo = 4;
    dog->identityNo = 0;
    // The needs of 10000 strokes and 500 feedings are far off, so reaching love max cannot mix
    // into this test.
    dog->ChangeInfo(10, 0, 10000, 500);
    run.save->data.chancePoint = 3;
    // One stroke makes 500, which costs a life, 3 to 2, and leaves 500 - 500 = 0 in this counter.
    // The total in StrokeNum and the dog's own count go on rising.
    run.save->data.strokeNum = 499;
    CatManager::StrokeNum = 70;
    dog->TouchEventDown();
    EXPECT_EQ(dog->motionType, M::Stroke);
    EXPECT_EQ(run.save->data.chancePoint, 2);
    EXPECT_EQ(run.save->data.strokeNum, 0);
    EXPECT_EQ(CatManager::StrokeNum, 71);
    EXPECT_EQ(Stored(4, 0, 1), 11);
    EXPECT_EQ(dog->thisStrokeNum, 11);
    EXPECT_EQ(run.save->loginStrokeNum, 1);
}

TEST_F(CatManagerTest, WithoutLivesAStrokeCountsNothingAndAsksForTheTiredWindow) {
    SaveDog(4, 0, 10);
    CatManager* dog = MakeDog({0, 0, 0});
    dog->catNo = 4;
    dog->identityNo = 0;
    run.save->data.chancePoint = 0;
    run.save->data.strokeNum = 20;
    CatManager::StrokeNum = 70;
    dog->TouchEventDown();
    // The dog still plays the stroke motion; only the counting and the heart are held back.
    EXPECT_EQ(dog->motionType, M::Stroke);
    EXPECT_FALSE(dog->userLife) << "no heart";
    EXPECT_EQ(CatManager::StrokeNum, 70);
    EXPECT_EQ(run.save->data.strokeNum, 20);
    EXPECT_EQ(Stored(4, 0, 1), 10);
    EXPECT_FALSE(CageManager::TiredFirst) << "the tired-max window was asked for";
}

TEST_F(CatManagerTest, TouchingAnEatingOrSleepingDogCountsNoStroke) {
    struct Case {
        M doing, after;
    };
    CatManager* dog = MakeDog({0, 0, 0});
    // Lives are left, so a stroke could have counted: it is what the dog is doing that prevents
    // it.
    run.save->data.chancePoint = 3;
    CatManager::StrokeNum = 5;
    for (const Case c : {Case{M::Eat, M::Angry}, Case{M::DrinkWater, M::Angry}, Case{M::Sleep, M::WakeUp}}) {
        dog->ChangeMotion(c.doing);
        dog->TouchEventDown();
        EXPECT_EQ(dog->motionType, c.after);
        EXPECT_EQ(CatManager::StrokeNum, 5);
    }
}

TEST_F(CatManagerTest, PickingUpTheBowlAngersTheEatingDog) {
    BowlManager* bowl = MakeItem<BowlManager>("Bowl", {0, 0, 0});
    bowl->foodCount = 1;
    cage->bowl = bowl;
    SaveDog(4, 0);
    CatManager* dog = MakeDog({0, 0, 0});
    dog->catNo = 4;
    dog->identityNo = 0;
    CatManager::EatNum = 0;
    // The meal counts as soon as it begins: the same start takes the bowl's one portion and adds
    // the feeding to the total and to the dog's row.
    ASSERT_EQ(TryBehaviour(dog, M::Eat), M::Eat);
    EXPECT_EQ(bowl->foodCount, 0);
    EXPECT_EQ(CatManager::EatNum, 1);
    EXPECT_EQ(Stored(4, 0, 2), 1);
    // Held while a finger rests on the screen.
    testsupport::InstallTouchPaths({testsupport::TouchPath().Down({240, 400}).Hold(5)});
    // The flag is set by hand and needs the finger from the path above, since a held piece is let
    // go once no finger is down.
    bowl->stationaryMove->catchFlag = true;
    eng().Step(kFrame);
    EXPECT_EQ(dog->motionType, M::Angry);
}

TEST_F(CatManagerTest, LoveMaxIsReachedOnceAndNeverCountedForTheFirstDog) {
    SaveDog(4, 0, 9, 5);
    SaveDog(1, 0);
    run.save->data.chancePoint = 5;
    CatManager* dog = MakeDog({0, 0, 0});
    dog->catNo = 4;
    dog->identityNo = 0;
    // Nine of ten strokes and all five feedings: both needs must be met, so one more stroke
    // completes them.
    dog->ChangeInfo(9, 5, 10, 5);
    ASSERT_FALSE(dog->loveMax);
    CatManager::LoveMaxNum = 2;
    dog->TouchEventDown();
    EXPECT_TRUE(dog->loveMax);
    EXPECT_EQ(CatManager::LoveMaxNum, 3);
    // Back to standing, so that the second touch is an ordinary stroke and shows that love max is
    // not counted again.
    dog->ChangeMotion(M::None);
    dog->TouchEventDown();
    EXPECT_EQ(CatManager::LoveMaxNum, 3) << "once";

    CatManager* first = MakeDog({0, 0, 0});
    first->catNo = 1;
    first->identityNo = 0;
    first->TouchEventDown();
    EXPECT_EQ(CatManager::LoveMaxNum, 3) << "the first dog is already counted";
    // Breed 1 with identity 0 is at love max without a single stroke or feeding, while breed 2
    // with 9 of 10 feedings is not.
    EXPECT_TRUE(CatManager::CheckLoveMax(0, 0, 1, 0, 10, 10));
    EXPECT_FALSE(CatManager::CheckLoveMax(10, 9, 2, 0, 10, 10));
    // The fill is the mean of the two shares, each held to 1: 5 of 10 is 0.5 and 20 of 10 counts
    // as 1, so (0.5 + 1) / 2 = 0.75. In the next line a need of 0 counts as met and is not divided
    // by.
    EXPECT_FLOAT_EQ(CatManager::CheckLoveFillAmount(5, 20, 2, 0, 10, 10), 0.75f);
    EXPECT_FLOAT_EQ(CatManager::CheckLoveFillAmount(5, 0, 2, 0, 10, 0), 0.75f);
}

TEST_F(CatManagerTest, AHalfSecondPressPicksARoomDogUp) {
    CatManager* dog = MakeDog({0, 0, 0});
    // 28 frames are about 0.467 s, still short of the half second. The loop after it allows up to
    // four more, since the added frame times may pass the mark a frame early or late.
    for (int i = 0; i < 28; ++i) {
        eng().Step(kFrame);
        dog->TouchEventStationary();
    }
    EXPECT_FALSE(dog->catchFlag);
    for (int i = 0; i < 4 && !dog->catchFlag; ++i) {
        eng().Step(kFrame);
        dog->TouchEventStationary();
    }
    EXPECT_TRUE(dog->catchFlag);
    EXPECT_EQ(dog->motionType, M::Catch);
    EXPECT_FLOAT_EQ(dog->catSprite->alpha(), 0.5f);
    eng().Step(kFrame);  // no finger down: put down standing
    EXPECT_FALSE(dog->catchFlag);
    EXPECT_EQ(dog->motionType, M::None);
    EXPECT_FLOAT_EQ(dog->catSprite->alpha(), 1);

    CatManager* icon = MakeDog({0, 0, 0}, true, true);
    for (int i = 0; i < 40; ++i) {
        eng().Step(kFrame);
        icon->TouchEventStationary();
    }
    EXPECT_FALSE(icon->catchFlag) << "an icon opens the profile instead";
    EXPECT_NE(icon->motionType, M::Catch);
}

TEST_F(CatManagerTest, TheBoxKeepsXWhenTheDogIsWiderThanIt) {
    CatManager* dog = MakeDog({500, 900, 0}, false);
    dog->transform().localPosition = Vector3(500, 900, 0);
    // Without a box the call must not move the dog, however far out it stands.
    dog->CheckCollisionWall();
    EXPECT_EQ(dog->transform().localPosition, Vector3(500, 900, dog->transform().localPosition.z)) << "no box set";

    struct Case {
        float scale, wallX, topGap;
        float x, topGapAfter;
    };
    // Half of an 80-unit dog is 40, so it stops at 240 - 40 = 200, and at half scale at 220. A box
    // of 30 to each side is narrower than the dog, so x stays at 500. The top gap grows from 100
    // to 116 for the half-size dog.
    for (const Case c : {Case{1, 240, 100, 200, 100}, Case{0.5f, 240, 100, 220, 116}, Case{1, 30, 100, 500, 100},
                         Case{1, 240, 0, 200, 0}}) {
        dog->SetScale(c.scale);
        dog->InitWall(c.wallX, 400, c.topGap, 0);
        dog->transform().localPosition = Vector3(500, -900, 0);
        dog->CheckCollisionWall();
        EXPECT_FLOAT_EQ(dog->wallYTopGap, c.topGapAfter);
        EXPECT_FLOAT_EQ(dog->transform().localPosition.x, c.x) << c.wallX;
        // The height is held in every case, also where x is left alone: the dog rises from -900
        // until its lower edge rests on the floor at -400.
        EXPECT_FLOAT_EQ(dog->transform().localPosition.y, dog->catScaleHalf - 400);
    }
}

}  // namespace
