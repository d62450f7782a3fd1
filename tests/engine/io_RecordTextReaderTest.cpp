// The text reader must agree with the document reader (parse, then RecordReader) on every text: the same
// record, the same field at fault, and broken JSON refused.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/io/BoundedJson.h"
#include "engine/io/RecordTextReader.h"
#include "engine/io/RecordTextWriter.h"

namespace {

// The values leave out 1, so a number between two valid ones can be tested as a fault.
enum class Weather { Clear = 0, Rain = 2 };
}  // namespace

// The unnamed namespace is closed around this because a specialization must stand in a namespace
// that encloses the primary template.
template <>
struct EnumTraits<Weather> {
    static std::span<const EnumEntry<Weather>> Entries() {
        // Static, so the span returned from here still points at live entries after the call.
        static const EnumEntry<Weather> e[] = {{Weather::Clear, "Clear"}, {Weather::Rain, "Rain"}};
        return e;
    }
};

namespace {

struct Gem {
    int ID = 0;
    std::string NAME;
    std::vector<short> CUTs;
    // The visitor gets each key with a reference to its field, so one list serves the writer and
    // both readers. The names here are the JSON keys.
    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("NAME", NAME);
        v("CUTs", CUTs);
    }
    bool operator==(const Gem&) const = default;
};

// Holds one field of each kind the readers must handle. Several defaults are neither zero nor
// empty, such as LV 1, NOTE "keep" and one old gem, so a reader that clears a missing field can't
// be confused with one that leaves it alone.
struct Box {
    unsigned char LV = 1;
    long long GOLD = 0;
    double RATE = 0;
    float SCALE = 1;
    bool OPEN = false;
    Weather SKY = Weather::Clear;
    std::string NOTE = "keep";
    std::vector<Gem> GEMs = {{1, "old", {1}}};
    std::optional<int> LOCK;
    std::shared_ptr<Gem> BEST;
    std::vector<std::vector<int>> GRID;
    template <class V>
    void Fields(V& v) {
        v("LV", LV);
        v("GOLD", GOLD);
        v("RATE", RATE);
        v("SCALE", SCALE);
        v("OPEN", OPEN);
        v("SKY", SKY);
        v("NOTE", NOTE);
        v("GEMs", GEMs);
        v("LOCK", LOCK);
        v("BEST", BEST);
        v("GRID", GRID);
    }
    bool operator==(const Box& o) const {
        // Comparing the shared pointers would compare addresses, and two readers never share a
        // Gem. The pointee is compared instead, with null as an empty optional.
        auto best = [](const Box& b) { return b.BEST ? std::optional<Gem>(*b.BEST) : std::nullopt; };
        return LV == o.LV && GOLD == o.GOLD && RATE == o.RATE && SCALE == o.SCALE && OPEN == o.OPEN && SKY == o.SKY &&
               NOTE == o.NOTE && GEMs == o.GEMs && LOCK == o.LOCK && best(*this) == best(o) && GRID == o.GRID;
    }
};

// At most one of brokenText and error is set. The box holds whatever the read left in it, also
// after a failure.
struct Outcome {
    bool brokenText = false;
    std::optional<RecordError> error;  // a field's error (or the missing key)
    Box box;
};

// What a load through a parsed document gives.
Outcome ThroughDocument(const std::string& text) {
    Outcome out;
    OrderedJson doc;
    if (!BoundedJson::Parse(text, doc, "f.json")) {
        out.brokenText = true;
        return out;
    }
    if (!doc.is_object()) {
        // The two errors built by hand here spell out the wording the text reader must produce,
        // since ExpectSame compares messages word for word.
        out.error = RecordError{"f.json", "", "does not hold an object of keys"};
        return out;
    }
    auto it = doc.find("K");
    if (it == doc.end()) {
        out.error = RecordError{"f.json", "K", "holds no key \"K\""};
        return out;
    }
    if (auto err = ReadRecord(*it, out.box, EnumForm::Number, "f.json")) {
        // ReadRecord names fields from the record down, so the member's key goes in front: LV
        // becomes K.LV. An empty name means the value of K itself is wrong and becomes plain K.
        err->field = err->field.empty() ? "K" : "K." + err->field;
        out.error = err;
    }
    return out;
}

Outcome ThroughText(const std::string& text) {
    Outcome out;
    auto read = ReadRecordMember(text, "K", out.box, EnumForm::Number, "f.json");
    if (!read) {
        // rfind with position 0 tests for a prefix. Broken text is told from a field's error by
        // its message alone, and its wording is dropped: only the refusal has to agree.
        out.brokenText = read.error().message.rfind("is not valid JSON", 0) == 0;
        if (!out.brokenText) out.error = read.error();
    }
    return out;
}

// The ASSERT lines return from this function, not from the test that called it, so a caller that
// wants to stop must ask HasFatalFailure.
void ExpectSame(const std::string& text) {
    const Outcome doc = ThroughDocument(text), fast = ThroughText(text);
    ASSERT_EQ(fast.brokenText, doc.brokenText) << text;
    // The message is built only when the check fails, and then exactly one side holds an error, so
    // the one dereferenced exists.
    ASSERT_EQ(fast.error.has_value(), doc.error.has_value())
        << text << "\n"
        << (fast.error ? fast.error->Describe() : doc.error->Describe());
    if (doc.error) {
        EXPECT_EQ(fast.error->field, doc.error->field) << text;
        EXPECT_EQ(fast.error->message, doc.error->message) << text;
        EXPECT_EQ(fast.error->file, doc.error->file) << text;
    }
    // Compared after errors too: both readers must have filled the same fields before they
    // stopped.
    EXPECT_TRUE(fast.box == doc.box) << text;
}

// Sets each field away from its default and puts a nested member before K, so the text reader has
// to skip a value it doesn't want.
std::string Saved() {
    Box b;
    b.LV = 7;
    b.GOLD = -123456789012LL;
    b.RATE = 0.1;
    b.SCALE = 2.5f;
    b.OPEN = true;
    b.SKY = Weather::Rain;
    b.NOTE = "雨\t\"quoted\" \\ é";
    b.GEMs = {{10, "ルビー", {1, -2, 3}}, {11, "", {}}};
    b.LOCK = 4;
    b.BEST = std::make_shared<Gem>(Gem{12, "Opal", {9}});
    b.GRID = {{1, 2}, {}, {3}};
    return "{\n\t\"Other\": [1, {\"x\": null}],\n\t\"K\": " + WriteRecordText(b, EnumForm::Number, 1) + "\n}\n";
}

TEST(RecordTextReaderTest, AgreesWithTheDocumentReaderOnWrittenAndHandEditedTexts) {
    // Limits come in pairs where possible: LV 255 fits an unsigned char and 256 doesn't, and 40000
    // is too large for a short in CUTs. 1e300 is valid JSON that no float can hold, so it is a
    // field's error, while 1e999 overflows a double and counts as broken text. Bytes written as \x
    // need ordinary literals, because a raw string would keep the backslash.
    const char* const cases[] = {
        // fields missing, reordered, unknown, spaced oddly
        R"({"K": {}})",
        R"({"K": {"NOTE": "x", "LV": 3, "EXTRA": {"deep": [1, 2, {"a": "b"}]}, "GOLD": 5}})",
        "\xEF\xBB\xBF{ \"K\" :\r\n{ \"GEMs\" : [ { \"NAME\" : \"a\" , \"ID\" : 2 } ] } }\n\t",
        R"({"A": 1, "K": {"LV": 2}, "B": "tail"})",
        // escapes in texts and keys, surrogate pairs
        R"({"K": {"NOTE": "\u00e9\ud83d\ude00\n\/\b\f\r\"", "N\u004fTE": "by escaped key"}})",
        R"({"K": {"NOTE": "\u0000"}})",
        // numbers at their limits
        R"({"K": {"LV": 255, "GOLD": -9223372036854775808, "RATE": 1e-400, "SCALE": -0.0}})",
        R"({"K": {"RATE": 18446744073709551615, "SCALE": 3}})",
        R"({"K": {"RATE": 123456789012345678901234567890}})",
        R"({"K": {"RATE": 2.5E+3, "SCALE": 1e2}})",
        // enumerations by number and by name, nulls
        R"({"K": {"SKY": 2, "LOCK": null, "BEST": null}})",
        R"({"K": {"SKY": "Rain", "LOCK": 9, "BEST": {"NAME": "z"}}})",
        // wrong values: the first field at fault is named
        R"({"K": {"LV": 256}})",
        R"({"K": {"LV": -1}})",
        R"({"K": {"LV": 1.5}})",
        R"({"K": {"GOLD": 9223372036854775808}})",
        R"({"K": {"GOLD": 18446744073709551616}})",
        R"({"K": {"SCALE": 1e300}})",
        R"({"K": {"OPEN": 1}})",
        R"({"K": {"OPEN": null}})",
        R"({"K": {"SKY": 1}})",
        R"({"K": {"SKY": "Snow"}})",
        R"({"K": {"SKY": 1.0}})",
        R"({"K": {"SKY": 18446744073709551615}})",
        R"({"K": {"SKY": true}})",
        R"({"K": {"NOTE": 3}})",
        R"({"K": {"GEMs": {"ID": 1}}})",
        R"({"K": {"GEMs": [{"ID": 1}, {"CUTs": [1, 40000]}]}})",
        R"({"K": {"GRID": [[1], [2, "x"]]}})",
        R"({"K": {"BEST": {"ID": "x"}}})",
        R"({"K": {"LOCK": "x"}})",
        R"({"K": [1]})",
        R"({"K": 3})",
        // not an object of keys, no key
        R"([1, 2])",
        R"("K")",
        R"({"k": {}})",
        R"({})",
        // broken text, even after a field that failed
        R"({"K": {"LV": "x"}, })",
        R"({"K": {"LV": 1}} x)",
        R"({"K": {"LV": 01}})",
        R"({"K": {"LV": 1.}})",
        R"({"K": {"LV": -}})",
        R"({"K": {"RATE": 1e999}})",
        R"({"K": {"NOTE": "\x"}})",
        R"({"K": {"NOTE": "\ud800"}})",
        R"({"K": {"NOTE": "\udc00"}})",
        R"({"K": {"NOTE": "\u12G4"}})",
        "{\"K\": {\"NOTE\": \"a\tb\"}}",
        "{\"K\": {\"NOTE\": \"\xC0\x80\"}}",
        "{\"K\": {\"NOTE\": \"\xED\xA0\x80\"}}",
        "{\"K\": {\"NOTE\": \"\xF4\x90\x80\x80\"}}",
        "{\"K\": {\"NOTE\": \"\xE3\x81\"}}",
        R"({"K": {"NOTE": "open)",
        R"({"K": {"LV" 1}})",
        R"({"K": {"LV": 1,}})",
        R"({"K": {"GRID": [1 2]}})",
        R"({"K": tru})",
        R"({"K": {"OPEN": nul}})",
        "",
        "   ",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        ExpectSame(text);
    }
    ExpectSame(Saved());
    // ExpectSame would also pass if both readers refused the text, so success is checked
    // separately.
    EXPECT_FALSE(ThroughText(Saved()).error) << "a written record reads back";
    // 70 levels of arrays are well-formed JSON, but must still be reported as broken text.
    EXPECT_TRUE(ThroughText(std::string(70, '[') + std::string(70, ']')).brokenText) << "nested too deep";
}

TEST(RecordTextReaderTest, AgreesWithTheDocumentReaderOnDamagedTexts) {
    const std::string good = Saved();
    // The seed is fixed and mt19937 gives the same sequence everywhere, so a failing round can be
    // repeated by its number.
    std::mt19937 rng(20261228);
    // Picked to hit the grammar: structure, parts of numbers, letters of the literals, a
    // backslash, lone UTF-8 bytes and a control character.
    const std::string bytes = "{}[]\",:0123456789-.eE+ntfu\\\x80\xC3\xE3\x01 ";
    for (int i = 0; i < 3000; ++i) {
        std::string text = good;
        // One to three changes keep most of the text intact, so the damage often lies deep inside
        // a record.
        const int changes = 1 + static_cast<int>(rng() % 3);
        for (int c = 0; c < changes; ++c) {
            // The text can't run empty: three changes remove at most 12 bytes, far fewer than the
            // saved record has.
            const size_t at = rng() % text.size();
            switch (rng() % 3) {
                case 0:
                    text[at] = bytes[rng() % bytes.size()];
                    break;
                case 1:
                    // Takes one to four bytes, which can split a UTF-8 character; near the end,
                    // erase stops at the last byte.
                    text.erase(at, 1 + rng() % 4);
                    break;
                default:
                    text.insert(at, 1, bytes[rng() % bytes.size()]);
                    break;
            }
        }
        SCOPED_TRACE(i);
        ExpectSame(text);
        // One disagreement is enough; without this the remaining rounds could repeat it thousands
        // of times.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
