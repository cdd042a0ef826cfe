/*
 * Checks the text helpers String and StringCustom, which need no running engine: joining, cutting,
 * comparing, replacing numbered markers and reading XML into records. Most tests are tables of
 * input and expected text, with odd input such as empty texts, counts out of range and damaged
 * bytes next to the ordinary rows. ToXmlObject has three outcomes that callers must tell apart: a
 * filled record, nothing for a nil root, and an XmlError for text it cannot read.
 */
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/core/String.h"

namespace {

using Brightvale::Basic::String;
using Brivo::StringCustom;

TEST(StringTest, Append) {
    EXPECT_EQ(String::Append({"a", "", "b"}), "ab");
    EXPECT_EQ(String::Append(std::vector<std::string>{}), "");
    EXPECT_EQ(String::Append({"Loading", " is not exist."}), "Loading is not exist.");
    // Only non-empty texts count among other objects; an empty std::any is an absent element.
    std::vector<std::any> objects{std::string("a"),      std::any(), 5, static_cast<const char*>(nullptr), "", "b",
                                  std::string_view("c"), 1.5};
    // The three texts come as std::string, const char* and std::string_view, and each is accepted.
    // The null const char* is skipped like the numbers.
    EXPECT_EQ(String::Append(objects), "abc");
    EXPECT_EQ(StringCustom::Append(std::vector<std::any>{}), "");

    // The leading text and the list need each other: if either is empty the result is empty, even
    // when the other holds text.
    EXPECT_EQ(StringCustom::Append("top:", {"a", "", "b"}), "top:ab");
    EXPECT_EQ(StringCustom::Append("", {"a"}), "");
    EXPECT_EQ(StringCustom::Append("top", std::vector<std::string>{}), "");
}

TEST(StringTest, SubstringsCountCharacters) {
    struct Case {
        std::string got, want;
    };
    // SubstringMiddle counts from 1, so start 2 of "abc" is b, and start 0 gives the whole text.
    // Counts that reach too far are cut to what is there: start 2 with length 5 gives "bc", and
    // start 4 gives nothing.
    const std::vector<Case> cases = {
        {String::SubstringLeft("{", 1), "{"},
        {String::SubstringLeft("ab", 5), "ab"},
        {String::SubstringLeft("abc", 0), ""},
        {String::SubstringLeft("abc", -1), ""},
        {String::SubstringRight("abc", 1), "c"},
        {String::SubstringRight("abc", 9), "abc"},
        {String::SubstringRight("", 1), ""},
        {String::SubstringMiddle("abc", 2), "bc"},
        {String::SubstringMiddle("abc", 3), "c"},
        {String::SubstringMiddle("abc", 4), ""},
        {String::SubstringMiddle("abc", 2, 5), "bc"},
        {String::SubstringMiddle("abc", 2, 1), "b"},
        {String::SubstringMiddle("abc", 4, 1), ""},
        {String::SubstringMiddle("abc", 0), "abc"},
        // Japanese text cuts on characters, never inside one.
        {String::SubstringLeft("ねこ犬", 2), "ねこ"},
        {String::SubstringRight("ねこ犬", 1), "犬"},
        {String::SubstringMiddle("ねこ犬①", 3, 2), "犬①"},
        {StringCustom::SubstringRight("{\"a\":1}", 1), "}"},
        // A damaged byte counts as one character, and so does a character cut short.
        {String::SubstringLeft("\xFF"
                               "ab",
                               2),
         "\xFF"
         "a"},
        {String::SubstringRight("ab\xE3\x81", 1), "\xE3\x81"},
    };
    // A failing row is named by its index, counted from 0.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(StringTest, CompareAndSearch) {
    // Only the case of letters is ignored; a different length still makes the texts unequal.
    EXPECT_TRUE(String::CompareLikeSize("ABC", "abc"));
    EXPECT_TRUE(StringCustom::CompareLikeSize("Jp", "jP"));
    EXPECT_FALSE(String::CompareLikeSize("abc", "abd"));
    EXPECT_FALSE(String::CompareLikeSize("abc", "abcd"));
    EXPECT_TRUE(String::HasString("device_id=1", "id="));
    // An empty search text counts as not found, unlike std::string::find, which finds it at 0.
    EXPECT_FALSE(String::HasString("abc", ""));
    EXPECT_FALSE(String::HasString("", "a"));
    EXPECT_FALSE(StringCustom::HasString("abc", "abcd"));
}

TEST(StringTest, OrderReplace) {
    // Eleven entries are the fewest that give an entry 10, and so a marker with two digits.
    std::vector<std::string> eleven{"zero", "one",   "two",   "three", "four", "five",
                                    "six",  "seven", "eight", "nine",  "ten"};
    struct Case {
        const char* what;
        std::string before;
        std::vector<std::string> after;
        std::string want;
    };
    // A marker takes as many digits as still name an entry. With eleven entries "#10" is ten; with
    // two, 10 is past the end, so #1 becomes B and the 0 stays, giving "B0". A marker whose entry
    // is missing or empty is left in the text.
    const std::vector<Case> cases = {
        {"entries by index", "#0 and #1", {"A", "B"}, "A and B"},
        {"every occurrence", "#1#0#1", {"A", "B"}, "BAB"},
        {"entry 10 where #10 stands", "#1/#10", eleven, "one/ten"},
        {"with fewer entries #10 is entry 1 and a 0", "#10", {"A", "B"}, "B0"},
        {"a marker past the list stays", "#5!", {"A", "B"}, "#5!"},
        {"a leading zero ends the marker", "#01", eleven, "zero1"},
        {"an empty entry leaves its marker", "#0#1", {"", "B"}, "#0B"},
        {"inserted texts are not searched again", "#0", {"#1", "B"}, "#1"},
        {"a bare # stays", "# #a #", {"A"}, "# #a #"},
        {"no entries", "#0", {}, "#0"},
        {"empty text", "", {"A"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StringCustom::OrderReplace(c.before, c.after), c.want) << c.what;
}

struct Inner {
    int level = 0;
    ENGINE_JSON_FIELDS(level)
};

// One field of each supported shape. The defaults "default" and -1 differ from an empty text and
// 0, so a field that was left alone can be told from one that was read as empty.
struct Profile {
    std::string name = "default";
    int count = -1;
    float ratio = 0;
    bool flag = false;
    std::vector<std::string> tags;
    Inner inner;
    ENGINE_JSON_FIELDS(name, count, ratio, flag, tags, inner)
};

TEST(StringTest, ToXmlObjectFillsFieldsOfTheSameNames) {
    // Besides the fields this holds things a reader has to get past: the declaration, a comment, a
    // namespace, spaces around a number, a CDATA section and an element without a field.
    const char* doc = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- saved by the editor -->
<Profile xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <name>ねこ &amp; &lt;犬&gt; &#x41;</name>
  <count> 12 </count>
  <ratio>0.25</ratio>
  <flag>true</flag>
  <tags><string>a</string><string><![CDATA[<b>]]></string></tags>
  <inner><level>3</level></inner>
  <unknown>ignored</unknown>
</Profile>)";
    std::optional<Profile> p = StringCustom::ToXmlObject<Profile>(doc);
    ASSERT_TRUE(p);
    // The named entities become their characters, and &#x41; is hexadecimal for 65, the letter A.
    EXPECT_EQ(p->name, "ねこ & <犬> A");
    EXPECT_EQ(p->count, 12);
    EXPECT_FLOAT_EQ(p->ratio, 0.25f);
    EXPECT_TRUE(p->flag);
    // Each child element of tags is one entry, and CDATA keeps <b> as text instead of opening an
    // element.
    EXPECT_EQ(p->tags, (std::vector<std::string>{"a", "<b>"}));
    EXPECT_EQ(p->inner.level, 3);

    // Missing elements keep their defaults.
    std::optional<Profile> partial = StringCustom::ToXmlObject<Profile>("<Profile><count>2</count></Profile>");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->name, "default");
    EXPECT_EQ(partial->count, 2);

    // The run-time form hands back the same record.
    std::any any = StringCustom::ToXmlObject("<Profile><flag>1</flag></Profile>", foundation::XmlType::Of<Profile>());
    // The pointer form of any_cast gives null for another type where the value form would throw,
    // so the type is settled first. The flag also shows that 1 reads as true.
    ASSERT_TRUE(std::any_cast<Profile>(&any));
    EXPECT_TRUE(std::any_cast<Profile>(any).flag);

    // A nil root reads as nothing.
    const char* nil = R"(<Profile xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:nil="true" />)";
    // A nil root is a valid answer and not an error: the optional and the any come back empty, and
    // nothing is thrown.
    EXPECT_FALSE(StringCustom::ToXmlObject<Profile>(nil));
    EXPECT_FALSE(StringCustom::ToXmlObject(nil, foundation::XmlType::Of<Profile>()).has_value());
}

TEST(StringTest, ToXmlObjectPassesReadingErrorsOn) {
    // Five thousand elements opened inside each other and never closed. The reader has to end in
    // an XmlError and not use up the stack.
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<a>";
    // The rows fail at different stages: no document, broken structure, a root with another name,
    // then values that do not fit. "two" is no number, 99999999999 is beyond a 32-bit int, which
    // ends at 2147483647, and "yes" is no flag. An unknown entity, a second root and an unquoted
    // attribute follow.
    const std::vector<std::string> bad = {
        "",
        "not xml",
        "<Profile>",
        "<Profile><count>2</Profile>",
        "<Other><count>2</count></Other>",
        "<Profile><count>two</count></Profile>",
        "<Profile><count>99999999999</count></Profile>",
        "<Profile><flag>yes</flag></Profile>",
        "<Profile><name>&bogus;</name></Profile>",
        "<Profile></Profile><Profile></Profile>",
        "<Profile a=1></Profile>",
        deep,
    };
    // The message shows at most 60 characters, because the last row is 15000 long.
    for (const std::string& doc : bad)
        EXPECT_THROW(StringCustom::ToXmlObject<Profile>(doc), foundation::XmlError) << doc.substr(0, 60);
}

}  // namespace
