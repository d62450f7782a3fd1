/*
 * Checks saving and loading of records against real files in a folder that belongs to the running
 * test, and the record text functions in memory. The record structs name their fields in
 * Fields(v), and that one list serves both directions. Tests write a file through a store or as
 * raw bytes, load it into a record that already holds values, and compare the record, the error
 * and the file's text. Starting from a filled record matters because a load merges into it: only
 * then can a kept field be told from one that was read or reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/io/SaveFile.h"
#include "engine/io/TextFile.h"

namespace fs = std::filesystem;

namespace {

// Angry is 3 although it is the second entry, so a writer that stored the entry's position would
// put 1 in the file and fail the check for 3.
enum class Mood { Calm = 0, Angry = 3 };
}  // namespace

// The anonymous namespace is closed around this specialisation because it has to be declared in a
// namespace that encloses the primary template.
template <>
struct EnumTraits<Mood> {
    static std::span<const EnumEntry<Mood>> Entries() {
        // The array is static because the returned span only points at it; a local array would be
        // gone once the function returned.
        static const EnumEntry<Mood> e[] = {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}};
        return e;
    }
};

namespace {

struct Gear {
    int ID = 0;
    std::string NAME;
    std::vector<int> SLOTs;
    // Hands the visitor each name with a reference to the member, so the same call can read the
    // value or overwrite it. The order of the calls is the order in which the fields appear in the
    // file.
    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("NAME", NAME);
        v("SLOTs", SLOTs);
    }
    // The defaulted comparison covers all members, so a field added later is compared without
    // further work here.
    bool operator==(const Gear&) const = default;
};

// One record with a whole number, a float, a flag, an enumeration, a list of records and a list of
// strings, so a single round trip covers them all.
struct Slot {
    int SLOT = 0;
    float RATE = 0;
    bool FLG = false;
    Mood MOOD = Mood::Calm;
    std::vector<Gear> GEARs;
    std::vector<std::string> LOGs;
    template <class V>
    void Fields(V& v) {
        v("SLOT", SLOT);
        v("RATE", RATE);
        v("FLG", FLG);
        v("MOOD", MOOD);
        v("GEARs", GEARs);
        v("LOGs", LOGs);
    }
    bool operator==(const Slot&) const = default;
};

Slot Sample() {
    Slot s;
    s.SLOT = 2;
    s.RATE = 0.25f;
    s.FLG = true;
    s.MOOD = Mood::Angry;
    s.GEARs = {{1001, "ソード", {1, 2}}, {3002, "Shield", {}}};
    s.LOGs = {"a,b", "c"};
    return s;
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Naming the folder after the running test keeps tests from seeing each other's files. It
        // is emptied before the test and not after, so leftovers of an earlier run cannot take
        // part and the files of the last run stay on disk.
        dir = fs::path(SV_BINARY_DIR) / "io_save" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Binary mode keeps line ends and broken bytes as given. The temporary stream closes at the
    // end of the statement, so the bytes are written out before the caller goes on to load them.
    void WriteRaw(const std::string& file, const std::string& bytes) {
        std::ofstream(dir / (file + ".json"), std::ios::binary) << bytes;
    }
    std::string ReadRaw(const std::string& file) {
        std::string s;
        TextFile::ReadAll((dir / (file + ".json")).string(), s);
        return s;
    }
    fs::path dir;
};

TEST_F(SaveFileTest, NestedRecordRoundTripsWithFieldsInDeclarationOrder) {
    SaveFile store(dir.string());
    ASSERT_TRUE(store.Save("SoulData1", Sample(), "SoulData1"));

    std::string text = ReadRaw("SoulData1");
    std::vector<std::string> order = {"\"SoulData1\"", "\"SLOT\"", "\"RATE\"", "\"FLG\"",   "\"MOOD\"",
                                      "\"GEARs\"",     "\"ID\"",   "\"NAME\"", "\"SLOTs\"", "\"LOGs\""};
    // Each search starts where the previous key was found, so a key that stands too early is not
    // found and the order is proved along with the presence. The quotes belong to the search text:
    // without them SLOT would also match inside SLOTs.
    size_t at = 0;
    for (const auto& key : order) {
        size_t next = text.find(key, at);
        ASSERT_NE(next, std::string::npos) << key << " missing or out of order in\n" << text;
        at = next;
    }
    EXPECT_NE(text.find("\"MOOD\": 3"), std::string::npos) << "save files keep enumerations as numbers";

    Slot back;
    ASSERT_TRUE(store.Load("SoulData1", back, "SoulData1"));
    EXPECT_EQ(back, Sample());
}

TEST_F(SaveFileTest, BrokenFilesReturnAnErrorAndLeaveTheRecordUntouched) {
    std::string good;
    {
        SaveFile store(dir.string());
        ASSERT_TRUE(store.Save("K", Sample(), "Good"));
        good = ReadRaw("Good");
    }
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string noise(4096, '\0');
    for (auto& c : noise) c = static_cast<char>(rng());
    std::string wrongType = good;
    // The 16 characters replaced are exactly the text searched for: 6 for the quoted name, 2 for
    // the colon and space, 8 for the quoted value. Shield is in the second Gear, hence index 1 in
    // the expected path. If the writer's spacing changed, find would return npos and replace would
    // throw.
    wrongType.replace(wrongType.find("\"NAME\": \"Shield\""), 16, "\"NAME\": 12");

    struct Case {
        const char* what;
        std::string bytes;
        std::string field;  // the error names it, when a field is at fault
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), ""},
        {"random bytes", noise, ""},
        {"empty", "", ""},
        {"not an object", "[1, 2]", ""},
        {"field of the wrong type", wrongType, "K.GEARs[1].NAME"},
        {"key missing", "{\"Other\": {}}", "K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRaw("Broken", c.bytes);
        SaveFile store(dir.string());
        // The record is filled with values that occur in none of the files, so even a partly
        // applied load would differ from the copy taken here.
        Slot live;
        live.SLOT = 9;
        live.GEARs = {{5, "keep", {7}}};
        Slot before = live;
        auto loaded = store.Load("K", live, "Broken");
        ASSERT_FALSE(loaded);
        EXPECT_EQ(live, before);
        EXPECT_NE(loaded.error().file.find("Broken.json"), std::string::npos) << loaded.Describe();
        EXPECT_EQ(loaded.error().field, c.field) << loaded.Describe();
        // The length of the expected field stands for whether K is in the file. "K.GEARs[1].NAME"
        // is longer than 1: the file parses and holds K, only a field in it is bad. "K" has length
        // 1: the key itself is missing. An empty field means the file could not be read as an
        // object, so no key is found either.
        EXPECT_EQ(store.KeyExists("K", "Broken"), c.field.size() > 1) << "only a readable file holds keys";
    }
}

// Every kind of field a record can hold, the one at fault last: what comes before it must not be written either.
struct Kit {
    int FIRST = 0;
    std::optional<int> OPT;
    std::shared_ptr<Gear> MAIN;
    std::vector<Gear> GEARs;
    Mood MOOD = Mood::Calm;
    int LAST = 0;
    template <class V>
    void Fields(V& v) {
        v("FIRST", FIRST);
        v("OPT", OPT);
        v("MAIN", MAIN);
        v("GEARs", GEARs);
        v("MOOD", MOOD);
        v("LAST", LAST);
    }
};

TEST_F(SaveFileTest, AFailedReadWritesNoFieldOfAnyKindAndAGoodOneWritesThemAll) {
    // MAIN leaves out SLOTs and the first list element has only an ID, which lets the last part of
    // the test compare how the two treat missing fields. MOOD is given by name here, while a saved
    // file holds its number.
    const std::string good =
        R"({"FIRST": 99, "OPT": null, "MAIN": {"ID": 8, "NAME": "new"}, "GEARs": [{"ID": 1}, {"ID": 2, "SLOTs": [4]}],)"
        R"( "MOOD": "Angry", "LAST": 7})";
    // Works on a copy of the good text, so each case has exactly one fault. The text to replace
    // must occur in it, since replace throws when find returns npos.
    const auto broken = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // In the first case the fault is in the last field, so the five before it have valid new
    // values that must still not reach the record. The other cases move the fault into a list, a
    // shared record and an optional.
    struct Case {
        const char* what;
        std::string text;
        std::string field;
    } cases[] = {
        {"a whole number", broken("\"LAST\": 7", "\"LAST\": \"seven\""), "K.LAST"},
        {"an enumeration", broken("\"Angry\"", "\"Sulky\""), "K.MOOD"},
        {"a list element's list", broken("[4]", "[4, true]"), "K.GEARs[1].SLOTs[1]"},
        {"a shared record", broken("\"NAME\": \"new\"", "\"NAME\": 3"), "K.MAIN.NAME"},
        {"an optional value", broken("\"OPT\": null", "\"OPT\": 1.5"), "K.OPT"},
    };
    // Builds a new Gear on each call. Copying one prepared Kit would copy only the shared pointer,
    // and a Gear changed in one case would carry over to the next.
    const auto live = [] {
        Kit k;
        k.FIRST = 5;
        k.OPT = 3;
        k.MAIN = std::make_shared<Gear>(Gear{6, "old", {9}});
        k.GEARs = {{7, "keep", {1}}};
        return k;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRaw("Kit", "{\"K\": " + c.text + "}");
        SaveFile store(dir.string());
        Kit kit = live();
        // A second owner of the same Gear. Comparing the pointer shows whether the record was
        // exchanged, and comparing the contents shows whether it was written through; a failed
        // load may do neither.
        const std::shared_ptr<Gear> main = kit.MAIN;
        auto loaded = store.Load("K", kit, "Kit");
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().field, c.field) << loaded.Describe();
        EXPECT_EQ(kit.FIRST, 5);
        EXPECT_EQ(kit.OPT, 3);
        EXPECT_EQ(kit.MAIN, main);
        EXPECT_EQ(*kit.MAIN, (Gear{6, "old", {9}}));
        EXPECT_EQ(kit.GEARs, (std::vector<Gear>{{7, "keep", {1}}}));
        EXPECT_EQ(kit.MOOD, Mood::Calm);
        EXPECT_EQ(kit.LAST, 0);
    }

    WriteRaw("Kit", "{\"K\": " + good + "}");
    SaveFile store(dir.string());
    Kit kit = live();
    // Keeps the old Gear alive past the load. Afterwards kit.MAIN must be a different Gear that
    // began with the old values: ID and NAME come from the file, while the slot 9 is carried over.
    const std::shared_ptr<Gear> held = kit.MAIN;
    ASSERT_TRUE(store.Load("K", kit, "Kit"));
    EXPECT_EQ(kit.FIRST, 99);
    EXPECT_FALSE(kit.OPT.has_value());
    EXPECT_EQ(*kit.MAIN, (Gear{8, "new", {9}})) << "a field the file lacks keeps its value";
    EXPECT_EQ(*held, (Gear{6, "old", {9}})) << "a shared record held elsewhere is not written through";
    // Unlike the shared record, a list does not merge: the first element has only ID 1 in the
    // file, and its name is empty rather than the "keep" that stood at that index before.
    EXPECT_EQ(kit.GEARs, (std::vector<Gear>{{1, "", {}}, {2, "", {4}}})) << "list elements start from a fresh one";
    EXPECT_EQ(kit.MOOD, Mood::Angry);
    EXPECT_EQ(kit.LAST, 7);
}

TEST_F(SaveFileTest, MissingFileIsAnErrorAndNotAKey) {
    SaveFile store(dir.string());
    Slot live = Sample();
    auto loaded = store.Load("SoulData3", live, "SoulData3");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.Describe().find("SoulData3.json"), std::string::npos);
    EXPECT_EQ(live, Sample());
    EXPECT_FALSE(store.FileExists("SoulData3"));
    EXPECT_FALSE(store.KeyExists("SoulData3", "SoulData3"));
}

TEST_F(SaveFileTest, OlderFileKeepsMissingFieldsAndIgnoresUnknownOnes) {
    WriteRaw("Old", R"({"K": {"SLOT": 4, "RETIRED": [1, 2], "GEARs": [{"ID": 7}]}})");
    SaveFile store(dir.string());
    // Sample holds two Gears and the file one, so the size check below shows that the list is
    // replaced and not merged by index.
    Slot live = Sample();
    ASSERT_TRUE(store.Load("K", live, "Old"));
    EXPECT_EQ(live.SLOT, 4);
    EXPECT_EQ(live.MOOD, Mood::Angry);  // not in the file: kept
    ASSERT_EQ(live.GEARs.size(), 1u);
    EXPECT_EQ(live.GEARs[0].ID, 7);
}

TEST_F(SaveFileTest, FieldsReadInAnyOrderAndARepeatedOneKeepsItsLastValue) {
    // In "repeated" the second list replaces the first, giving {2, 2} and not {1, 2, 2}. "repeated
    // key" has no GEARs in the file, so Sample's first Gear with {1, 2} stays. In "unknown
    // between" the SLOT of 0 lies inside the unknown X and must not be taken for the record's own,
    // which is 7.
    const struct {
        const char* what;
        const char* text;
        int slot;
        std::vector<int> firstGearSlots;
    } cases[] = {
        {"reversed", R"({"K": {"GEARs": [{"SLOTs": [3], "ID": 1}], "FLG": false, "SLOT": 5}})", 5, {3}},
        {"repeated", R"({"K": {"SLOT": 1, "GEARs": [{"SLOTs": [1], "SLOTs": [2, 2]}], "SLOT": 6}})", 6, {2, 2}},
        {"repeated key", R"({"K": {"SLOT": 1}, "K": {"SLOT": 8}})", 8, {1, 2}},
        {"unknown between", R"({"K": {"X": {"SLOT": 0}, "SLOT": 7, "Y": [], "GEARs": [{"Z": 1}]}})", 7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRaw("Order", c.text);
        SaveFile store(dir.string());
        Slot live = Sample();
        ASSERT_TRUE(store.Load("K", live, "Order"));
        EXPECT_EQ(live.SLOT, c.slot);
        // Stops the test here if the list is empty, because the next check reads its first
        // element.
        ASSERT_FALSE(live.GEARs.empty());
        EXPECT_EQ(live.GEARs[0].SLOTs, c.firstGearSlots);
        EXPECT_EQ(live.LOGs, Sample().LOGs) << "not in the file: kept";
    }
}

TEST_F(SaveFileTest, InterruptedWriteLeavesThePreviousFileWhole) {
    for (auto step : {SaveFile::WriteStep::Open, SaveFile::WriteStep::Write, SaveFile::WriteStep::Flush,
                      SaveFile::WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        SaveFile store(dir.string());
        // Each pass first writes a complete file with no failure set, so there is a previous
        // version to compare with whichever step fails next.
        ASSERT_TRUE(store.Save("SoulData9", Sample(), "SoulData9"));
        std::string before = ReadRaw("SoulData9");

        // The store asks this callback at its write steps, and true makes that step fail. The
        // saved record has SLOT 77 where the file has 2, so the load below tells which version
        // survived.
        store.failAt = [step](SaveFile::WriteStep s) { return s == step; };
        Slot changed = Sample();
        changed.SLOT = 77;
        EXPECT_FALSE(store.Save("SoulData9", changed, "SoulData9"));

        EXPECT_EQ(ReadRaw("SoulData9"), before);
        // The temporary file must be gone too, even when the failure comes at the rename, after it
        // has been fully written.
        EXPECT_FALSE(fs::exists(dir / "SoulData9.json.tmp"));
        store.failAt = nullptr;
        Slot back;
        ASSERT_TRUE(store.Load("SoulData9", back, "SoulData9"));
        EXPECT_EQ(back.SLOT, 2);
    }
}

TEST_F(SaveFileTest, KeysShareAFileAndDeleteLeavesTheOthers) {
    SaveFile store(dir.string());
    EXPECT_TRUE(store.DeleteKey("A", "Shared")) << "deleting from a missing file is not an error";
    // This key goes into a different file, which is why looking for Lang in Shared must fail
    // further down.
    ASSERT_TRUE(store.SaveJson("Lang", "Japanese (ja)", "Language"));
    ASSERT_TRUE(store.Save("A", Sample(), "Shared"));
    ASSERT_TRUE(store.Save("B", Gear{1, "x", {}}, "Shared"));
    EXPECT_TRUE(store.FileExists("Shared"));
    EXPECT_TRUE(store.KeyExists("A", "Shared"));
    EXPECT_TRUE(store.KeyExists("B", "Shared"));
    EXPECT_FALSE(store.KeyExists("Lang", "Shared"));

    ASSERT_TRUE(store.DeleteKey("A", "Shared"));
    EXPECT_FALSE(store.KeyExists("A", "Shared"));
    Gear g;
    ASSERT_TRUE(store.Load("B", g, "Shared"));
    EXPECT_EQ(g.NAME, "x");

    // A key can hold a plain value as well as a record: the string stored through SaveJson is
    // loaded without any Fields list.
    std::string lang;
    ASSERT_TRUE(store.Load("Lang", lang, "Language"));
    EXPECT_EQ(lang, "Japanese (ja)");
}

TEST_F(SaveFileTest, FileNamesThatLeaveTheFolderAreRefused) {
    // The store sits one level below the test folder, so a file that did escape through
    // "../escape" would land in the test folder, where the last check looks for it.
    SaveFile store((dir / "inner").string());
    // "a/b" is refused although it would stay below the folder, and so is the empty name. Reading
    // is held to the same rule as writing.
    for (const char* name : {"../escape", "a/b", "..", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(store.Save("K", 1, name));
        int v = 0;
        EXPECT_FALSE(store.Load("K", v, name));
    }
    EXPECT_FALSE(fs::exists(dir / "escape.json"));
}

TEST(RecordTextWriterTest, WritesWhatTheRecordWriterWrites) {
    Slot s = Sample();
    // Mixes characters that JSON has to escape with text that is not ASCII. The space after \x07
    // also ends the hex escape, which would otherwise take in a following hex digit.
    s.LOGs.push_back("quote \" back\\slash tab\t nl\n bell\x07 日本語");
    s.GEARs.push_back({});
    for (EnumForm form : {EnumForm::Number, EnumForm::Name}) {
        SCOPED_TRACE(static_cast<int>(form));
        OrderedJson text = OrderedJson::parse(WriteRecordText(s, form, 1));
        EXPECT_EQ(text, WriteRecord(s, form));
        EXPECT_EQ(text.dump(), WriteRecord(s, form).dump()) << "same field order";
    }
}

TEST(RecordTextWriterTest, BadValuesStillGiveAReadableFile) {
    Slot s;
    // JSON has no way to write NaN. The record read back starts with RATE 5, so the 0 expected
    // below proves that the field was read and not just left alone.
    s.RATE = std::numeric_limits<float>::quiet_NaN();
    // The bytes FF and FE never occur in UTF-8, and each comes back as the replacement character
    // EF BF BD. The second string is the start of a three-byte character cut off after two bytes;
    // for it the test only asks that the text still parses.
    s.LOGs = {std::string("ok\xff\xfe end"), std::string("\xe3\x81")};  // not UTF-8
    OrderedJson j = OrderedJson::parse(WriteRecordText(s));
    Slot back;
    back.RATE = 5;
    // ReadRecord's result is false on success and true when there is an error, the reverse of the
    // result of Load.
    ASSERT_FALSE(ReadRecord(j, back));
    EXPECT_EQ(back.RATE, 0.0f);
    EXPECT_EQ(back.LOGs[0], "ok\xEF\xBF\xBD\xEF\xBF\xBD end");
}

TEST(RecordTextWriterTest, FloatsComeBackExactly) {
    // The values are compared exactly and not within a tolerance, so the text needs enough digits
    // to name each float. 16777217 is 2^24 + 1, which a float cannot hold, so the literal is
    // already rounded before it is written.
    for (float f : {0.1f, 1.3f, 1e-7f, 3.4e38f, -0.0f, 16777217.0f}) {
        Slot s;
        s.RATE = f;
        Slot back;
        ASSERT_FALSE(ReadRecord(OrderedJson::parse(WriteRecordText(s)), back));
        EXPECT_EQ(back.RATE, f);
    }
}

TEST_F(SaveFileTest, AFileChangedByAnotherWriterIsReadAgain) {
    SaveFile mine(dir.string()), other(dir.string());
    ASSERT_TRUE(mine.Save("A", 1, "F"));
    ASSERT_TRUE(other.Save("B", 2, "F"));
    ASSERT_TRUE(mine.Save("C", 3, "F"));  // must keep B, which only `other` wrote
    int b = 0;
    ASSERT_TRUE(mine.Load("B", b, "F"));
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(mine.KeyExists("A", "F"));
    // This replaces the file behind both stores, and A must vanish even though this store wrote it
    // and has just found it.
    WriteRaw("F", "{}");
    EXPECT_FALSE(mine.KeyExists("A", "F"));
}

TEST_F(SaveFileTest, ASaveAfterALoadKeepsTheOtherKeysAsTheFileHoldsThem) {
    // The uneven spacing inside Kept is deliberate: parsing and writing the value again would even
    // it out, so the exact comparison below shows that its bytes were carried over untouched.
    WriteRaw("F", "{\"Kept\": {\"b\" :[1,2 , 3]},\n\"K\": {\"SLOT\": 4}}");
    {
        SaveFile store(dir.string());
        Slot live;
        ASSERT_TRUE(store.Load("K", live, "F"));
        ASSERT_TRUE(store.Save("K", Sample(), "F"));
    }
    // Only the values of other keys keep their own form. The line breaks and tabs around the keys
    // are the store's, and K is written anew from the record.
    EXPECT_EQ(ReadRaw("F"), "{\n\t\"Kept\": {\"b\" :[1,2 , 3]},\n\t\"K\": " +
                                WriteRecordText(Sample(), EnumForm::Number, 1) + "\n}\n");
    // The file changes after the load: the save keeps what it holds then.
    SaveFile store(dir.string());
    Slot live;
    ASSERT_TRUE(store.Load("K", live, "F"));
    // Kept is gone from the disk and New has appeared since the load. A save that merged with what
    // the load had seen would bring Kept back and drop New.
    WriteRaw("F", "{\"New\": 1, \"K\": {}}");
    ASSERT_TRUE(store.Save("K", Sample(), "F"));
    int kept = 0;
    EXPECT_TRUE(store.Load("New", kept, "F"));
    EXPECT_EQ(kept, 1);
    EXPECT_FALSE(store.KeyExists("Kept", "F"));
}

TEST_F(SaveFileTest, SaveCreatesTheFolder) {
    SaveFile store((dir / "new" / "deeper").string());
    // No file name is given, so Save and Load have to agree on the same default file. Two levels
    // of the folder are missing at this point.
    ASSERT_TRUE(store.Save("K", 5));
    int v = 0;
    ASSERT_TRUE(store.Load("K", v));
    EXPECT_EQ(v, 5);
}

// Saves in the background: what reads the file through the store sees the write, keys handed in one after
// another are all kept, a failed step is in the ticket with the old file whole, and nothing handed in is lost
// when the store goes away.
TEST_F(SaveFileTest, BackgroundSavesReadBackMergeAndReportFailures) {
    Slot changed = Sample();
    changed.SLOT = 41;
    {
        SaveFile store(dir.string());
        auto first = store.SaveInBackground("A", Sample(), "Shared");
        auto second = store.SaveInBackground("B", changed, "Shared");
        Slot a, b;
        // Nothing waits explicitly here: the load itself must not return before both queued writes
        // are visible, and the tickets checked below must be done by then.
        ASSERT_TRUE(store.Load("A", a, "Shared"));
        ASSERT_TRUE(store.Load("B", b, "Shared"));
        EXPECT_EQ(a, Sample());
        EXPECT_EQ(b.SLOT, 41);
        EXPECT_TRUE(first->done && first->result.ok());
        EXPECT_TRUE(second->done && second->result.ok());

        const std::string before = ReadRaw("Shared");
        // Both earlier writes are done by now, so the failure can only belong to the save that
        // follows.
        store.failAt = [](SaveFile::WriteStep s) { return s == SaveFile::WriteStep::Flush; };
        auto failed = store.SaveInBackground("A", changed, "Shared");
        // The wait is needed because the ticket and the raw file are looked at directly, not
        // through a load that would wait by itself.
        store.WaitForWrites("Shared");
        ASSERT_TRUE(failed->done);
        EXPECT_FALSE(failed->result.ok());
        EXPECT_FALSE(failed->result.replaced);
        EXPECT_EQ(ReadRaw("Shared"), before);
        store.failAt = nullptr;
        ASSERT_TRUE(store.Load("A", a, "Shared"));
        EXPECT_EQ(a.SLOT, Sample().SLOT) << "a failed write leaves what was there";

        // A refused name is reported in a ticket that is done at once, without a wait.
        auto refused = store.SaveInBackground("A", changed, "../Outside");
        EXPECT_TRUE(refused->done);
        EXPECT_FALSE(refused->result.ok());

        // The ticket is dropped and the store is destroyed at the end of this block, so only the
        // destructor can see this write through.
        store.SaveInBackground("Last", changed, "Late");
    }
    Slot late;
    ASSERT_TRUE(SaveFile(dir.string()).Load("Last", late, "Late")) << "the store's end finishes its writes";
    EXPECT_EQ(late.SLOT, 41);
}

}  // namespace

// A file read ahead serves the next read only while it is the file on disk; any change in between is read
// as a read on the spot would read it, with the same errors.
TEST_F(SaveFileTest, AReadAheadServesTheNextReadOnlyWhileTheFileIsUnchanged) {
    struct Case {
        const char* name;
        std::function<void(SaveFile&)> before, after;  // around the read ahead
    };
    // Turns a text into a step that writes it to F. The step keeps only the pointer, which is
    // enough because the texts are string literals.
    auto raw = [this](const char* bytes) { return [this, bytes](SaveFile&) { WriteRaw("F", bytes); }; };
    auto nothing = [](SaveFile&) {};
    const Case cases[] = {
        {"unchanged", raw("{\"K\": 1}"), nothing},
        {"rewritten in place by another writer", raw("{\"K\": 1}"), raw("{\"K\": 22}")},
        {"saved through the store", raw("{\"K\": 1}"), [](SaveFile& s) { ASSERT_TRUE(s.Save("K", 3, "F")); }},
        {"a background save on its way", [](SaveFile& s) { s.SaveInBackground("K", 4, "F"); }, nothing},
        {"broken", raw("{\"K\": 1"), nothing},
        {"broken after", raw("{\"K\": 1}"), raw("{\"K\": ")},
        {"not an object", raw("[1]"), nothing},
        {"missing, then written", nothing, raw("{\"K\": 5}")},
        {"deleted after", raw("{\"K\": 1}"), [this](SaveFile&) { fs::remove(dir / "F.json"); }},
        {"key deleted after", raw("{\"K\": 1, \"L\": 2}"), [](SaveFile& s) { ASSERT_TRUE(s.DeleteKey("K", "F")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the file name F, so the folder is emptied to keep one case's file out of
        // the next.
        fs::remove_all(dir);
        fs::create_directories(dir);
        SaveFile ahead(dir.string());
        c.before(ahead);
        ahead.ReadAhead("F");
        ahead.KeyExists("K", "F");  // lets the read ahead finish first
        c.after(ahead);
        // Both values start at the same -1, so they also match when both loads fail and leave them
        // alone.
        int read = -1, fresh = -1;
        const IoResult got = ahead.Load("K", read, "F");
        // No expected values are listed: a new store that has read nothing ahead is the reference.
        // When the file goes from 1 to 22 after the read ahead, both must give 22. It reads last,
        // once the first store's background save has reached the disk.
        const IoResult want = SaveFile(dir.string()).Load("K", fresh, "F");
        EXPECT_EQ(static_cast<bool>(got), static_cast<bool>(want));
        EXPECT_EQ(got.Describe(), want.Describe());
        EXPECT_EQ(read, fresh);
        EXPECT_EQ(ahead.KeyExists("K", "F"), SaveFile(dir.string()).KeyExists("K", "F"));
    }
}
