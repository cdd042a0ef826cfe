/*
 * Converts date-time text and calendar parts to a single tick count and back. Parse reads the text
 * from left to right, hands the numbers to FromParts for range checks, and adds the zone
 * afterwards. Day counts pass through DaysFromCivil and its inverse CivilFromDays, which count
 * from 1970, while ticks count from year 1, so each crossing shifts by kDaysFrom1970ToYear1. The
 * zone offset stays beside the ticks and does not alter the parts that are read back.
 */
#include "engine/json/date_time.h"

#include <cstdio>

namespace engine::json {
namespace {

// For 0001-01-01 DaysFromCivil gives 306 - 719468 = -719162, so adding this makes that day zero.
constexpr std::int64_t kDaysFrom1970ToYear1 = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-days algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps it out of the month formula.
    y -= m <= 2;
    // Rounds down for negative years too, where plain division would round towards zero; yoe then
    // stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 2024-03-01 has era 5, yoe 24, doy 0 and doe 8766, so the result is 730485 + 8766 - 719468 =
    // 19783.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

// The inverse of DaysFromCivil. 19783 becomes 739251, which is era 5 and doe 8766; yoe is (8766 -
// 6) / 365 = 24, and doy 0 gives 1 March 2024.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Undoes the year shift for January and February.
    return {static_cast<int>(y + (m <= 2)), m, d};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; FromParts checks it first.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `n` decimal digits at `pos`.
bool Digits(std::string_view s, std::size_t& pos, int n, int& out) {
    // On failure neither pos nor out changes.
    if (pos + static_cast<std::size_t>(n) > s.size()) return false;
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const char c = s[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    pos += static_cast<std::size_t>(n);
    out = v;
    return true;
}

bool Expect(std::string_view s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (fractionTicks < 0 || fractionTicks >= TicksPerSecond) return std::nullopt;
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysFrom1970ToYear1;
    DateTime t;
    // Widening hour makes the sum 64-bit. One day and one second after the start of year 1 gives
    // 864,000,000,000 + 10,000,000 ticks.
    t.ticks = days * TicksPerDay + (std::int64_t{hour} * 3600 + minute * 60 + second) * TicksPerSecond + fractionTicks;
    return t;
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!Digits(s, pos, 4, year)) return std::nullopt;
    if (pos >= s.size() || (s[pos] != '-' && s[pos] != '/')) return std::nullopt;
    // The second separator must match the first, so "2024/03-01" is refused.
    const char dateSep = s[pos++];
    if (!Digits(s, pos, 2, month) || !Expect(s, pos, dateSep) || !Digits(s, pos, 2, day)) return std::nullopt;
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        ++pos;
        if (!Digits(s, pos, 2, hour) || !Expect(s, pos, ':') || !Digits(s, pos, 2, minute)) return std::nullopt;
        if (pos < s.size() && s[pos] == ':') {
            ++pos;
            if (!Digits(s, pos, 2, second)) return std::nullopt;
            if (pos < s.size() && s[pos] == '.') {
                ++pos;
                int count = 0;
                std::int64_t scale = TicksPerSecond;
                while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                    // Each digit is worth a tenth of the one before: ".25" gives 2,000,000 +
                    // 500,000 ticks. Digits after the seventh are still stepped over, or the end
                    // check below would refuse the text.
                    if (count < 7) {
                        scale /= 10;
                        fraction += (s[pos] - '0') * scale;
                    }
                    ++count;
                    ++pos;
                }
                if (count == 0) return std::nullopt;
            }
        }
    }
    // Empty means no zone was written, which differs from an offset of 0.
    std::optional<int> offset;
    if (pos < s.size()) {
        if (s[pos] == 'Z') {
            ++pos;
            offset = 0;
        } else if (s[pos] == '+' || s[pos] == '-') {
            const int sign = s[pos++] == '-' ? -1 : 1;
            int oh = 0, om = 0;
            if (!Digits(s, pos, 2, oh)) return std::nullopt;
            if (pos < s.size() && s[pos] == ':') ++pos;
            if (!Digits(s, pos, 2, om)) return std::nullopt;
            if (oh > 14 || om > 59) return std::nullopt;
            // "-05:30" gives -(5 * 60 + 30) = -330.
            offset = sign * (oh * 60 + om);
        }
    }
    // Leftover text makes the whole value invalid.
    if (pos != s.size()) return std::nullopt;
    auto t = FromParts(year, month, day, hour, minute, second, fraction);
    if (t) t->offsetMinutes = offset;
    return t;
}

std::string DateTime::ToString() const {
    char buf[48];
    const std::int64_t fraction = ticks % TicksPerSecond;
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                          Second());
    std::string out(buf, static_cast<std::size_t>(n));
    if (fraction != 0) {
        // Padded to seven digits because the fraction is in ticks: 500,000 must read ".0500000",
        // not ".5".
        n = std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
        out.append(buf, static_cast<std::size_t>(n));
    }
    if (offsetMinutes) {
        const int off = *offsetMinutes;
        if (off == 0) {
            out += 'Z';
        } else {
            // The sign is written separately, as dividing -330 directly would put a minus on both
            // hours and minutes.
            const int a = off < 0 ? -off : off;
            n = std::snprintf(buf, sizeof buf, "%c%02d:%02d", off < 0 ? '-' : '+', a / 60, a % 60);
            out.append(buf, static_cast<std::size_t>(n));
        }
    }
    return out;
}

int DateTime::Year() const { return CivilFromDays(ticks / TicksPerDay - kDaysFrom1970ToYear1).year; }
int DateTime::Month() const {
    return static_cast<int>(CivilFromDays(ticks / TicksPerDay - kDaysFrom1970ToYear1).month);
}
int DateTime::Day() const { return static_cast<int>(CivilFromDays(ticks / TicksPerDay - kDaysFrom1970ToYear1).day); }
// Hour, Minute and Second take the remainder of the next larger unit: 01:02:03 is 3723 seconds,
// 3723 % 3600 = 123, and 123 / 60 = 2 minutes.
int DateTime::Hour() const { return static_cast<int>(ticks % TicksPerDay / (3600 * TicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(ticks % (3600 * TicksPerSecond) / (60 * TicksPerSecond)); }
int DateTime::Second() const { return static_cast<int>(ticks % (60 * TicksPerSecond) / TicksPerSecond); }

// 09:00+09:00 and 00:00Z on the same date are 0 seconds apart; if either lacked its zone, the
// result would be 32400.
double DateTime::SecondsSince(const DateTime& earlier) const {
    const bool zoned = offsetMinutes && earlier.offsetMinutes;
    const std::int64_t d = zoned ? UtcTicks() - earlier.UtcTicks() : ticks - earlier.ticks;
    return static_cast<double>(d) / static_cast<double>(TicksPerSecond);
}

}  // namespace engine::json
