#pragma once
// A press-and-release animation for buttons: the press shows the down animation, the release (or
// a drag off the button) the tap animation, by swapping the animator's controller.
#include "engine/core/engine.h"
#include "engine/media/animator.h"

class ButtonTapAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonTapAnimation)
public:
    static constexpr const char* TapAnimationPath = "Anime/ButtonTapAnimation";
    static constexpr const char* DownAnimationPath = "Anime/ButtonDownAnimation";

    // The animator on its own object.
    engine::Ref<engine::media::Animator> anim;
    // Animators whose controllers are the two animations.
    engine::Ref<engine::media::Animator> downAnim;
    engine::Ref<engine::media::Animator> tapAnim;
    // The down animation is showing.
    bool tapEnable = false;
    bool set = false;

    // The widget kit's press messages.
    void OnPress(bool isDown);
    void OnDragOut() { TapAnimation(); }

    void DownAnimation();
    void TapAnimation();

    // The button shows no animation until pressed.
    void OnActivate() override;

    // The set-up of the scene tools: its own animator (added when missing) and the two shipped
    // animations. The running app uses the values stored with the scene.
    void Reset();

    static void RegisterMessages(engine::MessageTable& t);

private:
    bool Ready() const { return anim && downAnim && tapAnim; }
};
