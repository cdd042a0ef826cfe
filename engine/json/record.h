#pragma once
// Declaring a reply record: its fields are listed once, and the JSON key of each is its name.
//
//   struct UserStatus {
//       int status = 0;
//       bool eof = false;
//       std::string deviceId;
//       ENGINE_JSON_FIELDS(status, eof, deviceId)
//   };
//
//   struct UtilityJsonObject : CommonJsonObject {        // the base's fields come first
//       int count = 0;
//       ENGINE_JSON_FIELDS_WITH_BASE(CommonJsonObject, count)
//   };
//
// A key that is not a usable member name is given by hand, with the same shape the macros make:
//
//   template <class V, class S> static void JsonFields(V& v, S& s) { v("class", s.className); }
//
// A derived record that lists nothing of its own reads and writes its base's fields.
#include <concepts>

#define ENGINE_JSON_PARENS_ ()
// Enough rescans for 256 fields.
#define ENGINE_JSON_EXPAND_(...) \
    ENGINE_JSON_EXPAND4_(ENGINE_JSON_EXPAND4_(ENGINE_JSON_EXPAND4_(ENGINE_JSON_EXPAND4_(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND4_(...) \
    ENGINE_JSON_EXPAND3_(ENGINE_JSON_EXPAND3_(ENGINE_JSON_EXPAND3_(ENGINE_JSON_EXPAND3_(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3_(...) \
    ENGINE_JSON_EXPAND2_(ENGINE_JSON_EXPAND2_(ENGINE_JSON_EXPAND2_(ENGINE_JSON_EXPAND2_(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2_(...) \
    ENGINE_JSON_EXPAND1_(ENGINE_JSON_EXPAND1_(ENGINE_JSON_EXPAND1_(ENGINE_JSON_EXPAND1_(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1_(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH_(macro, ...) \
    __VA_OPT__(ENGINE_JSON_EXPAND_(ENGINE_JSON_FOR_EACH_STEP_(macro, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP_(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN_ ENGINE_JSON_PARENS_(macro, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN_() ENGINE_JSON_FOR_EACH_STEP_
#define ENGINE_JSON_VISIT_(member) engineJsonVisitor_(#member, engineJsonSelf_.member);

#define ENGINE_JSON_FIELDS(...)                                                                        \
    template <class EngineJsonVisitor_, class EngineJsonSelf_>                                         \
    static void JsonFields(EngineJsonVisitor_& engineJsonVisitor_, EngineJsonSelf_& engineJsonSelf_) { \
        ENGINE_JSON_FOR_EACH_(ENGINE_JSON_VISIT_, __VA_ARGS__)                                         \
    }

#define ENGINE_JSON_FIELDS_WITH_BASE(Base, ...)                                                        \
    template <class EngineJsonVisitor_, class EngineJsonSelf_>                                         \
    static void JsonFields(EngineJsonVisitor_& engineJsonVisitor_, EngineJsonSelf_& engineJsonSelf_) { \
        Base::JsonFields(engineJsonVisitor_, engineJsonSelf_);                                         \
        ENGINE_JSON_FOR_EACH_(ENGINE_JSON_VISIT_, __VA_ARGS__)                                         \
    }

namespace engine::json {

namespace detail {
// Accepts any field; only used to recognise records.
struct FieldProbe {
    template <class F>
    void operator()(const char*, F&) {}
};
}  // namespace detail

template <class T>
concept Record = std::default_initializable<T> && requires(T& t, detail::FieldProbe& probe) {
    T::JsonFields(probe, t);
};

}  // namespace engine::json
