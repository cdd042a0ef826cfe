/*
 * Reads the device's API level through the Android version class and caches it, setting the flag
 * only after both lookups succeed so that a failure leaves the default level and the next call
 * retries.
 */
#include "foundation/android/AndroidApiLevel.h"

#include "engine/android/android_class.h"
#include "engine/android/class_names.h"
#include "foundation/core/Debug.h"

void AndroidApiLevel::Initialize() {
    if (isInitialized) return;
    auto version = engine::android::AndroidClass::TryFind(engine::android::classes::kBuildVersion);
    if (!version) {
        Debug::LogError(version.error());
        return;
    }
    auto level = version.value().TryGetStatic<int>("SDK_INT");
    if (!level) {
        Debug::LogError(level.error());
        return;
    }
    androidVersion = level.value();
    isInitialized = true;
}

bool AndroidApiLevel::IsOlder() {
    Initialize();
    // Level 25 counts as older, 26 does not.
    return androidVersion < 26;
}
