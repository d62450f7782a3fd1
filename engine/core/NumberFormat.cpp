/*
 * Turns numbers into text through a list of decimal digits, and reads such text back. A value
 * becomes a Decimal, ParsePattern breaks the pattern into literals and digit counts, and
 * FormatDecimal rounds the digits and lays them out. Standard tries a letter format first,
 * rewriting 'N', 'F' and 'P' as patterns for that same path, and hands other formats to Custom.
 * General needs no pattern and chooses between plain and scientific form by the exponent.
 * Composite cuts a template into items and sends numeric arguments to Standard or Text. Nothing is
 * kept between calls.
 */
#include "engine/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Texts are joined by appending: GCC 12 warns falsely on "literal" + std::string under -O2 (-Wrestrict).
std::string Join(std::initializer_list<std::string_view> parts) {
    // The total length is summed first so that the appends below need a single reservation.
    size_t n = 0;
    for (auto p : parts) n += p.size();
    std::string out;
    out.reserve(n);
    for (auto p : parts) out.append(p);
    return out;
}
// Adds zeros on the left up to `width`; a longer text is returned whole, never cut.
std::string Padded(std::string s, size_t width) {
    return s.size() >= width ? s : Join({std::string(width - s.size(), '0'), s});
}

// A number as decimal digits: value = 0.d1 d2 d3 ... x 10^point, magnitude only.
struct Decimal {
    // Trailing zeros are dropped too, so 1200 is held as 1, 2 with point 4, and DigitAt supplies
    // the missing zeros.
    std::vector<int> digits;  // no leading zeros; empty means zero
    int point = 0;
    bool negative = false;
};

// Lets snprintf round to `significant` digits, then picks the digits out of its text: 12.3 at 7
// digits prints as 1.230000e+01, which gives 1, 2, 3 and point 2. v must be finite, since the text
// of NaN or infinity has no exponent to find; callers deal with those first.
Decimal FromDouble(double v, int significant) {
    Decimal d;
    d.negative = std::signbit(v);
    v = std::fabs(v);
    if (v == 0) return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, v);
    // d.ddddde[+-]XX
    std::string s(buf);
    size_t e = s.find('e');
    int exp = std::atoi(s.c_str() + e + 1);
    for (size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9') d.digits.push_back(s[i] - '0');
    while (!d.digits.empty() && d.digits.back() == 0) d.digits.pop_back();
    // The text has one digit before its point while Decimal has none, hence the extra 1.
    d.point = exp + 1;
    return d;
}

Decimal FromInteger(long long v) {
    Decimal d;
    d.negative = v < 0;
    // Negating as unsigned also covers the lowest long long, whose magnitude does not fit the
    // signed type.
    unsigned long long m = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    std::string s = std::to_string(m);
    if (m == 0) return d;
    for (char c : s) d.digits.push_back(c - '0');
    // Must be taken before the trailing zeros go, because the point counts them: 1200 has point 4
    // but two digits left.
    d.point = static_cast<int>(s.size());
    while (!d.digits.empty() && d.digits.back() == 0) d.digits.pop_back();
    return d;
}

// Keeps `decimals` fraction digits, halves away from zero.
void RoundTo(Decimal& d, int decimals) {
    // 9.96 to one decimal has digits 9, 9, 6 and point 1, so keep is 2 and the 6 rounds up. Both
    // nines carry to zero, a 1 goes in front and point becomes 2, giving 10.
    int keep = d.point + decimals;  // digits kept
    // Nothing to cut off. Past this test the index `keep` lies inside the list unless it is
    // negative.
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first dropped place is a zero ahead of the stored digits, so the result is zero: 0.004
    // to one decimal has point -2 and keep -1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // Read before the resize below, which removes this digit.
    bool up = d.digits[static_cast<size_t>(keep)] >= 5;
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == 9) {
            d.digits[static_cast<size_t>(i)] = 0;
            --i;
        }
        // The carry ran off the front, or keep was 0 as for 0.6 to no decimals; either way the
        // value gains a leading 1 and the point moves right.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), 1);
            d.point += 1;
        } else {
            d.digits[static_cast<size_t>(i)] += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == 0) d.digits.pop_back();
}

// Reading 0 outside the list restores trimmed trailing zeros, and the zeros right after the point
// in values such as 0.05, where the position is negative.
int DigitAt(const Decimal& d, int pos) {  // pos: index into 0.d1d2..., may be out of range
    if (pos < 0 || pos >= static_cast<int>(d.digits.size())) return 0;
    return d.digits[static_cast<size_t>(pos)];
}

std::string Group(const std::string& intDigits) {
    std::string out;
    int n = static_cast<int>(intDigits.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(intDigits[static_cast<size_t>(i)]);
        // Digits still to come after this one; a comma goes in when they form whole groups, so
        // 1234567 gets one after the 1 and one after the 4.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

struct Pattern {
    std::string prefix, suffix;
    // Least number of integer digits, counted from the first '0' placeholder on: "##0" gives 1 and
    // "0#" gives 2.
    int minInt = 0;
    // maxFrac is where rounding happens, and minFrac is how many of those digits stay even when
    // zero: "0.0#" gives 1 and 2.
    int minFrac = 0, maxFrac = 0;
    bool grouping = false;
    bool percent = false;
    bool any = false;  // has digit placeholders
};

// Reads literals, then one unbroken run of placeholders, then literals to the end. Once the run
// has ended, a later '0' or '#' is copied as text.
Pattern ParsePattern(std::string_view p) {
    Pattern r;
    size_t i = 0;
    // Copies one literal, or one whole quoted stretch, and moves i past it. An unclosed quote runs
    // to the end of the pattern, which can leave i one past the size, so the loops test with `<`.
    auto literal = [&](std::string& into) {
        char c = p[i];
        if (c == '\'' || c == '"') {
            size_t end = p.find(c, i + 1);
            if (end == std::string_view::npos) end = p.size();
            into += p.substr(i + 1, end - i - 1);
            i = end + 1;
        } else if (c == '\\' && i + 1 < p.size()) {
            into += p[i + 1];
            i += 2;
        } else {
            // Only a bare '%' scales the number; a quoted or escaped one is plain text. The sign
            // itself is copied in both cases.
            if (c == '%') r.percent = true;
            into += c;
            ++i;
        }
    };
    auto isPlaceholder = [&](char c) { return c == '0' || c == '#' || c == '.' || c == ','; };
    while (i < p.size() && !isPlaceholder(p[i])) literal(r.prefix);
    bool inFrac = false, seenZero = false, digitBefore = false;
    while (i < p.size() && isPlaceholder(p[i])) {
        char c = p[i++];
        r.any = true;
        if (c == '.') {
            inFrac = true;
            continue;
        }
        if (c == ',') {
            // i already points past the comma here. A comma counts only left of the point with a
            // digit placeholder on each side; elsewhere it is dropped.
            if (!inFrac && digitBefore && i < p.size() && (p[i] == '0' || p[i] == '#')) r.grouping = true;
            continue;
        }
        digitBefore = true;
        if (!inFrac) {
            if (c == '0') seenZero = true;
            if (seenZero) ++r.minInt;
        } else {
            ++r.maxFrac;
            if (c == '0') r.minFrac = r.maxFrac;
        }
    }
    while (i < p.size()) literal(r.suffix);
    return r;
}

// Takes the Decimal by value because the percent shift and the rounding change it.
std::string FormatDecimal(Decimal d, std::string_view pattern) {
    Pattern p = ParsePattern(pattern);
    // Without placeholders the number itself does not appear, only the literal text.
    if (!p.any) return p.prefix + p.suffix;
    if (p.percent) d.point += 2;
    // Follows the percent shift so that the digits rounded are those shown: 0.1234 under "0.0%"
    // becomes 12.34, then 12.3%.
    RoundTo(d, p.maxFrac);
    std::string intDigits;
    // Read only after rounding, since a carry can add an integer digit. A value below 1 gives no
    // digits here, and the padding then supplies the "0" if the pattern asks for one.
    for (int pos = 0; pos < d.point; ++pos) intDigits.push_back(static_cast<char>('0' + DigitAt(d, pos)));
    intDigits = Padded(std::move(intDigits), static_cast<size_t>(p.minInt));
    std::string frac;
    for (int k = 0; k < p.maxFrac; ++k) frac.push_back(static_cast<char>('0' + DigitAt(d, d.point + k)));
    while (static_cast<int>(frac.size()) > p.minFrac && !frac.empty() && frac.back() == '0') frac.pop_back();
    std::string body = p.grouping ? Group(intDigits) : intDigits;
    if (!frac.empty()) body = Join({body, ".", frac});
    // Tested after rounding, so -0.001 under "0.00" prints "0.00" without a minus. A sign that
    // stays goes before the prefix.
    bool zero = d.digits.empty();
    return Join({d.negative && !zero ? "-" : "", p.prefix, body, p.suffix});
}

// General form with `precision` significant digits: plain, or scientific "1E+07" outside 1e-5..1e(precision).
std::string General(double v, int precision) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    Decimal d = FromDouble(v, precision);
    // Negative zero ends here as well and loses its sign.
    if (d.digits.empty()) return "0";
    int exp = d.point - 1;
    std::string sign = d.negative ? "-" : "";
    // The exponent is that of the rounded digits. At precision 7, 1234567 has exponent 6 and stays
    // plain, while 12345678 has 7 and becomes 1.234568E+07.
    if (exp >= precision || exp < -5) {
        std::string m;
        m.push_back(static_cast<char>('0' + d.digits[0]));
        if (d.digits.size() > 1) {
            m.push_back('.');
            for (size_t i = 1; i < d.digits.size(); ++i) m.push_back(static_cast<char>('0' + d.digits[i]));
        }
        int ae = exp < 0 ? -exp : exp;
        std::string es = std::to_string(ae);
        return Join({sign, m, "E", exp < 0 ? "-" : "+", Padded(es, 2)});
    }
    std::string s;
    if (d.point <= 0) {
        // 0.05 has point -1, so one zero follows "0." before the digit 5.
        s = Join({"0.", std::string(static_cast<size_t>(-d.point), '0')});
        for (int x : d.digits) s.push_back(static_cast<char>('0' + x));
    } else {
        for (int pos = 0; pos < d.point; ++pos) s.push_back(static_cast<char>('0' + DigitAt(d, pos)));
        if (static_cast<int>(d.digits.size()) > d.point) {
            s.push_back('.');
            for (size_t i = static_cast<size_t>(d.point); i < d.digits.size(); ++i)
                s.push_back(static_cast<char>('0' + d.digits[i]));
        }
    }
    return Join({sign, s});
}

// Accepts a letter in either case, optionally followed by a number of at most 99 that uses up the
// rest. "F2" passes, while "F2x" fails and is then treated as a pattern. On false `kind` is not
// written, so callers must not read it.
bool ParseStandard(std::string_view f, char& kind, int& n) {
    if (f.empty()) return false;
    char k = f[0];
    if (k >= 'a' && k <= 'z') k = static_cast<char>(k - 'a' + 'A');
    if (k != 'D' && k != 'N' && k != 'F' && k != 'G' && k != 'P') return false;
    // Stands for no count given; each kind then applies its own default.
    n = -1;
    if (f.size() > 1) {
        int v = 0;
        auto r = std::from_chars(f.data() + 1, f.data() + f.size(), v);
        if (r.ec != std::errc() || r.ptr != f.data() + f.size() || v > 99) return false;
        n = v;
    }
    kind = k;
    return true;
}

// The point comes with the zeros, so a count of 0 adds neither and "N0" becomes "#,0".
std::string Zeros(int n) { return n > 0 ? Join({".", std::string(static_cast<size_t>(n), '0')}) : std::string(); }

// 'N' with 2 becomes the pattern "#,0.00". 'G' works from `asDouble` instead of the digits in `d`,
// because it rounds to its own count, with `precision` used when none is given.
std::string StandardDecimal(const Decimal& d, char kind, int n, double asDouble, int precision) {
    switch (kind) {
        case 'N':
            return FormatDecimal(d, Join({"#,0", Zeros(n < 0 ? 2 : n)}));
        case 'F':
            return FormatDecimal(d, Join({"0", Zeros(n < 0 ? 2 : n)}));
        case 'P':
            return FormatDecimal(d, Join({"0", Zeros(n < 0 ? 2 : n), "%"}));
        case 'G':
            return General(asDouble, n <= 0 ? precision : n);
        default:
            return {};
    }
}

}  // namespace

std::string NumberFormat::Custom(double value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return FormatDecimal(FromDouble(value, 15), pattern);
}

std::string NumberFormat::Custom(float value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Seven digits hide the tail a float shows once widened to double, so 0.1f gives the single
    // digit 1.
    return FormatDecimal(FromDouble(value, 7), pattern);
}

std::string NumberFormat::Custom(long long value, std::string_view pattern) {
    return FormatDecimal(FromInteger(value), pattern);
}

std::string NumberFormat::Standard(long long value, std::string_view format) {
    char kind;
    int n;
    if (!ParseStandard(format, kind, n)) return Custom(value, format);
    if (kind == 'D') {
        std::string s = std::to_string(value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value));
        if (n > 0) s = Padded(std::move(s), static_cast<size_t>(n));
        // The sign is added after the padding and is not counted in it: -5 with "D3" gives "-005".
        return Join({value < 0 ? "-" : "", s});
    }
    // Written in full whatever the count, without passing through double, which cannot hold every
    // long long exactly.
    if (kind == 'G') return std::to_string(value);
    return StandardDecimal(FromInteger(value), kind, n, static_cast<double>(value), 19);
}

std::string NumberFormat::Standard(double value, std::string_view format) {
    char kind;
    int n;
    // The order matters: `kind` has a value only when ParseStandard succeeded. 'D' is for
    // integers, so here it goes to Custom as a pattern.
    if (!ParseStandard(format, kind, n) || kind == 'D') return Custom(value, format);
    if (std::isnan(value) || std::isinf(value)) return Text(value);
    return StandardDecimal(FromDouble(value, 15), kind, n, value, 15);
}

std::string NumberFormat::Standard(float value, std::string_view format) {
    char kind;
    int n;
    if (!ParseStandard(format, kind, n) || kind == 'D') return Custom(value, format);
    if (std::isnan(value) || std::isinf(value)) return Text(value);
    return StandardDecimal(FromDouble(value, 7), kind, n, value, 7);
}

std::string NumberFormat::Text(float value) { return General(value, 7); }
std::string NumberFormat::Text(double value) { return General(value, 15); }

std::string NumberFormat::Thousands(long long value) { return Custom(value, "#,0"); }

std::string NumberFormat::Composite(std::string_view f, std::initializer_list<Arg> args) {
    std::string out;
    const Arg* a = args.begin();
    size_t count = args.size();
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        // Doubled braces are checked before an item is opened, and each pair yields one brace. A
        // single '}' outside an item is copied as it stands.
        if (c == '{' && i + 1 < f.size() && f[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < f.size() && f[i + 1] == '}') {
            out.push_back('}');
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        size_t end = f.find('}', i);
        if (end == std::string_view::npos) {
            // With no closing brace, the rest of the template is copied unchanged.
            out.append(f.substr(i));
            break;
        }
        std::string_view item = f.substr(i + 1, end - i - 1);
        std::string_view spec;
        // The colon is split off before the comma is looked for, so in "{0:#,0}" the comma stays
        // in the format and is not read as a width.
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        // Stays 0, meaning no padding, when no width is given or it cannot be read. A negative
        // width puts the text on the left: "{0,-5}" pads after it.
        int width = 0;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            std::from_chars(item.data() + comma + 1, item.data() + item.size(), width);
            item = item.substr(0, comma);
        }
        size_t index = 0;
        auto r = std::from_chars(item.data(), item.data() + item.size(), index);
        std::string text;
        if (r.ec != std::errc() || index >= count) {
            text = Join({"{", item, "}"});  // a missing argument shows its place
        } else {
            // Numbers with an empty spec get their default text; a string argument ignores the
            // spec.
            const Arg& arg = a[index];
            if (auto* v = std::get_if<long long>(&arg))
                text = spec.empty() ? std::to_string(*v) : Standard(*v, spec);
            else if (auto* u = std::get_if<unsigned long long>(&arg))
                text = spec.empty() ? std::to_string(*u) : Standard(static_cast<long long>(*u), spec);
            else if (auto* fl = std::get_if<float>(&arg))
                text = spec.empty() ? Text(*fl) : Standard(*fl, spec);
            else if (auto* db = std::get_if<double>(&arg))
                text = spec.empty() ? Text(*db) : Standard(*db, spec);
            else
                text = std::get<std::string>(arg);
        }
        int w = width < 0 ? -width : width;
        if (static_cast<int>(text.size()) < w) {
            std::string pad(static_cast<size_t>(w) - text.size(), ' ');
            text = width < 0 ? Join({text, pad}) : Join({pad, text});
        }
        out += text;
        // The loop's own increment then steps past the closing brace.
        i = end;
    }
    return out;
}

namespace {
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\n' || t.front() == '\r'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r'))
        t.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so one is removed here.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    return t;
}
}  // namespace

// The whole trimmed text must be a number: "12.30" and "1E-07" pass, while "1,234" fails because
// reading stops at the comma. `out` is written only on success, so a caller's default survives a
// failure.
bool NumberFormat::TryParse(std::string_view text, double& out) {
    text = Trim(text);
    if (text.empty()) return false;
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}

bool NumberFormat::TryParse(std::string_view text, float& out) {
    text = Trim(text);
    if (text.empty()) return false;
    // Parsed directly as float, which avoids rounding twice by way of double.
    float v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}

// Takes whole numbers within the range of int; "2.0" fails because the point is left over.
bool NumberFormat::TryParse(std::string_view text, int& out) {
    text = Trim(text);
    if (text.empty()) return false;
    int v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}
