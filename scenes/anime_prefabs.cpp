// The button animations shipped in the resources: each an animator template whose controller is
// the animation, taken by ButtonTapAnimation's set-up.
#include "engine/media/animator.h"
#include "engine/media/animator_controller.h"
#include "engine/resources/assets.h"
#include "foundation/ui/ButtonTapAnimation.h"

namespace scenes {
namespace {

void AnimatorWith(engine::GameObject& root, const char* controllerPath) {
    root.AddComponent<engine::media::Animator>()->SetController(
        engine::media::AnimatorController::Load(controllerPath));
}

ENGINE_PREFAB(ButtonTapAnimation::TapAnimationPath,
              [](engine::GameObject& root) { AnimatorWith(root, "Anime/Controllers/ButtonTapAnimation"); });
ENGINE_PREFAB(ButtonTapAnimation::DownAnimationPath,
              [](engine::GameObject& root) { AnimatorWith(root, "Anime/Controllers/ButtonDownAnimation"); });

}  // namespace
}  // namespace scenes
