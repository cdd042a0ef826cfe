#pragma once
// One bound statement parameter: NULL, an integer, a real or a text.
// Values go into statements only through these, so no caller ever joins a value into SQL text.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine::db {

class Param {
public:
    enum class Kind { Null, Integer, Real, Text };

    Param() = default;
    Param(std::nullptr_t) {}
    Param(bool v) : value_(std::int64_t{v ? 1 : 0}) {}

    // char is left out on purpose: a char argument is almost always meant as text.
    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) Param(I v) : value_(static_cast<std::int64_t>(v)) {
        static_assert(std::is_signed_v<I> || sizeof(I) < sizeof(std::int64_t),
                      "unsigned 64-bit values do not fit SQLite's integers");
    }

    // Enumerations are stored as their number, as the tables hold them.
    template <class E>
    requires std::is_enum_v<E> Param(E v) : Param(static_cast<std::underlying_type_t<E>>(v)) {}

    template <std::floating_point F>
    Param(F v) : value_(static_cast<double>(v)) {}

    Param(std::string v) : value_(std::move(v)) {}
    Param(std::string_view v) : value_(std::string(v)) {}
    // A null pointer binds NULL rather than crashing.
    Param(const char* v) {
        if (v) value_ = std::string(v);
    }

    // An empty optional binds NULL.
    template <class X>
    Param(const std::optional<X>& v) {
        if (v) *this = Param(*v);
    }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    std::int64_t integer() const { return std::get<std::int64_t>(value_); }
    double real() const { return std::get<double>(value_); }
    const std::string& text() const { return std::get<std::string>(value_); }

    friend bool operator==(const Param&, const Param&) = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> value_;
};

}  // namespace engine::db
