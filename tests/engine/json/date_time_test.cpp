/*
 * Checks how date-time text becomes a tick count with an optional zone offset, and how such values
 * are written, subtracted and used as record fields. Parse yields an empty result for text it
 * refuses, so the tests dereference it directly only where the text is known to fit. As a record
 * field the type is more lenient: null and empty text give the default value instead of a failure.
 */
#include "engine/json/date_time.h"

#include <gtest/gtest.h>

#include "engine/json/json.h"

namespace {

using engine::json::DateTime;

TEST(DateTime, ParsesTheFormsServersWrite) {
    struct Case {
        const char* text;
        int y, mo, d, h, mi, s;
        std::int64_t fraction;
        // Minutes east of UTC: +09:00 is 540 and -0330 is -(3 * 60 + 30) = -210. Z gives 0, which
        // is distinct from the empty value for text without a zone.
        std::optional<int> offset;
    };
    const Case cases[] = {
        {"2019-05-01", 2019, 5, 1, 0, 0, 0, 0, std::nullopt},
        {"2019-05-01T12:34:56", 2019, 5, 1, 12, 34, 56, 0, std::nullopt},
        {"2019-05-01 12:34:56", 2019, 5, 1, 12, 34, 56, 0, std::nullopt},
        {"2019/05/01 12:34:56", 2019, 5, 1, 12, 34, 56, 0, std::nullopt},
        {"2019-05-01T12:34", 2019, 5, 1, 12, 34, 0, 0, std::nullopt},
        {"2019-05-01T12:34:56.5", 2019, 5, 1, 12, 34, 56, 5'000'000, std::nullopt},
        {"2019-05-01T12:34:56.1234567", 2019, 5, 1, 12, 34, 56, 1'234'567, std::nullopt},
        {"2019-05-01T12:34:56.123456789", 2019, 5, 1, 12, 34, 56, 1'234'567, std::nullopt},
        {"2019-05-01T12:34:56Z", 2019, 5, 1, 12, 34, 56, 0, 0},
        {"2019-05-01T12:34:56+09:00", 2019, 5, 1, 12, 34, 56, 0, 540},
        {"2019-05-01T12:34:56-0330", 2019, 5, 1, 12, 34, 56, 0, -210},
        {"2020-02-29T23:59:59", 2020, 2, 29, 23, 59, 59, 0, std::nullopt},
        {"2000-02-29", 2000, 2, 29, 0, 0, 0, 0, std::nullopt},
        {"0001-01-01T00:00:00", 1, 1, 1, 0, 0, 0, 0, std::nullopt},
        {"9999-12-31T23:59:59.9999999", 9999, 12, 31, 23, 59, 59, 9'999'999, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto t = DateTime::Parse(c.text);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->Year(), c.y);
        EXPECT_EQ(t->Month(), c.mo);
        EXPECT_EQ(t->Day(), c.d);
        EXPECT_EQ(t->Hour(), c.h);
        EXPECT_EQ(t->Minute(), c.mi);
        EXPECT_EQ(t->Second(), c.s);
        // A second has ten million ticks, so ".5" leaves 5,000,000. Digits past the seventh are
        // cut, not rounded: ".123456789" gives 1,234,567, where rounding would give 1,234,568.
        EXPECT_EQ(t->ticks % DateTime::TicksPerSecond, c.fraction);
        EXPECT_EQ(t->offsetMinutes, c.offset);
        // What it writes reads back as the same value.
        EXPECT_EQ(DateTime::Parse(t->ToString()), t) << t->ToString();
    }
}

TEST(DateTime, RejectsImpossibleOrMalformedText) {
    // Parsing takes the whole text or nothing: spaces at either end, mixed separators,
    // single-digit months and an offset without minutes are all refused. 1900 is no leap year,
    // since a century must divide by 400, while 2000-02-29 is accepted above.
    const char* texts[] = {
        "",
        "2019-5-1",
        "2019-02-29",
        "1900-02-29",
        "2019-13-01",
        "2019-00-10",
        "2019-04-31",
        "2019-05-00",
        "2019-05-01T24:00:00",
        "2019-05-01T12:60",
        "2019-05-01T12:34:60",
        "2019-05-01T12:34:56.",
        "2019-05-01T12",
        "2019-05-01T12:34:56+25:00",
        "2019-05-01T12:34:56+09",
        "2019-05-01x",
        "0000-01-01",
        "2019-05/01",
        "2019-05-01T12:34:56 ",
        " 2019-05-01",
        "yesterday",
        "1556712896",
    };
    for (const char* text : texts) {
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
    }
}

TEST(DateTime, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime::Parse("0001-01-01")->ticks, 0);
    EXPECT_EQ(DateTime::Parse("1970-01-01")->ticks, 621'355'968'000'000'000LL);
    EXPECT_EQ(DateTime::Parse("2000-01-01T00:00:00")->ticks, 630'822'816'000'000'000LL);
    // One second and one tick after the line before: 10,000,000 + 1 ticks more.
    EXPECT_EQ(DateTime::Parse("2000-01-01T00:00:01.0000001")->ticks, 630'822'816'010'000'001LL);
}

TEST(DateTime, DifferencesUseUtcOnlyWhenBothCarryAZone) {
    struct Case {
        const char* later;
        const char* earlier;
        double seconds;
    };
    const Case cases[] = {
        {"2019-05-01T09:00:00+09:00", "2019-05-01T00:00:00Z", 0.0},
        {"2019-05-01T00:00:00Z", "2019-05-01T09:00:00+09:00", 0.0},
        {"2019-05-01T09:00:00+09:00", "2019-05-01T00:00:00", 9 * 3600.0},  // one has no zone: clock times
        {"2020-03-01T00:00:00", "2020-02-28T00:00:00", 2 * 86400.0},
        {"2019-03-01T00:00:00", "2019-02-28T00:00:00", 86400.0},
        {"2019-01-01T00:00:00", "2018-12-31T23:59:59.5", 0.5},
        {"2018-12-31T23:59:59.5", "2019-01-01T00:00:00", -0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.later) + " - " + c.earlier);
        // 09:00+09:00 and 00:00Z are the same instant, so they differ by 0. Take the zone off one
        // of them and the clock readings are subtracted as they stand, giving 9 hours. An earlier
        // left side gives a negative result.
        EXPECT_DOUBLE_EQ(DateTime::Parse(c.later)->SecondsSince(*DateTime::Parse(c.earlier)), c.seconds);
    }
}

struct SaleList {
    DateTime insertTime;
    DateTime nowTime;
    std::vector<DateTime> ends;
    ENGINE_JSON_FIELDS(insertTime, nowTime, ends)
};

TEST(DateTime, AsRecordFields) {
    // Three forms that need care on the way in: a space instead of T, an empty text, and a null
    // array entry, which keeps its place in the list.
    auto r = engine::json::Parse<SaleList>(
        R"({"insertTime":"2019-04-01 10:00:00","nowTime":"","ends":["2019-05-01T00:00:00+09:00",null]})");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->insertTime, *DateTime::Parse("2019-04-01T10:00:00"));
    EXPECT_EQ(r->nowTime, DateTime{});  // an empty text reads like null
    ASSERT_EQ(r->ends.size(), 2u);
    EXPECT_EQ(r->ends[0].offsetMinutes, 540);
    EXPECT_EQ(r->ends[1], DateTime{});
    // Writing uses one form whatever was read: the space becomes T and the offset is kept. The
    // default value has zero ticks, so it comes out as the first day of year 1.
    EXPECT_EQ(
        engine::json::Write(*r),
        R"({"insertTime":"2019-04-01T10:00:00","nowTime":"0001-01-01T00:00:00","ends":["2019-05-01T00:00:00+09:00","0001-01-01T00:00:00"]})");
}

}  // namespace
