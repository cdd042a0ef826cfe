#include "foundation/ui/RotateLoadingEffect.h"

#include "engine/core/time.h"

void RotateLoadingEffect::OnFrame() {
    rotateTimer -= engine::Time::unscaledDeltaTime();
    if (rotateTimer >= 0) return;
    // The remainder is dropped: the period is at least one frame.
    rotateTimer = StepTime;
    if (engine::GameObject* go = loadingImage.get())
        go->transform().SetEulerAngles({0, 0, go->transform().eulerAngles().z + angle});
}
