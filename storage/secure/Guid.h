#pragma once
// A 128-bit identifier in its standard text form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (lower case).
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace storage::secure {

struct Guid {
    std::string text;

    // Accepts the 36-character form in either case; nothing otherwise.
    static std::optional<Guid> Parse(std::string_view s) {
        if (s.size() != 36) return std::nullopt;
        std::string out(s);
        for (size_t i = 0; i < out.size(); ++i) {
            bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            if (dash ? out[i] != '-' : !std::isxdigit(static_cast<unsigned char>(out[i]))) return std::nullopt;
            out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
        }
        return Guid{out};
    }
    const std::string& ToString() const { return text; }
    bool operator==(const Guid&) const = default;
};

}  // namespace storage::secure
