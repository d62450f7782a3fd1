// Reading the cut-scene asset and refusing steps that lack what their kind needs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "cutscenes/records/CutSceneObject.h"
#include "items/records/ItemMonoObject.h"
#include "items/records/ItemMonoRef.h"

namespace {

// The tests below address steps by position, so a step inserted here shifts their indexes. Each
// step carries what its kind needs, and DUNGEON at 9 relies on the cut scene's DID. Tests break
// one thing in a fresh copy.
OrderedJson ValidDoc() {
    return OrderedJson::parse(R"({"CSs": [{"NAME": "opening", "CID": "OPENING", "DID": "D001", "BEHAVIORs": [
        {"TYPE": "INSTANTIATE", "INSTANTOBJ": "CutChara", "CHARAFLG": true, "CHARAID": 8},
        {"TYPE": "FADEIN"},
        {"TYPE": "TALK", "TALKSCRIPT": "やあ", "FUKIDASHITYPE": "TOGE"},
        {"TYPE": "AUDIO", "AUDIO": "BGM/opening", "LOOP": true},
        {"TYPE": "ANIMATE", "TRIGGER": "READY"},
        {"TYPE": "BATTLE", "ENMEYGROUPs": [{"ENEMYs": [{"ENEMYID": "Worm", "ePOS": "FW_CENTER"}]}]},
        {"TYPE": "GETITEM", "GETITEMs": [6001], "CHARAID": 8},
        {"TYPE": "OPENING_8", "SCRIPTS": [{"SEQ": 1, "wait": 1.5, "title": "T", "text": "x"}]},
        {"TYPE": "ADD_PARTY", "CHARAID": 6},
        {"TYPE": "DUNGEON"},
        {"TYPE": "TERMINATE", "FADEIN_ADD_TutorialID": ["TR_MAIN"]}]}]})");
}

std::vector<RecordError> Read(const OrderedJson& doc, CutSceneObject& out) {
    // The reader looks items up through this scope, which lasts until the function returns and so
    // covers the whole read. Only 6001 exists; a null result marks an id as unknown.
    ITEM::ItemCatalogueScope items([](int id) -> ITEM::ItemMonoRef {
        if (id != 6001) return nullptr;
        auto mono = std::make_shared<ITEM::ItemMonoObject>();
        mono->item.ITEMID = id;
        return mono;
    });
    return ReadCutSceneObject(doc, "CutSceneObject.json", out);
}

}  // namespace

TEST(CutSceneAsset, ReadsStepsByKindNameWithUnauthoredFieldsAtTheirDefaults) {
    CutSceneObject asset;
    auto errors = Read(ValidDoc(), asset);
    // The streamed part is evaluated only when the assertion fails, so errors[0] is not touched on
    // an empty list.
    ASSERT_TRUE(errors.empty()) << errors[0].Describe();
    const CUT::CutScene* cs = asset.Find(CUT::ECUTID::OPENING);
    ASSERT_NE(cs, nullptr);
    ASSERT_EQ(cs->BEHAVIORs.size(), 11u);
    EXPECT_EQ(cs->BEHAVIORs[2].FUKIDASHITYPE, CUT::ETALKFUKIDASHITYPE::TOGE);
    // TALK at 2 authors only its script and balloon shape, so these values are the defaults of an
    // unauthored step.
    EXPECT_FLOAT_EQ(cs->BEHAVIORs[2].WAITBUTTONDURATION, 0.2f);
    EXPECT_EQ(cs->BEHAVIORs[2].SORTINGORDER, 1);
    EXPECT_EQ(cs->BEHAVIORs[2].POS, EPOS::MD_CENTER);
    // A step that names no place to resume a dungeon at keeps room A, facing east, at the usual arrival point.
    EXPECT_EQ(cs->BEHAVIORs[2].RESUME_DUNGEON_ROOMID, DUN::EROOMID::A);
    EXPECT_EQ(cs->BEHAVIORs[2].RESUME_DUNGEON_EWAY, DUN::EWAY::EAST);
    EXPECT_EQ(cs->BEHAVIORs[2].RESUME_DUNGEON_POS, Vector3(280, 310, -6));
    EXPECT_EQ(cs->BEHAVIORs[5].ENMEYGROUPs[0].ENEMYs[0].ENEMYID, ENEMYID::Worm);
    EXPECT_EQ(ITEM::ItemMonoRefId(cs->BEHAVIORs[6].GETITEMs[0]), 6001);
    EXPECT_EQ(cs->BEHAVIORs[10].FADEIN_ADD_TutorialID[0], ECONFIRM::TR_MAIN);
    EXPECT_TRUE(cs->ONCE);
}

// One row of the table below: breakIt edits the JSON of the step at this position, and message is
// a fragment that the resulting error has to contain.
struct BrokenStep {
    size_t step;
    std::function<void(OrderedJson&)> breakIt;
    const char* message;
};

class CutSceneValidation : public ::testing::TestWithParam<BrokenStep> {};

TEST_P(CutSceneValidation, AStepLackingWhatItsKindNeedsIsRefusedAtItsEntry) {
    const auto& c = GetParam();
    auto doc = ValidDoc();
    c.breakIt(doc["CSs"][0]["BEHAVIORs"][c.step]);
    CutSceneObject asset;
    auto errors = Read(doc, asset);
    // One edit gives exactly one error, and the assertion also guards the errors[0] reads that
    // follow.
    ASSERT_EQ(errors.size(), 1u) << c.message;
    EXPECT_EQ(errors[0].file, "CutSceneObject.json");
    EXPECT_EQ(errors[0].field, "CSs[0].BEHAVIORs[" + std::to_string(c.step) + "]");
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].Describe();
    // A single refused step keeps the whole asset empty, so no partly read cut scene is left
    // behind.
    EXPECT_TRUE(asset.CSs.empty());
}

// A missing key and an empty value are refused alike: erased ENMEYGROUPs, an empty ENEMYs array
// inside a group, and an empty TALKSCRIPT each count as lacking.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutSceneValidation,
    ::testing::Values(
        BrokenStep{0, [](OrderedJson& b) { b.erase("INSTANTOBJ"); },
                   "step INSTANTIATE of cut scene OPENING lacks INSTANTOBJ"},
        BrokenStep{2, [](OrderedJson& b) { b["TALKSCRIPT"] = ""; }, "step TALK of cut scene OPENING lacks TALKSCRIPT"},
        BrokenStep{3, [](OrderedJson& b) { b.erase("AUDIO"); }, "lacks AUDIO"},
        BrokenStep{4, [](OrderedJson& b) { b.erase("TRIGGER"); }, "lacks TRIGGER"},
        BrokenStep{5, [](OrderedJson& b) { b.erase("ENMEYGROUPs"); },
                   "step BATTLE of cut scene OPENING lacks ENMEYGROUPs"},
        BrokenStep{5, [](OrderedJson& b) { b["ENMEYGROUPs"][0]["ENEMYs"] = OrderedJson::array(); },
                   "lacks ENMEYGROUPs[].ENEMYs"},
        BrokenStep{5,
                   [](OrderedJson& b) {
                       // The battle step is turned into another kind that also needs enemy groups,
                       // so the message has to name the new kind.
                       b["TYPE"] = "MOBILESHOOTING";
                       b.erase("ENMEYGROUPs");
                   },
                   "step MOBILESHOOTING"},
        BrokenStep{6, [](OrderedJson& b) { b["GETITEMs"] = OrderedJson::array(); }, "lacks GETITEMs"},
        BrokenStep{7, [](OrderedJson& b) { b.erase("SCRIPTS"); }, "step OPENING_8 of cut scene OPENING lacks SCRIPTS"},
        BrokenStep{8, [](OrderedJson& b) { b.erase("CHARAID"); },
                   "step ADD_PARTY of cut scene OPENING lacks CHARAID"}));

TEST(CutSceneValidation, ADungeonStepNeedsItsCutSceneToNameADungeon) {
    auto doc = ValidDoc();
    // The DID belongs to the cut scene, but the error is reported at step 9, the DUNGEON step that
    // needs it.
    doc["CSs"][0].erase("DID");
    CutSceneObject asset;
    auto errors = Read(doc, asset);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].field, "CSs[0].BEHAVIORs[9]");
    EXPECT_NE(errors[0].message.find("step DUNGEON of cut scene OPENING lacks DID"), std::string::npos);
}

TEST(CutSceneValidation, ACutSceneWithoutAnIdAndAnUnknownStepKindAreRefused) {
    auto doc = ValidDoc();
    // Without a CID the error points at the cut scene's entry, as no step is at fault.
    doc["CSs"][0].erase("CID");
    CutSceneObject asset;
    auto errors = Read(doc, asset);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].field, "CSs[0]");
    EXPECT_NE(errors[0].message.find("has no CID"), std::string::npos);

    // A fresh document brings the CID back, so the unknown kind is the only error. It is reported
    // at the TYPE field itself, unlike a lacking field, which is reported at the step.
    doc = ValidDoc();
    doc["CSs"][0]["BEHAVIORs"][1]["TYPE"] = "JUMP";
    errors = Read(doc, asset);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].field, "CSs[0].BEHAVIORs[1].TYPE");
}

TEST(CutSceneValidation, AGiftOfAnItemOutsideTheCatalogueIsRefused) {
    auto doc = ValidDoc();
    // Read's catalogue returns null for 4242. The error names the element within GETITEMs, not
    // just the step, and quotes the id.
    doc["CSs"][0]["BEHAVIORs"][6]["GETITEMs"][0] = 4242;
    CutSceneObject asset;
    auto errors = Read(doc, asset);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].field, "CSs[0].BEHAVIORs[6].GETITEMs[0]");
    EXPECT_NE(errors[0].message.find("4242"), std::string::npos);
}
