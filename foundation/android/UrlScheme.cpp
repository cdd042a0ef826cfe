#include "foundation/android/UrlScheme.h"

#include "engine/net/escape.h"
#include "foundation/android/AndroidMessages.h"

namespace Brivo::Android {

std::string UrlScheme::EscapeAdd(const std::string& add) {
    std::string escaped = engine::net::EscapeUriString(add);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        if (c == ' ')
            out += "%20";
        else if (c == '#')
            out += "%23";
        else
            out += c;
    }
    return out;
}

void UrlScheme::Open(const std::string& url, const std::string& add, engine::GameObject* sceneObject,
                     const std::string& methodName) {
    if (url.empty()) return;
    auto cls = AJC();
    if (!cls) return;
    std::string objectName = foundation::android::ObjectName(sceneObject);
    foundation::android::RegisterReceiver(objectName, methodName);
    (void)cls.TryCallStatic("open", url + EscapeAdd(add), objectName, methodName);
}

}  // namespace Brivo::Android
