/*
 * Builds a bare button in code, lets ButtonTapAnimation's Reset fill in its animator and its tap
 * and down animations, then presses and releases it and reads the scale. Reset has to come first,
 * since the press and release play what it found.
 */
#include "engine/core/engine.h"
#include "engine/media/animator.h"
#include "foundation/ui/ButtonTapAnimation.h"
#include "tests/support/engine_fixture.h"

namespace {

class AnimePrefabsTest : public testsupport::EngineTest {};

TEST_F(AnimePrefabsTest, TheSetUpTakesTheShippedButtonAnimations) {
    ButtonTapAnimation* tap = nullptr;
    {
        engine::BuildScope scope;
        auto* go = engine::GameObject::Create("Button");
        // The scale starts at 2 so that the later check for 1 can pass only if Reset put it back.
        go->transform().localScale = {2, 2, 1};
        tap = go->AddComponent<ButtonTapAnimation>();
        tap->set = true;
        tap->Reset();
    }
    EXPECT_FALSE(tap->set);
    EXPECT_EQ(tap->transform().localScale, engine::Vector3(1, 1, 1));
    ASSERT_TRUE(tap->anim);
    EXPECT_EQ(tap->anim.get(), tap->GetComponent<engine::media::Animator>());
    ASSERT_TRUE(tap->tapAnim && tap->tapAnim->controller());
    ASSERT_TRUE(tap->downAnim && tap->downAnim->controller());
    EXPECT_EQ(tap->tapAnim->controller()->name, "ButtonTapAnimation");
    EXPECT_EQ(tap->downAnim->controller()->name, "ButtonDownAnimation");

    // Pressed, the button sinks to 0.9 and stays; released, it bounces back to 1.
    tap->OnPress(true);
    // The scale is read only after enough frames for the movement to have come to rest.
    Frames(20);
    EXPECT_NEAR(tap->transform().localScale.x, 0.9f, 1e-4);
    tap->OnPress(false);
    Frames(30);
    EXPECT_NEAR(tap->transform().localScale.y, 1.0f, 1e-4);
}

}  // namespace
