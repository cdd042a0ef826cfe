#pragma once
// The Android platform's drawable ids (android.R.drawable) that the game's dialogs and menus use.

// One list for both enumerations: X(name, platform id).
#define FOUNDATION_ANDROID_DRAWABLES(X) \
    X(alert_dark_frame, 17301504)       \
    X(ic_dialog_alert, 17301543)        \
    X(sym_def_app_icon, 17301651)       \
    X(ic_dialog_info, 17301659)         \
    X(dialog_holo_light_frame, 17301683)
#define FOUNDATION_ANDROID_DRAWABLE_ENTRY(name, id) name = id,

namespace Brightvale::Android::R {

enum class drawable : int { FOUNDATION_ANDROID_DRAWABLES(FOUNDATION_ANDROID_DRAWABLE_ENTRY) };

}  // namespace Brightvale::Android::R

namespace Brivo::Android::R {

// The same ids, with none (0: no icon) in front.
enum class drawable : int { none = 0, FOUNDATION_ANDROID_DRAWABLES(FOUNDATION_ANDROID_DRAWABLE_ENTRY) };

}  // namespace Brivo::Android::R

#undef FOUNDATION_ANDROID_DRAWABLE_ENTRY
#undef FOUNDATION_ANDROID_DRAWABLES
