/*
 * Forwards the handle templates' calls to the AndroidBridge service of whichever engine is current
 * at that moment. The lookup is repeated for every call and nothing is cached, so a handle that
 * outlives one engine works with the next.
 */
#include "engine/android/android_class.h"

#include "engine/android/android_bridge.h"

namespace engine::android::detail {
namespace {

AndroidBridge& Bridge() {
    Engine* e = Engine::TryCurrent();
    // Capture catches BridgeError, so with no engine the Try forms return a NoEngine result
    // instead of letting an exception escape.
    if (!e) throw BridgeError(BridgeErrorKind::NoEngine, "no engine is running: the Android side is not reachable");
    return e->GetService<AndroidBridge>();
}

}  // namespace

void RequireClass(const std::string& className) { Bridge().RequireClass(className); }

std::shared_ptr<ObjectState> Construct(const std::string& className, const Args& args) {
    return Bridge().Construct(className, args);
}

Value CallStatic(const std::string& className, std::string_view method, const Args& args, ValueKind wanted) {
    return Bridge().CallStatic(className, method, args, wanted);
}

Value CallInstance(const std::shared_ptr<ObjectState>& self, std::string_view method, const Args& args,
                   ValueKind wanted) {
    // Dereferences without a test of its own: AndroidObject::Call runs Check first, which rejects
    // an empty handle.
    return Bridge().CallInstance(*self, method, args, wanted);
}

Value ReadStatic(const std::string& className, std::string_view field, ValueKind wanted) {
    return Bridge().ReadStatic(className, field, wanted);
}

}  // namespace engine::android::detail
