// The HUD widgets of the play scene: the clock, the score counter and the count-down.
#include <string>
#include <vector>

#include "engine/message/message.h"
#include "stage/CountDown.h"
#include "tests/stage/stage_fixture.h"

namespace {
using stagetest::StageFixture;

// Runs the HUD widgets frame by frame and compares their labels, sprites and scales with values
// worked out from the frame count. The clock tests go through Timed, which loads a stage with the
// given total time and lets the clock run; the score test uses the loaded stage's own widget, and
// the count-down is built by hand with a probe that receives its message.
class StageHudTest : public StageFixture {
protected:
    TimeGauge& Timed(float seconds) {
        Load(Record({{Offset::TimeTotal, std::to_string(static_cast<int>(seconds))}}));
        TimeGauge& g = *stage->timeGauge;
        g.stop = false;
        return g;
    }
};

TEST_F(StageHudTest, ClockShowsWholeSecondsTakenUpwards) {
    TimeGauge& g = Timed(60);
    eng().RunFrames(1);
    EXPECT_EQ(g.restTimeLabel->text(), "60");
    eng().RunFrames(60);
    // 61 frames of 1/60 s have run, so 60 - 61/60 = 58.983 s are left, and rounding up shows 59.
    EXPECT_NEAR(g.restTime, 59.0f - 1.0f / 60, 1e-3);
    EXPECT_EQ(g.restTimeLabel->text(), "59");
    // Less than one frame is left, so the next step would go below zero; the clock must stop at
    // exactly 0.
    g.restTime = 0.001f;
    eng().RunFrames(1);
    EXPECT_EQ(g.restTime, 0);
    EXPECT_EQ(g.restTimeLabel->text(), "0");
}

TEST_F(StageHudTest, ClockStandsWhileStoppedOrWhileAnItemRuns) {
    TimeGauge& g = Timed(60);
    g.stop = true;
    eng().RunFrames(30);
    EXPECT_EQ(g.restTime, 60);
    g.stop = false;
    stage->shuffleAnime = true;
    eng().RunFrames(30);
    EXPECT_EQ(g.restTime, 60);
    stage->shuffleAnime = false;
    eng().RunFrames(30);
    EXPECT_LT(g.restTime, 60);
}

TEST_F(StageHudTest, BarShrinksTowardsTheShareOfTimeLeft) {
    TimeGauge& g = Timed(60);
    g.restTime = 30;
    // The stopped clock holds the time at 30 s while the bar goes on moving; after 120 frames it
    // has settled at 30.01/60, about 0.5002 of its full width.
    g.stop = true;
    const float full = g.timeGaugeTemplate->transform().localScale.x;
    eng().RunFrames(120);
    EXPECT_NEAR(g.timeGaugeTemplate->transform().localScale.x, full * (30.01f / 60), 1e-3);
}

TEST_F(StageHudTest, AddTimeTakesOnlyContinuesOfAtLeastOneSecond) {
    struct Case {
        float rest, add;
        bool continueFlag;
        float after;
        const char* label;
    };
    // 3 + 15 gives 18, while 50 + 15 = 65 is cut to the stage's 60 and still shows the full "+15".
    // Without the continue flag, or with only 0.5 s, neither time nor label changes.
    const Case cases[] = {
        {3, 15, true, 18, "+15"},
        {3, 20, false, 3, ""},
        {3, 0.5f, true, 3, ""},
        {50, 15, true, 60, "+15"},
    };
    TimeGauge& g = Timed(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.add));
        // Stopped, so that no running time is mixed into the sums compared below.
        g.stop = true;
        eng().RunFrames(150);  // any earlier label has faded
        g.restTime = c.rest;
        g.AddTime(c.add, c.continueFlag);
        eng().RunFrames(1);
        EXPECT_FLOAT_EQ(g.restTime, c.after);
        EXPECT_EQ(g.addTimeLabel->text(), c.label);
    }
    // The label fades over 2 s at the default speed.
    EXPECT_GT(g.AddTimeLabelAlpha(), 0.9f);
    // The last label is now 1 + 118 = 119 frames old, just short of 2 s; four more frames take it
    // past the end, where the text is cleared.
    eng().RunFrames(118);
    EXPECT_GT(g.AddTimeLabelAlpha(), 0.0f);
    eng().RunFrames(4);
    EXPECT_EQ(g.addTimeLabel->text(), "");
}

TEST_F(StageHudTest, ScoreRunsUpByHalvesAndDropsAtOnce) {
    Load(Record({}));
    Score& s = *stage->score;
    s.currentValue = 100;
    std::vector<std::string> shown;
    for (int i = 0; i < 7; ++i) {
        eng().RunFrames(1);
        shown.push_back(s.numberLabel->text());
    }
    // Each frame adds half of what is missing, fractions dropped in the label: 50, 75, 87, 93, 96,
    // 98. The small rest is then closed in one step, so the count does reach 100.
    EXPECT_EQ(shown, (std::vector<std::string>{"50", "75", "87", "93", "96", "98", "100"}));
    s.currentValue = 0;
    eng().RunFrames(1);
    EXPECT_EQ(s.numberLabel->text(), "0");
}

// Notes the count-down's message.
class CountDownProbe : public engine::Behaviour {
    ENGINE_COMPONENT(CountDownProbe)
public:
    static void RegisterMessages(engine::MessageTable& t) { t.Add("Go", &CountDownProbe::Go); }
    std::vector<std::string> calls;
    engine::Ref<engine::ui::Sprite> number;
    // Joins the sprite shown at the moment of the call to the parameter, so "num_0:now" proves
    // that the message came with the zero already on screen.
    void Go(std::string p) { calls.push_back(number->spriteName() + ":" + p); }
};

TEST_F(StageHudTest, CountDownFromThreeSendsAtZero) {
    Load(Record({}));
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<CountDownProbe>();
    engine::GameObject* go = engine::GameObject::Create("CountDown");
    // Kept inactive while its fields are filled in; activating it below starts the count with
    // numberStart and the sprites in place.
    go->SetActive(false);
    auto* cd = go->AddComponent<CountDown>();
    cd->backSprite = engine::GameObject::Create("Back", go)->AddComponent<engine::ui::Sprite>();
    cd->numberSprite = engine::GameObject::Create("Number", go)->AddComponent<engine::ui::Sprite>();
    cd->frontObject = engine::GameObject::Create("Front", go);
    cd->frontObject->SetActive(false);
    cd->numberStart = 3;
    cd->sendObjects.push_back({probe->gameObject(), "Go", "now"});
    probe->number = cd->numberSprite;
    go->SetActive(true);
    EXPECT_EQ(cd->numberSprite->spriteName(), "num_3");

    std::vector<std::string> seen{"num_3"};
    // The frame limit, 248 or a little over four seconds, ends the loop even if the count sticks;
    // only changes of sprite are noted.
    for (int frame = 0; frame < 4 * 62 && seen.size() < 4; ++frame) {
        eng().RunFrames(1);
        if (cd->numberSprite->spriteName() != seen.back()) seen.push_back(cd->numberSprite->spriteName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"num_3", "num_2", "num_1", "num_0"}));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"num_0:now"}));

    cd->frontObject->SetActive(true);  // the sweep pauses
    const float fill = cd->backSprite->fillAmount();
    eng().RunFrames(30);
    EXPECT_EQ(cd->backSprite->fillAmount(), fill);
}

}  // namespace
