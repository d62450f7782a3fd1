#pragma once
// A date and time in 64-bit ticks of 100 ns since 0001-01-01 00:00:00, so 2998-12-31 (the game's
// "not ready" sentinel) and the greatest date 9999-12-31 23:59:59.9999999 both fit.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct TimeSpan {
    int64_t ticks = 0;
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = 10000000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;
    static TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * TicksPerSecond)}; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
public:
    constexpr DateTime() = default;
    explicit constexpr DateTime(int64_t ticks) : ticks_(ticks) {}
    // Out-of-range parts give MinValue and log an error.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(3155378975999999999LL); }

    // Local time now, from the engine's clock source (the system clock unless SetNowSource replaced it,
    // so a headless run can replay with fixed dates).
    static DateTime Now();
    static void SetNowSource(std::function<DateTime()> source);  // empty restores the system clock
    // Now, but later than every earlier stamp: what is stamped within one tick of the clock keeps the order
    // of its stamping (the order of selected cards, of actors getting ready).
    static DateTime Stamp();

    // "2998/12/31", "2998-12-31", optionally followed by " HH:mm" or " HH:mm:ss" (and ".fff").
    static std::optional<DateTime> TryParse(std::string_view text);
    // As TryParse; a text that doesn't parse logs an error and gives MinValue.
    static DateTime Parse(std::string_view text);

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }

    // Saturating at MinValue/MaxValue.
    DateTime AddTicks(int64_t t) const;
    DateTime AddSeconds(double s) const { return AddTicks(static_cast<int64_t>(s * TimeSpan::TicksPerSecond)); }
    DateTime AddMilliseconds(double ms) const {
        return AddTicks(static_cast<int64_t>(ms * TimeSpan::TicksPerMillisecond));
    }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400); }

    // Custom patterns: yyyy yy MM M dd d HH H hh h mm m ss s fff ff f tt, '/' ':' and other characters as
    // they stand, text in single quotes literal. "yyyyMMddHHmmss" gives "29981231000000".
    std::string ToString(std::string_view format) const;
    std::string ToString() const { return ToString("yyyy/MM/dd HH:mm:ss"); }
    std::string ToLongTimeString() const { return ToString("HH:mm:ss"); }

    TimeSpan operator-(const DateTime& o) const { return {ticks_ - o.ticks_}; }
    DateTime operator+(const TimeSpan& s) const { return AddTicks(s.ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks_ = 0;
};
