#include "foundation/android/AndroidCommandManager.h"

namespace Brightvale::Android {

void AndroidCommandManager::Command(const char* method) {
    if (!Instance()) return;
    CallStaticAction(method);
}

}  // namespace Brightvale::Android
