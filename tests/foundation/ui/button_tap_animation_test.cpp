/*
 * Checks which animator controller a button shows as it is pressed, released, dragged off and
 * reactivated. The fixture builds a button whose animator borrows its controller from one of two
 * inactive holder objects, and the tests call the input handlers directly and compare controller
 * pointers. No frames are run, so the changes must take effect within the calls themselves.
 */
#include "engine/core/engine.h"
#include "engine/media/animator.h"
#include "engine/media/animator_controller.h"
#include "foundation/ui/ButtonTapAnimation.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::media::Animator;
using engine::media::AnimatorController;

class ButtonTapAnimationTest : public testsupport::EngineTest {
protected:
    ButtonTapAnimationTest() {
        engine::BuildScope scope;
        downController = Controller("Down");
        tapController = Controller("Tap");
        button = engine::GameObject::Create("Button");
        Animator* anim = button->AddComponent<Animator>();
        anim->SetController(tapController);  // as stored in the scene: cleared when activated
        tap = button->AddComponent<ButtonTapAnimation>();
        tap->anim = anim;
        tap->downAnim = Holder("DownAnim", downController);
        tap->tapAnim = Holder("TapAnim", tapController);
    }
    static AnimatorController* Controller(const char* name) {
        AnimatorController* c = AnimatorController::Create(name);
        // The state has a null second argument: the tests look at which controller is set, not at
        // what it plays.
        c->AddState(name, nullptr);
        return c;
    }
    static Animator* Holder(const char* name, AnimatorController* c) {
        auto* go = engine::GameObject::Create(name);
        // The holder stays inactive, so its animator merely stores a controller for the button to
        // take.
        go->SetActive(false);
        Animator* a = go->AddComponent<Animator>();
        a->SetController(c);
        return a;
    }
    AnimatorController* shown() const { return tap->anim->controller(); }

    AnimatorController* downController = nullptr;
    AnimatorController* tapController = nullptr;
    engine::Ref<engine::GameObject> button;
    engine::Ref<ButtonTapAnimation> tap;
};

TEST_F(ButtonTapAnimationTest, ThePressShowsTheDownAnimationAndTheReleaseTheTap) {
    EXPECT_EQ(shown(), nullptr);
    // A release counts only after a press. Without the tapEnable check this call would already
    // show the tap controller.
    tap->OnPress(false);  // a release without a press
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(tap->tapEnable);
    tap->OnPress(true);
    EXPECT_EQ(shown(), downController);
    EXPECT_TRUE(tap->tapEnable);
    tap->OnPress(false);
    EXPECT_EQ(shown(), tapController);
    EXPECT_FALSE(tap->tapEnable);
    tap->OnPress(true);
    // Dragging off ends the press just as a release does: the tap controller appears and tapEnable
    // drops, which turns the second OnDragOut into a no-op.
    tap->OnDragOut();
    EXPECT_EQ(shown(), tapController);
    tap->OnDragOut();  // nothing is pressed any more
    EXPECT_FALSE(tap->tapEnable);
}

TEST_F(ButtonTapAnimationTest, ComingBackShowsNoAnimation) {
    tap->OnPress(true);
    // Switched off in the middle of a press, with the down controller showing, so the null
    // afterwards must come from the reactivation.
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(ButtonTapAnimationTest, WithoutEitherAnimationNothingPlays) {
    // The down animation is still set here. One missing animation is enough for the press to be
    // refused, and tapEnable stays false.
    tap->tapAnim = nullptr;
    tap->OnPress(true);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(tap->tapEnable);
}

}  // namespace
