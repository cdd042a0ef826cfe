#pragma once
// The game's static state registers how to reset itself, so each test starts from nothing.
#include <functional>

namespace engine {

struct StaticReset {
    static void Register(std::function<void()> fn);
    static void ResetAll();
};

namespace detail {
struct StaticResetRegistrar {
    explicit StaticResetRegistrar(std::function<void()> fn) { StaticReset::Register(std::move(fn)); }
};
}  // namespace detail

#define ENGINE_STATIC_RESET_CAT2(a, b) a##b
#define ENGINE_STATIC_RESET_CAT(a, b) ENGINE_STATIC_RESET_CAT2(a, b)
// At namespace scope: ENGINE_STATIC_RESET([] { Global::deviceId.clear(); });
#define ENGINE_STATIC_RESET(fn) \
    static ::engine::detail::StaticResetRegistrar ENGINE_STATIC_RESET_CAT(engineStaticReset_, __LINE__) { fn }

// Inside a (non-template) class in a header: registered wherever the header is included, so the
// linker cannot drop it the way it drops an unused object file of a static library.
//   struct Global { static inline std::string deviceId; ENGINE_STATIC_RESET_MEMBER([] { deviceId.clear(); }); };
#define ENGINE_STATIC_RESET_MEMBER(fn) \
    static inline const ::engine::detail::StaticResetRegistrar engineStaticResetMember_ { fn }

}  // namespace engine
