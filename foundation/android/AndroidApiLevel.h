#pragma once
// The device's Android API level, read once per run when the read succeeds.
#include "engine/core/static_reset.h"

class AndroidApiLevel {
public:
    // 999 until a read succeeds.
    static inline int androidVersion = 999;
    static inline bool isInitialized = false;

    // Reads "SDK_INT" while no read has succeeded; a failed read is logged and tried again next time.
    static void Initialize();
    // Below API level 26; false while the level cannot be read.
    static bool IsOlder();

    ENGINE_STATIC_RESET_MEMBER([] {
        androidVersion = 999;
        isInitialized = false;
    });
};
