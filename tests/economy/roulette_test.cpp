// The roulette on a bare widget root with the real save: the draw by cumulative weights, seeded
// spins that stop on the drawn slot, the grant at the stop and its report, the re-spin offer and
// its reward, an empty wheel and the slots that are left off.
#include <string>
#include <vector>

#include "app/DiamondShop.h"
#include "economy/RouletteManager.h"
#include "engine/core/random.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "scenes/roulette_panel.h"
#include "tests/economy/economy_fixture.h"

namespace economytest {
namespace {

using Slot = RouletteManager::RouletteList;
// Upper limit handed to FramesUntil by the waits below. Their predicates advance 1/60 s per check,
// so 1000 checks cover about 16.7 simulated seconds, and a wheel that never settles fails the test
// instead of hanging it.
constexpr int kFrameBound = 1000;

// The aggregate is filled by position, so the arguments must follow the member order of
// RouletteList. The category goes in as a plain int, which lets a test pass a value outside the
// enum.
Slot MakeSlot(int id, int r_id, int weight, Category category, int itemId, int count) {
    return Slot{id, r_id, "", weight, static_cast<int>(category), itemId, count};
}

// Fills in the percentage alone and leaves the other members at their defaults, so a draw made
// from this list can depend on nothing but the weights and their order.
std::vector<RouletteManager::Category> Weights(std::vector<float> weights) {
    std::vector<RouletteManager::Category> out;
    for (float w : weights) out.push_back({.percentage = w});
    return out;
}

// The slot list, the equal-sector flag and the bonus flag are static members of RouletteManager,
// not part of the panel. Tests assign them before the wheel is built by opening the panel.
class RouletteTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // A skip in the base SetUp returns from that function only, so without this check the
        // panel would be built on a fixture that was not set up.
        if (IsSkipped()) return;
        {
            engine::BuildScope scope;
            root = engine::GameObject::Create("UI Root");
            scenes::AddRoulettePanel(root);
        }
        roulette = root->GetComponentInChildren<RouletteManager>(true);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(roulette.get(), nullptr);
        eng().Step(0.0f);
    }

    void Step() { eng().Step(1.0f / 60); }
    // Opens the panel and waits until the wheel has fallen in.
    bool OpenAndSettle() {
        roulette->TouchStart();
        return FramesUntil(
            [&] {
                Step();
                return roulette->rouletteOkFlag;
            },
            kFrameBound);
    }
    // Spins and waits for the stop.
    bool SpinToStop() {
        roulette->CatStart();
        // A refused start leaves the flag false. The wait below ends on that same value, so
        // without this early return a spin that never began would be reported as one that stopped.
        if (!roulette->RouletteFlag) return false;
        return FramesUntil(
            [&] {
                Step();
                return !roulette->RouletteFlag;
            },
            kFrameBound);
    }

    engine::GameObject* root = nullptr;
    engine::Ref<RouletteManager> roulette;
};

TEST(RouletteDrawTest, TheDrawTakesTheFirstCumulativeBoundAboveTheValue) {
    struct Case {
        std::vector<float> weights;
        float r;
        int slot;
    };
    // Weights 50, 30, 20 give the bounds 50, 80, 100. The value 49.9 lies below the first and
    // draws slot 0, while 50.0 is not below it and moves on to slot 1. Weights 30, 30, 20 add up
    // to 80 only, with the bounds 30, 60, 80, so 79.9 still draws slot 2. A value that reaches the
    // last bound, or an empty list, gives -1.
    for (const Case& c : {Case{{50, 30, 20}, 49.9f, 0}, Case{{50, 30, 20}, 50.0f, 1}, Case{{50, 30, 20}, 99.99f, 2},
                          Case{{30, 30, 20}, 79.9f, 2}, Case{{30, 30, 20}, 60.0f, 2}, Case{{50, 30, 20}, 100.0f, -1},
                          Case{{}, 10.0f, -1}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(RouletteManager::DrawSlot(Weights(c.weights), c.r), c.slot);
    }
}

TEST(RouletteDrawTest, EqualSectorsPutTheDrawnSlotsPointInsideItsSector) {
    // Three equal sectors are 33.33 wide, so slot 1 runs from 33.33 to 66.67 whatever its weight.
    // The values of u include both ends, 0 and 1, and the limits are slightly wider than the
    // sector to allow for rounding.
    for (float u : {0.0f, 0.25f, 0.5f, 0.999f, 1.0f}) {
        const float t = RouletteManager::TargetPoint(3, 1, true, 7.0f, u);
        EXPECT_GE(t, 33.3f) << u;
        EXPECT_LE(t, 66.7f) << u;
    }
    EXPECT_FLOAT_EQ(RouletteManager::TargetPoint(3, 1, false, 7.0f, 0.5f), 7.0f) << "weighted sectors stop on r";
    // One decimal is kept and the rest is cut off towards zero: -12.39 becomes -12.3, where
    // rounding down to the next lower value would give -12.4.
    EXPECT_FLOAT_EQ(RouletteManager::ToRoundDown(12.39f, 1), 12.3f);
    EXPECT_FLOAT_EQ(RouletteManager::ToRoundDown(-12.39f, 1), -12.3f);
}

TEST_F(RouletteTest, SeededSpinsStopOnTheDrawnSlot) {
    RouletteManager::roulette_list = {
        MakeSlot(1, 1, 10, Category::Diamond, 1, 1), MakeSlot(2, 1, 40, Category::Coin, 0, 50),
        MakeSlot(3, 1, 25, Category::Hammer, 0, 1), MakeSlot(4, 1, 25, Category::Bomb, 0, 2)};
    // The slot is drawn by weight in both modes, but the stopping point is worked out differently,
    // so each mode has to be checked for agreement between the drawn slot and the one the wheel
    // stops on.
    for (bool equal : {true, false}) {
        RouletteManager::DispPercentageEqualFlag = equal;
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << "equal " << equal << " seed " << seed);
            // The seed is set before the panel opens and spins, so a failing combination can be
            // repeated from the mode and seed in the trace.
            engine::Random::InitState(seed);
            // The same panel serves all twelve spins. Clearing this flag and ending the previous
            // round lets the next opening build its wheel anew from the list and the current mode.
            roulette->createFlag = false;
            roulette->EndFinish();
            ASSERT_TRUE(OpenAndSettle());
            ASSERT_TRUE(SpinToStop());
            EXPECT_GE(roulette->prizeNo, 0);
            EXPECT_EQ(roulette->targetNo, roulette->prizeNo);
            EXPECT_TRUE(roulette->prizeGranted());
        }
    }
}

TEST_F(RouletteTest, ThePrizeIsStoredAtTheStopAndReportedOnce) {
    // Set beforehand so that the check after the stop can see the flag being used up.
    RouletteManager::RouletteBonusFlag = true;
    RouletteManager::roulette_list = {MakeSlot(7, 1, 100, Category::Diamond, 1, 5)};
    data().diamondPoint = 10;
    ASSERT_TRUE(OpenAndSettle());
    ASSERT_TRUE(SpinToStop());
    EXPECT_FALSE(RouletteManager::RouletteBonusFlag) << "the day's spin is used";
    EXPECT_EQ(data().diamondPoint, 15);
    EXPECT_TRUE(Saved()) << "stored before the panel closes";
    // A second tap on the window's button or the start button grants nothing more.
    roulette->EnterItem();
    roulette->CatStart();
    EXPECT_FALSE(roulette->RouletteFlag);
    const auto reports = Reports(1);
    // The size is asserted before the first report is read. The expected fields tie the report to
    // this spin: slot id 7, weight 100, an amount of 5, and a balance that goes from 10 to 15.
    ASSERT_EQ(reports.size(), 1u);
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{{"item_category", "21"},
                                                                                      {"item_id", "3"},
                                                                                      {"coin_type", "1"},
                                                                                      {"coin_usage", "7"},
                                                                                      {"coin_before", "100"},
                                                                                      {"coin_after", "15"},
                                                                                      {"user_state01", "5"},
                                                                                      {"user_state02", "10"},
                                                                                      {"user_state03", "15"}})
        EXPECT_EQ(Field(reports[0], name), value) << name;
    EXPECT_EQ(data().diamondPoint, 15);
}

TEST_F(RouletteTest, ADogPrizeIsStoredAtTheStopAndTheSceneReloadsOnceWhenThePanelCloses) {
    // The reload is observed through this loader: a request shows up as the active scene's name in
    // nextSceneName, and an empty string means that none was made.
    auto* loader = engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    ASSERT_NE(active, nullptr);
    RouletteManager::roulette_list = {MakeSlot(3, 1, 100, Category::Cat, 5, 1)};
    // The rows are compared with this count, so dogs of breed 5 already in the save do not matter.
    const auto before = Rows(Kind::Cat, 5).size();
    ASSERT_TRUE(OpenAndSettle());
    ASSERT_TRUE(SpinToStop());
    EXPECT_EQ(Rows(Kind::Cat, 5).size(), before + 1) << "granted at the stop, not when the panel closes";
    EXPECT_EQ(loader->nextSceneName, "") << "the screen stays while the prize window shows";
    roulette->EndAnime();
    // The second call comes before the closing has run its course, as a repeated tap would, and
    // must not lead to a second grant or reload.
    roulette->EndAnime();
    ASSERT_TRUE(FramesUntil(
        [&] {
            Step();
            return !roulette->activeFalseObject->activeSelf();
        },
        120));
    EXPECT_EQ(loader->nextSceneName, active->name);
    // Cleared so that another request would be visible; the name left from the first one would
    // hide it.
    loader->nextSceneName = "";
    roulette->EndAnime();
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_EQ(loader->nextSceneName, "") << "the reload was asked for once";
    EXPECT_EQ(Rows(Kind::Cat, 5).size(), before + 1);
}

TEST_F(RouletteTest, TheRespinOfferHoldsThePrizeAndOneRewardBuildsOneRespinWheel) {
    DiamondShop::RouletteTwitterFlag = true;
    // The second argument of MakeSlot selects the wheel: slot 1 belongs to the first wheel, slots
    // 8 and 9 to the re-spin wheel. The diamond prize and the coin prizes use different balances,
    // which shows which wheel paid.
    RouletteManager::roulette_list = {MakeSlot(1, 1, 100, Category::Diamond, 1, 5),
                                      MakeSlot(8, 2, 50, Category::Coin, 0, 30),
                                      MakeSlot(9, 2, 50, Category::Coin, 0, 60)};
    data().diamondPoint = 0;
    data().coinNum = 0;
    ASSERT_TRUE(OpenAndSettle());
    ASSERT_TRUE(SpinToStop());
    EXPECT_TRUE(roulette->respinOfferOpen());
    EXPECT_TRUE(roulette->getItemWindowfirst->openFlag());
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(data().diamondPoint, 0) << "nothing while the offer is open";
    EXPECT_TRUE(Reports(0).empty());

    roulette->TwitterSuccsess();
    // The addresses of the slot objects are kept because a second reward that rebuilt the wheel
    // would again give two slots. Only the identity of the objects tells the two outcomes apart.
    std::vector<engine::GameObject*> slots;
    for (auto& t : roulette->targetList) slots.push_back(t->gameObject());
    roulette->TwitterSuccsess();  // repeated or late: nothing more
    ASSERT_EQ(roulette->targetList.size(), 2u);
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(roulette->targetList[i]->gameObject(), slots[i]);
    for (const auto& slot : roulette->categoryList) EXPECT_EQ(slot.r_id, 2);
    roulette->EnterItem();
    EXPECT_EQ(data().diamondPoint, 0) << "the exchanged prize is not granted";

    ASSERT_TRUE(FramesUntil(
        [&] {
            Step();
            return roulette->rouletteOkFlag;
        },
        kFrameBound));
    ASSERT_TRUE(SpinToStop());
    EXPECT_FALSE(roulette->respinOfferOpen()) << "the re-spin wheel's prize is no offer";
    // The two coin slots have equal weight and this test sets no seed, so either prize is right. A
    // sum such as 90 would mean that more than one was granted.
    EXPECT_TRUE(data().coinNum == 30 || data().coinNum == 60) << data().coinNum;
    EXPECT_EQ(data().diamondPoint, 0);
    // A reward that arrives after the re-spin has stopped must neither build a further wheel nor
    // start a spin.
    roulette->TwitterSuccsess();
    EXPECT_EQ(roulette->targetList.size(), 2u);
    EXPECT_FALSE(roulette->RouletteFlag);
}

TEST_F(RouletteTest, AWheelWithoutSlotsKeepsItsStartButtonOff) {
    // The second list is not empty, but its only slot belongs to the re-spin wheel, so the first
    // wheel has nothing to show either.
    for (const std::vector<Slot>& day :
         {std::vector<Slot>{}, std::vector<Slot>{MakeSlot(4, 2, 100, Category::Coin, 0, 1)}}) {
        SCOPED_TRACE(day.size());
        // Both the slots and the flag are reset, so the second list is really read and not
        // answered from the wheel of the first.
        roulette->categoryList.clear();
        roulette->createFlag = false;
        RouletteManager::roulette_list = day;
        const int diamonds = data().diamondPoint;
        roulette->TouchStart();
        // There is no event to wait for when nothing should happen, so the test runs a fixed 200
        // frames, about 3.3 seconds, before it looks.
        for (int i = 0; i < 200; ++i) Step();
        EXPECT_TRUE(roulette->targetList.empty());
        EXPECT_FALSE(roulette->rouletteOkFlag);
        EXPECT_FALSE(roulette->startButtonCollider->enabled());
        EXPECT_FALSE(roulette->baloon->activeSelf());
        roulette->CatStart();
        EXPECT_FALSE(roulette->RouletteFlag);
        roulette->EnterItem();
        EXPECT_EQ(data().diamondPoint, diamonds);
    }
    EXPECT_TRUE(Reports(0).empty());
}

TEST_F(RouletteTest, SlotsThatCannotBeGrantedAreLeftOff) {
    RouletteManager::DispPercentageEqualFlag = false;
    // Four of the six rows must go: a negative weight, a negative count, a category outside the
    // enum and a Skill slot. Their weights must go too, so that the remaining 60 and 40 fill the
    // wheel.
    RouletteManager::roulette_list = {
        MakeSlot(1, 1, -5, Category::Diamond, 1, 1),          MakeSlot(2, 1, 40, Category::Coin, 0, -3),
        MakeSlot(3, 1, 30, static_cast<Category>(999), 1, 1), MakeSlot(4, 1, 30, Category::Skill, 1, 1),
        MakeSlot(5, 1, 60, Category::Hammer, 0, 2),           MakeSlot(6, 1, 40, Category::Bomb, 0, 1)};
    ASSERT_TRUE(OpenAndSettle());
    std::vector<int> ids;
    for (const auto& slot : roulette->categoryList) ids.push_back(slot.id);
    EXPECT_EQ(ids, (std::vector<int>{5, 6}));
    ASSERT_EQ(roulette->targetList.size(), 2u);
    // The fill is cumulative, not the slot's own share: 60 of 100 gives 0.6 for the first slot,
    // and 60 + 40 gives 1.0 for the second.
    EXPECT_FLOAT_EQ(roulette->targetList[0]->frameSprite->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(roulette->targetList[1]->frameSprite->fillAmount(), 1.0f);
    EXPECT_EQ(roulette->targetList[0]->itemNum->text(), "x2");
}

TEST_F(RouletteTest, TheButtonShowsWhileASpinIsOnOffer) {
    engine::GameObject* button = roulette->rouletteButtonObject.get();
    ASSERT_NE(button, nullptr);
    // The button follows the flag from frame to frame, so a step is needed before each check for
    // the new value to take effect.
    Step();
    EXPECT_FALSE(button->activeSelf());
    RouletteManager::RouletteBonusFlag = true;
    Step();
    EXPECT_TRUE(button->activeSelf());
}

}  // namespace
}  // namespace economytest
