/*
 * Joins, cuts, compares and searches text, and fills numbered markers in a template. Cutting
 * counts characters through the engine's UTF-8 codec, while comparing, searching and marker
 * scanning work on bytes. The work sits in Brightvale::Basic::String; Brivo::StringCustom forwards
 * to it and adds the Append with a leading text and OrderReplace.
 */
#include "foundation/core/String.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace {

// Characters [first, first + count) of s, clamped to the text; characters as the engine's codec reads them.
std::string Chars(std::string_view s, size_t first, size_t count) {
    return std::string(engine::utf8::Substring(s, first, count));
}

size_t CharCount(std::string_view s) { return engine::utf8::Count(s); }

// On success `out` views the text held or pointed to by `a`, so it is valid only while that text
// lives. Null character pointers count as no text.
bool IsText(const std::any& a, std::string_view& out) {
    if (auto* s = std::any_cast<std::string>(&a))
        out = *s;
    else if (auto* v = std::any_cast<std::string_view>(&a))
        out = *v;
    else if (auto* c = std::any_cast<const char*>(&a); c && *c)
        out = *c;
    else if (auto* m = std::any_cast<char*>(&a); m && *m)
        out = *m;
    else
        return false;
    return true;
}

// Changes ASCII letters only, whatever the locale; bytes of multi-byte characters pass through
// unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

namespace Brightvale::Basic {

std::string String::Append(std::initializer_list<std::string_view> texts) {
    std::string out;
    for (std::string_view t : texts) out += t;
    return out;
}

std::string String::Append(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += t;
    return out;
}

// Objects that hold no text are skipped without a sign: "a", the number 5 and "b" give "ab".
std::string String::Append(const std::vector<std::any>& objects) {
    std::string out;
    for (const std::any& a : objects) {
        std::string_view t;
        if (IsText(a, t)) out += t;
    }
    return out;
}

std::string String::SubstringLeft(std::string_view text, int length) {
    if (length <= 0) return {};
    return Chars(text, 0, static_cast<size_t>(length));
}

std::string String::SubstringRight(std::string_view text, int length) {
    if (length <= 0) return {};
    size_t total = CharCount(text);
    // Capping the length keeps total - n from wrapping below zero: "hello" with 2 starts at 3 and
    // gives "lo", with 9 it starts at 0 and gives the whole text.
    size_t n = std::min(total, static_cast<size_t>(length));
    return Chars(text, total - n, n);
}

std::string String::SubstringMiddle(std::string_view text, int start) {
    // `start` counts from 1, and anything below 1 is taken as 1: "hello" from 2 gives "ello".
    size_t first = start > 1 ? static_cast<size_t>(start) - 1 : 0;
    return Chars(text, first, std::string_view::npos);
}

std::string String::SubstringMiddle(std::string_view text, int start, int length) {
    if (length <= 0) return {};
    size_t first = start > 1 ? static_cast<size_t>(start) - 1 : 0;
    return Chars(text, first, static_cast<size_t>(length));
}

bool String::CompareLikeSize(std::string_view a, std::string_view b) {
    // Ignoring ASCII case never changes a text's byte length, so different sizes settle the answer
    // early.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool String::HasString(std::string_view target, std::string_view word) {
    // find would report an empty word at position 0; here an empty word is never found.
    if (target.empty() || word.empty()) return false;
    return target.find(word) != std::string_view::npos;
}

}  // namespace Brightvale::Basic

namespace Brivo {

namespace {
using Basic = Brightvale::Basic::String;
}  // namespace

std::string StringCustom::SubstringLeft(std::string_view text, int length) {
    return Basic::SubstringLeft(text, length);
}
std::string StringCustom::SubstringRight(std::string_view text, int length) {
    return Basic::SubstringRight(text, length);
}
std::string StringCustom::SubstringMiddle(std::string_view text, int start) {
    return Basic::SubstringMiddle(text, start);
}
std::string StringCustom::SubstringMiddle(std::string_view text, int start, int length) {
    return Basic::SubstringMiddle(text, start, length);
}
bool StringCustom::CompareLikeSize(std::string_view a, std::string_view b) { return Basic::CompareLikeSize(a, b); }
bool StringCustom::HasString(std::string_view target, std::string_view word) { return Basic::HasString(target, word); }

std::string StringCustom::Append(std::initializer_list<std::string_view> texts) { return Basic::Append(texts); }
std::string StringCustom::Append(const std::vector<std::string>& texts) { return Basic::Append(texts); }
std::string StringCustom::Append(const std::vector<std::any>& objects) { return Basic::Append(objects); }

// Either part being empty empties the whole result, so a lone `top` is not returned.
std::string StringCustom::Append(std::string_view top, const std::vector<std::string>& texts) {
    if (top.empty() || texts.empty()) return {};
    return std::string(top) + Basic::Append(texts);
}

// Replaces each marker, "#" and an index into `after`, in one pass from left to right. Inserted
// text is not scanned again, so a replacement that itself contains "#1" stays as it is.
std::string StringCustom::OrderReplace(std::string_view before, const std::vector<std::string>& after) {
    if (before.empty() || after.empty()) return std::string(before);
    // Digits of the largest index: no marker can be longer than that.
    size_t maxDigits = std::to_string(after.size() - 1).size();
    std::string out;
    out.reserve(before.size());
    size_t i = 0;
    while (i < before.size()) {
        if (before[i] != '#' || i + 1 >= before.size() || before[i + 1] < '0' || before[i + 1] > '9') {
            out += before[i++];
            continue;
        }
        size_t runEnd = i + 1;
        while (runEnd < before.size() && before[runEnd] >= '0' && before[runEnd] <= '9') ++runEnd;
        // Capping the run also keeps the index sum below small, however many digits follow the
        // "#".
        size_t run = std::min(runEnd - (i + 1), maxDigits);
        size_t matched = 0, index = 0;
        // The longest number that is a valid index wins. With 12 replacements, "#123" tries 12,
        // which is out of range, then 1, and gives after[1] followed by "23".
        for (size_t k = run; k >= 1; --k) {
            std::string_view digits = before.substr(i + 1, k);
            if (k > 1 && digits[0] == '0') continue;  // "#01" is marker 0 followed by "1"
            size_t v = 0;
            for (char d : digits) v = v * 10 + static_cast<size_t>(d - '0');
            if (v < after.size()) {
                matched = k;
                index = v;
                break;
            }
        }
        // A marker without a usable replacement stays in the text. With 3 replacements, "#75"
        // copies "#7" here, and the "5" follows as plain text. Taking at least one digit moves the
        // scan past the marker.
        if (matched == 0 || after[index].empty()) {
            out.append(before.substr(i, 1 + std::max<size_t>(matched, 1)));
            i += 1 + std::max<size_t>(matched, 1);
            continue;
        }
        out += after[index];
        i += 1 + matched;
    }
    return out;
}

}  // namespace Brivo
