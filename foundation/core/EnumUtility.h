#pragma once
// Enum and attribute helpers. An enum takes part by declaring, next to itself (found by argument-
// dependent lookup), `const engine::EnumNames<E>& EnumNamesOf(E)` listing its members in declaration
// order; for labels, `const engine::EnumNames<E>& EnumLabelsOf(E)` giving each labelled member's label.
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/enum_names.h"
#include "foundation/core/Debug.h"

namespace Brightvale::Basic {

class Enum {
public:
    // A member name, or a number, of T; otherwise T's first member.
    template <class T>
    static T Parse(std::string_view value) {
        const auto& names = EnumNamesOf(T{});
        if (auto v = TryParse<T>(value)) return *v;
        return names.items().empty() ? T{} : names.items().front().first;
    }
    // The same; defaultValue when T has no member to fall back on.
    template <class T>
    static T Parse(std::string_view value, T defaultValue) {
        const auto& names = EnumNamesOf(T{});
        if (auto v = TryParse<T>(value)) return *v;
        return names.items().empty() ? defaultValue : names.items().front().first;
    }

private:
    template <class T>
    static std::optional<T> TryParse(std::string_view value) {
        if (auto named = EnumNamesOf(T{}).Parse(value)) return named;
        std::underlying_type_t<T> n{};
        auto r = std::from_chars(value.data(), value.data() + value.size(), n);
        if (r.ec == std::errc() && r.ptr == value.data() + value.size() && !value.empty()) return static_cast<T>(n);
        return std::nullopt;
    }
};

class Cast {
public:
    // Every T of each present object, in order; nothing (logged) for an empty array, or when none has one.
    template <class T>
    static std::optional<std::vector<T*>> GetUpCastList(const std::vector<engine::GameObject*>& sceneObjects) {
        if (sceneObjects.empty()) {
            Debug::Log("GetUpCastList: no scene object is set");
            return std::nullopt;
        }
        std::vector<T*> out;
        for (auto* go : sceneObjects) {
            if (!go) continue;
            for (auto& c : go->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        if (out.empty()) return std::nullopt;
        return out;
    }
};

}  // namespace Brightvale::Basic

namespace Brivo {

// The label an enum member carries.
class EnumLabelAttribute {
public:
    explicit EnumLabelAttribute(std::string label) : label_(std::move(label)) {}
    const std::string& Label() const { return label_; }
    void SetLabel(std::string label) { label_ = std::move(label); }

private:
    std::string label_;
};

class Ext {
public:
    template <class T, class Pred, class E>
    static T ThrowIf(T value, Pred predicate, const E& exception) {
        if (predicate(value)) throw exception;
        return value;
    }
    // The member's label; std::invalid_argument "属性が設定されていません。" when it has none.
    template <class E>
    static std::string ToLabel(E value) {
        for (const auto& [member, label] : EnumLabelsOf(value).items())
            if (member == value) return EnumLabelAttribute(label).Label();
        throw std::invalid_argument("属性が設定されていません。");
    }
};

}  // namespace Brivo
