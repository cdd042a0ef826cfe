// The life icons: the five icons by lives, the stage-start flight and the bought lives dropping in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Heart.h"
#include "economy/BuyDiamondButton.h"
#include "engine/media/particle_system.h"
#include "engine/ui/sprite.h"
#include "tests/app/meta_fixture.h"

namespace {

using engine::GameObject;
using engine::ui::Sprite;

// The stage-select screen's side of the flight: counts the calls it gets.
class FlightTarget : public engine::Behaviour {
    // The message table maps a text name to a method, so the flight can reach this target knowing
    // only an object and the name "PlayStage".
    ENGINE_COMPONENT(FlightTarget)
public:
    int played = 0;
    void PlayStage() { ++played; }
    static void RegisterMessages(engine::MessageTable& t) { t.Add("PlayStage", &FlightTarget::PlayStage); }
};

// Every test enters a scene first, then calls Build once, then steps frames; the helpers below
// read what Build left behind.
class HeartTest : public metatest::MetaTest {
protected:
    // Sets the life count in the record before the component exists, so the first frame already
    // sees it. The scope object lives until the return, after all of Heart's references have been
    // filled in.
    Heart* Build(int lives, int dropIcons = 5) {
        record().chancePoint = lives;
        engine::BuildScope scope;
        GameObject* bar = GameObject::Create("Bar");
        Heart* h = bar->AddComponent<Heart>();
        h->heartBase = GameObject::Create("heart", bar)->AddComponent<Sprite>();
        h->heartBase->transform().localPosition = {-100, 20, 0};
        h->heartBase->SetDimensions(40, 40);
        h->heartFrame = GameObject::Create("frame", bar)->AddComponent<Sprite>();
        h->heartFree = GameObject::Create("free", bar)->AddComponent<Sprite>();
        h->animeFilter = GameObject::Create("filter", bar);
        // Starts hidden, so finding it active later shows that the flight turned it on.
        h->animeFilter->SetActive(false);
        h->heartParticle = GameObject::Create("burst", bar)->AddComponent<engine::media::ParticleSystem>();
        h->heartLoopParticle = GameObject::Create("trail", bar)->AddComponent<engine::media::ParticleSystem>();
        h->buyHeartParticle = GameObject::Create("buyBurst", bar)->AddComponent<engine::media::ParticleSystem>();
        // The length of this list limits how many bought lives can drop: with three icons, five
        // bought lives give three drops.
        for (int i = 0; i < dropIcons; ++i)
            h->buyHeartList.push_back(GameObject::Create("drop" + std::to_string(i), bar)->AddComponent<Sprite>());
        target = GameObject::Create("StageSelect")->AddComponent<FlightTarget>();
        playButton = GameObject::Create("PlayButton");
        // The button has no parent, so its local position is also the world position that the
        // flying icon must reach.
        playButton->transform().localPosition = {120, -300, 0};
        return h;
    }

    // Gives the active state of each icon in list order; transparency is not looked at, so an icon
    // with alpha 0 still counts as shown.
    static std::vector<bool> IconsShown(const Heart* h) {
        std::vector<bool> out;
        for (const auto& icon : h->heartList) out.push_back(icon->gameObject()->activeSelf());
        return out;
    }

    // Frames until the flight's target was told, at most the bound.
    int FramesUntilPlayed() {
        // Counts from 1, so a message sent in the first frame returns 1. Running out of frames
        // returns -1, which fails the caller's check for a positive count.
        for (int f = 1; f <= kFrameBound; ++f) {
            Frames(1);
            if (target->played > 0) return f;
        }
        return -1;
    }

    // Both pointers are null until Build sets them.
    FlightTarget* target = nullptr;
    GameObject* playButton = nullptr;
};

TEST_F(HeartTest, ThreeLivesShowThreeIconsAndTheThirdFlies) {
    Enter("StageSelect000");
    Heart* h = Build(3);
    Frames(1);
    ASSERT_EQ(h->heartList.size(), 5u);
    // Names count from one while the list counts from zero: index 2 is heart_3.
    EXPECT_EQ(h->heartList[2]->gameObject()->name, "heart_3");
    EXPECT_EQ(IconsShown(h), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_FALSE(h->heartBase->gameObject()->activeSelf());
    EXPECT_FALSE(h->heartFrame->gameObject()->activeSelf());

    // The last argument is false for a flight that uses up a life and true for the free play
    // tested below.
    h->PlayAnimation(target->gameObject(), "PlayStage", playButton, false);
    ASSERT_TRUE(h->moveHeart);
    EXPECT_EQ(h->moveHeart->gameObject()->name, "heart_3_copy");
    EXPECT_EQ(h->moveHeart->depth(), 30);
    // The icon turns invisible through its alpha while its copy flies; the second icon stays
    // opaque, so only the spent life disappears.
    EXPECT_FLOAT_EQ(h->heartList[2]->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(h->heartList[1]->alpha(), 1.0f);
    EXPECT_TRUE(h->animeFilter->activeSelf());

    // The move (1.25 s) then the turn (0.3 s): the target hears of it once.
    EXPECT_GT(FramesUntilPlayed(), 0);
    const engine::Vector3 at = h->moveHeart->transform().position();
    EXPECT_NEAR(at.x, 120, 0.01);
    EXPECT_NEAR(at.y, -300, 0.01);
    // Keeps running well past the arrival, so a message repeated on later frames would raise the
    // count above 1.
    Frames(120);
    EXPECT_EQ(target->played, 1);
}

TEST_F(HeartTest, NoLifeWithAFreePlayFliesTheFreeHeart) {
    Enter("StageSelect000");
    Heart* h = Build(0);
    h->Free();
    Frames(2);
    // With no lives one icon still stays visible, and it is the one the free flight copies.
    EXPECT_EQ(IconsShown(h), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(h->heartFree->gameObject()->activeSelf());

    h->PlayAnimation(target->gameObject(), "PlayStage", playButton, true);
    ASSERT_TRUE(h->moveHeart);
    EXPECT_EQ(h->moveHeart->gameObject()->name, "heart_1_copy");
    EXPECT_EQ(h->moveHeart->spriteName(), "life_0");
    // A free play spends no life, so the source icon keeps its full alpha, unlike in the test
    // above.
    EXPECT_FLOAT_EQ(h->heartList[0]->alpha(), 1.0f);
}

TEST_F(HeartTest, EightLivesShowFiveIconsAndTheFifthFlies) {
    Enter("StageSelect000");
    Heart* h = Build(8);
    Frames(2);
    // Lives beyond the five icons add nothing to the row. The parentheses ask for five copies of
    // true; braces would be read as a list of elements.
    EXPECT_EQ(IconsShown(h), (std::vector<bool>(5, true)));
    EXPECT_FALSE(h->heartFree->gameObject()->activeSelf());
    h->PlayAnimation(target->gameObject(), "PlayStage", playButton, false);
    ASSERT_TRUE(h->moveHeart);
    EXPECT_EQ(h->moveHeart->gameObject()->name, "heart_5_copy");
}

// Bought lives: the request is honoured in the room and on the map, ignored in the play scene;
// the count of lives on their way is the number of icons that really drop.
struct BuyCase {
    const char* scene;
    int dropIcons;
    // The smaller of the five bought lives and the number of drop icons, or 0 in the scene that
    // ignores the request.
    int expectOnTheWay;
};

// Adds only the parameter interface, because HeartTest already brings in the test base class;
// TestWithParam would bring in a second one.
class BuyHeartTest : public HeartTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyHeartTest, BoughtLivesDropInOneAfterAnother) {
    const BuyCase& c = GetParam();
    Enter(c.scene);
    // The catalogue's life item adds 5.
    ASSERT_EQ(BuyDiamondButton::Row(static_cast<int>(BuyDiamondButton::ItemType::LifeUp))->addNum, 5);
    Heart* h = Build(5, c.dropIcons);
    Frames(1);
    // The request is a static flag, raised without naming any Heart; the next frame picks it up.
    Heart::BuyHeartAnimeFlag(true);
    Frames(1);
    // The flag is down after one frame in the ignoring scene too, so a request made there does not
    // wait for a later scene.
    EXPECT_FALSE(Heart::BuyHeartAnimeFlag());
    EXPECT_EQ(Heart::HeartAnimeNum, c.expectOnTheWay);
    int shown = 0;
    for (const auto& icon : h->buyHeartList) shown += icon->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.expectOnTheWay);
    if (c.expectOnTheWay == 0) return;

    // 0.5 s per drop, 0.2 s apart: the count falls one by one to 0.
    std::vector<int> seen{Heart::HeartAnimeNum};
    // Notes the count only when it changes. Two drops ending in the same frame would skip a number
    // and fail the comparison: three icons must give 3, 2, 1, 0.
    for (int f = 0; f < kFrameBound && Heart::HeartAnimeNum > 0; ++f) {
        Frames(1);
        if (Heart::HeartAnimeNum != seen.back()) seen.push_back(Heart::HeartAnimeNum);
    }
    std::vector<int> expected;
    for (int n = c.expectOnTheWay; n >= 0; --n) expected.push_back(n);
    EXPECT_EQ(seen, expected);
    EXPECT_FLOAT_EQ(h->buyHeartList[0]->transform().localPosition.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Scenes, BuyHeartTest,
                         ::testing::Values(BuyCase{"Cage", 5, 5}, BuyCase{"StageSelect000", 5, 5},
                                           BuyCase{"Cage", 3, 3}, BuyCase{"Stage", 5, 0}),
                         [](const auto& info) {
                             // The icon count keeps the two Cage cases apart, since test names
                             // within a suite must be unique.
                             return std::string(info.param.scene) + "_" + std::to_string(info.param.dropIcons) +
                                    "Icons";
                         });

}  // namespace
