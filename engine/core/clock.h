#pragma once
// The wall clock and a monotonic clock, injectable so tests and pauses control them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 100-nanosecond ticks since 0001-01-01 00:00:00.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksPerDay = 86'400LL * kTicksPerSecond;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

struct TimeSpan {
    int64_t ticks = 0;
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    double TotalDays() const { return TotalSeconds() / 86400.0; }
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>((ticks / (3600 * kTicksPerSecond)) % 24); }
    int Minutes() const { return static_cast<int>((ticks / (60 * kTicksPerSecond)) % 60); }
    int Seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
    static TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * kTicksPerSecond)}; }
    auto operator<=>(const TimeSpan&) const = default;
};

// A calendar date and time (no zone of its own), counted in ticks.
struct DateTime {
    int64_t ticks = 0;

    static DateTime FromTicks(int64_t t) { return {t}; }
    static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0);
    // "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss" (seconds and time optional).
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / (3600 * kTicksPerSecond)) % 24); }
    int Minute() const { return static_cast<int>((ticks / (60 * kTicksPerSecond)) % 60); }
    int Second() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks / kTicksPerMillisecond) % 1000); }
    // 0 Sunday .. 6 Saturday.
    int DayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
    DateTime AddSeconds(double s) const { return {ticks + static_cast<int64_t>(s * kTicksPerSecond)}; }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400); }
    TimeSpan operator-(const DateTime& o) const { return {ticks - o.ticks}; }
    DateTime operator+(const TimeSpan& s) const { return {ticks + s.ticks}; }
    auto operator<=>(const DateTime&) const = default;
    // "yyyy/MM/dd HH:mm:ss".
    std::string ToString() const;
    // Formats with the pattern letters yyyy MM dd HH mm ss (others copied).
    std::string Format(std::string_view pattern) const;
    int64_t ToUnixSeconds() const { return (ticks - kUnixEpochTicks) / kTicksPerSecond; }
    static DateTime FromUnixSeconds(int64_t s) { return {s * kTicksPerSecond + kUnixEpochTicks}; }
};

// Where the clocks come from. The engine owns one; tests install a ManualClock.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual int64_t UtcTicks() = 0;
    // Never goes backwards; counts time asleep.
    virtual int64_t MonotonicNanos() = 0;
    // Time passing while the engine does not step (a pause).
    virtual void Advance(double seconds) = 0;
    // Called once per engine step with the frame's unscaled time.
    virtual void OnFrame(double dt) { (void)dt; }
};

class SystemClock : public ClockSource {
public:
    int64_t UtcTicks() override;
    int64_t MonotonicNanos() override;
    void Advance(double seconds) override;

private:
    int64_t offsetNanos_ = 0;
};

// A clock that moves only when told: by Advance, by Set, and (if asked) with every frame.
class ManualClock : public ClockSource {
public:
    explicit ManualClock(DateTime utcStart = DateTime::Make(2026, 1, 1), bool followFrames = true)
        : utc_(utcStart.ticks), followFrames_(followFrames) {}
    int64_t UtcTicks() override { return utc_; }
    int64_t MonotonicNanos() override { return mono_; }
    void Advance(double seconds) override {
        utc_ += static_cast<int64_t>(seconds * kTicksPerSecond);
        mono_ += static_cast<int64_t>(seconds * 1e9);
    }
    void OnFrame(double dt) override {
        if (followFrames_) Advance(dt);
    }
    // Sets the wall clock only (a user changing the phone's clock); the monotonic clock keeps going.
    void SetUtc(DateTime t) { utc_ = t.ticks; }

private:
    int64_t utc_;
    int64_t mono_ = 0;
    bool followFrames_;
};

// Reads the current engine's clock.
struct Clock {
    static DateTime Now();  // local time
    static DateTime UtcNow();
    static int64_t NowTicks() { return Now().ticks; }
    static double MonotonicSeconds();
    static void SetTimeZoneOffsetMinutes(int minutes);
    static int TimeZoneOffsetMinutes();
};

}  // namespace engine
