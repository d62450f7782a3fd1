// Values the game's rules depend on: rounding, dates, number texts, text lengths, random draws.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Mathf.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/core/Utf16.h"
#include "engine/scene/Engine.h"

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float in;
        int out;
    };
    // 2.5 goes down and 3.5 goes up, each to an even number, and negative values mirror this;
    // std::round would turn 2.5 into 3. 2.4999 and 2.5001 show that only exact halves get this
    // treatment.
    const Case cases[] = {{2.5f, 2}, {7.5f, 8},  {-2.5f, -2},  {3.5f, 4},    {0.5f, 0},
                          {1.5f, 2}, {-0.5f, 0}, {2.4999f, 2}, {2.5001f, 3}, {-7.5f, -8}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::Round(2.5), 2.0);
    EXPECT_EQ(Mathf::RoundToLong(7.5), 8);
}

TEST(DateTimeValue, NotReadySentinelRoundTripsThroughItsText) {
    DateTime d = DateTime::Parse("2998/12/31");
    EXPECT_EQ(d.Year(), 2998);
    EXPECT_EQ(d.Month(), 12);
    EXPECT_EQ(d.Day(), 31);
    // A text without a time parses as midnight, which is also why the long pattern below ends in
    // six zeros.
    EXPECT_EQ(d.Hour(), 0);
    EXPECT_EQ(d.ToString("yyyy/MM/dd"), "2998/12/31");
    EXPECT_EQ(DateTime::Parse(d.ToString("yyyy/MM/dd")), d);
    EXPECT_EQ(d.ToString("yyyyMMddHHmmss"), "29981231000000");
    // Past the 64-bit nanosecond clock's end (2262) and still ordered.
    EXPECT_GT(d, DateTime(2262, 4, 12));
    EXPECT_LT(d, DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy/MM/dd HH:mm:ss"), "9999/12/31 23:59:59");
}

TEST(DateTimeValue, TicksCountHundredNanosecondsFromYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // 730119 days lie between the two dates, and a day has 864000000000 ticks; their product is
    // this number.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000LL);
    DateTime t(2024, 2, 29, 13, 5, 9, 42);
    EXPECT_EQ(t.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-02-29 13:05:09.042");
    EXPECT_EQ(t.ToLongTimeString(), "13:05:09");
    // 9 + 51 seconds make a full minute, so the carry has to reach the minutes.
    EXPECT_EQ(t.AddSeconds(51).ToString("HH:mm:ss"), "13:06:00");
    // Adding past the end stays at the maximum and does not overflow.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
}

TEST(DateTimeValue, MalformedDatesDoNotParse) {
    // Calendar rules are checked along with the layout: 2023 is no leap year, so its 29 February
    // fails, while the same day in 2024 parses below. A stray character after a complete date
    // fails as well.
    for (const char* bad : {"", "abc", "2998/13/01", "2998/02/30", "2023/02/29", "2998/12/31 25:00", "2998/12/31x"})
        EXPECT_FALSE(DateTime::TryParse(bad).has_value()) << bad;
    ASSERT_TRUE(DateTime::TryParse("2024/02/29 07:08:09").has_value());
    // Dashes are accepted like slashes, and the seconds may be left out.
    EXPECT_EQ(DateTime::TryParse("2024-02-29 07:08")->Minute(), 8);
}

TEST(DateTimeValue, NowComesFromTheReplaceableClock) {
    DateTime fixed(2030, 5, 6, 7, 8, 9);
    DateTime::SetNowSource([fixed] { return fixed; });
    EXPECT_EQ(DateTime::Now(), fixed);
    // A null source brings the real clock back; without this the fixed time would stay in force
    // for later tests.
    DateTime::SetNowSource(nullptr);
    EXPECT_GT(DateTime::Now(), DateTime(2020, 1, 1));
}

TEST(DateTimeValue, StampsWithinOneTickOfTheClockKeepTheirOrder) {
    DateTime clock(2030, 5, 6, 7, 8, 9);
    // The clock is captured by reference, so assigning to it below moves the time that Stamp sees.
    DateTime::SetNowSource([&clock] { return clock; });
    const DateTime first = DateTime::Stamp();
    const DateTime second = DateTime::Stamp();
    const DateTime third = DateTime::Stamp();
    // The clock stands still across these calls, so Stamp itself has to move each result forward,
    // by less than a millisecond in all.
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_LT(third, clock.AddMilliseconds(1)) << "a stamp stays within the clock's tick";
    clock = clock.AddSeconds(1);
    EXPECT_EQ(DateTime::Stamp(), clock) << "a later clock is taken as it is";
    // The source refers to a local variable and must be gone before the test returns.
    DateTime::SetNowSource(nullptr);
}

TEST(NumberText, CustomPatternsRoundHalvesAwayFromZero) {
    struct Case {
        double v;
        bool isFloat;
        const char* pattern;
        const char* out;
    };
    // Halves move away from zero here, unlike in Mathf: 2.5 gives 003 and -2.5 gives -003. A
    // negative value that rounds to nothing loses its sign, so -0.001 shows as 0.00.
    const Case cases[] = {
        {1.005, true, "0.00", "1.01"},  // a float prints from 7 digits, so its half rounds up
        {12.3, true, "##0.00", "12.30"},     {0.5, true, "##0.00", "0.50"},
        {100, true, "##0.00", "100.00"},     {0, true, "##0.00", "0.00"},
        {99.995, false, "##0.00", "100.00"}, {5, false, "000", "005"},
        {2.5, false, "000", "003"},          {-2.5, false, "000", "-003"},
        {150, false, "000", "150"},          {1234567, false, "#,0", "1,234,567"},
        {-0.001, false, "0.00", "0.00"},     {0.256, false, "0%", "26%"},
        {3.14159, false, "0.###", "3.142"},  {2, false, "0.###", "2"},
    };
    for (const auto& c : cases) {
        // The table stores doubles, so the cast picks the float overload. 1.005 as a float lies
        // slightly below the half; taken to seven digits it is 1.005 again and rounds to 1.01.
        std::string got =
            c.isFloat ? NumberFormat::Custom(static_cast<float>(c.v), c.pattern) : NumberFormat::Custom(c.v, c.pattern);
        EXPECT_EQ(got, c.out) << c.v << " as " << c.pattern;
    }
    EXPECT_EQ(NumberFormat::Custom(20, "000"), "020");
}

TEST(NumberText, StandardAndCompositeFormats) {
    EXPECT_EQ(NumberFormat::Composite("{0:00}", {7LL}), "07");
    // The zeros in a pattern set a minimum width and never cut digits off.
    EXPECT_EQ(NumberFormat::Composite("{0:00}", {123LL}), "123");
    EXPECT_EQ(NumberFormat::Composite("[{0}:{1:D3}] ", {std::string("12:34:56"), 7LL}), "[12:34:56:007] ");
    // Arguments are picked by index, not by order, and doubled braces come out as single ones.
    EXPECT_EQ(NumberFormat::Composite("{1}{0}{{x}}", {1LL, 2LL}), "21{x}");
    // A placeholder without an argument stays in the text as written.
    EXPECT_EQ(NumberFormat::Composite("{0} {1}", {1LL}), "1 {1}");
    EXPECT_EQ(NumberFormat::Standard(1234567LL, "N0"), "1,234,567");
    EXPECT_EQ(NumberFormat::Standard(-1234.5, "N1"), "-1,234.5");
    EXPECT_EQ(NumberFormat::Standard(7LL, "D3"), "007");
    EXPECT_EQ(NumberFormat::Standard(-7LL, "D3"), "-007");
    EXPECT_EQ(NumberFormat::Standard(2.345f, "F2"), "2.35");
    EXPECT_EQ(NumberFormat::Thousands(-1234), "-1,234");
}

TEST(NumberText, DefaultTextOfAFloatHasAtMostSevenDigits) {
    EXPECT_EQ(NumberFormat::Text(2.5f), "2.5");
    EXPECT_EQ(NumberFormat::Text(5.0f), "5");
    EXPECT_EQ(NumberFormat::Text(1.25f), "1.25");
    // The float sum is not exactly 0.3; the error lies beyond the seventh digit and so does not
    // show.
    EXPECT_EQ(NumberFormat::Text(0.1f + 0.2f), "0.3");
    EXPECT_EQ(NumberFormat::Text(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(NumberFormat::Text(-0.0001f), "-0.0001");
    EXPECT_EQ(NumberFormat::Text(1e7f), "1E+07");
    EXPECT_EQ(NumberFormat::Text(1e-7f), "1E-07");
    EXPECT_EQ(NumberFormat::Text(0.1), "0.1");
    // A double is not held to seven digits, so all nine remain.
    EXPECT_EQ(NumberFormat::Text(123456789.0), "123456789");
}

TEST(NumberText, TwoDecimalTextReadsBack) {
    float v = 12.345678f;
    double back = 0;
    ASSERT_TRUE(NumberFormat::TryParse(NumberFormat::Custom(v, "0.00"), back));
    // What reads back is the rounded text, 12.35, not the original 12.345678.
    EXPECT_DOUBLE_EQ(back, 12.35);
    int i = 0;
    // A trailing sign makes the parse fail, while the spaces around 42 are skipped.
    EXPECT_FALSE(NumberFormat::TryParse("0%", i));
    EXPECT_TRUE(NumberFormat::TryParse(" 42 ", i));
    EXPECT_EQ(i, 42);
}

TEST(TextLength, CountsUtf16Units) {
    EXPECT_EQ(Utf16::Length("abc"), 3u);
    // Each kana is one UTF-16 unit although it takes three bytes in UTF-8, so counting bytes would
    // give 30.
    EXPECT_EQ(Utf16::Length("のダメージをあたえる"), 10u);
    EXPECT_EQ(Utf16::Length("𠮷"), 2u);
    // The emoji lies outside the basic plane and needs a surrogate pair: 1 + 2 + 1 = 4.
    EXPECT_EQ(Utf16::Length("a😀b"), 4u);
    EXPECT_EQ(Utf16::Prefix("a😀b", 2), "a");  // the pair is not cut in half
    EXPECT_EQ(Utf16::Prefix("a😀b", 3), "a😀");
    // Start and length count UTF-16 units: skip one, take three.
    EXPECT_EQ(Utf16::Substring("あいうえお", 1, 3), "いうえ");
    EXPECT_EQ(Utf16::ToUtf8(Utf16::ToUtf16("a😀あ")), "a😀あ");
    EXPECT_EQ(Utf16::Length("\xFF\xFE"), 2u);  // malformed bytes count one each
}

TEST(RandomDraws, IntegerRangesExcludeTheUpperBoundFloatRangesIncludeBoth) {
    RandomSource r(7);
    std::set<int> seen;
    // With 2000 draws from three values, a missing value would point to the range and not to
    // chance; the fixed seed makes the run repeatable.
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = r.Range(0.8f, 1.2f);
        ASSERT_GE(f, 0.8f);
        ASSERT_LE(f, 1.2f);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(r.Range(5, 5), 5);  // an empty range gives its lower bound
    EXPECT_EQ(r.Range(5, 3), 5);
    // Scripted fractions replace the random ones, one for each draw below. 1.0 and 0.0 reach both
    // ends of the float range, while for integers 0.999999 * 10 is cut down to 9.
    r.Script({1.0, 0.0, 0.999999, 1.0});
    EXPECT_EQ(r.Range(0.8f, 1.2f), 1.2f);
    EXPECT_EQ(r.Range(0.8f, 1.2f), 0.8f);
    EXPECT_EQ(r.Range(0, 10), 9);
    EXPECT_EQ(r.Range(0, 10), 9);  // u = 1 still stays below the bound
}

TEST(RandomDraws, OneSeedGivesOneSequenceThroughTheEngine) {
    std::vector<int> a, b;
    {
        Engine e(99);
        for (int i = 0; i < 5; ++i) a.push_back(Random::Range(0, 1000));
    }
    {
        // The first engine is gone by now, so the same seed starts its sequence afresh.
        Engine e(99);
        for (int i = 0; i < 5; ++i) b.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(a, b);
}

TEST(ColorValue, ReadsHtmlColours) {
    auto c = Color::FromHtml("#2E99F2");
    ASSERT_TRUE(c.has_value());
    // Two hex digits give one channel: 0x2E is 46, and 46 / 255 is about 0.18. Without alpha
    // digits the colour is opaque.
    EXPECT_FLOAT_EQ(c->r, 0x2E / 255.0f);
    EXPECT_FLOAT_EQ(c->a, 1.0f);
    // Five digits fit no channel layout and G is not a hex digit; both give an empty result, not a
    // default colour.
    EXPECT_FALSE(Color::FromHtml("#12345").has_value());
    EXPECT_FALSE(Color::FromHtml("#GG0000").has_value());
}
