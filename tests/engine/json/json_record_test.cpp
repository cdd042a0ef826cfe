/*
 * Exercises reading JSON text into plain structs and writing them back. A struct lists its fields
 * once, by macro or by a hand-written JsonFields, and that list drives both directions. Parse
 * starts from a default record, while Read works on an existing one and leaves it alone on
 * failure. Errors fall into three groups the tests keep apart: text that is not JSON, JSON that is
 * not an object, and a field of the wrong type, named by its path.
 */
#include "engine/json/json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::json::DateTime;
using engine::json::Parse;
using engine::json::Read;
using engine::json::Write;

// Stored in JSON as its number, so 21 reads as Diamond and the text "Coin" is a type failure.
enum class Category : int { None = 0, Coin = 11, Diamond = 21 };

struct Rank {
    std::string deviceId;
    int userRank = -1;
    std::string userName = "?";
    ENGINE_JSON_FIELDS(deviceId, userRank, userName)
    friend bool operator==(const Rank&, const Rank&) = default;
};

// Defaults that are not zero, so "kept the default" and "read a zero" differ.
struct Reply {
    int count = 7;
    bool eof = true;
    float ratio = 0.5f;
    double playTime = 1.25;
    std::string name = "none";
    std::vector<int> stars{1, 2};
    Category category = Category::Coin;
    DateTime nowTime;
    std::optional<int> eventId;
    long long click = 5;
    Rank self;
    std::vector<Rank> ranks;
    // Unlike ranks, this can tell a null entry from a record full of defaults.
    std::vector<std::optional<Rank>> maybeRanks;
    ENGINE_JSON_FIELDS(count, eof, ratio, playTime, name, stars, category, nowTime, eventId, click, self, ranks,
                       maybeRanks)
    friend bool operator==(const Reply&, const Reply&) = default;
};

struct CommonJsonObject {
    bool status = false;
    bool eof = false;
    ENGINE_JSON_FIELDS(status, eof)
};

struct UtilityJsonObject : CommonJsonObject {
    int count = 0;
    bool result = false;
    // The base's fields come before the struct's own when written.
    ENGINE_JSON_FIELDS_WITH_BASE(CommonJsonObject, count, result)
};

// Adds no fields of its own: reads as its base.
struct PlainCommon : CommonJsonObject {};

// A key that is not a usable member name.
struct Keyword {
    std::string className;
    int value = 0;
    // S is deduced, so the same list can serve a const record being written and a mutable one
    // being read. The order of the calls is the order of the written keys.
    template <class V, class S>
    static void JsonFields(V& v, S& s) {
        v("class", s.className);
        v("value", s.value);
    }
};

TEST(JsonRecord, EmptyObjectKeepsEveryDefault) {
    auto r = Parse<Reply>("{}");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(*r, Reply{});
}

TEST(JsonRecord, FillsGivenKeysAndKeepsDefaultsForMissingOnes) {
    // The nested record is partly given too: userRank is read, while userName must keep its own
    // default.
    auto r = Parse<Reply>(R"({"count":0,"name":"ポチ","stars":[3,1,2],"category":21,"click":9007199254740993,
                             "self":{"userRank":4},"ranks":[{"deviceId":"a","userRank":1,"userName":"x"}],"eventId":12})");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->count, 0);
    EXPECT_EQ(r->name, "ポチ");
    EXPECT_EQ(r->stars, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(r->category, Category::Diamond);
    // 9007199254740993 is 2^53 + 1; a double would turn it into 9007199254740992.
    EXPECT_EQ(r->click, 9007199254740993LL);  // above 2^53: must not pass through a double
    EXPECT_EQ(r->self.userRank, 4);
    EXPECT_EQ(r->self.userName, "?");  // missing inside a nested record too
    ASSERT_EQ(r->ranks.size(), 1u);
    EXPECT_EQ(r->ranks[0], (Rank{"a", 1, "x"}));
    EXPECT_EQ(r->eventId, 12);
    // Untouched fields.
    EXPECT_TRUE(r->eof);
    EXPECT_FLOAT_EQ(r->ratio, 0.5f);
    EXPECT_DOUBLE_EQ(r->playTime, 1.25);
}

TEST(JsonRecord, UnknownKeysAndKeysOfAnotherCaseAreIgnored) {
    // Keys match by exact case: "Count", "userrank" and "eventid" are unknown keys here, so the
    // result equals an untouched record.
    auto r = Parse<Reply>(R"({"Count":99,"COUNT":98,"extra":{"deep":[1,{"x":null}]},"list":[1,2],
                             "self":{"unknown":true,"userrank":3},"eventid":1})");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(*r, Reply{});
}

TEST(JsonRecord, NullReadsAsTheDefault) {
    auto r = Parse<Reply>(R"({"count":null,"eof":null,"ratio":null,"playTime":null,"name":null,"stars":null,
                             "category":null,"nowTime":null,"eventId":null,"click":null,"self":null,
                             "ranks":null,"maybeRanks":null})");
    ASSERT_TRUE(r) << r.error();
    // Null brings the field's declared default, not a zero: count is 7 and stars is {1, 2} after
    // this.
    EXPECT_EQ(*r, Reply{});
    auto nested = Parse<Reply>(R"({"self":{"deviceId":null,"userRank":null}})");
    ASSERT_TRUE(nested) << nested.error();
    EXPECT_EQ(nested->self, Rank{});
}

TEST(JsonRecord, WrongTypeIsAFailureNamingTheField) {
    struct Case {
        const char* json;
        const char* inError;
    };
    // The path joins nested names with dots and puts array positions in brackets, counted from 0,
    // as in "ranks[1].userRank". 2147483648 and -2147483649 are each one step outside a 32-bit
    // int. A fraction such as 1.5 is a type failure, while the whole number 1e10 is a range
    // failure.
    const Case cases[] = {
        {R"({"count":"5"})", "\"count\": expected integer, got string"},
        {R"({"count":true})", "\"count\": expected integer"},
        {R"({"count":1.5})", "\"count\": expected integer, got number"},
        {R"({"count":2147483648})", "\"count\": number out of range"},
        {R"({"count":-2147483649})", "\"count\": number out of range"},
        {R"({"count":1e10})", "\"count\": number out of range"},
        {R"({"count":[]})", "\"count\": expected integer, got array"},
        {R"({"eof":1})", "\"eof\": expected boolean, got number"},
        {R"({"eof":"true"})", "\"eof\": expected boolean, got string"},
        {R"({"ratio":"0.5"})", "\"ratio\": expected number, got string"},
        {R"({"ratio":1e300})", "\"ratio\": number out of range"},
        {R"({"playTime":false})", "\"playTime\": expected number"},
        {R"({"name":5})", "\"name\": expected string, got number"},
        {R"({"name":{}})", "\"name\": expected string, got object"},
        {R"({"stars":5})", "\"stars\": expected array, got number"},
        {R"({"stars":[1,"2"]})", "\"stars[1]\": expected integer, got string"},
        {R"({"category":"Coin"})", "\"category\": expected integer"},
        {R"({"nowTime":12345})", "\"nowTime\": expected date-time string, got number"},
        {R"({"nowTime":"yesterday"})", "\"nowTime\": not a date-time"},
        {R"({"eventId":"1"})", "\"eventId\": expected integer"},
        {R"({"self":[]})", "\"self\": expected object, got array"},
        {R"({"self":"x"})", "\"self\": expected object, got string"},
        {R"({"self":{"userRank":"x"}})", "\"self.userRank\": expected integer"},
        {R"({"ranks":{}})", "\"ranks\": expected array, got object"},
        {R"({"ranks":[{},{"userRank":{}}]})", "\"ranks[1].userRank\": expected integer, got object"},
        {R"({"ranks":[3]})", "\"ranks[0]\": expected object, got number"},
        {R"({"maybeRanks":[null,{"userName":1}]})", "\"maybeRanks[1].userName\": expected string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto r = Parse<Reply>(c.json);
        ASSERT_FALSE(r);
        // Searches for a part of the message, so rows may give only its beginning and wording
        // around it is free.
        EXPECT_NE(r.error().find(c.inError), std::string::npos) << r.error();
    }
}

TEST(JsonRecord, AFailedReadLeavesTheRecordAsItWas) {
    Reply record;
    record.count = 42;
    record.name = "kept";
    std::string error;
    // The first fields fit; the failure comes later in the list.
    EXPECT_FALSE(Read(R"({"count":1,"name":"changed","ranks":[{"userRank":"bad"}]})", record, &error));
    EXPECT_EQ(record.count, 42);
    EXPECT_EQ(record.name, "kept");
    EXPECT_FALSE(error.empty());
    // A successful read starts from what the record holds.
    EXPECT_TRUE(Read(R"({"eof":false})", record, &error)) << error;
    EXPECT_EQ(record.count, 42);
    EXPECT_FALSE(record.eof);
}

TEST(JsonRecord, NullEntriesOfArrays) {
    auto r = Parse<Reply>(R"({"stars":[1,null,3],"ranks":[null,{"userRank":3},null],
                             "maybeRanks":[null,{"userRank":2}]})");
    ASSERT_TRUE(r) << r.error();
    // An array entry has no declared default to fall back on, so a null int becomes 0.
    EXPECT_EQ(r->stars, (std::vector<int>{1, 0, 3}));
    // A plain record array keeps the position with a default record ...
    ASSERT_EQ(r->ranks.size(), 3u);
    EXPECT_EQ(r->ranks[0], Rank{});
    EXPECT_EQ(r->ranks[1].userRank, 3);
    EXPECT_EQ(r->ranks[2], Rank{});
    // ... an array of optionals tells the null entries apart.
    ASSERT_EQ(r->maybeRanks.size(), 2u);
    EXPECT_FALSE(r->maybeRanks[0].has_value());
    ASSERT_TRUE(r->maybeRanks[1].has_value());
    EXPECT_EQ(r->maybeRanks[1]->userRank, 2);
    EXPECT_EQ(r->maybeRanks[1]->userName, "?");
}

TEST(JsonRecord, IntegersFromEveryNumberForm) {
    struct Case {
        const char* json;
        int expected;
    };
    // What counts is the value, not the spelling: 3.0 and 1e2 are whole numbers and fit an int.
    // The last two rows are the ends of the int range.
    const Case cases[] = {
        {R"({"count":3.0})", 3},
        {R"({"count":1e2})", 100},
        {R"({"count":-0})", 0},
        {R"({"count":2147483647})", 2147483647},
        {R"({"count":-2147483648})", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto r = Parse<Reply>(c.json);
        ASSERT_TRUE(r) << r.error();
        EXPECT_EQ(r->count, c.expected);
    }
}

TEST(JsonRecord, AReplyThatIsNotAnObjectFails) {
    // All of these are valid JSON, so the error must differ from the one for broken text. A null
    // is refused here although it is fine as a field's value.
    for (const char* text : {"[]", "[{}]", "3", "\"{}\"", "null", "true"}) {
        SCOPED_TRACE(text);
        auto r = Parse<Reply>(text);
        ASSERT_FALSE(r);
        EXPECT_NE(r.error().find("not a JSON object"), std::string::npos) << r.error();
    }
}

TEST(JsonRecord, TextThatIsNotJsonFails) {
    // One complete JSON value has to fill the text. Besides cut-off and trailing text, the list
    // holds a trailing comma, bytes that are not UTF-8 and a raw control character inside a
    // string.
    const char* texts[] = {
        "",
        " ",
        "{",
        R"({"count":)",
        R"({"count":1)",
        R"({"name":"abc)",
        R"({"count":1}})",
        R"({"count":1} x)",
        "{'count':1}",
        "{count:1}",
        "<html><body>502 Bad Gateway</body></html>",
        "{\"name\":\"\xff\xfe\"}",
        R"({"count":1,})",
        "{\"name\":\"a\x01\"}",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        auto r = Parse<Reply>(text);
        ASSERT_FALSE(r);
        EXPECT_NE(r.error().find("not valid JSON"), std::string::npos) << r.error();
    }
}

TEST(JsonRecord, EveryTruncationOfAReplyFailsCleanly) {
    const std::string full =
        R"({"count":3,"eof":false,"ratio":0.25,"name":"\u30dd\u30c1","stars":[1,2,3],"nowTime":"2019-05-01T12:00:00+09:00",)"
        R"("self":{"deviceId":"d","userRank":2},"ranks":[{"userRank":1},null],"maybeRanks":[null]})";
    // The full text must parse first; otherwise the failures below would prove nothing about the
    // cuts.
    ASSERT_TRUE(Parse<Reply>(full)) << Parse<Reply>(full).error();
    for (std::size_t n = 0; n < full.size(); ++n) {
        const std::string cut = full.substr(0, n);
        SCOPED_TRACE(cut);
        engine::json::Parsed<Reply> r = Parse<Reply>(cut);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error().empty());
    }
}

TEST(JsonRecord, InheritedFieldsAreReadAndWrittenBaseFirst) {
    auto u = Parse<UtilityJsonObject>(R"({"count":3,"result":true,"status":true,"eof":true})");
    ASSERT_TRUE(u) << u.error();
    EXPECT_TRUE(u->status);
    EXPECT_TRUE(u->eof);
    EXPECT_EQ(u->count, 3);
    EXPECT_TRUE(u->result);
    EXPECT_EQ(Write(*u), R"({"status":true,"eof":true,"count":3,"result":true})");

    auto wrong = Parse<UtilityJsonObject>(R"({"status":"yes"})");
    ASSERT_FALSE(wrong);
    // The path is plain "status": an inherited field carries no mark of its base.
    EXPECT_NE(wrong.error().find("\"status\""), std::string::npos);

    // Here "count" is an unknown key, since only the base's two fields are listed, and writing
    // puts out just those two.
    auto plain = Parse<PlainCommon>(R"({"status":true,"count":3})");
    ASSERT_TRUE(plain) << plain.error();
    EXPECT_TRUE(plain->status);
    EXPECT_EQ(Write(*plain), R"({"status":true,"eof":false})");
}

TEST(JsonRecord, HandWrittenFieldListTakesAnyKey) {
    // "className" is the member's name but not its listed key, so it is skipped like any unknown
    // key.
    auto k = Parse<Keyword>(R"({"class":"dog","value":2,"className":"ignored"})");
    ASSERT_TRUE(k) << k.error();
    EXPECT_EQ(k->className, "dog");
    EXPECT_EQ(k->value, 2);
    EXPECT_EQ(Write(*k), R"({"class":"dog","value":2})");
}

TEST(JsonRecord, WritesEveryFieldInOrderAndReadsItBack) {
    Reply r;
    r.count = -3;
    r.eof = false;
    r.ratio = 0.75f;
    r.playTime = 59.5;
    r.name = "太郎 \"quoted\"\n";
    // Empty on purpose: it must be written as [] and read back as empty, not as the default {1,
    // 2}.
    r.stars = {};
    r.category = Category::Diamond;
    // Half a second is written with all seven digits, .5000000, and the offset is kept.
    r.nowTime = *DateTime::Parse("2019-05-01T12:34:56.5+09:00");
    r.eventId = 8;
    r.click = 1556712896000LL;
    r.self = {"dev", 2, "me"};
    // The second entry is a default record; it is written in full, with "" and -1 and "?", not as
    // null.
    r.ranks = {{"a", 1, "x"}, {}};
    r.maybeRanks = {std::nullopt, Rank{"b", 2, "y"}};
    const std::string text = Write(r);
    EXPECT_EQ(
        text,
        R"({"count":-3,"eof":false,"ratio":0.75,"playTime":59.5,"name":"太郎 \"quoted\"\n","stars":[],"category":21,)"
        R"("nowTime":"2019-05-01T12:34:56.5000000+09:00","eventId":8,"click":1556712896000,)"
        R"("self":{"deviceId":"dev","userRank":2,"userName":"me"},)"
        R"("ranks":[{"deviceId":"a","userRank":1,"userName":"x"},{"deviceId":"","userRank":-1,"userName":"?"}],)"
        R"("maybeRanks":[null,{"deviceId":"b","userRank":2,"userName":"y"}]})");
    auto back = Parse<Reply>(text);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, r);

    Reply none;
    // An empty optional is written as null, not left out.
    EXPECT_NE(Write(none).find(R"("eventId":null)"), std::string::npos);
}

TEST(JsonRecord, WritingTextThatIsNotUtf8StillGivesJson) {
    Reply r;
    r.name = "ab\xff\xfe";
    const std::string text = Write(r);
    // Reading refuses bytes that are not UTF-8, so success here shows the writer did not pass them
    // through. Only "ab" is compared, which leaves open what stands in for the bad bytes.
    auto back = Parse<Reply>(text);
    ASSERT_TRUE(back) << back.error() << " in " << text;
    EXPECT_EQ(back->name.substr(0, 2), "ab");
}

}  // namespace

namespace {

// Reply is visible because unnamed namespaces in one source file are the same namespace. A reader
// that called itself for each level would go 100,000 calls deep here.
TEST(JsonRecord, DeeplyNestedReplyIsReadWithoutExhaustingTheStack) {
    const std::size_t depth = 100'000;
    const std::string nest = std::string(depth, '[') + std::string(depth, ']');
    // Unknown keys are skipped however deep they go; a nested value where a field expects
    // something else is a type failure.
    auto unknown = engine::json::Parse<Reply>("{\"deep\":" + nest + "}");
    EXPECT_TRUE(unknown) << unknown.error();
    // The outermost bracket is the array stars expects; the failure is its first entry, which is
    // an array instead of an integer, hence stars[0].
    auto misplaced = engine::json::Parse<Reply>("{\"stars\":" + nest + "}");
    ASSERT_FALSE(misplaced);
    EXPECT_NE(misplaced.error().find("\"stars[0]\": expected integer, got array"), std::string::npos)
        << misplaced.error();
    // Opens 100,000 levels and closes none, so the end of the text must be handled at full depth
    // as an ordinary failure.
    auto truncated = engine::json::Parse<Reply>("{\"deep\":" + std::string(depth, '['));
    EXPECT_FALSE(truncated);
}

}  // namespace
