/*
 * Converts between calendar fields, text and a single tick count. The constructor checks the
 * fields and turns the date into a day number, and the getters and ToString turn that number back,
 * so the two day conversions must stay exact inverses. TryParse applies the same check before it
 * constructs anything. Now takes the replaceable clock source first and the system clock
 * otherwise, and Stamp builds on Now to keep its results in strict order.
 */
#include "engine/core/DateTime.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/core/Debug.h"

namespace {
// Days from 0001-01-01 for a proleptic Gregorian date (civil-from-days arithmetic).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day comes last, where it shifts no other month.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 1 March gives (0 + 2) / 5 + 0 = 0, and 31 December
    // gives 1379 / 5 + 30 = 305.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years. For 0001-01-01 the shifted year is 0 and doe is
    // 306, and 306 - 719468 + 719162 = 0, the first day.
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;  // 1970 epoch -> 0001 epoch
}

// Reverses DaysFromCivil. Day 0 gives z = 306, yoe = 0, doy = 306 and mp = 10, which is January;
// the final + (m <= 2) then moves year 0 to year 1.
void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
    static const int k[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Needs m in 1..12, since it indexes the table directly.
    return m == 2 && IsLeap(y) ? 29 : k[m - 1];
}

bool Valid(int year, int month, int day, int hour, int minute, int second, int ms) {
    // The month test must stand before DaysInMonth: && stops there, so a month of 13 never reaches
    // the table.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && ms >= 0 && ms < 1000;
}

// Held in a function so that it is built on first use, even when another static initialiser asks
// for the time.
std::function<DateTime()>& NowSource() {
    static std::function<DateTime()> f;
    return f;
}

// The sign doesn't count towards width, and longer numbers aren't cut: Pad(-5, 3) gives "-005" and
// Pad(2998, 3) gives "2998".
std::string Pad(long long v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    std::string out;
    if (v < 0) out.push_back('-');
    if (static_cast<int>(s.size()) < width) out.append(static_cast<size_t>(width) - s.size(), '0');
    out.append(s);
    return out;
}
}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!Valid(year, month, day, hour, minute, second, millisecond)) {
        Debug::LogError("DateTime: invalid date " + std::to_string(year) + "/" + std::to_string(month) + "/" +
                        std::to_string(day));
        ticks_ = 0;
        return;
    }
    ticks_ = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * TimeSpan::TicksPerDay +
             hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
    return d;
}

DateTime DateTime::AddTicks(int64_t t) const {
    const int64_t maxT = MaxValue().Ticks();
    // Compares with the room left before adding, so a large positive t can't overflow the sum.
    // Below, 5 ticks with t = -10 gives MinValue because 5 < 10.
    if (t > 0 && ticks_ > maxT - t) return MaxValue();
    if (t < 0 && ticks_ < -t) return MinValue();
    return DateTime(ticks_ + t);
}

void DateTime::SetNowSource(std::function<DateTime()> source) { NowSource() = std::move(source); }

DateTime DateTime::Now() {
    if (NowSource()) return NowSource()();
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t tt = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&tt, &tm);
    // The system clock is read to whole milliseconds, so two quick calls can return equal dates.
    // Before 1970 the remainder is negative, and -250 becomes 750.
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return DateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                    static_cast<int>(ms < 0 ? ms + 1000 : ms));
}

DateTime DateTime::Stamp() {
    static DateTime last = MinValue();
    DateTime now = Now();
    // Covers a clock that stood still or went back: with last at 100 ticks, a reading of 100 or of
    // 90 both give 101.
    if (!(last < now)) now = last.AddTicks(1);
    last = now;
    return now;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // Trim spaces.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    size_t pos = 0;
    // Takes one to maxDigits digits and moves pos past them, so "2998/1/5" parses without leading
    // zeros. The limits used here, at most 7 digits, keep the value within an int.
    auto number = [&](int& out, size_t maxDigits) {
        size_t start = pos;
        while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') ++pos;
        if (pos == start) return false;
        std::from_chars(text.data() + start, text.data() + pos, out);
        return true;
    };
    // Moves pos only on a match, which lets a caller probe for an optional part. Where one
    // character is allowed, it is passed twice.
    auto sep = [&](char a, char b) {
        if (pos < text.size() && (text[pos] == a || text[pos] == b)) {
            ++pos;
            return true;
        }
        return false;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    if (!number(y, 4) || !sep('/', '-') || !number(mo, 2) || !sep('/', '-') || !number(d, 2)) return std::nullopt;
    // A date with nothing after it keeps the zeros set above and means midnight.
    if (pos < text.size()) {
        if (!sep(' ', 'T')) return std::nullopt;
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (!number(h, 2) || !sep(':', ':') || !number(mi, 2)) return std::nullopt;
        // Seconds may be missing, but a second colon demands digits: "12:30" is accepted and
        // "12:30:" is not.
        if (sep(':', ':') && !number(s, 2)) return std::nullopt;
        if (sep('.', '.')) {
            size_t start = pos;
            int frac = 0;
            if (!number(frac, 7)) return std::nullopt;
            size_t digits = pos - start;
            // Scales the fraction to milliseconds: ".5" becomes 500, and ".1239" is cut to 123,
            // not rounded.
            while (digits < 3) {
                frac *= 10;
                ++digits;
            }
            while (digits > 3) {
                frac /= 10;
                --digits;
            }
            ms = frac;
        }
        if (pos != text.size()) return std::nullopt;
    }
    // Checked here because the constructor would log an error, and a failed TryParse stays silent.
    if (!Valid(y, mo, d, h, mi, s, ms)) return std::nullopt;
    return DateTime(y, mo, d, h, mi, s, ms);
}

DateTime DateTime::Parse(std::string_view text) {
    if (auto v = TryParse(text)) return *v;
    Debug::LogError("DateTime: can't read \"" + std::string(text) + "\"");
    return MinValue();
}

std::string DateTime::ToString(std::string_view f) const {
    int y, mo, d;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, mo, d);
    const int h = Hour(), mi = Minute(), s = Second();
    const int64_t frac = ticks_ % TimeSpan::TicksPerSecond;  // 7 digits
    std::string out;
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        // Counts the run of equal characters, since the length of a run selects the form, as in
        // "M" against "MM".
        size_t n = 1;
        while (i + n < f.size() && f[i + n] == c) ++n;
        switch (c) {
            case 'y':
                out += n <= 2 ? Pad(y % 100, static_cast<int>(n)) : Pad(y, static_cast<int>(n));
                break;
            case 'M':
                out += Pad(mo, n >= 2 ? 2 : 1);
                break;
            case 'd':
                out += Pad(d, n >= 2 ? 2 : 1);
                break;
            case 'H':
                out += Pad(h, n >= 2 ? 2 : 1);
                break;
            case 'h':
                // Hours 0 and 12 both show as 12 on the twelve-hour clock.
                out += Pad(h % 12 == 0 ? 12 : h % 12, n >= 2 ? 2 : 1);
                break;
            case 'm':
                out += Pad(mi, n >= 2 ? 2 : 1);
                break;
            case 's':
                out += Pad(s, n >= 2 ? 2 : 1);
                break;
            case 'f': {
                // Padding to seven digits keeps leading zeros: 5 ms is 50000 ticks, so "0050000",
                // and "fff" takes "005".
                std::string digits = Pad(frac, 7);
                out += digits.substr(0, n > 7 ? 7 : n);
                break;
            }
            case 't':
                out += n >= 2 ? (h < 12 ? "AM" : "PM") : (h < 12 ? "A" : "P");
                break;
            case '\'': {
                // A missing closing quote makes the rest of the pattern literal. This case and the
                // backslash set i themselves and continue, so the i += n below doesn't apply to
                // them.
                size_t end = f.find('\'', i + 1);
                if (end == std::string_view::npos) end = f.size();
                out += f.substr(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 < f.size()) out += f[i + 1];
                i += 2;
                continue;
            default:
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}
