// The result window and its stars on the real "Stage" scene: the logo fade and the opening, the
// stars one per second with their tweens, the new stars' flight, and the calls the last stars make.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "stage/ResultWindow.h"
#include "stage/StarBase.h"
#include "stage/StarManager.h"
#include "tests/stage/stage_fixture.h"
#include "tests/support/engine_fixture.h"

namespace {
using engine::GameObject;
using stagetest::StageFixture;

// The engine runs 60 frames for a second, so the tests write their waits and expected times as
// multiples of this value.
constexpr int kFps = 60;
// InitStar is expected to tint a copy cyan when it stands for an added star and to leave the
// others white.
constexpr engine::Color kCyan(0, 1, 1, 1);
constexpr engine::Color kWhite(1, 1, 1, 1);

// Stands in for the controller's level-meter chain: records the calls the last stars make.
class LevelUpCalls : public engine::Behaviour {
    ENGINE_COMPONENT(LevelUpCalls)
public:
    // Kept in order of arrival, so a test can check which call came first and that none was
    // repeated.
    std::vector<std::string> calls;
    void StartLevelUpAnime() { calls.emplace_back("StartLevelUpAnime"); }
    void EndLevelUpAnime() { calls.emplace_back("EndLevelUpAnime"); }
    // The stars reach their target by method name, the string in onComplete. Both names must stand
    // in this table, or the recorder would not receive the calls that the controller normally
    // gets.
    static void RegisterMessages(engine::MessageTable& t) {
        t.Add("StartLevelUpAnime", &LevelUpCalls::StartLevelUpAnime);
        t.Add("EndLevelUpAnime", &LevelUpCalls::EndLevelUpAnime);
    }
};

// The accessors go through stage at each call instead of keeping references, so a test may call
// Load again and go on using them. Calls made before Load must be repeated for the new scene,
// Retarget among them.
class ResultWindowTest : public StageFixture {
protected:
    void SetUp() override { Load(Record({})); }

    ResultWindow& result() { return *stage->resultWindow; }
    StarManager& stars() { return *stage->starManager; }
    // Reads the star child, not the StarBase object itself, because the growth tween works on the
    // child. One axis is enough for a uniform scale.
    static float Scale(const StarBase& s) { return s.star->transform().localScale.x; }

    // Both templates call the recorder instead of the controller.
    LevelUpCalls* Retarget() {
        // Must run before InitStar: the target is set on the two templates, and the copies take it
        // from there. The method names stay as the scene wired them, so the recorder has to answer
        // to the same ones.
        auto* calls = GameObject::Create("LevelUpCalls")->AddComponent<LevelUpCalls>();
        stars().starBase->onCompleteTarget = calls->gameObject();
        stars().newStarBase->onCompleteTarget = calls->gameObject();
        return calls;
    }
};

TEST_F(ResultWindowTest, SceneStartsClosedAndWiresTheLastStarsToTheController) {
    ASSERT_NE(stage->resultWindow, nullptr);
    ASSERT_NE(stage->starManager, nullptr);
    EXPECT_FALSE(result().gameObject()->activeSelf());
    // A transparent logo and a window flat in y are the values from which the fade and the opening
    // start.
    EXPECT_FLOAT_EQ(result().resultLogo->alpha(), 0);
    EXPECT_FLOAT_EQ(result().window->transform().localScale.y, 0);
    EXPECT_EQ(result().score.get(), stage->score.get());
    EXPECT_TRUE(stars().transform().IsChildOf(&result().transform()));

    const StarBase& star = *stars().starBase;
    const StarBase& newStar = *stars().newStarBase;
    // Target and method name together make one call. The ordinary template starts the level-up and
    // the new-star template ends it, so swapping the two would turn the sequence round.
    EXPECT_EQ(star.onCompleteTarget.get(), stage->gameObject());
    EXPECT_EQ(star.onComplete, "StartLevelUpAnime");
    EXPECT_EQ(newStar.onCompleteTarget.get(), stage->gameObject());
    EXPECT_EQ(newStar.onComplete, "EndLevelUpAnime");
    EXPECT_NE(newStar.moveTarget, nullptr);
    EXPECT_FALSE(newStar.gameObject()->activeSelf()) << "its copies must start hidden";
}

// A star is new when its index is at least prevStarTotal and below starTotal: 3 after 1 gives
// indexes 1 and 2, 2 after 0 gives 0 and 1. The last index is starTotal - 1, so no stars give -1
// and no call.
TEST_F(ResultWindowTest, InitStarShowsOneStarASecondWithItsTweensAndTheLastStarsCall) {
    struct Case {
        int starTotal, prevStarTotal;
        std::vector<bool> newStar;  // which new-star copies stand for an added star
        int last;                   // index of the last star, -1 for none
    };
    const Case cases[] = {
        {0, 0, {false, false, false}, -1},
        {3, 3, {false, false, false}, 2},
        {3, 1, {false, true, true}, 2},
        {2, 0, {true, true, false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.starTotal) + ", " + std::to_string(c.prevStarTotal));
        Load(Record({}));
        // Retargeting comes after Load, which brings fresh templates, and before InitStar, which
        // copies them.
        LevelUpCalls* calls = Retarget();
        stars().InitStar(c.starTotal, c.prevStarTotal);

        // These are ASSERTs because the loop below indexes all three lists up to 2.
        ASSERT_EQ(stars().starList.size(), 3u);
        ASSERT_EQ(stars().newStarList.size(), 3u);
        ASSERT_EQ(stars().starLFrameist.size(), 3u);
        bool anyNew = false;
        for (size_t i = 0; i < 3; ++i) {
            const StarBase& s = *stars().starList[i];
            const StarBase& n = *stars().newStarList[i];
            const std::string number = std::to_string(i + 1);
            EXPECT_EQ(s.gameObject()->name, "Star_" + number);
            EXPECT_EQ(n.gameObject()->name, "NewStar_" + number);
            EXPECT_EQ(stars().starLFrameist[i]->gameObject()->name, "StarFrame_" + number);
            EXPECT_FALSE(s.gameObject()->activeSelf());
            EXPECT_FALSE(n.gameObject()->activeSelf());
            // The index is cast to int because c.last may be -1, which then matches no star.
            EXPECT_EQ(s.last, static_cast<int>(i) == c.last) << i;
            // The new-star copy carries the same last mark even when it is not new: with 3 after
            // 3, copy 2 is last although no star was added.
            EXPECT_EQ(n.last, static_cast<int>(i) == c.last) << i;
            EXPECT_EQ(n.newStar, c.newStar[i]) << i;
            EXPECT_EQ(n.star->color(), c.newStar[i] ? kCyan : kWhite) << i;
            anyNew = anyNew || c.newStar[i];
        }
        EXPECT_EQ(stars().newStarFlag, anyNew);
        EXPECT_FALSE(stars().starFrame->activeSelf());

        // InitStar alone leaves everything hidden; the timed showing begins with the window.
        result().Open();
        // The frame each result star, the frame group and the call first show.
        std::vector<int> shownAt(3, -1);
        // A value of -1 means not seen yet. The checks below write each value once, so it keeps
        // the first frame of the event.
        int framesAt = -1, callAt = -1;
        // The third star shows at about 3 s and grows for 1.2 s, so the last call is due near 4.2
        // s. The rest of the 6 s would reveal a surplus star or a second call.
        for (int frame = 1; frame <= 6 * kFps; ++frame) {
            eng().RunFrames(1);
            for (size_t i = 0; i < 3; ++i) {
                if (shownAt[i] < 0 && stars().starList[i]->gameObject()->activeSelf()) shownAt[i] = frame;
                // A hidden star's tween waits until it shows.
                if (shownAt[i] < 0) {
                    ASSERT_FLOAT_EQ(Scale(*stars().starList[i]), 0) << i << " at " << frame;
                }
            }
            if (framesAt < 0 && stars().starFrame->activeSelf()) framesAt = frame;
            if (callAt < 0 && !calls->calls.empty()) callAt = frame;
        }
        // Expected frames are 60, 120 and 180. The tolerance of 3 allows one frame of overshoot
        // for each of up to three waits.
        for (size_t i = 0; i < 3; ++i) {
            if (static_cast<int>(i) < c.starTotal) {
                // Each wait overshoots by up to a frame.
                EXPECT_NEAR(shownAt[i], static_cast<int>(i + 1) * kFps, 3) << i;
                // The centre star, index 1, has a full size of its own. By now the growth has long
                // ended, so the exact end value is compared.
                EXPECT_FLOAT_EQ(Scale(*stars().starList[i]),
                                i == 1 ? StarBase::defaultScaleCenter : StarBase::defaultScale)
                    << i;
            } else {
                EXPECT_EQ(shownAt[i], -1) << i;
            }
            EXPECT_FALSE(stars().newStarList[i]->gameObject()->activeSelf()) << "new stars wait for their call";
        }
        EXPECT_NEAR(framesAt, kFps, 2) << "the frames show after 1 s, also without stars";
        EXPECT_FLOAT_EQ(stars().starFrame->transform().localScale.x, 1);
        if (c.last < 0) {
            EXPECT_TRUE(calls->calls.empty());
        } else {
            // EndLevelUpAnime is absent even where stars were added, because the new stars' tween
            // has not been started here. For 2 stars the one call is due at about 120 + 72 = 192
            // frames.
            EXPECT_EQ(calls->calls, (std::vector<std::string>{"StartLevelUpAnime"}));
            // The last star's 1.2 s growth ends, then it calls.
            EXPECT_NEAR(callAt, shownAt[static_cast<size_t>(c.last)] + 1.2f * kFps, 3);
        }
    }
}

TEST_F(ResultWindowTest, SideStarsMirrorEachOtherAndTheCentreStandsUpright) {
    // The template's pose is read before InitStar, so the expected values do not depend on what
    // that call does.
    const engine::Transform& t = stars().starBase->transform();
    const engine::Vector3 p = t.localPosition;
    const float lean = t.localEulerAngles().z;
    // With a zero offset or lean the mirror image would equal the original, and the checks below
    // would prove nothing.
    ASSERT_NE(p.x, 0);
    ASSERT_NE(lean, 0);
    stars().InitStar(3, 0);
    for (const auto* list : {&stars().starList, &stars().newStarList}) {
        auto at = [&](size_t i) { return &(*list)[i]->transform(); };
        EXPECT_EQ(at(0)->localPosition, p);
        // The centre keeps the template's depth alone; both x and y go to zero.
        EXPECT_EQ(at(1)->localPosition, engine::Vector3(0, 0, p.z));
        EXPECT_EQ(at(2)->localPosition, engine::Vector3(-p.x, p.y, p.z));
        EXPECT_NEAR(at(0)->localEulerAngles().z, lean, 1e-3);
        EXPECT_NEAR(at(1)->localEulerAngles().z, 0, 1e-3);
        // Angles read back between 0 and 360, so a mirrored lean appears as 360 minus the
        // original: 20 degrees would read as 340.
        EXPECT_NEAR(at(2)->localEulerAngles().z, 360 - lean, 1e-3);
    }
    EXPECT_EQ(stars().starList[0]->transform().parent(), t.parent()) << "copies stand beside their template";
    EXPECT_EQ(stars().starLFrameist[2]->transform().localPosition, engine::Vector3(-p.x, p.y, p.z));
    EXPECT_FALSE(stars().starFrameBase->gameObject()->activeSelf());
}

TEST_F(ResultWindowTest, NewStarsFlyToTheTargetSpinAndTheLastCallsOnce) {
    LevelUpCalls* calls = Retarget();
    stars().InitStar(3, 1);
    result().Open();
    // The recorder merely notes this call, so the test has to start the new stars' flight itself.
    ASSERT_TRUE(eng().RunUntil([&] { return !calls->calls.empty(); }, 6 * kFps));
    ASSERT_EQ(calls->calls, (std::vector<std::string>{"StartLevelUpAnime"}));

    stars().StartNewStarTween();
    const auto& list = stars().newStarList;
    // With 3 stars now and 1 before, index 0 was already held and its new-star copy must stay
    // hidden.
    EXPECT_FALSE(list[0]->gameObject()->activeSelf()) << "held before: not new";
    EXPECT_TRUE(list[1]->gameObject()->activeSelf());
    EXPECT_TRUE(list[2]->gameObject()->activeSelf());

    // 0.75 s of flight, then a 0.3 s spin.
    eng().RunFrames(static_cast<int>(0.8f * kFps));
    // The 48 frames just run lie past the 45 of the flight but inside the spin, so the stars have
    // landed and the last one has not called yet.
    const engine::Vector3 target = stars().newStarBase->moveTarget->transform().localPosition;
    const engine::Vector3 manager = stars().transform().localPosition;
    for (size_t i : {1u, 2u}) {
        const engine::Vector3 p = list[i]->transform().localPosition;
        // The target's position and the manager's are given in one space, the star's relative to
        // the manager. The manager's offset therefore has to be subtracted before comparing.
        EXPECT_NEAR(p.x, target.x - manager.x, 1e-3) << i;
        EXPECT_NEAR(p.y, target.y - manager.y, 1e-3) << i;
        EXPECT_FALSE(list[i]->bonusParticle->gameObject()->activeSelf()) << i;
    }
    EXPECT_TRUE(list[2]->heartParticle->gameObject()->activeSelf());
    EXPECT_TRUE(list[2]->heartParticle->isPlaying());
    EXPECT_FALSE(list[1]->heartParticle->gameObject()->activeSelf()) << "only the last star's heart shows";

    ASSERT_TRUE(eng().RunUntil([&] { return calls->calls.size() > 1; }, kFps));
    EXPECT_EQ(calls->calls, (std::vector<std::string>{"StartLevelUpAnime", "EndLevelUpAnime"}));
    const float turn = list[2]->rotateObject->transform().localEulerAngles().z;
    // A finished turn may read just above 0 or just below 360, so the distance to the nearer end
    // is taken: 359.995 gives 0.005, which passes.
    EXPECT_LT(std::min(turn, 360 - turn), 1e-2f) << "two whole turns";
    // Two further seconds show that the call is not repeated and leave time for the new stars to
    // shrink away.
    eng().RunFrames(2 * kFps);
    EXPECT_EQ(calls->calls.size(), 2u);
    for (size_t i : {1u, 2u}) EXPECT_EQ(list[i]->scaleObject->transform().localScale, engine::Vector3(0, 0, 0)) << i;
}

TEST_F(ResultWindowTest, OpenTwiceDuringTheFadeFadesOnceThenOpensTheWindowWithTheScore) {
    int opened = 0;
    // Counts finished openings, which shows whether the second Open led to a second one.
    result().window->openFinish = [&] { ++opened; };
    stage->score->currentValue = 12345;
    // The slowed clock makes the reset visible: with the scale already at 1, the check after Open
    // would pass whatever Open did.
    engine::Time::SetTimeScale(0.25f);
    result().Open();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the result runs at normal speed";
    EXPECT_TRUE(result().gameObject()->activeSelf());
    // Tests the whole parent chain, so it also fails if the filter is on under a hidden parent.
    EXPECT_TRUE(result().Filter->activeInHierarchy());

    eng().RunFrames(kFps / 2);
    const float half = result().resultLogo->alpha();
    EXPECT_NEAR(half, 0.5f, 0.05f);
    // No frame runs between this call and the next check, so a restarted fade would show at once
    // as a changed alpha.
    result().Open();
    EXPECT_FLOAT_EQ(result().resultLogo->alpha(), half) << "the second call starts nothing";

    int fadeEnd = 0;
    // The predicate counts its own calls as frames. Together with the 30 already run they must
    // come to about 60; a fade begun anew by the second Open would end near 90.
    ASSERT_TRUE(eng().RunUntil(
        [&] {
            ++fadeEnd;
            return !result().resultLogoFade;
        },
        kFps));
    EXPECT_NEAR(kFps / 2 + fadeEnd, kFps, 2) << "one fade of about 1 s";
    // The score is on the label as soon as the fade ends, while the window still has to open.
    EXPECT_EQ(result().scoreLabel->text(), "12345");
    eng().RunFrames(kFps);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(result().window->transform().localScale.y, 1);
}

TEST_F(ResultWindowTest, WithoutScoreLabelTheWindowStillOpens) {
    int opened = 0;
    result().window->openFinish = [&] { ++opened; };
    // The raw pointer outlives the cleared reference. The label itself stays in the scene, so its
    // unchanged text can still be read.
    engine::ui::Label* label = result().scoreLabel.get();
    const std::string before = label->text();
    stage->score->currentValue = 777;
    result().scoreLabel = nullptr;
    result().Open();
    // Long enough for the fade of about 1 s and the opening that follows it.
    eng().RunFrames(2 * kFps);
    EXPECT_EQ(label->text(), before);
    EXPECT_EQ(opened, 1);
}

TEST_F(ResultWindowTest, InitOpenAnimationClosesAnOpenWindowForTheContinue) {
    result().Open();
    eng().RunFrames(2 * kFps);
    ASSERT_TRUE(result().window->openFlag);

    // All the checks follow without a frame between, so the closing must take effect within the
    // call and not through a tween.
    result().InitOpenAnimation();
    EXPECT_FALSE(result().gameObject()->activeSelf());
    // Uses activeSelf because the hidden window would make activeInHierarchy false anyway; the
    // filter has to be switched off itself.
    EXPECT_FALSE(result().Filter->activeSelf());
    EXPECT_FLOAT_EQ(result().resultLogo->alpha(), 0);
    EXPECT_FALSE(result().resultLogoFade);
    EXPECT_FLOAT_EQ(result().window->transform().localScale.y, 0);
}

// A window whose object is built hidden gets its creation moment when Open first shows it; that
// moment must not close it again.
class ResultWindowFirstShownTest : public testsupport::EngineTest {};

TEST_F(ResultWindowFirstShownTest, FirstShownByOpenKeepsFading) {
    ResultWindow* result = nullptr;
    {
        // The object is switched off before this scope ends, so it has not been shown by the time
        // building is over.
        engine::BuildScope scope;
        GameObject* go = GameObject::Create("ResultWindow");
        result = go->AddComponent<ResultWindow>();
        // Only the logo and the window are assigned here, so Open and the fade have to manage
        // without score, label and filter.
        result->resultLogo = GameObject::Create("Logo", go)->AddComponent<engine::ui::Sprite>();
        result->window = GameObject::Create("Window", go)->AddComponent<Window>();
        go->SetActive(false);
    }
    result->Open();
    EXPECT_TRUE(result->gameObject()->activeSelf());
    // Checked before any frame has run, and the window again once it is open, so a reset at either
    // point would be noticed.
    EXPECT_TRUE(result->resultLogoFade);
    ASSERT_TRUE(eng().RunUntil([&] { return result->window->openFlag; }, 2 * kFps));
    EXPECT_TRUE(result->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(result->resultLogo->alpha(), 1);
}

}  // namespace
