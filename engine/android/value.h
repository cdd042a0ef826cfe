#pragma once
// What crosses the bridge to the Android side: text, int and flag arguments, and results of those kinds.
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::android {

using Arg = std::variant<std::string, int, bool>;
using Args = std::vector<Arg>;
// A member's result; monostate for a void method.
using Value = std::variant<std::monostate, std::string, int, bool>;

enum class ValueKind { Void, Text, Int, Bool };

inline ValueKind KindOf(const Arg& a) {
    switch (a.index()) {
        case 0: return ValueKind::Text;
        case 1: return ValueKind::Int;
        default: return ValueKind::Bool;
    }
}
inline ValueKind KindOf(const Value& v) { return static_cast<ValueKind>(v.index()); }

// The Java spelling of a kind, for error texts and signatures.
inline const char* JavaTypeName(ValueKind k) {
    switch (k) {
        case ValueKind::Void: return "void";
        case ValueKind::Text: return "java.lang.String";
        case ValueKind::Int: return "int";
        case ValueKind::Bool: return "boolean";
    }
    return "?";
}

template <class R>
constexpr ValueKind KindFor() {
    if constexpr (std::is_void_v<R>)
        return ValueKind::Void;
    else if constexpr (std::is_same_v<R, std::string>)
        return ValueKind::Text;
    else if constexpr (std::is_same_v<R, bool>)
        return ValueKind::Bool;
    else {
        static_assert(std::is_same_v<R, int>, "a bridge result is void, std::string, int or bool");
        return ValueKind::Int;
    }
}

// Argument types a call accepts: text (std::string, string_view, literals), int and bool.
template <class A>
concept BridgeArgument = std::is_same_v<std::remove_cvref_t<A>, Arg> || std::is_same_v < std::remove_cvref_t<A>,
bool > || std::is_same_v<std::remove_cvref_t<A>, int> || std::is_convertible_v<A, std::string_view>;

template <BridgeArgument A>
Arg MakeArg(A&& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, Arg>)
        return std::forward<A>(a);
    else if constexpr (std::is_same_v<D, bool>)
        return Arg(std::in_place_index<2>, a);
    else if constexpr (std::is_same_v<D, int>)
        return Arg(std::in_place_index<1>, a);
    else
        return Arg(std::in_place_index<0>, std::string(std::string_view(a)));
}

}  // namespace engine::android
