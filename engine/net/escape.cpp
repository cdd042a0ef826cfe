/*
 * Converts text to and from percent escapes, one byte at a time. Escape and Unescape do the work,
 * and the public functions differ only in which bytes stay and in how a space or '+' is treated.
 * EncodeForm and ParseQuery use the form variants for each name and value, so separators inside a
 * field survive the round trip.
 */
#include "engine/net/escape.h"

namespace engine::net {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool IsAlnum(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Takes an unsigned byte because a negative char would index outside kHex. Byte 0xE9 splits into
// 14 and 9 and gives "%E9".
void AppendEscaped(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

// Letters, digits and the bytes in `kept` stay; a space is '+' when spaceIsPlus; the rest is %XX.
std::string Escape(std::string_view text, std::string_view kept, bool spaceIsPlus) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsAlnum(c) || kept.find(ch) != std::string_view::npos) {
            out += ch;
        } else if (spaceIsPlus && c == ' ') {
            out += '+';
        } else {
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::string Unescape(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Two characters must follow the '%'. In "%41" the test is 2 < 3 and the result is 4 * 16
        // + 1 = 65, an 'A'; in "%4" it is 2 < 2, so the '%' is copied as it is.
        if (c == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        // Only a literal '+' gets here; one decoded from %2B was appended above and stays a plus.
        out += plusIsSpace && c == '+' ? ' ' : c;
    }
    return out;
}

}  // namespace

std::string EscapeDataString(std::string_view text) { return Escape(text, "-._~", false); }

// '%' is not among the kept bytes, so text that is already escaped is escaped again: "%20" becomes
// "%2520".
std::string EscapeUriString(std::string_view text) { return Escape(text, "-._~:/?#[]@!$&'()*+,;=", false); }

std::string UnescapeDataString(std::string_view text) { return Unescape(text, false); }

std::string FormUrlEncode(std::string_view text) { return Escape(text, "*-._", true); }

std::string FormUrlDecode(std::string_view text) { return Unescape(text, true); }

std::string EncodeForm(const std::vector<FormField>& fields) {
    std::string out;
    for (const auto& f : fields) {
        // Each field writes at least its '=', so out is empty only before the first one, even when
        // names and values are empty.
        if (!out.empty()) out += '&';
        out += FormUrlEncode(f.name);
        out += '=';
        out += FormUrlEncode(f.value);
    }
    return out;
}

std::vector<FormField> ParseQuery(std::string_view query) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    std::vector<FormField> fields;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (piece.empty()) continue;
        // The first '=' splits, so "a=b=c" is the name "a" with the value "b=c". Decoding follows
        // the split, which keeps an escaped '&' or '=' inside its field.
        const std::size_t eq = piece.find('=');
        if (eq == std::string_view::npos) {
            fields.push_back({FormUrlDecode(piece), std::string()});
        } else {
            fields.push_back({FormUrlDecode(piece.substr(0, eq)), FormUrlDecode(piece.substr(eq + 1))});
        }
    }
    return fields;
}

std::string Form::Encode() const { return EncodeForm(fields_); }

}  // namespace engine::net
