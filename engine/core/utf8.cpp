/*
 * Decodes and encodes UTF-8, with DecodeOne as the single place that judges bytes. The other
 * readers call it repeatedly and move on by the length it reports, which is why they agree on
 * where characters start. Append is its counterpart for writing.
 */
#include "engine/core/utf8.h"

#include <algorithm>

namespace engine::utf8 {

namespace {

bool InRange(unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; }

}  // namespace

Decoded DecodeOne(std::string_view s) {
    if (s.empty()) return {kReplacement, 0, false};
    const auto lead = static_cast<unsigned char>(s[0]);
    if (lead < 0x80) return {lead, 1, true};

    size_t length = 0;
    // The range the second byte must fall in; it is narrower after E0, ED, F0 and F4 so that overlong
    // forms, surrogates and values past U+10FFFF fail at the byte that makes them so.
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp = 0;
    // The lead byte sets the length, and its low bits begin the code point. C0 and C1 are left out
    // because they could only start overlong forms.
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2;
        cp = lead & 0x1F;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return {kReplacement, 1, false};  // C0, C1, F5..FF or a lone continuation byte
    }
    for (size_t k = 1; k < length; ++k) {
        // The text ends mid-character, so the k bytes seen so far count as one ill-formed unit.
        if (k >= s.size()) return {kReplacement, k, false};
        const auto b = static_cast<unsigned char>(s[k]);
        // The offending byte isn't consumed: it may start the next character, so decoding resumes
        // at it.
        if (!InRange(b, k == 1 ? lo : 0x80, k == 1 ? hi : 0xBF)) return {kReplacement, k, false};
        // Each continuation byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, length, true};
}

std::u32string Decode(std::string_view text, size_t* replaced) {
    std::u32string out;
    out.reserve(text.size());
    size_t bad = 0;
    while (!text.empty()) {
        const Decoded d = DecodeOne(text);
        out.push_back(d.codePoint);
        bad += d.wellFormed ? 0 : 1;
        // DecodeOne uses at least one byte of a non-empty text, so the loop ends.
        text.remove_prefix(d.length);
    }
    if (replaced) *replaced = bad;
    return out;
}

void Append(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // For example, U+00E9 has 3 as its upper bits and 0x29 as its lower six, giving C3 A9.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) Append(out, c);
    return out;
}

size_t Count(std::string_view text) {
    size_t n = 0;
    while (!text.empty()) {
        text.remove_prefix(DecodeOne(text).length);
        ++n;
    }
    return n;
}

std::vector<size_t> Offsets(std::string_view text) {
    std::vector<size_t> offsets;
    offsets.reserve(text.size() + 1);
    size_t at = 0;
    while (at < text.size()) {
        offsets.push_back(at);
        at += DecodeOne(text.substr(at)).length;
    }
    offsets.push_back(text.size());
    return offsets;
}

// Positions are characters, not bytes, so both loops walk from the start of the text. A first past
// the end gives an empty view. The result borrows the bytes of text and must not outlive them.
std::string_view Substring(std::string_view text, size_t first, size_t count) {
    size_t at = 0;
    for (size_t i = 0; i < first && at < text.size(); ++i) at += DecodeOne(text.substr(at)).length;
    size_t end = at;
    for (size_t i = 0; i < count && end < text.size(); ++i) end += DecodeOne(text.substr(end)).length;
    return text.substr(at, end - at);
}

std::string Sanitize(std::string_view text) {
    std::string out;
    // Only a starting size: one bad byte becomes the three bytes of U+FFFD, so the output can grow
    // longer than the input.
    out.reserve(text.size());
    while (!text.empty()) {
        const Decoded d = DecodeOne(text);
        if (d.wellFormed)
            out.append(text.substr(0, d.length));
        else
            Append(out, kReplacement);
        text.remove_prefix(d.length);
    }
    return out;
}

}  // namespace engine::utf8
