#pragma once
// Byte texts with the characters every decoder in the tree must read from them: well-formed text,
// and each kind of ill-formed input with its U+FFFD per maximal ill-formed subsequence.
#include <string>
#include <vector>

namespace testsupport {

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string chars;
    size_t replaced;  // how many of chars stand for ill-formed bytes
};

inline const std::vector<Utf8Case>& Utf8Cases() {
    static const std::vector<Utf8Case> cases = {
        {"ascii", "Ab1 ", U"Ab1 ", 0},
        {"kana", "わんこ", U"わんこ", 0},
        {"four bytes", "\xF0\x9F\x90\xB6!", U"\U0001F436!", 0},
        {"empty", "", U"", 0},
        {"overlong", "\xC0\x80", U"\uFFFD\uFFFD", 2},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", 3},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", 3},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", 4},
        {"lead past F4", "\xF5\x80", U"\uFFFD\uFFFD", 2},
        {"truncated at the end", "A\xE3\x81", U"A\uFFFD", 1},
        {"truncated four bytes", "\xF0\x9F\x90", U"\uFFFD", 1},
        {"truncated before a character",
         "\xE3\x81"
         "A",
         U"\uFFFDA", 1},
        {"lone continuation",
         "\x80"
         "A\xBF",
         U"\uFFFDA\uFFFD", 2},
        {"replacement itself", "\xEF\xBF\xBD", U"\uFFFD", 0},
    };
    return cases;
}

}  // namespace testsupport
