#pragma once
// The persistent singleton of the Android bridges; the plug-in class calls join it with the
// Android bridge.
#include "foundation/core/DontDestroySingleton.h"

namespace Brightvale::Runtime::Singleton {

template <class T>
class DontDestroyAndroidSingleton : public DontDestroySingleton<T> {};

}  // namespace Brightvale::Runtime::Singleton
