#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/store/store.h"
#include "tests/foundation/ui/window_fixture.h"

namespace {

using windowtest::WindowTest;
using TweenType = MessageWindow::TweenType;
using Calls = std::vector<std::string>;
using engine::Vector3;

void ExpectVec(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class MessageWindowTest : public WindowTest {
protected:
    // Opens and lets the opening end.
    void OpenFully(MessageWindow* w) {
        w->Open();
        ASSERT_TRUE(Settle());
        calls.clear();
    }
    void ExpectLowered() { EXPECT_FALSE(displayFillter->activeSelf()) << "the display filter ends lowered"; }
    // The panel as the fixture places it.
    static constexpr Vector3 kScale{2, 2, 1};
    static constexpr Vector3 kPos{10, 20, 0};
};

TEST_F(MessageWindowTest, ScaleOpenThenClose) {
    MessageWindow* w = MakeWindow();
    Frames(1);

    w->Open();
    // Started at once: shown small, covers up, moving parts hidden.
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(fillter->activeSelf());
    EXPECT_TRUE(endMyFillter->activeSelf());
    EXPECT_FALSE(invisible->activeSelf());
    ExpectVec(panel->transform().localScale, {0.1f, 0.1f, 0.1f}, "open start");
    EXPECT_TRUE(Moving());
    EXPECT_TRUE(w->openFlag());

    ASSERT_TRUE(Settle());
    ExpectVec(panel->transform().localScale, kScale, "open end");
    EXPECT_FALSE(endMyFillter->activeSelf());
    EXPECT_TRUE(invisible->activeSelf());
    EXPECT_TRUE(fillter->activeSelf());
    ExpectLowered();
    // The tween moved the panel and reported to the component's own object.
    EXPECT_EQ(calls, (Calls{"Opened(a) shown", "Opened(b) shown"}));
    EXPECT_FALSE(engine::tween::IsRunning(root.get()));
    EXPECT_TRUE(w->GetWindowActiveInHierarchy());

    calls.clear();
    w->Close();
    ExpectVec(panel->transform().localScale, kScale, "close start");
    EXPECT_TRUE(endMyFillter->activeSelf());
    EXPECT_FALSE(invisible->activeSelf());
    EXPECT_TRUE(Moving());
    EXPECT_FALSE(w->openFlag());

    ASSERT_TRUE(Settle());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(fillter->activeSelf());
    EXPECT_FALSE(endMyFillter->activeSelf());
    EXPECT_FALSE(invisible->activeSelf());
    ExpectLowered();
    ExpectVec(panel->transform().localScale, {0.1f, 0.1f, 0.1f}, "close end");
    // The close list runs before the panel is hidden.
    EXPECT_EQ(calls, (Calls{"Closed(a) shown"}));
    EXPECT_FALSE(w->GetWindowActiveInHierarchy());
}

// Requests that match the window's state, or come while it moves, are only recorded.
TEST_F(MessageWindowTest, RequestsOnlyRecorded) {
    struct Case {
        const char* what;
        bool startOpen;      // the window is fully open before the requests
        bool first, second;  // the request that starts a move, then the one during it (or the only one)
        bool during;         // the second request comes during the first one's tween
        bool cover;          // the dropped request still raises the cover
        bool endsShown;
        bool reads;
        Calls calls;
    };
    const Case cases[] = {
        {"Open on an open window", true, true, true, false, false, true, true, {}},
        {"Close on a closed window", false, false, false, false, false, false, false, {}},
        {"Close during opening", false, true, false, true, true, true, false, {"Opened(a) shown", "Opened(b) shown"}},
        // The closing window is still shown, so an Open matches its state and stops before the cover.
        {"Open during closing", true, false, true, true, false, false, true, {"Closed(a) shown"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageWindow* w = MakeWindow();
        Frames(1);
        if (c.startOpen) OpenFully(w);

        if (c.during) {
            w->SetOpenFlag(c.first);
            Frames(5);
            ASSERT_TRUE(Moving());
            endMyFillter->SetActive(false);
            w->SetOpenFlag(c.second);
            EXPECT_EQ(endMyFillter->activeSelf(), c.cover);
        } else {
            w->SetOpenFlag(c.second);
            EXPECT_FALSE(Moving()) << "no tween";
            EXPECT_FALSE(endMyFillter->activeSelf()) << "no cover";
        }
        ASSERT_TRUE(Settle());
        EXPECT_EQ(panel->activeSelf(), c.endsShown);
        EXPECT_EQ(w->openFlag(), c.reads);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(endMyFillter->activeSelf());
        ExpectLowered();
        calls.clear();
        engine::Destroy(root.get());
        Frames(1);
    }
}

TEST_F(MessageWindowTest, StyleNoneFinishesBeforeShowing) {
    MessageWindow* w = MakeWindow(TweenType::None, TweenType::None);
    Frames(1);
    w->Open();
    EXPECT_EQ(calls, (Calls{"Opened(a) hidden", "Opened(b) hidden"}));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(fillter->activeSelf());
    EXPECT_TRUE(invisible->activeSelf());
    EXPECT_FALSE(endMyFillter->activeSelf());
    EXPECT_FALSE(Moving());
    ExpectLowered();

    calls.clear();
    w->Close();
    EXPECT_EQ(calls, (Calls{"Closed(a) shown"}));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(fillter->activeSelf());
    ExpectLowered();
}

// Start state right after the request, end state once the tween is over, and whether the curve
// overshoots (back easing) or not (linear), for opening and closing in each style.
TEST_F(MessageWindowTest, StylesStartAndEnd) {
    struct Case {
        TweenType type;
        Vector3 openStartScale, openStartPos, openEndScale, openEndPos;
        Vector3 closeStartScale, closeStartPos, closeEndScale, closeEndPos;
        bool overshoots;
    };
    const Vector3 small{0.1f, 0.1f, 0.1f};
    const Vector3 flat{1, 0.00001f, 1};
    const Vector3 right{490, 20, 0}, up{10, 820, 0}, left{-470, 20, 0}, down{10, -780, 0};
    const Case cases[] = {
        {TweenType::Scale, small, kPos, kScale, kPos, kScale, kPos, small, kPos, true},
        {TweenType::Slide_Right, kScale, right, kScale, kPos, kScale, kPos, kScale, right, true},
        {TweenType::Slide_Up, kScale, up, kScale, kPos, kScale, kPos, kScale, up, true},
        {TweenType::Slide_Left, kScale, left, kScale, kPos, kScale, kPos, kScale, left, true},
        {TweenType::Slide_Down, kScale, down, kScale, kPos, kScale, kPos, kScale, down, true},
        // OpenY opens to a y scale of 1 with x and z at 1, whatever the panel's own scale.
        {TweenType::OpenY, flat, kPos, {1, 1, 1}, kPos, {1, 1, 1}, kPos, flat, kPos, false},
        {TweenType::None, kScale, kPos, kScale, kPos, kScale, kPos, kScale, kPos, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        MessageWindow* w = MakeWindow(c.type, c.type);
        Frames(1);
        for (bool opening : {true, false}) {
            SCOPED_TRACE(opening ? "opening" : "closing");
            Vector3 start = opening ? c.openStartScale : c.closeStartScale;
            Vector3 startPos = opening ? c.openStartPos : c.closeStartPos;
            Vector3 end = opening ? c.openEndScale : c.closeEndScale;
            Vector3 endPos = opening ? c.openEndPos : c.closeEndPos;
            w->SetOpenFlag(opening);
            ExpectVec(panel->transform().localScale, start, "start scale");
            ExpectVec(panel->transform().localPosition, startPos, "start position");
            // How far the curve leaves the segment between start and end, on the moving axis.
            float overshoot = 0;
            bool ok = eng().RunUntil(
                [&] {
                    const auto& t = panel->transform();
                    float v = c.type == TweenType::Scale || c.type == TweenType::OpenY           ? t.localScale.y
                              : c.type == TweenType::Slide_Up || c.type == TweenType::Slide_Down ? t.localPosition.y
                                                                                                 : t.localPosition.x;
                    float a = c.type == TweenType::Scale || c.type == TweenType::OpenY           ? start.y
                              : c.type == TweenType::Slide_Up || c.type == TweenType::Slide_Down ? startPos.y
                                                                                                 : startPos.x;
                    float b = c.type == TweenType::Scale || c.type == TweenType::OpenY           ? end.y
                              : c.type == TweenType::Slide_Up || c.type == TweenType::Slide_Down ? endPos.y
                                                                                                 : endPos.x;
                    overshoot = std::max(overshoot, std::max(std::min(a, b) - v, v - std::max(a, b)));
                    return !Moving();
                },
                kFrameBound);
            ASSERT_TRUE(ok);
            ExpectVec(panel->transform().localScale, end, "end scale");
            ExpectVec(panel->transform().localPosition, endPos, "end position");
            EXPECT_EQ(overshoot > 1e-3f, c.overshoots) << overshoot;
            EXPECT_EQ(panel->activeSelf(), opening);
            ExpectLowered();
        }
        engine::Destroy(root.get());
        Frames(1);
    }
}

TEST_F(MessageWindowTest, TweenTakesTweenTimeOfScaledTime) {
    MessageWindow* w = MakeWindow(TweenType::OpenY, TweenType::OpenY);
    w->tweenTime = 1.0f;
    Frames(1);
    w->Open();
    engine::Time::SetTimeScale(0.5f);
    // 1 s of scaled time at half speed: 2 s of frames.
    Frames(60);
    EXPECT_NEAR(panel->transform().localScale.y, 0.5f, 0.03f);
    Frames(59);
    EXPECT_TRUE(Moving());
    Frames(3);
    EXPECT_FALSE(Moving());
}

TEST_F(MessageWindowTest, AutoCloseCountsFromTheOpeningEnd) {
    MessageWindow* w = MakeWindow();
    w->autoCloseTime = 2.0f;
    Frames(1);
    double requested = engine::Time::time();
    w->Open();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(eng().RunUntil([&] { return Moving(); }, kFrameBound));
    EXPECT_NEAR(engine::Time::time() - requested, 2.5, 2.5 / 60);
    EXPECT_FALSE(w->openFlag());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(panel->activeSelf());
    // It closed once and stays closed.
    Frames(200);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(calls, (Calls{"Opened(a) shown", "Opened(b) shown", "Closed(a) shown"}));
    ExpectLowered();
}

TEST_F(MessageWindowTest, AutoCloseIsOffAtZero) {
    MessageWindow* w = MakeWindow();
    Frames(1);
    OpenFully(w);
    Frames(600);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(Moving());
}

TEST_F(MessageWindowTest, FirstRead) {
    // A preset window: the first read answers the recorded request, not the window's state.
    MessageWindow* w = MakeWindow();
    panel->SetActive(true);
    EXPECT_FALSE(w->openFlag());
    // Later reads answer the last request even when it was dropped.
    w->Open();
    EXPECT_TRUE(w->openFlag());
    EXPECT_FALSE(Moving());
    engine::Destroy(root.get());
    Frames(1);

    // An empty window: the first read resolves it to the component's object and answers its state.
    w = MakeWindow(TweenType::Scale, TweenType::Scale, false);
    EXPECT_TRUE(w->openFlag());
    EXPECT_EQ(w->window.get(), root.get());
}

TEST_F(MessageWindowTest, OwnObjectAsWindow) {
    MessageWindow* w = MakeWindow(TweenType::Scale, TweenType::Scale, false);
    recorder->watched = root;
    Frames(1);
    w->Close();
    EXPECT_TRUE(engine::tween::IsRunning(root.get()));
    ASSERT_TRUE(eng().RunUntil([&] { return !engine::tween::IsRunning(root.get()); }, kFrameBound));
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(calls, (Calls{"Closed(a) shown"}));
    // Opened again by a caller while the object is hidden.
    calls.clear();
    w->Open();
    ASSERT_TRUE(eng().RunUntil([&] { return !engine::tween::IsRunning(root.get()); }, kFrameBound));
    EXPECT_TRUE(root->activeSelf());
    ExpectVec(root->transform().localScale, {1, 1, 1}, "own default scale");
    EXPECT_EQ(calls, (Calls{"Opened(a) shown", "Opened(b) shown"}));
}

TEST_F(MessageWindowTest, DefaultsAreTakenOnce) {
    MessageWindow* w = MakeWindow(TweenType::Slide_Right, TweenType::Slide_Down);
    Frames(1);
    OpenFully(w);
    w->Close();
    ASSERT_TRUE(Settle());
    // Moved and resized by code after the first use: it still comes back to the first place.
    panel->transform().localPosition = {100, 100, 0};
    panel->transform().localScale = {3, 3, 3};
    w->Open();
    ExpectVec(panel->transform().localPosition, {490, 20, 0}, "slides in from the first place");
    ASSERT_TRUE(Settle());
    ExpectVec(panel->transform().localPosition, kPos, "back at the first place");
}

TEST_F(MessageWindowTest, TitleFollowsTheTextLanguage) {
    MessageWindow* w = MakeWindow();
    w->titleJp = "タイトル";
    w->titleEn = "Title";
    Frames(1);
    for (int language : {1, 0, 1}) {
        engine::Settings::SetInt("Setting_Language_Key", language);
        Frames(1);
        EXPECT_EQ(w->titleLabel->text(), MainManager::Japanese(false) ? "タイトル" : "Title") << language;
    }
    // A title missing one language is left as the scene set it.
    w->titleLabel->SetText("Fixed");
    w->titleEn.clear();
    Frames(1);
    EXPECT_EQ(w->titleLabel->text(), "Fixed");
}

TEST_F(MessageWindowTest, TextAndFillter) {
    MessageWindow* w = MakeWindow();
    w->SetText("Really quit?");
    EXPECT_EQ(w->text(), "Really quit?");
    EXPECT_EQ(w->textMesh->text(), "Really quit?");
    EXPECT_FALSE(w->fillterFlag());
    w->SetFillterFlag(true);
    EXPECT_TRUE(fillter->activeSelf());
    EXPECT_TRUE(w->fillterFlag());
}

// Without the optional parts (labels, covers, list entries, a main manager) it opens and closes.
TEST_F(MessageWindowTest, MissingPartsAreSkipped) {
    MainManager::instance = nullptr;
    MessageWindow* w = MakeWindow();
    w->titleLabel = nullptr;
    w->textMesh = nullptr;
    w->fillter = nullptr;
    w->endMyFillter = nullptr;
    w->titleJp = "a";
    w->titleEn = "b";
    w->tweenInvisibleObjects = {nullptr};
    w->openFinishMethodList = {Brivo::CallMethod()};
    w->closeFinishMethodList = {};
    Frames(1);
    w->SetText("x");
    EXPECT_EQ(w->text(), "");
    EXPECT_FALSE(w->fillterFlag());
    w->SetFillterFlag(true);
    w->Open();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(panel->activeSelf());
    w->Close();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Scene buttons open and close a window by message.
TEST_F(MessageWindowTest, OpenAndCloseByMessage) {
    MakeWindow();
    Frames(1);
    engine::SendMessage(root.get(), "Open");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(panel->activeSelf());
    engine::SendMessage(root.get(), "Close");
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
