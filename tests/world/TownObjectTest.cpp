// The town asset: events authored without fields, reading district maps, the checks that refuse broken
// maps, and the authoring sort of the event list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "items/records/ItemMonoObject.h"
#include "items/records/ItemMonoRef.h"
#include "world/MapManager.h"
#include "world/records/EventObject.h"
#include "world/records/TownObject.h"

namespace {

// Reads a small two-district town from JSON and checks its defaults, its lookups and the refusal
// of documents that break a rule. Most tests start from this valid document, go through Read,
// which supplies a catalogue of one item, and look at the errors or at the town that was filled.
// The broken cases edit a fresh copy by position, so the order of maps and events here is part of
// their paths. The last tests leave the reader's rules and check the sorting of an event list and
// the map object that takes its events from the town.
OrderedJson ValidDoc() {
    return OrderedJson::parse(R"({"MAPs": [
        {"aDRESS": "suzaku_1_1", "NAME": "一丁目", "Events": [
            {"EVENTID": 1, "NAME": "はじまり", "TYPE": "FORCECUTSECEN", "ECUTID": "OPENING", "FORCEEVENT": "OPENING"},
            {"EVENTID": 2, "NAME": "二丁目へ", "TYPE": "Move_R", "TOADRESS": "suzaku_1_2"},
            {"EVENTID": 3, "NAME": "影", "TYPE": "ENEMY_N", "ENMEYGROUPs": [{"ENEMYs": [{"ENEMYID": "Worm"}]}]},
            {"EVENTID": 4, "NAME": "箱", "TYPE": "ITEM_N", "ITEMs": [6001]}]},
        {"aDRESS": "suzaku_1_2", "NAME": "二丁目", "Events": [
            {"EVENTID": 1, "NAME": "一丁目へ", "TYPE": "Move_L", "TOADRESS": "suzaku_1_1"},
            {"EVENTID": 5, "NAME": "駅", "TYPE": "CUTSECEN", "ECUTID": "SOULCONTACT"}]}]})");
}

// Only item 6001 exists; any other id gives null and is reported. The scope is a named local so
// the lookup stays in place until the read returns, and an empty result means the document was
// accepted.
std::vector<RecordError> Read(const OrderedJson& doc, TownObject& out) {
    ITEM::ItemCatalogueScope items([](int id) -> ITEM::ItemMonoRef {
        if (id != 6001) return nullptr;
        auto mono = std::make_shared<ITEM::ItemMonoObject>();
        mono->item.ITEMID = id;
        return mono;
    });
    return ReadTownObject(doc, "TownObject.json", out);
}

}  // namespace

TEST(TownRecords, AnEventAuthoredWithoutFieldsIsAlwaysListedAndCostsAQuarterHour) {
    EV::Event e;
    // A false result means no error. The object is empty, so every value checked below is the
    // record's own default.
    ASSERT_FALSE(ReadRecord(OrderedJson::object(), e, EnumForm::Name));
    EXPECT_EQ(e.EVENTID, 0);
    EXPECT_EQ(e.CLEARCUTID, CUT::ECUTID::NONE);
    EXPECT_EQ(e.TYPE, EV::EVENTTYPE::MAIN);
    EXPECT_EQ(e.INTERVAL, EV::EVENTINTERVAL::ONETIME);
    EXPECT_EQ(e.INTERVALTYPE, EV::INTERVALTYPE::ONETIME);
    EXPECT_EQ(e.WAKETIME, EV::NIGHTANDDAY::EVERYTIME);
    EXPECT_EQ(e.TOADRESS, EV::ADRESS::Unspecified);
    EXPECT_EQ(e.FORCEEVENT, EV::EFORCEEVENT::NO);
    EXPECT_EQ(e.TIMECOST_H, 0);
    EXPECT_EQ(e.TIMECOST_M, 15);
    EXPECT_EQ(e.CLEAR_COUNT, 0);
    EXPECT_TRUE(e.ASC);
    EXPECT_EQ(e.BUTTONCOLOR, Color(0.165f, 0.04f, 0.55f, 1));
    EXPECT_EQ(e.TEXTCOLOR, Color(1, 1, 1, 1));
    EXPECT_TRUE(e.EVENT_IMAGE_A.empty() && e.EVENT_IMAGE_E_R.empty());
}

TEST(TownRecords, DistrictMapsReadWithTheirEventsInAuthoredOrder) {
    TownObject town;
    ASSERT_TRUE(Read(ValidDoc(), town).empty());
    // The lookup goes by district and gives null when no map belongs to it, as for suzaku_3_1
    // below.
    const EV::TownMap* two = town.Find(EV::ADRESS::suzaku_1_2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->NAME, "二丁目");
    ASSERT_EQ(two->Events.size(), 2u);
    EXPECT_EQ(two->Events[1].EVENTID, 5);
    EXPECT_EQ(two->Events[1].TIMECOST_M, 15) << "an unauthored cost keeps its default";
    EXPECT_EQ(town.Find(EV::ADRESS::suzaku_3_1), nullptr);
    EXPECT_EQ(ITEM::ItemMonoRefId(town.MAPs[0].Events[3].ITEMs[0]), 6001);
}

// One way to spoil the valid town. The edit receives the whole list of maps, because some rules
// concern the second district or compare the two. The entry must match the error's field exactly,
// the message only in part.
struct BrokenTown {
    const char* what;
    std::function<void(OrderedJson&)> breakIt;
    const char* entry;
    const char* message;
};

class TownValidation : public ::testing::TestWithParam<BrokenTown> {};

// Reads the spoiled copy and passes if any one error matches file, entry and message together. The
// town starts empty and must still be empty afterwards, so a refused document leaves no half-read
// maps behind.
TEST_P(TownValidation, RefusesTheBrokenEntryNamingFileAndEntry) {
    const auto& c = GetParam();
    auto doc = ValidDoc();
    c.breakIt(doc["MAPs"]);
    TownObject town;
    auto errors = Read(doc, town);
    ASSERT_FALSE(errors.empty()) << c.what;
    bool found = false;
    // Keeps the text of all errors for the failure output, where it shows what was reported
    // instead.
    std::string all;
    for (const auto& e : errors) {
        all += e.Describe() + "\n";
        found = found ||
                (e.file == "TownObject.json" && e.field == c.entry && e.message.find(c.message) != std::string::npos);
    }
    EXPECT_TRUE(found) << c.what << "\n" << all;
    EXPECT_TRUE(town.MAPs.empty());
}

// Each edit breaks one rule, and the error is expected at the entry that breaks it. For example,
// giving the fourth event id 2 repeats the id of the second, and the later one, Events[3], is
// reported. Some edits have side effects: turning the second map into suzaku_1_1 also leaves the
// move to suzaku_1_2 without a target, so the expected error may have company. Event ids are
// compared within one district only, as the next test shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, TownValidation,
    ::testing::Values(
        BrokenTown{"move to a district without a map",
                   [](OrderedJson& m) { m[0]["Events"][1]["TOADRESS"] = "suzaku_3_3"; }, "MAPs[0].Events[1]",
                   "moves to district suzaku_3_3, which has no map"},
        BrokenTown{"move to no district", [](OrderedJson& m) { m[0]["Events"][1].erase("TOADRESS"); },
                   "MAPs[0].Events[1]", "moves to no district"},
        BrokenTown{"map of no district", [](OrderedJson& m) { m[1]["aDRESS"] = "Unspecified"; }, "MAPs[1]",
                   "belongs to no district"},
        BrokenTown{"second map of a district", [](OrderedJson& m) { m[1]["aDRESS"] = "suzaku_1_1"; }, "MAPs[1]",
                   "district suzaku_1_1 has a second map"},
        BrokenTown{"event id repeated in a district", [](OrderedJson& m) { m[0]["Events"][3]["EVENTID"] = 2; },
                   "MAPs[0].Events[3]", "repeats its EVENTID"},
        BrokenTown{"battle without waves", [](OrderedJson& m) { m[0]["Events"][2].erase("ENMEYGROUPs"); },
                   "MAPs[0].Events[2]", "without enemy waves"},
        BrokenTown{"treasure without items", [](OrderedJson& m) { m[0]["Events"][3]["ITEMs"] = OrderedJson::array(); },
                   "MAPs[0].Events[3]", "treasure without items"},
        BrokenTown{"cut-scene event without a cut", [](OrderedJson& m) { m[1]["Events"][1].erase("ECUTID"); },
                   "MAPs[1].Events[1]", "plays no cut scene"},
        BrokenTown{"forced cut scene that is not forced", [](OrderedJson& m) { m[0]["Events"][0].erase("FORCEEVENT"); },
                   "MAPs[0].Events[0]", "without a FORCEEVENT"},
        BrokenTown{"boss event on the map", [](OrderedJson& m) { m[1]["Events"][1]["TYPE"] = "BOSS_L"; },
                   "MAPs[1].Events[1]", "boss event"},
        BrokenTown{"treasure item not in the catalogue", [](OrderedJson& m) { m[0]["Events"][3]["ITEMs"][0] = 6999; },
                   "MAPs[0].Events[3].ITEMs[0]", "6999"}));

TEST(TownRecords, TheSameEventIdInTwoDistrictsIsAllowed) {
    TownObject town;
    auto doc = ValidDoc();
    // Makes sure that the document still repeats an id across districts; without that the test
    // would prove nothing.
    ASSERT_EQ(doc["MAPs"][0]["Events"][0]["EVENTID"], doc["MAPs"][1]["Events"][0]["EVENTID"]);
    EXPECT_TRUE(Read(doc, town).empty());
}

TEST(EventObject, SortListOrdersByEventIdKeepingTheOrderOfEqualIds) {
    EventObject list;
    // The first pair is written out so that the list's element type can be deduced; the others
    // convert to it.
    for (auto [id, name] : {std::pair{30, "c"}, {10, "a1"}, {20, "b"}, {10, "a2"}}) {
        EV::Event e;
        e.EVENTID = id;
        e.NAME = name;
        list.EVENTs.push_back(e);
    }
    // Id 10 occurs twice, and the names show the order: a1 was added before a2 and must stay
    // before it.
    list.SortList();
    std::string order;
    for (const auto& e : list.EVENTs) order += e.NAME + " ";
    EXPECT_EQ(order, "a1 a2 b c ");
}

TEST(MapManager, ADistrictMapObjectCountsOnItsOwnCopyOfTheAuthoredEvents) {
    Engine engine;
    TownObject town;
    ASSERT_TRUE(Read(ValidDoc(), town).empty());
    auto map = GameObject::Create("Map_suzaku_1_1")->AddComponent<MapManager>();
    map->Set(*town.Find(EV::ADRESS::suzaku_1_1));
    EXPECT_EQ(map->aDRESS, EV::ADRESS::suzaku_1_1);
    ASSERT_EQ(map->Events.size(), 4u);
    // Stands for progress made in play. If the map object shared its events with the asset, this
    // count would show up in the authored data as well.
    map->Events[3].CLEAR_COUNT += 1;
    EXPECT_EQ(town.MAPs[0].Events[3].CLEAR_COUNT, 0);
}
