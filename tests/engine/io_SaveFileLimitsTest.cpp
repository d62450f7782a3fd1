// Save files are outside input: a player can edit them and a disk can damage them. None of these may crash,
// block or slip a wrong value into a record.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/BoundedJson.h"
#include "engine/io/SaveFile.h"
#include "engine/io/TextFile.h"

namespace fs = std::filesystem;

namespace {

// The fields differ in width and sign, so a number that fits one of them can be out of range for
// another.
struct Stats {
    int COUNT = 0;
    std::int64_t UID = 0;
    unsigned short SMALL = 0;
    float RATE = 0;
    std::vector<int> LVs;
    template <class V>
    void Fields(V& v) {
        v("COUNT", COUNT);
        v("UID", UID);
        v("SMALL", SMALL);
        v("RATE", RATE);
        v("LVs", LVs);
    }
    // Lets a test compare a whole record at once and notice a change in a field it didn't think
    // of.
    bool operator==(const Stats&) const = default;
};

class SaveFileLimits : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(SV_BINARY_DIR) / "io_limits" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        Debug::SetEcho(false);
        Debug::ClearCaptured();
    }
    void TearDown() override { Debug::SetEcho(true); }
    // Gives the path the store uses for a slot of this name, so tests can plant and inspect the
    // file behind its back.
    fs::path PathOf(const std::string& file) const { return dir / (file + ".json"); }
    // Binary mode writes the bytes as given, which the byte-for-byte comparisons rely on.
    void WriteRaw(const std::string& file, const std::string& bytes) const {
        std::ofstream(PathOf(file), std::ios::binary) << bytes;
    }
    std::string ReadRaw(const std::string& file) const {
        std::string s;
        TextFile::ReadAll(PathOf(file).string(), s);
        return s;
    }
    fs::path dir;
};

// Arrays inside each other with the innermost empty: 3 gives [[[]]]. It is valid JSON at any
// depth, so a refusal can only come from the depth limit.
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST_F(SaveFileLimits, FilesThatAreNotSmallRegularJsonAreRefusedWithoutBlockingAndThenReplaced) {
    // Each make puts one kind of obstacle at a path that doesn't exist yet; message is the part of
    // the error that names the reason. Opening a FIFO for reading waits for a writer and /dev/zero
    // has no end, so the kind of file must be found out before reading.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* message;
    } cases[] = {
        {"a key nested 10,000 levels beside the slot",
         [&](const fs::path& p) { std::ofstream(p) << "{\"Deep\": " << Nested(10000) << ", \"K\": {\"COUNT\": 4}}"; },
         "nested deeper"},
        {"100,000 levels", [&](const fs::path& p) { std::ofstream(p) << "{\"K\": " << Nested(100000) << "}"; },
         "nested deeper"},
        {"over the size cap",
         [&](const fs::path& p) {
             // The padding alone is as long as the cap, so the text around it pushes the file over
             // whatever the cap is. The slot in it is valid; only the size can be the reason.
             std::ofstream(p) << "{\"K\": {\"COUNT\": 4}, \"Pad\": \"" << std::string(BoundedJson::kMaxSaveBytes, 'x')
                              << "\"}";
         },
         "over the limit"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes a link itself and not what it points to.
        fs::remove_all(PathOf("Slot"));
        c.make(PathOf("Slot"));
        // A new store for each case, so nothing remembered from the previous file can answer for
        // this one.
        SaveFile store(dir.string());
        Stats live;
        live.COUNT = 7;
        auto start = std::chrono::steady_clock::now();
        auto loaded = store.Load("K", live, "Slot");
        ASSERT_FALSE(loaded);
        EXPECT_NE(loaded.Describe().find("Slot.json"), std::string::npos) << loaded.Describe();
        EXPECT_NE(loaded.Describe().find(c.message), std::string::npos) << loaded.Describe();
        // The failed load must leave the record it was given as it was.
        EXPECT_EQ(live.COUNT, 7);
        EXPECT_FALSE(store.KeyExists("K", "Slot"));
        // A file that can't be read has no keys but still occupies its slot, so it isn't mistaken
        // for a free one.
        EXPECT_TRUE(store.Occupied("Slot"));

        // Writing the slot replaces whatever was there, and says so.
        Debug::ClearCaptured();
        if (fs::is_directory(PathOf("Slot"))) continue;  // a folder can't be renamed over
        Stats nine;
        nine.COUNT = 9;
        ASSERT_TRUE(store.Save("K", nine, "Slot"));
        EXPECT_TRUE(Debug::CapturedContains("Slot.json"));
        EXPECT_TRUE(Debug::CapturedContains("replaced"));
        // symlink_status doesn't follow links, so this proves the link was replaced and not
        // written through.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(PathOf("Slot"))));
        // Nothing of the old file, such as the padding, is carried into the new one.
        EXPECT_LT(fs::file_size(PathOf("Slot")), 1000u);
        ASSERT_TRUE(store.Load("K", live, "Slot"));
        EXPECT_EQ(live.COUNT, 9);
        // A generous bound: it is there to catch a load or save that crawls through the hostile
        // input, not to measure speed.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    }
}

TEST_F(SaveFileLimits, NumbersOutsideTheirFieldsTypeAreRefusedNamingTheField) {
    // Most values are one step outside the type: 2147483648 for an int, 65536 or -1 for an
    // unsigned short. 18446744073709551615 is all ones in 64 bits and would turn into -1 if it
    // were simply cut down to an int.
    const struct {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"COUNT": 18446744073709551615})", "K.COUNT"},
        {R"({"COUNT": 2147483648})", "K.COUNT"},
        {R"({"COUNT": -2147483649})", "K.COUNT"},
        {R"({"UID": 9223372036854775808})", "K.UID"},
        {R"({"SMALL": -1})", "K.SMALL"},
        {R"({"SMALL": 65536})", "K.SMALL"},
        {R"({"RATE": 1e300})", "K.RATE"},
        {R"({"RATE": -1e300})", "K.RATE"},
        {R"({"LVs": [1, 18446744073709551615]})", "K.LVs[1]"},
    };
    SaveFile store(dir.string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        WriteRaw("Slot", std::string("{\"K\": ") + c.json + "}");
        // Each field starts with a value of its own, so any write by the failed load shows.
        Stats live{3, 4, 5, 0.5f, {1}};
        auto loaded = store.Load("K", live, "Slot");
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().field, c.field);
        // In the LVs case the first element is fine and the second fails, so even a partly read
        // list must not reach the record.
        EXPECT_EQ(live, (Stats{3, 4, 5, 0.5f, {1}}));
    }
    // The other side of the same limits: the largest int, the smallest 64-bit value, the largest
    // unsigned short, and a number just under the largest float.
    WriteRaw("Slot", R"({"K": {"COUNT": 2147483647, "UID": -9223372036854775808, "SMALL": 65535, "RATE": 3e38}})");
    Stats edge;
    ASSERT_TRUE(store.Load("K", edge, "Slot"));
    EXPECT_EQ(edge.COUNT, 2147483647);
    EXPECT_EQ(edge.UID, INT64_MIN);
    EXPECT_EQ(edge.SMALL, 65535);
}

TEST_F(SaveFileLimits, KeptKeysAreCopiedAsTheyStandAndTheWrittenKeyIsTheRecordText) {
    // Another writer's key, laid out its own way: a save of another key leaves it byte for byte.
    WriteRaw("F", "{\"Other\":{\"b\" :[1,2 , 3],\"a\":\"\\u00e9\"}  ,\n\"K\": {\"COUNT\": 1}}");
    SaveFile store(dir.string());
    Stats s{5, 6, 7, 0.1f, {1, 2}};
    ASSERT_TRUE(store.Save("K", s, "F"));
    // The value of Other is copied unchanged, while the space around it is laid out anew: the
    // blanks before the comma are gone and each member starts on its own line after a tab.
    EXPECT_EQ(ReadRaw("F"), "{\n\t\"Other\": {\"b\" :[1,2 , 3],\"a\":\"\\u00e9\"},\n\t\"K\": " +
                                WriteRecordText(s, EnumForm::Number, 1) + "\n}\n");
    // A second store (no cache) reads the same keys back.
    SaveFile fresh(dir.string());
    // This store has loaded nothing, so it must take Other from the file. The result is the same
    // text again: saving an unchanged record doesn't let the file drift.
    ASSERT_TRUE(fresh.Save("K", s, "F"));
    EXPECT_EQ(ReadRaw("F"), "{\n\t\"Other\": {\"b\" :[1,2 , 3],\"a\":\"\\u00e9\"},\n\t\"K\": " +
                                WriteRecordText(s, EnumForm::Number, 1) + "\n}\n");
    OrderedJson other;
    ASSERT_TRUE(fresh.LoadJson("Other", other, "F"));
    // Read as JSON, the kept escape becomes the two UTF-8 bytes of é.
    EXPECT_EQ(other["a"], "\xC3\xA9");
}

TEST(BoundedJsonTest, ParsesDocumentsAsTheLibraryDoesKeepingTheirOrder) {
    // The repeated key a stands first in the printed document but carries its last value, {"c":3}.
    // The number rows go to the top of the unsigned and the bottom of the signed 64-bit range, and
    // 1e400 is well-formed but too large for a double.
    const struct {
        const char* text;
        const char* expected;  // the document printed, or the start of the error
    } cases[] = {
        {R"({"z": 1, "a": [true, null, -2, 3.5, "s"], "m": {"y": {}, "x": []}})",
         R"({"z":1,"a":[true,null,-2,3.5,"s"],"m":{"y":{},"x":[]}})"},
        {R"({"a": 1, "b": 2, "a": {"c": 3}})", R"({"a":{"c":3},"b":2})"},  // first place, last value
        {R"([{"k": 1, "k": 2}, 18446744073709551615, -9223372036854775808])",
         R"([{"k":2},18446744073709551615,-9223372036854775808])"},
        {"\"\u00e9\"", "\"\u00e9\""},
        {"[1, 2", "is not valid JSON: [json.exception.parse_error"},
        {"{\"a\": 1e400}", "is not valid JSON: [json.exception.out_of_range"},
        {"", "is not valid JSON: [json.exception.parse_error"},
    };
    for (const auto& c : cases) {
        OrderedJson doc;
        auto parsed = BoundedJson::Parse(c.text, doc, "t.json");
        if (parsed) {
            // Compact and without escaping, so é is printed as its own bytes and matches the
            // expected text.
            EXPECT_EQ(doc.dump(-1, ' ', false), c.expected) << c.text;
            EXPECT_EQ(doc, OrderedJson::parse(c.text)) << c.text;
        } else {
            // The library's message goes on with a position and details, so only its start is
            // compared.
            EXPECT_EQ(parsed.Describe().rfind(std::string("t.json: ") + c.expected, 0), 0u)
                << c.text << " gave " << parsed.Describe();
        }
    }
    std::string wide = "{";
    // Forty keys in falling order, k40 to k1, before k7 comes a second time. This is long enough
    // to try a repeated key in a large object.
    for (int i = 40; i > 0; --i) wide += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    wide += "\"k7\": \"again\"}";
    OrderedJson doc;
    ASSERT_TRUE(BoundedJson::Parse(wide, doc, "t.json"));
    EXPECT_EQ(doc, OrderedJson::parse(wide)) << "a long object with a repeated key";
    // Sorted keys would begin with k1, so k40 in front shows that the order of the text is kept.
    EXPECT_EQ(doc.begin().key(), "k40");
    // 64 levels are the last accepted and 65 the first refused.
    ASSERT_TRUE(BoundedJson::Parse(Nested(64), doc, "t.json"));
    auto deep = BoundedJson::Parse(Nested(65), doc, "t.json");
    ASSERT_FALSE(deep);
    EXPECT_NE(deep.Describe().find("nested deeper than 64 levels"), std::string::npos);
}

// The flat value as the library's value, for comparing the two parses: an object keeps each key at its first
// place with its value found as the record reader finds it.
OrderedJson Unflatten(const FlatJson::Value& v) {
    if (v.is_null()) return nullptr;
    if (v.is_boolean()) return v.get<bool>();
    // Asked before the signed case because 18446744073709551615 fits only an unsigned 64-bit
    // number.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>();
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) return v.get<double>();
    if (v.is_string()) return std::string(v.text());
    if (v.is_array()) {
        OrderedJson out = OrderedJson::array();
        for (const auto& item : v) out.push_back(Unflatten(item));
        // The size the value reports must agree with the number of items its iteration gives.
        EXPECT_EQ(out.size(), v.size());
        return out;
    }
    OrderedJson out = OrderedJson::object();
    for (const auto& m : v.members()) {
        const std::string key(m.key);
        // A key met again is skipped, and its first visit already took the value that find gives.
        // From {"a": 1, "b": 2, "a": {"c": 3}} comes {"a": {"c": 3}, "b": 2}.
        if (!out.contains(key)) out[key] = Unflatten(v.find(m.key));
    }
    return out;
}

TEST(BoundedJsonTest, AFlatDocumentHoldsWhatTheParsedOneHolds) {
    std::string wide = "{";
    for (int i = 40; i > 0; --i) wide += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    // Repeats a key from the middle and the very first one, which changes type from number to
    // array.
    wide += "\"k7\": \"again\", \"k40\": [1]}";
    // Good and broken texts go through the same loop: the broken ones must fail in both parses,
    // and 64 and 65 levels stand on either side of the depth limit.
    const std::string texts[] = {
        R"({"z": 1, "a": [true, null, -2, 3.5, "s"], "m": {"y": {}, "x": []}})",
        R"({"a": 1, "b": 2, "a": {"c": 3}})",
        R"([{"k": 1, "k": 2}, 18446744073709551615, -9223372036854775808, 1e-3, false])",
        R"({"deep": [[[{"in": [{"a": "\u00e9\n\"q\""}]}]], [[]]], "after": "x"})",
        "\"\u00e9\"",
        "  7 ",
        wide,
        Nested(64),
        "[1, 2",
        "[1 2]",
        "{\"a\": 1e400}",
        "{\"a\" 1}",
        "",
        Nested(65),
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        OrderedJson tree;
        FlatJson flat;
        auto parsed = BoundedJson::Parse(text, tree, "t.json");
        auto read = BoundedJson::Parse(text, flat, "t.json");
        // Compares successes as well, so a text accepted by one parse and refused by the other
        // stops here before the trees are looked at.
        ASSERT_EQ(read.Describe(), parsed.Describe()) << "the same errors, word for word";
        if (parsed) {
            // Printed text is compared, so a different order of keys counts as a difference.
            EXPECT_EQ(Unflatten(flat.root()).dump(), tree.dump());
        }
    }
    FlatJson doc;
    ASSERT_TRUE(BoundedJson::Parse(wide, doc, "t.json"));
    // k7 is 7 at its first place and "again" at its last; find must give the last.
    EXPECT_EQ(doc.root().find("k7").text(), "again");
    // A missing key gives a value that tests false, and a lookup in something that isn't an object
    // does the same.
    EXPECT_FALSE(doc.root().find("k41"));
    EXPECT_FALSE(doc.root().find("k7").find("x")) << "a text has no members";
}

TEST(BoundedJsonTest, SplitsTopLevelMembersWithoutReadingTheirValues) {
    // The strings hold brackets, braces, a comma and an escaped quote, so a split that merely
    // counted brackets or stopped at the next quote would cut in the wrong place.
    const std::string text = R"( { "a" : [1, {"x": "]}\""}], "b\"q": "s,}", "c": -1.5e3, "a": null } )";
    ASSERT_TRUE(BoundedJson::Check(text, "t"));
    BoundedJson::Members members;
    ASSERT_TRUE(BoundedJson::SplitObject(text, members, "t"));
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "a");
    EXPECT_EQ(members[0].second, "null") << "a repeated key keeps its place and its last value";
    // Keys come back decoded, with the escape resolved, while values stay raw text: the string
    // below still has its quotes.
    EXPECT_EQ(members[1].first, "b\"q");
    EXPECT_EQ(members[1].second, "\"s,}\"");
    EXPECT_EQ(members[2].second, "-1.5e3");

    EXPECT_TRUE(BoundedJson::WithinDepth(Nested(64)));
    EXPECT_FALSE(BoundedJson::WithinDepth(Nested(65)));
    // Brackets inside a string are text and add no depth, however many there are.
    EXPECT_TRUE(BoundedJson::WithinDepth("\"" + std::string(100, '[') + "\""));
    // The grammar is right but the number overflows a double, so the check refuses it just as the
    // parse below does.
    EXPECT_FALSE(BoundedJson::Check("[1e400]", "t"));
    OrderedJson doc;
    auto parsed = BoundedJson::Parse("{\"a\": 1e400}", doc, "big.json");
    ASSERT_FALSE(parsed);
    EXPECT_NE(parsed.Describe().find("big.json"), std::string::npos);
    // An array is valid JSON but has no members to split.
    EXPECT_FALSE(BoundedJson::SplitObject("[1]", members, "t"));
}

}  // namespace
