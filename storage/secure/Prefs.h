/*
 * Stores a vector of texts or numbers as one joined text in engine::Settings and splits it again
 * on load. Save writes the text and its separator under two keys, and Load needs both to find the
 * pieces. One private pair of converters handles single elements in both directions, so what Save
 * writes is what Load parses.
 */
#pragma once
// An array kept as one text in the settings store, its separator under "Separator_" + key.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/store.h"

namespace Brightvale::Basic::Data {

class Prefs {
public:
    // Texts, whole numbers and reals.
    template <class T>
    static std::string Save(const std::string& key, const std::string& separator, const std::vector<T>& parameter) {
        if (key.empty()) {
            engine::Log::Info("keyが設定されていません。");
            return "";
        }
        // An empty list is not written, so a list saved earlier under this key stays in place.
        if (parameter.empty()) {
            engine::Log::Info("parameterが設定されていません。");
            return "";
        }
        if (separator.empty()) engine::Log::Info("separatorが設定されていません。");
        std::string joined;
        for (const T& element : parameter) {
            if (!joined.empty()) joined += separator;
            // Elements are joined without escaping, so the separator must not occur inside one.
            joined += ToText(element);
        }
        engine::Settings::SetString(key, joined);
        engine::Settings::SetString("Separator_" + key, separator);
        if (!engine::Settings::Save()) engine::Log::Warning("Prefs: the settings store could not be saved");
        return joined;
    }

    // Each stored piece that reads as a T, others replaced by defaultValue; nothing when the key holds nothing.
    template <class T>
    static std::optional<std::vector<T>> Load(const std::string& key, const T& defaultValue) {
        if (key.empty()) {
            engine::Log::Info("keyが設定されていません。");
            return std::nullopt;
        }
        std::string text = engine::Settings::GetString(key, "");
        if (text.empty()) {
            engine::Log::Info("保存データがありません。");
            return std::nullopt;
        }
        std::string separator = engine::Settings::GetString("Separator_" + key, "");
        // Without a separator the whole text is one element: 1, 2, 3 saved with an empty separator
        // are stored as "123" and load as the single number 123. Text that does not read gives
        // nothing here, not defaultValue.
        if (separator.empty()) {
            auto one = FromText<T>(text);
            if (!one) return std::nullopt;
            return std::vector<T>{*one};
        }
        std::vector<T> out;
        size_t start = 0;
        // The last piece runs to the end of the text, so n separators give n + 1 pieces. With ","
        // and whole numbers, "1,x,3" gives 1, defaultValue, 3.
        while (true) {
            size_t at = text.find(separator, start);
            std::string_view piece(text.data() + start, (at == std::string::npos ? text.size() : at) - start);
            out.push_back(FromText<T>(piece).value_or(defaultValue));
            if (at == std::string::npos) break;
            start = at + separator.size();
        }
        return out;
    }

private:
    template <class T>
    static std::string ToText(const T& v) {
        if constexpr (std::is_same_v<T, std::string>) {
            return v;
        } else {
            char buf[64];
            // to_chars ignores the locale and writes reals in the shortest form that reads back to
            // the same value.
            auto r = std::to_chars(buf, buf + sizeof buf, v);
            return std::string(buf, r.ptr);
        }
    }
    template <class T>
    static std::optional<T> FromText(std::string_view s) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(s);
        } else {
            T v{};
            auto r = std::from_chars(s.data(), s.data() + s.size(), v);
            // The whole piece must be used up: "12a" stops at the a and is refused, as is a number
            // out of T's range.
            if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
            return v;
        }
    }
};

}  // namespace Brightvale::Basic::Data
