/*
 * Checks percent-escaping, form encoding and query parsing against tables of exact strings. The
 * data-string and form tables run both ways, so each entry pins an encoder and its decoder
 * together; the URI table runs one way only. Escaping works on bytes, so Japanese text appears as
 * its UTF-8 bytes in upper-case hex. The remaining tests fix how malformed escapes, repeated
 * fields and empty fields are treated.
 */
#include "engine/net/escape.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::net;

TEST(Escape, DataStringKeepsOnlyUnreservedCharacters) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The last entry is a lone byte that is not valid UTF-8; it still has to survive the round
    // trip.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"!*'();:@&=+$,/?#[]%", "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%23%5B%5D%25"},
        {"日本", "%E6%97%A5%E6%9C%AC"},
        {"\xff", "%FF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeDataString(c.in), c.out) << c.in;
        EXPECT_EQ(UnescapeDataString(c.out), c.in) << c.out;
    }
}

TEST(Escape, UriStringKeepsUnreservedAndReservedCharacters) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A percent sign is escaped here as well, so text that is already escaped gets escaped again:
    // "100%" gives "100%25".
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {":/?#[]@!$&'()*+,;=", ":/?#[]@!$&'()*+,;="},
        {"a b", "a%20b"},
        {"100%", "100%25"},
        {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"ねこ", "%E3%81%AD%E3%81%93"},
        {"\n", "%0A"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeUriString(c.in), c.out) << c.in;
}

TEST(Escape, FormEncodingUsesPlusForSpace) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The form rules differ from the data-string rules: '*' stays, '~' is escaped, and a space
    // becomes '+'. A real plus must therefore become %2B, or decoding would turn it into a space.
    const Case cases[] = {
        {"", ""},
        {"AZaz09*-._", "AZaz09*-._"},
        {"a b", "a+b"},
        {"a+b", "a%2Bb"},
        {"~", "%7E"},
        {"a&b=c%", "a%26b%3Dc%25"},
        {"ポチ 太郎", "%E3%83%9D%E3%83%81+%E5%A4%AA%E9%83%8E"},
        {"line\r\nbreak", "line%0D%0Abreak"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormUrlEncode(c.in), c.out) << c.in;
        EXPECT_EQ(FormUrlDecode(c.out), c.in) << c.out;
    }
}

TEST(Escape, MalformedEscapesAreKeptAsTheyStand) {
    EXPECT_EQ(UnescapeDataString("100%"), "100%");
    EXPECT_EQ(UnescapeDataString("%zz%4"), "%zz%4");
    // Only the form decoder reads '+' as a space; here it stays, and lower-case hex is accepted.
    EXPECT_EQ(UnescapeDataString("a+b%2b"), "a+b+");
    EXPECT_EQ(FormUrlDecode("%E3%8"), "\xE3%8");
    EXPECT_EQ(FormUrlDecode("%e6%97%a5"), "日");
}

TEST(Escape, EncodesFieldsInOrderWithRepeats) {
    const std::vector<FormField> fields = {
        {"device_id", "ab c"}, {"item", "1"}, {"item", "2"}, {"名前", ""}, {"a=b", "&"}};
    EXPECT_EQ(EncodeForm(fields), "device_id=ab+c&item=1&item=2&%E5%90%8D%E5%89%8D=&a%3Db=%26");
    EXPECT_EQ(ParseQuery(EncodeForm(fields)), fields);
    EXPECT_EQ(Form({{"x", "1"}, {"x", "2"}}).Encode(), "x=1&x=2");
    EXPECT_EQ(EncodeForm({}), "");
}

TEST(Escape, ParsesQueries) {
    struct Case {
        const char* query;
        std::vector<FormField> fields;
    };
    // Empty pieces between '&' are skipped, a name without '=' gets an empty value, and only the
    // first '=' splits, so "x=y=z" gives "y=z".
    const Case cases[] = {
        {"", {}},
        {"?", {}},
        {"?a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"a=1&a=2&a=", {{"a", "1"}, {"a", "2"}, {"a", ""}}},
        {"&&a=1&&", {{"a", "1"}}},
        {"flag&x=y=z", {{"flag", ""}, {"x", "y=z"}}},
        {"q=%E6%97%A5+%E6%9C%AC", {{"q", "日 本"}}},
        {"=v", {{"", "v"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseQuery(c.query), c.fields) << c.query;
    }
}

}  // namespace
