#include "foundation/net/LogMask.h"

#include <algorithm>
#include <array>

#include "foundation/core/Global.h"
#include "foundation/core/String.h"

namespace foundation::net {
namespace {

// Form fields (main, older, store and referrer clients) and the reply keys that echo them.
constexpr std::array<std::string_view, 8> kSecretNames = {
    "device_id",       "deviceId",      "generate_id",         "change_code",
    "invitation_code", "resistered_id", "newDeviceChangeCode", "invitationCode",
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// JSON held as text inside JSON escapes its quotes once per level: a quote at depth d is written
// with 2^d - 1 backslashes before it. Reads one character of the text as it stands at `depth`
// levels down; npos once the text ends.
constexpr std::size_t kEnd = std::string_view::npos;
constexpr int kMaxDepth = 6;

std::size_t ReadAt(std::string_view text, int depth, std::size_t pos, char& c) {
    if (pos >= text.size()) return kEnd;
    if (depth == 0) {
        c = text[pos];
        return pos + 1;
    }
    std::size_t next = ReadAt(text, depth - 1, pos, c);
    if (next == kEnd || c != '\\') return next;
    // An escape at this level: the character it stands for is the next one of the level above.
    return ReadAt(text, depth - 1, next, c);
}

// The end (just past the closing quote, or the text's end) of a quoted text at `depth` whose
// content starts at `pos`.
std::size_t QuotedEnd(std::string_view text, int depth, std::size_t pos, std::size_t& contentEnd) {
    for (;;) {
        char c = 0;
        const std::size_t next = ReadAt(text, depth, pos, c);
        if (next == kEnd) {
            contentEnd = text.size();
            return text.size();
        }
        if (c == '"') {
            contentEnd = pos;
            return next;
        }
        if (c == '\\') {
            const std::size_t skipped = ReadAt(text, depth, next, c);
            pos = skipped == kEnd ? text.size() : skipped;
        } else {
            pos = next;
        }
    }
}

bool Unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

std::string PercentEncoded(std::string_view value, const char* hex, bool plusForSpace) {
    std::string out;
    for (char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else if (c == ' ' && plusForSpace) {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string JsonEscaped(std::string_view value) {
    std::string out;
    for (char c : value) {
        if (c == '"' || c == '\\' || c == '/') out += '\\';
        out += c;
    }
    return out;
}

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

bool IsSecretName(std::string_view name) {
    for (std::string_view s : kSecretNames)
        if (SameName(s, name)) return true;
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
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A secret name as a whole word: JSON keys at any depth of escaping, form fields, queries.
        if (!IsNameChar(text[i]) || (i > 0 && IsNameChar(text[i - 1]))) continue;
        std::size_t nameEnd = i;
        while (nameEnd < text.size() && IsNameChar(text[nameEnd])) ++nameEnd;
        if (!IsSecretName(text.substr(i, nameEnd - i))) {
            i = nameEnd - 1;
            continue;
        }
        // The key's own closing quote (escaped or not), then ':' or '='.
        std::size_t j = nameEnd;
        while (j < text.size() && text[j] == '\\') ++j;
        if (j < text.size() && text[j] == '"')
            ++j;
        else
            j = nameEnd;
        while (j < text.size() && IsSpace(text[j])) ++j;
        if (j >= text.size() || (text[j] != ':' && text[j] != '=')) {
            i = nameEnd - 1;
            continue;
        }
        ++j;
        while (j < text.size() && IsSpace(text[j])) ++j;
        std::size_t slashes = 0;
        while (j + slashes < text.size() && text[j + slashes] == '\\') ++slashes;
        std::size_t valueStart = j;
        std::size_t valueEnd = j;
        std::size_t resume = j;
        if (j + slashes < text.size() && text[j + slashes] == '"') {
            int depth = 0;
            while (depth < kMaxDepth && (std::size_t{2} << depth) - 1 <= slashes) ++depth;
            valueStart = j + slashes + 1;
            resume = QuotedEnd(text, depth, valueStart, valueEnd);
        } else {
            while (valueEnd < text.size() && !IsSpace(text[valueEnd]) &&
                   std::string_view(",}]&;\"\\").find(text[valueEnd]) == std::string_view::npos)
                ++valueEnd;
            resume = valueEnd;
            const std::string_view scalar = text.substr(valueStart, valueEnd - valueStart);
            if (scalar == "null" || scalar == "true" || scalar == "false") {
                i = valueEnd - 1;
                continue;
            }
        }
        out.append(text.substr(copied, valueStart - copied));
        out += MaskSecret(text.substr(valueStart, valueEnd - valueStart));
        out.append(text.substr(valueEnd, resume - valueEnd));
        copied = resume;
        i = resume - 1;
    }
    out.append(text.substr(copied));
    return MaskDeviceId(out);
}

std::string MaskValue(std::string_view text, std::string_view secret) {
    std::string out(text);
    if (secret.size() < 4) return out;
    const std::string masked = MaskSecret(secret);
    // The longer forms first: an encoded form can hold the plain one as a part.
    for (const std::string& form :
         {PercentEncoded(secret, "0123456789ABCDEF", false), PercentEncoded(secret, "0123456789abcdef", false),
          PercentEncoded(secret, "0123456789ABCDEF", true), PercentEncoded(secret, "0123456789abcdef", true),
          JsonEscaped(secret), std::string(secret)})
        ReplaceAll(out, form, masked);
    return out;
}

std::string MaskDeviceId(std::string_view text) { return MaskValue(text, Global::deviceId); }

}  // namespace foundation::net
