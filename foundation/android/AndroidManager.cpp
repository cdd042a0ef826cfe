#include "foundation/android/AndroidManager.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "foundation/android/KeyGuard.h"

namespace Brightvale::Android {
namespace {
// The platform's "never sleep" time-out.
constexpr int kSleepNever = -1;
}  // namespace

void AndroidManager::OnFirstFrame() { engine::Application::SetSleepTimeout(kSleepNever); }

bool AndroidManager::AndroidButton(engine::input::Key key) {
    if (waitTime < WaitTime) {
        waitTime += engine::Time::unscaledDeltaTime();
        return false;
    }
    if (!foundation::android::OnAndroid() || !engine::input::Input::KeyHeld(key)) return false;
    waitTime = 0;
    return true;
}

}  // namespace Brightvale::Android
