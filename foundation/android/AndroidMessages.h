#pragma once
// Messages from the Android side reach only the (object, method) pairs the game registered: each
// bridge registers the pairs it hands to the plug-in (dialog buttons, menu items, reports).
#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace foundation::android {

// Registers the pair when both are given; nothing without an engine.
void RegisterReceiver(std::string_view objectName, std::string_view method);

// The name the plug-in is given for a scene object: "" for none.
std::string ObjectName(const engine::GameObject* object);

}  // namespace foundation::android
