#pragma once
// Opens an address in the app registered for its scheme (the share apps), through the plug-in.
#include <string>

#include "engine/core/engine.h"
#include "foundation/android/AndroidBase.h"

namespace Brivo::Android {

class UrlScheme : public AndroidBase<UrlScheme> {
    ENGINE_COMPONENT(UrlScheme)
public:
    std::string ClassName() const override { return "com.brightvale.utility.UrlScheme"; }

    // `url` followed by `add` escaped as a URI string (and " ", "#" as "%20", "%23"); the other app
    // may report back by sending `methodName` to `sceneObject`. Only while a UrlScheme is registered.
    static void Open(const std::string& url, const std::string& add, engine::GameObject* sceneObject,
                     const std::string& methodName);
    // The escaped form of the added text.
    static std::string EscapeAdd(const std::string& add);
};

}  // namespace Brivo::Android
