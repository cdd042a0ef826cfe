// Widget-kit add-ons and screen fitting.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/ScreenFit.h"
#include "foundation/ui/WidgetAddOns.h"
#include "tests/support/engine_fixture.h"

namespace {

class WidgetAddOnsTest : public testsupport::EngineTest {
protected:
    template <class T>
    T* Make(const char* name = "w") {
        // A new object is created for each call, so two components made this way do not share one;
        // tests that need them together add the second through gameObject().
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST(LetterboxViewport, FitsTheDesignAspect) {
    struct Case {
        float W, H, width, height, w, h;
    };
    // The narrower side is the design aspect set against the screen's. For 1080 x 2340 that is
    // 0.4615 / 0.5625 = 0.8205 of the height; for 1536 x 2048 it is 0.5625 / 0.75 = 0.75 of the
    // width.
    const Case cases[] = {
        {1080, 2340, 9, 16, 1, 0.8205f},  // a tall phone: bars top and bottom
        {1536, 2048, 9, 16, 0.75f, 1},    // a 4:3 tablet in portrait: bars at the sides
        {2340, 1080, 9, 16, 0.2596f, 1},  // landscape screen
        {1000, 1000, 1, 1, 1, 1},         // square on square
        {480, 800, 9, 16, 0.9375f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
        engine::Rect r = foundation::LetterboxViewport(c.W, c.H, c.width, c.height);
        EXPECT_NEAR(r.width, c.w, 1e-4);
        EXPECT_NEAR(r.height, c.h, 1e-4);
        // The bars are equal on both sides: a width of 0.75 leaves 0.25, so x is 0.125.
        EXPECT_NEAR(r.x, (1 - c.w) / 2, 1e-4);
        EXPECT_NEAR(r.y, (1 - c.h) / 2, 1e-4);
    }
}

TEST_F(WidgetAddOnsTest, AdjustAspectUsesTheDeviceScreen) {
    Debug::SetIsDebugBuild(true);
    engine::Application::facts().screenWidth = 1080;
    engine::Application::facts().screenHeight = 2340;
    auto* camera = Make<engine::input::Camera>("cam");
    Brightvale::Basic::Camera::Aspect::AdjustAspect(camera);
    EXPECT_NEAR(camera->rect.height, 0.8205f, 1e-4);
    // A null camera must end in a log line and a normal return. The cast gives the bare nullptr
    // the camera pointer type.
    Brightvale::Basic::Camera::Aspect::AdjustAspect(static_cast<engine::input::Camera*>(nullptr));
    EXPECT_TRUE(log.Contains("cameraが設定されていません。"));
    auto* plain = engine::GameObject::Create("plain");
    Brivo::AdjustAspect::Adjust(plain);
    EXPECT_TRUE(log.Contains("plain has no camera component."));
}

TEST_F(WidgetAddOnsTest, IllegalCharactersAreFiltered) {
    struct Case {
        std::string in, out;
    };
    for (Case c : {Case{"a&b_c", "abc"}, Case{"", ""}, Case{"a-b!", "a-b!"}, Case{"名前_&", "名前"}}) {
        std::string text = c.in;
        EXPECT_EQ(UIInputCheckIllegal::CheckIllegalReflect(text), c.out);
        // The filter changes its argument in place and also returns the result, so both are
        // compared. Of the characters tried here, & and _ are removed, while the hyphen, the
        // exclamation mark and multi-byte characters survive.
        EXPECT_EQ(text, c.out);
    }
}

TEST_F(WidgetAddOnsTest, LabelColliderFollowsThePivot) {
    auto* go = engine::GameObject::Create("label");
    auto* label = go->AddComponent<engine::ui::Label>();
    auto* collider = go->AddComponent<engine::input::BoxCollider>();
    label->SetText("Hello world");
    auto* follow = go->AddComponent<Brivo::WidgetLabelCollider>();
    follow->targetLabel = label;
    follow->targetCollider = collider;
    engine::Vector2 printed = label->printedSize();
    // With a printed width of 0 the expected x would be 0 for each pivot, and the comparisons
    // could not tell them apart.
    ASSERT_GT(printed.x, 0);
    struct Case {
        engine::ui::Pivot pivot;
        float x, y;  // in half sizes
    };
    // A label with a top left pivot extends right and down from its origin, so the centre of its
    // text is half a width to the right and half a height below. A 100 x 20 text would give (50,
    // -10).
    for (Case c : {Case{engine::ui::Pivot::TopLeft, 1, -1}, Case{engine::ui::Pivot::Center, 0, 0},
                   Case{engine::ui::Pivot::BottomRight, -1, 1}}) {
        label->SetPivot(c.pivot);
        // The collider is updated by the follower during a frame, not by SetPivot itself.
        Frames(1);
        EXPECT_FLOAT_EQ(collider->center.x, c.x * printed.x / 2);
        EXPECT_FLOAT_EQ(collider->center.y, c.y * printed.y / 2);
        EXPECT_FLOAT_EQ(collider->size.x, printed.x);
    }
}

TEST_F(WidgetAddOnsTest, ButtonRunsItsTargetsInOrder) {
    std::vector<std::string> calls;
    auto* button = Make<Brivo::WidgetButton>();
    button->intValue = 4;
    button->stringValue = "s";
    // The handlers are assigned in another order than the one expected, which shows that the
    // button fixes the order of the calls.
    button->clickActionString = [&](const std::string& s) { calls.push_back("text " + s); };
    button->clickAction = [&] { calls.push_back("action"); };
    button->clickActionInt = [&](int v) { calls.push_back("int " + std::to_string(v)); };
    button->OnClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"action", "int 4", "text s"}));

    auto* toggle = Make<Brivo::WidgetToggleSprite>();
    auto* sprite = Make<engine::ui::Sprite>("sprite");
    toggle->target = sprite;
    toggle->on = "on";
    toggle->off = "off";
    // A sprite showing neither of the two names is left as it is; the toggle acts when it
    // recognises the current name.
    sprite->SetSpriteName("other");
    toggle->OnClick();
    EXPECT_EQ(sprite->spriteName(), "other");
    sprite->SetSpriteName("on");
    toggle->OnClick();
    EXPECT_EQ(sprite->spriteName(), "off");
}

TEST_F(WidgetAddOnsTest, SpriteAnimationFramesAndEnds) {
    auto* sprite = Make<engine::ui::Sprite>("sprite");
    auto* anim = sprite->gameObject()->AddComponent<Brivo::WidgetSpriteAnimation>();
    anim->sprite = sprite;
    int finished = 0;
    anim->finish = [&] { ++finished; };
    // The frame number, counted from 1, is appended directly to the second string, so the
    // underscore has to be part of it: "walk_" gives "walk_1" to "walk_3".
    anim->patternList = {{"walk", "walk_", 3, 0.1f, false, {}, "", {}}};
    anim->initAnimation = "walk";
    Frames(1);  // first frame: "walk_1"
    EXPECT_EQ(sprite->spriteName(), "walk_1");
    std::vector<std::string> shown;
    // The 40 steps add up to 2 s, well past the last frame, so a finish call repeated on later
    // steps would show in the count. Only changes of name are stored.
    for (int i = 0; i < 40; ++i) {
        eng().Step(0.05f);
        if (shown.empty() || shown.back() != sprite->spriteName()) shown.push_back(sprite->spriteName());
    }
    // No loop, no order: it holds the last frame and reports the end once.
    EXPECT_EQ(shown, (std::vector<std::string>{"walk_1", "walk_2", "walk_3"}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(anim->play);
}

TEST_F(WidgetAddOnsTest, OrderedLoopingSequenceStartsOver) {
    auto* sprite = Make<engine::ui::Sprite>("sprite");
    auto* anim = sprite->gameObject()->AddComponent<Brivo::WidgetSpriteAnimation>();
    anim->sprite = sprite;
    anim->order = true;
    anim->roop = true;
    // With order set, the end of one pattern leads to the next in the list; with roop set as well,
    // the end of the last leads back to the first.
    anim->patternList = {{"a", "a", 2, 0.1f, false, {}, "", {}}, {"b", "b", 1, 0.1f, false, {}, "", {}}};
    anim->initAnimation = "a";
    Frames(1);
    std::vector<std::string> shown{sprite->spriteName()};
    for (int i = 0; i < 12; ++i) {
        eng().Step(0.1f);
        if (shown.back() != sprite->spriteName()) shown.push_back(sprite->spriteName());
    }
    // Five names cover one full round, a1 a2 b1, and the start of the second; what follows is not
    // compared.
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 5),
              (std::vector<std::string>{"a1", "a2", "b1", "a1", "a2"}));
}

}  // namespace
