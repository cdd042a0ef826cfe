#pragma once
// Which addresses the app may hand to the system's URL handler. Header-only, so the Android
// bridge's URL-scheme class applies the same rule without linking the SDK stand-ins.
#include <array>
#include <string>
#include <string_view>

namespace engine::sdk {

// The schemes the game opens: web pages, store pages, the support mail and the share apps.
inline constexpr std::array<std::string_view, 6> kAllowedUrlSchemes = {"https",  "http",    "mailto",
                                                                       "market", "twitter", "line"};

enum class UrlVerdict {
    Allowed,
    Empty,             // nothing to open
    NoScheme,          // no "scheme:" in front
    SchemeNotAllowed,  // a scheme the game never uses (javascript:, file:, intent:, ...)
    BadCharacters,     // a raw space or control character: the text was never escaped
    NoTarget,          // "scheme:" and nothing after it, or a web address without a host
};

struct UrlCheck {
    UrlVerdict verdict = UrlVerdict::Empty;
    std::string scheme;  // lower-cased; empty when there is none
    bool allowed() const { return verdict == UrlVerdict::Allowed; }
};

inline const char* UrlVerdictText(UrlVerdict v) {
    switch (v) {
        case UrlVerdict::Allowed: return "allowed";
        case UrlVerdict::Empty: return "empty address";
        case UrlVerdict::NoScheme: return "no scheme";
        case UrlVerdict::SchemeNotAllowed: return "scheme not allowed";
        case UrlVerdict::BadCharacters: return "unescaped space or control character";
        case UrlVerdict::NoTarget: return "nothing after the scheme";
    }
    return "refused";
}

inline bool IsAllowedUrlScheme(std::string_view lowerScheme) {
    for (auto s : kAllowedUrlSchemes)
        if (s == lowerScheme) return true;
    return false;
}

inline UrlCheck CheckUrl(std::string_view url) {
    UrlCheck out;
    if (url.empty()) return out;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) {
            out.verdict = UrlVerdict::BadCharacters;
            return out;
        }
    // RFC 3986: scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ), then ":".
    size_t colon = url.find(':');
    auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    bool schemeOk = colon != std::string_view::npos && colon > 0 && isAlpha(url[0]);
    for (size_t i = 1; schemeOk && i < colon; ++i) {
        char c = url[i];
        schemeOk = isAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    }
    if (!schemeOk) {
        out.verdict = UrlVerdict::NoScheme;
        return out;
    }
    for (size_t i = 0; i < colon; ++i) {
        char c = url[i];
        out.scheme += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (!IsAllowedUrlScheme(out.scheme)) {
        out.verdict = UrlVerdict::SchemeNotAllowed;
        return out;
    }
    std::string_view rest = url.substr(colon + 1);
    if (out.scheme == "http" || out.scheme == "https") {
        // A web address needs "//host".
        if (rest.substr(0, 2) != "//") {
            out.verdict = UrlVerdict::NoTarget;
            return out;
        }
        std::string_view authority = rest.substr(2);
        authority = authority.substr(0, authority.find_first_of("/?#"));
        size_t at = authority.rfind('@');
        std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
        host = host.substr(0, host.find(':'));
        if (host.empty()) {
            out.verdict = UrlVerdict::NoTarget;
            return out;
        }
    } else if (rest.empty() || rest == "//") {
        out.verdict = UrlVerdict::NoTarget;
        return out;
    }
    out.verdict = UrlVerdict::Allowed;
    return out;
}

}  // namespace engine::sdk
