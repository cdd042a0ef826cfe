#include "foundation/net/LogMask.h"

#include <algorithm>
#include <array>

#include "foundation/core/String.h"

namespace foundation::net {
namespace {

// Form fields (main, older, store and referrer clients) and the reply keys that echo them.
constexpr std::array<std::string_view, 8> kSecretNames = {
    "device_id",     "deviceId",      "generate_id",         "change_code",
    "invitation_code", "resistered_id", "newDeviceChangeCode", "invitationCode",
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool IsSecretName(std::string_view name) {
    for (std::string_view s : kSecretNames)
        if (s == name) return true;
    return false;
}

std::string MaskSecret(std::string_view value) {
    if (value.empty()) return {};
    // Short values would be given away by any part of them (seven characters or fewer).
    if (Brightvale::Basic::String::SubstringLeft(value, 7).size() == value.size()) return "***";
    return Brightvale::Basic::String::SubstringLeft(value, 2) + "***";
}

std::string MaskField(std::string_view name, std::string_view value) {
    return IsSecretName(name) ? MaskSecret(value) : std::string(value);
}

std::string MaskSecretsInText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        // A quoted text: read it whole (escapes included), then see whether a secret value follows.
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        if (end >= text.size()) {
            out.append(text.substr(i));
            break;
        }
        const std::string_view key = text.substr(i + 1, end - i - 1);
        out.append(text.substr(i, end + 1 - i));
        i = end + 1;
        if (!IsSecretName(key)) continue;
        std::size_t j = i;
        while (j < text.size() && IsSpace(text[j])) ++j;
        if (j >= text.size() || text[j] != ':') continue;
        ++j;
        while (j < text.size() && IsSpace(text[j])) ++j;
        out.append(text.substr(i, j - i));
        i = j;
        if (i < text.size() && text[i] == '"') {
            std::size_t close = i + 1;
            while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
            const std::size_t stop = std::min(close, text.size());
            out += '"';
            out += MaskSecret(text.substr(i + 1, stop - i - 1));
            if (close < text.size()) out += '"';
            i = close < text.size() ? close + 1 : text.size();
        } else {
            std::size_t stop = i;
            while (stop < text.size() && text[stop] != ',' && text[stop] != '}' && text[stop] != ']' && !IsSpace(text[stop]))
                ++stop;
            const std::string_view scalar = text.substr(i, stop - i);
            out += (scalar == "null" || scalar == "true" || scalar == "false") ? std::string(scalar) : MaskSecret(scalar);
            i = stop;
        }
    }
    return out;
}

}  // namespace foundation::net
