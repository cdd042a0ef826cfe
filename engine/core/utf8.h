#pragma once
// The one UTF-8 codec: every label, string helper, layout and reader decodes and encodes through it,
// so the same bytes are the same characters everywhere.
//
// Decoding is strict. What is not well-formed UTF-8 (an overlong form, a surrogate, a value past
// U+10FFFF, a sequence cut short, a stray continuation byte) becomes one U+FFFD per maximal
// ill-formed subsequence: a lead byte with as many continuation bytes as could still have made a
// character, or else a single byte. This is the replacement the Unicode standard recommends, so
// "E3 81 41" reads as U+FFFD 'A' and "ED A0 80" as three U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

// One character read from the start of a text.
struct Decoded {
    char32_t codePoint = kReplacement;  // U+FFFD when the bytes were ill-formed
    size_t length = 0;                  // bytes used, 1..4; 0 only for an empty text
    bool wellFormed = false;
};

// The first character of `text`.
Decoded DecodeOne(std::string_view text);

// Every character of `text`; `replaced`, when given, receives how many were ill-formed.
std::u32string Decode(std::string_view text, size_t* replaced = nullptr);

// Appends one code point. A surrogate or a value past U+10FFFF is not a character and is written as U+FFFD.
void Append(std::string& out, char32_t codePoint);
std::string Encode(std::u32string_view codePoints);

// The number of characters, counted as Decode counts them.
size_t Count(std::string_view text);

// The byte offset where each character starts, with the text's size at the end (Count + 1 entries).
std::vector<size_t> Offsets(std::string_view text);

// Characters [first, first + count) of `text` as its own bytes, clamped to the text.
std::string_view Substring(std::string_view text, size_t first, size_t count);

// `text` with every ill-formed subsequence replaced by U+FFFD: the same characters Decode reads.
std::string Sanitize(std::string_view text);

}  // namespace engine::utf8
