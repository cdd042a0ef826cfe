/*
 * Converts between calendar dates and 100-nanosecond ticks, and reads the system clocks. DateTime
 * goes through a day count: DaysFromCivil turns a date into days for Make, and CivilFromDays
 * undoes it for the getters and Format. SystemClock adds one shared offset to both of its clocks,
 * and Clock reaches whichever clock source the current engine holds.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/engine.h"

namespace engine {

namespace {
// Days since 0001-01-01 for a proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
    // The year is counted from March, so a leap day comes last and January and February belong to
    // the year before. For 1970-01-01 this gives y = 1969, era 4, yoe 369, doy 306 and doe 135080,
    // and the result is 719162.
    y -= m <= 2;
    // Integer division truncates toward zero; subtracting 399 first makes negative years round
    // down, which keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Five months from March on span 153 days, so the integer formula yields the days before each
    // month: 0 for March, 31 for April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 719162;  // 719162 days from 0001-01-01 to 1970-01-01
}
void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing, or the last day of a leap year would spill into the
    // next. With doe = 1460 this is 1459 / 365 = 3, and doy becomes 365, which is 29 February.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
}  // namespace

// Fields are summed without a range check, so an excess carries over: hour 24 is midnight of the
// next day.
DateTime DateTime::Make(int year, int month, int day, int hour, int minute, int second, int ms) {
    int64_t days = DaysFromCivil(year, month, day);
    return {days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond +
            ms * kTicksPerMillisecond};
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return d;
}
int DateTime::DayOfYear() const { return static_cast<int>(ticks / kTicksPerDay - DaysFromCivil(Year(), 1, 1)) + 1; }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // A string_view need not end in a null character, which sscanf requires, and the copy can be
    // edited.
    std::string t(text);
    // With blanks as separators one pattern reads all the layouts. A '-' left in place would be
    // read as a sign, making "-01" minus one.
    for (auto& c : t)
        if (c == '/' || c == 'T' || c == '-' || c == ':') c = ' ';
    // Three numbers are enough: "2026-01-05" gives n = 3 and leaves the time at midnight. Text
    // after the sixth number is ignored.
    int n = std::sscanf(t.c_str(), "%d %d %d %d %d %d", &y, &mo, &d, &h, &mi, &s);
    if (n < 3 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 ||
        y < 1)
        return std::nullopt;
    return Make(y, mo, d, h, mi, s);
}

std::string DateTime::ToString() const { return Format("yyyy/MM/dd HH:mm:ss"); }

std::string DateTime::Format(std::string_view pattern) const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    std::string out;
    char buf[16];
    for (size_t i = 0; i < pattern.size();) {
        // substr stops at the end of the pattern, so a token longer than what remains just
        // compares unequal. Case matters: MM is the month, mm the minute.
        auto take = [&](std::string_view tok) { return pattern.substr(i, tok.size()) == tok; };
        if (take("yyyy")) {
            std::snprintf(buf, sizeof buf, "%04d", y);
            out += buf;
            i += 4;
        } else if (take("MM")) {
            std::snprintf(buf, sizeof buf, "%02d", m);
            out += buf;
            i += 2;
        } else if (take("dd")) {
            std::snprintf(buf, sizeof buf, "%02d", d);
            out += buf;
            i += 2;
        } else if (take("HH")) {
            std::snprintf(buf, sizeof buf, "%02d", Hour());
            out += buf;
            i += 2;
        } else if (take("mm")) {
            std::snprintf(buf, sizeof buf, "%02d", Minute());
            out += buf;
            i += 2;
        } else if (take("ss")) {
            std::snprintf(buf, sizeof buf, "%02d", Second());
            out += buf;
            i += 2;
        } else
            out += pattern[i++];
    }
    return out;
}

int64_t SystemClock::UtcTicks() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // The offset is added while still in nanoseconds; dividing by 100 then gives ticks.
    int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() + offsetNanos_;
    return kUnixEpochTicks + ns / 100;
}

int64_t SystemClock::MonotonicNanos() {
    timespec ts{};
    // CLOCK_BOOTTIME keeps counting while the machine sleeps.
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec + offsetNanos_;
}

// Moves the wall and monotonic clocks together without waiting. A negative value would make the
// monotonic clock run backwards.
void SystemClock::Advance(double seconds) { offsetNanos_ += static_cast<int64_t>(seconds * 1e9); }

DateTime Clock::UtcNow() { return {Engine::Current().clock().UtcTicks()}; }
// Local time is UTC plus the engine's offset: 540 minutes add nine hours. The LL keeps the product
// in 64 bits.
DateTime Clock::Now() {
    return {Engine::Current().clock().UtcTicks() + Engine::Current().timeZoneOffsetMinutes * 60LL * kTicksPerSecond};
}
double Clock::MonotonicSeconds() { return static_cast<double>(Engine::Current().clock().MonotonicNanos()) / 1e9; }
void Clock::SetTimeZoneOffsetMinutes(int minutes) { Engine::Current().timeZoneOffsetMinutes = minutes; }
int Clock::TimeZoneOffsetMinutes() { return Engine::Current().timeZoneOffsetMinutes; }

}  // namespace engine
