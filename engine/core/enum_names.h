#pragma once
// Enum <-> name tables, for enums the game prints or parses by name.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class E>
class EnumNames {
public:
    EnumNames(std::initializer_list<std::pair<E, const char*>> items) {
        for (auto& [v, n] : items) items_.emplace_back(v, n);
    }
    // The name, or the number as text for a value without one.
    std::string Name(E v) const {
        for (auto& [e, n] : items_)
            if (e == v) return n;
        return std::to_string(static_cast<long long>(v));
    }
    std::optional<E> Parse(std::string_view name) const {
        for (auto& [e, n] : items_)
            if (n == name) return e;
        return std::nullopt;
    }
    const std::vector<std::pair<E, std::string>>& items() const { return items_; }

private:
    std::vector<std::pair<E, std::string>> items_;
};

}  // namespace engine
