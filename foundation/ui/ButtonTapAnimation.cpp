/*
 * Turns press messages into controller swaps on one animator, with tapEnable recording that a
 * press is still open. Both swaps need all three animators and do nothing without them.
 */
#include "foundation/ui/ButtonTapAnimation.h"

#include "foundation/core/Resources.h"

void ButtonTapAnimation::RegisterMessages(engine::MessageTable& t) {
    t.Add("OnPress", &ButtonTapAnimation::OnPress);
    t.Add("OnDragOut", &ButtonTapAnimation::OnDragOut);
}

void ButtonTapAnimation::OnPress(bool isDown) {
    if (isDown)
        DownAnimation();
    else
        TapAnimation();
}

void ButtonTapAnimation::DownAnimation() {
    if (!Ready() || tapEnable) return;
    anim->SetController(nullptr);
    anim->SetController(downAnim->controller());
    tapEnable = true;
}

void ButtonTapAnimation::TapAnimation() {
    // Dragging off and then releasing calls this twice; the cleared tapEnable makes the second
    // call do nothing, so the tap animation starts once per press.
    if (!Ready() || !tapEnable) return;
    anim->SetController(nullptr);
    anim->SetController(tapAnim->controller());
    tapEnable = false;
}

void ButtonTapAnimation::OnActivate() {
    if (anim) anim->SetController(nullptr);
}

void ButtonTapAnimation::Reset() {
    set = false;
    transform().localScale = {1, 1, 1};
    anim = GetComponent<engine::media::Animator>();
    // An animator already on the object is kept; one is added just when the lookup finds none.
    if (!anim) anim = gameObject()->AddComponent<engine::media::Animator>();
    tapAnim = Resources::Load<engine::media::Animator>(TapAnimationPath);
    downAnim = Resources::Load<engine::media::Animator>(DownAnimationPath);
}
