#pragma once
// The Android bridge stand-in: handles, the simulated classes' registry and the device profile.
#include "engine/android/android_bridge.h"
#include "engine/android/android_class.h"
#include "engine/android/bridge_error.h"
#include "engine/android/class_names.h"
#include "engine/android/device_profile.h"
#include "engine/android/native_ui.h"
#include "engine/android/value.h"
