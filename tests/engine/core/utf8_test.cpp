/*
 * Tests the UTF-8 helpers in both directions, including ill-formed bytes and values that are no
 * character. The first test sends each shared case through decoding, counting, offsets, substrings
 * and sanitizing, and requires them to agree on where characters start and end. The others cover
 * the encoder's byte lengths and the clamping of substrings.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

#include "tests/support/utf8_cases.h"

namespace {

namespace utf8 = engine::utf8;

TEST(Utf8, DecodesEachCaseWithOneReplacementPerIllFormedSubsequence) {
    for (const auto& c : testsupport::Utf8Cases()) {
        SCOPED_TRACE(c.name);
        // Starts away from 0, so a case that expects no replacements passes only if Decode writes
        // the count.
        size_t replaced = 99;
        EXPECT_EQ(utf8::Decode(c.bytes, &replaced), c.chars);
        EXPECT_EQ(replaced, c.replaced);
        EXPECT_EQ(utf8::Count(c.bytes), c.chars.size());
        // Offsets start at 0, rise, and end at the size.
        auto off = utf8::Offsets(c.bytes);
        // One entry more than there are characters: character i spans off[i] to off[i + 1], and
        // the last entry closes the final one.
        ASSERT_EQ(off.size(), c.chars.size() + 1);
        EXPECT_EQ(off.front(), 0u);
        EXPECT_EQ(off.back(), c.bytes.size());
        for (size_t i = 0; i + 1 < off.size(); ++i) {
            EXPECT_LT(off[i], off[i + 1]);
            EXPECT_EQ(utf8::Substring(c.bytes, i, 1), std::string_view(c.bytes).substr(off[i], off[i + 1] - off[i]));
        }
        // Sanitized text is well-formed and reads as the same characters.
        const std::string clean = utf8::Sanitize(c.bytes);
        EXPECT_EQ(clean, utf8::Encode(c.chars));
        size_t again = 99;
        EXPECT_EQ(utf8::Decode(clean, &again), c.chars);
        EXPECT_EQ(again, 0u);
        if (c.replaced == 0) {
            EXPECT_EQ(clean, c.bytes);
        }
    }
}

TEST(Utf8, EncodesEachLengthAndRefusesWhatIsNoCharacter) {
    struct Case {
        char32_t cp;
        std::string bytes;
    };
    // Takes the values on both sides of each change in length, such as 0x7FF with two bytes and
    // 0x800 with three.
    const std::vector<Case> cases = {
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},    // a surrogate is not a character
        {0x110000, "\xEF\xBF\xBD"},  // past the last code point
    };
    for (const Case& c : cases) {
        std::string out;
        utf8::Append(out, c.cp);
        EXPECT_EQ(out, c.bytes) << std::hex << static_cast<unsigned>(c.cp);
    }
}

TEST(Utf8, SubstringClampsToTheText) {
    EXPECT_EQ(utf8::Substring("わんこ", 1, 1), "ん");
    EXPECT_EQ(utf8::Substring("わんこ", 2, 9), "こ");
    EXPECT_EQ(utf8::Substring("わんこ", 3, 1), "");
    EXPECT_EQ(utf8::Substring("わんこ", 7, 1), "");
    EXPECT_EQ(utf8::Substring("ab", 0, std::string_view::npos), "ab");
    // Length 0 at the end of the text means that a loop stepping by length has to test for the end
    // itself.
    const auto one = utf8::DecodeOne("");
    EXPECT_EQ(one.length, 0u);
    EXPECT_FALSE(one.wellFormed);
}

}  // namespace
