#pragma once
// A calendar date and time as the server writes it in replies.
//
// Kept as ticks (100-nanosecond units since 0001-01-01T00:00:00) of the time as written, plus the
// zone offset when the text named one ("Z", "+09:00"). The game mostly subtracts two of these, so
// two zoned values are compared on UTC and anything else on the written clock time.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    std::int64_t ticks = 0;            // the written clock time
    std::optional<int> offsetMinutes;  // east of UTC, when the text gave a zone

    // Accepts "yyyy-MM-dd", optionally followed by 'T' or ' ' and "HH:mm", ":ss", a fraction of up
    // to 7 digits (more are cut off), then "Z" or "+HH:mm" / "-HH:mm" / "+HHmm". '/' may stand for '-'
    // in the date. Every part is range-checked (no 30 February, no hour 24). Empty or invalid: nullopt.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             std::int64_t fractionTicks = 0);

    // "yyyy-MM-ddTHH:mm:ss", then ".fffffff" when there is a fraction, then the zone when known.
    std::string ToString() const;

    // The instant on UTC when the zone is known, the written time otherwise.
    std::int64_t UtcTicks() const {
        return offsetMinutes ? ticks - std::int64_t{*offsetMinutes} * 60 * TicksPerSecond : ticks;
    }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    // Seconds from `earlier` to this one: on UTC when both are zoned, else on the written times.
    double SecondsSince(const DateTime& earlier) const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace engine::json
