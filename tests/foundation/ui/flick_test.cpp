#include "foundation/ui/Flick.h"
#include "engine/core/engine.h"
#include "engine/input/camera.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/touch_path.h"

namespace {

using Brightvale::Runtime::Finger::Flick;
using testsupport::TouchPath;

// The main camera of size 1 at the origin: pixel (240, 400) is world (0, 0) and 100 pixels are 0.25.
class FlickTest : public testsupport::EngineTest {
protected:
    FlickTest() {
        engine::BuildScope scope;
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::input::Camera>();
        table = engine::GameObject::Create("Table");
        card = engine::GameObject::Create("Card", table);
        card->transform().localPosition = {0.1f, 0, 0};
        flick = card->AddComponent<Flick>();
        flick->speed = 30;  // half the remaining way per 1/60 s frame
    }
    float x() const { return card->transform().position().x; }

    engine::Ref<engine::GameObject> table, card;
    engine::Ref<Flick> flick;
};

TEST_F(FlickTest, TheObjectTrailsTheFingerKeepingItsOffset) {
    testsupport::InstallTouchPaths({TouchPath().Down({240, 400}).MoveTo({340, 400}).Hold(2).Up()});
    Frames(1);
    ASSERT_NE(flick->pivot(), nullptr);
    EXPECT_EQ(flick->pivot()->name, "Offset");
    EXPECT_EQ(flick->pivot()->parent(), table.get());
    EXPECT_EQ(card->parent(), flick->pivot());
    EXPECT_FLOAT_EQ(x(), 0.1f);
    Frames(1);  // the goal moves to the finger
    EXPECT_FLOAT_EQ(flick->finishPosition.x, 0.25f);
    EXPECT_FLOAT_EQ(x(), 0.1f);
    Frames(1);
    EXPECT_NEAR(x(), 0.1f + 0.125f, 1e-5);
    Frames(1);
    EXPECT_NEAR(x(), 0.1f + 0.1875f, 1e-5);
}

TEST_F(FlickTest, ALaterDragReusesThePivot) {
    testsupport::InstallTouchPaths({TouchPath().Down({240, 400}).Up().Wait(1).Down({440, 400}).Up()});
    Frames(2);
    engine::GameObject* first = flick->pivot();
    Frames(2);
    EXPECT_EQ(flick->pivot(), first);
    EXPECT_EQ(table->children().size(), 1u);
    EXPECT_EQ(card->parent(), first);
    // Hung at the new finger point, the card kept its world place.
    EXPECT_FLOAT_EQ(first->transform().position().x, 0.5f);
    EXPECT_FLOAT_EQ(x(), 0.1f);
}

}  // namespace
