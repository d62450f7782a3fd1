// The dungeon asset: reading authored JSON, and the checks that refuse broken dungeons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "items/records/ItemMonoObject.h"
#include "items/records/ItemMonoRef.h"
#include "world/records/DungeonObject.h"

namespace {

// Item ids 6001 and 3002 exist; any other id is not in the catalogue.
class TwoItemCatalogue {
public:
    // The lookup answers null for an unknown id, which is how the reader can tell that an authored
    // item does not exist.
    TwoItemCatalogue()
        : scope_([](int id) -> ITEM::ItemMonoRef {
              if (id != 6001 && id != 3002) return nullptr;
              auto mono = std::make_shared<ITEM::ItemMonoObject>();
              mono->item.ITEMID = id;
              return mono;
          }) {}

private:
    // Ties the lookup to the life of this object, so a test must keep the object alive while it
    // reads.
    ITEM::ItemCatalogueScope scope_;
};

// The smallest dungeon that passes every check, parsed anew on each call so a test may edit its
// copy. Room id A is used on floors 1 and 2, so only floor and id together name a room. EXIT and
// EXIT_DISCOVER are accepted as connection targets although no room has those ids. The broken
// cases address rooms and objects by position, so reordering anything here means changing their
// paths too.
OrderedJson ValidDoc() {
    return OrderedJson::parse(R"({"DGs": [{
        "DUNGEONID": "D001", "START_FLOOR": 1, "START_ROOM": "A",
        "ROOMs": [
          {"FLOOR": 1, "ROOMID": "A", "CONNECTROOMs": [
              {"CONNECTWAY": "EAST", "CONNECTFLOOR": 1, "CONNECTROOMID": "B"},
              {"CONNECTWAY": "WEST", "CONNECTFLOOR": 1, "CONNECTROOMID": "EXIT"}]},
          {"FLOOR": 1, "ROOMID": "B", "CONNECTROOMs": [{"CONNECTWAY": "WEST", "CONNECTFLOOR": 1, "CONNECTROOMID": "A"}],
           "ROOMOBJs": [
              {"EVENT": "KAIDAN_UP", "OBJID": "UP", "MOVEFLOOR": 2, "MOVEROOMID": "A"},
              {"EVENT": "OBJECT", "OBJID": "BOX", "ITEMs": [6001, 3002]},
              {"EVENT": "TALK", "OBJID": "MAN", "TalkScripts": [{"STORY": [{"STORY": "NO", "text": "やあ"}]}]}]},
          {"FLOOR": 2, "ROOMID": "A", "CONNECTROOMs": [{"CONNECTWAY": "EAST", "CONNECTFLOOR": 2, "CONNECTROOMID": "EXIT_DISCOVER"}]}
        ]}]})");
}

// The catalogue is a named local so that it lasts through the whole read, where the item ids are
// looked up. An empty result means the document was accepted.
std::vector<RecordError> Read(const OrderedJson& doc, DungeonObject& out) {
    TwoItemCatalogue items;
    return ReadDungeonObject(doc, "DungeonObject.json", out);
}

}  // namespace

TEST(DungeonRecords, AnEntryAuthoredWithFewFieldsKeepsTheDefaultsOfTheRest) {
    DungeonObject asset;
    ASSERT_TRUE(Read(ValidDoc(), asset).empty());
    // Room B is the one with objects: 0 is the stairs, 1 the box and 2 the talking man.
    const DUN::Room* b = asset.DGs[0].FindRoom(1, DUN::EROOMID::B);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->WEATHER);
    const auto& box = b->ROOMOBJs[1];
    EXPECT_EQ(box.EVENT, DUN::EEVENT::OBJECT);
    ASSERT_EQ(box.ITEMs.size(), 2u);
    // Items keep their authored order, so index 1 is the second id in the JSON.
    EXPECT_EQ(ITEM::ItemMonoRefId(box.ITEMs[1]), 3002);
    EXPECT_EQ(box.TALKICONTYPE, CUT::ETALKFUKIDASHITYPE::OBJ);
    EXPECT_FLOAT_EQ(b->ROOMOBJs[2].TalkScripts[0].wait, 0.2f);
    EXPECT_EQ(b->ROOMOBJs[2].TalkScripts[0].STORY[0].eCONFIRM, ECONFIRM::Q_NO);
    EXPECT_EQ(asset.DGs[0].START_EWAY, DUN::EWAY::EAST);
    // Where the player stands on arrival and how often enemies come.
    EXPECT_EQ(asset.DGs[0].START_POS, Vector3(280, 310, -6));
    EXPECT_FLOAT_EQ(asset.DGs[0].ENCOUT, 0.2f);
    EXPECT_EQ(asset.DGs[0].ENEMYCOUNT, 3);
    EXPECT_TRUE(b->ENEMYRUNDOM);
    // How an object's light reaches the room.
    EXPECT_TRUE(box.NIGHTLIGHTFLG);
    EXPECT_FLOAT_EQ(box.RANGE, 2000.0f);
    EXPECT_FLOAT_EQ(box.SPOTANGLE, 100.0f);
    EXPECT_EQ(box.DIRECT_SCALE, Vector3(1, 1, 1));
}

// The two dungeons with one id are put together in memory because the reader refuses such a
// document.
TEST(DungeonRecords, LookupsFindRoomsByFloorAndIdAndDungeonsByTheirFirstEntry) {
    DungeonObject asset;
    asset.DGs.resize(2);
    asset.DGs[0].DUNGEONID = asset.DGs[1].DUNGEONID = DUN::EDUNGEONID::D001;
    asset.DGs[0].NAME = "first";
    asset.DGs[1].NAME = "second";
    ASSERT_NE(asset.Find(DUN::EDUNGEONID::D001), nullptr);
    EXPECT_EQ(asset.Find(DUN::EDUNGEONID::D001)->NAME, "first");
    EXPECT_EQ(asset.Find(DUN::EDUNGEONID::D002), nullptr);

    auto& d = asset.DGs[0];
    d.ROOMs.resize(2);
    d.ROOMs[0].FLOOR = 1;
    d.ROOMs[1].FLOOR = 2;
    d.ROOMs[0].ROOMID = d.ROOMs[1].ROOMID = DUN::EROOMID::A;
    // Both rooms have id A, so the floor alone decides. Comparing addresses shows that the lookup
    // returns the list's own element and not a copy.
    EXPECT_EQ(d.FindRoom(2, DUN::EROOMID::A), &d.ROOMs[1]);
    EXPECT_EQ(d.FindRoom(3, DUN::EROOMID::A), nullptr);
}

// One way to spoil the valid document. The edit receives the first dungeon; entry is the full path
// the error must carry, matched exactly, while message need only be part of the error text. The
// label what is printed when a case fails.
struct BrokenDungeon {
    const char* what;
    std::function<void(OrderedJson&)> breakIt;
    const char* entry;
    const char* message;
};

class DungeonValidation : public ::testing::TestWithParam<BrokenDungeon> {};

// Spoils a fresh copy, reads it and looks for one error in which file, entry and message all
// match. Further errors are allowed, since one edit can break several references.
TEST_P(DungeonValidation, RefusesTheBrokenEntryNamingFileAndEntry) {
    const auto& c = GetParam();
    auto doc = ValidDoc();
    c.breakIt(doc["DGs"][0]);
    DungeonObject asset;
    asset.DGs.resize(1);
    // Content from before the read, so the end of the test can tell whether a refused document
    // overwrote it.
    asset.DGs[0].NAME = "kept";
    auto errors = Read(doc, asset);
    ASSERT_FALSE(errors.empty()) << c.what;
    bool found = false;
    // Collects every error as text, so a failed case prints what was reported instead.
    std::string all;
    for (const auto& e : errors) {
        all += e.Describe() + "\n";
        found = found || (e.file == "DungeonObject.json" && e.field == c.entry &&
                          e.message.find(c.message) != std::string::npos);
    }
    EXPECT_TRUE(found) << c.what << "\n" << all;
    ASSERT_EQ(asset.DGs.size(), 1u) << "a refused asset keeps what it held";
    EXPECT_EQ(asset.DGs[0].NAME, "kept");
}

// Each edit breaks one rule of the valid dungeon, and the expected path leads to the entry at
// fault. For example, moving the third room to floor 1 makes a second floor 1 room A, reported at
// ROOMs[2] and not at the first one. That edit also takes away the room the stairs in B lead to,
// so the expected error need not be the only one. A bad item is reported down to its index in
// ITEMs, and an unknown name at the field that holds it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DungeonValidation,
    ::testing::Values(BrokenDungeon{"connection to a missing room",
                                    [](OrderedJson& d) { d["ROOMs"][0]["CONNECTROOMs"][0]["CONNECTROOMID"] = "C"; },
                                    "DGs[0].ROOMs[0].CONNECTROOMs[0]",
                                    "connects to floor 1 room C, which the dungeon does not have"},
                      BrokenDungeon{"connection to the right id on the wrong floor",
                                    [](OrderedJson& d) { d["ROOMs"][0]["CONNECTROOMs"][0]["CONNECTFLOOR"] = 3; },
                                    "DGs[0].ROOMs[0].CONNECTROOMs[0]", "floor 3 room B"},
                      BrokenDungeon{"stairs to a missing room",
                                    [](OrderedJson& d) { d["ROOMs"][1]["ROOMOBJs"][0]["MOVEROOMID"] = "Q"; },
                                    "DGs[0].ROOMs[1].ROOMOBJs[0]", "stairs \"UP\" lead to floor 2 room Q"},
                      BrokenDungeon{"start room missing", [](OrderedJson& d) { d["START_FLOOR"] = 5; }, "DGs[0]",
                                    "starts in floor 5 room A"},
                      BrokenDungeon{"room listed twice", [](OrderedJson& d) { d["ROOMs"][2]["FLOOR"] = 1; },
                                    "DGs[0].ROOMs[2]", "floor 1 room A of dungeon D001 is listed twice"},
                      BrokenDungeon{"talking object without a script",
                                    [](OrderedJson& d) { d["ROOMs"][1]["ROOMOBJs"][2].erase("TalkScripts"); },
                                    "DGs[0].ROOMs[1].ROOMOBJs[2]", "talking object \"MAN\" has no talk script"},
                      BrokenDungeon{"dungeon without an id", [](OrderedJson& d) { d.erase("DUNGEONID"); }, "DGs[0]",
                                    "has no DUNGEONID"},
                      BrokenDungeon{"item not in the catalogue",
                                    [](OrderedJson& d) { d["ROOMs"][1]["ROOMOBJs"][1]["ITEMs"][1] = 1234; },
                                    "DGs[0].ROOMs[1].ROOMOBJs[1].ITEMs[1]", "1234"},
                      BrokenDungeon{"unknown room id name", [](OrderedJson& d) { d["ROOMs"][1]["ROOMID"] = "B99"; },
                                    "DGs[0].ROOMs[1].ROOMID", "unknown name \"B99\""}));

TEST(DungeonValidation, AListedTwiceDungeonIsRefused) {
    auto doc = ValidDoc();
    // The copy is valid in itself, so the repeated id is the only thing to report, and it is
    // reported at the later entry.
    doc["DGs"].push_back(doc["DGs"][0]);
    DungeonObject asset;
    auto errors = Read(doc, asset);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].field, "DGs[1]");
    EXPECT_NE(errors[0].message.find("D001 is listed twice"), std::string::npos);
}

TEST(DungeonValidation, AMissingOrBrokenFileIsAnErrorNamingIt) {
    DungeonObject asset;
    // The folder does not exist, so the read fails before any check of content; the error must
    // still name the asset's path below the folder.
    auto errors = LoadDungeonObject("/nonexistent-folder", asset);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].file.find("world/DungeonObject.json"), std::string::npos);
}
