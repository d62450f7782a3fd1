// Cut-scene records: ids, the lookup, step conditions and the playing copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "cutscenes/records/CutSceneObject.h"
#include "cutscenes/records/EBHAVIORTYPE.h"
#include "cutscenes/records/ECUTID.h"
#include "cutscenes/records/EENVIROMENTFX.h"
#include "cutscenes/records/EOBJTYPE.h"
#include "cutscenes/records/ETALKFUKIDASHITYPE.h"

using CUT::Behavior;
using CUT::CutScene;
using CUT::EBHAVIORTYPE;
using CUT::ECUTID;

namespace {

// Two names sharing one number make the number set smaller than the name set, which fails the
// check here. The returned count lets callers pin the size of the enum, so adding or removing an
// entry has to be matched in their expected totals.
template <class E>
size_t DistinctEntries() {
    std::set<std::string_view> names;
    std::set<long long> numbers;
    // Numbers are widened to long long so that one template serves enums of any usual underlying
    // type.
    for (const auto& e : EnumTraits<E>::Entries()) {
        names.insert(e.name);
        numbers.insert(static_cast<long long>(e.value));
    }
    EXPECT_EQ(names.size(), numbers.size());
    return names.size();
}

}  // namespace

// The numbering has gaps and separate blocks: C_EXPRESSMISSION01 is 1010 but 02 is 1012, and
// C_QUEST_NN_BEARER09_02 is 1027, far from BEARER09 at 328. An id inserted in the middle of a
// block could shift the ones after it, which the pinned block ends would show.
TEST(CutSceneIds, BlocksAndTheIdsTheGameNamesKeepTheirNumbers) {
    struct Case {
        ECUTID id;
        int number;
    };
    const Case cases[] = {
        {ECUTID::NONE, 0},
        {ECUTID::OPENING, 1},
        {ECUTID::ENMEY01, 3},
        {ECUTID::GATE01, 4},
        {ECUTID::IZUNA, 5},
        {ECUTID::ALTANATION, 8},
        {ECUTID::RAMP_EXIT, 9},
        {ECUTID::KAGARI, 11},
        {ECUTID::CHOICE, 20},
        {ECUTID::C_END_01, 97},
        {ECUTID::C_END_02, 98},
        {ECUTID::C_END_03, 99},
        {ECUTID::C_LASTBATTLE, 131},
        {ECUTID::C_CLEARFLG, 132},
        {ECUTID::C_QUEST_UNKNOWN01_KEY, 200},
        {ECUTID::C_QUEST_UNKNOWN10_KEY, 209},
        {ECUTID::C_QUEST_UNKNOWN01, 300},
        {ECUTID::C_QUEST_UNKNOWN04, 303},
        {ECUTID::C_QUEST_NN_BEARER09, 328},
        {ECUTID::C_QUEST_NN_BEARER10, 329},
        {ECUTID::DOC_GATE01, 373},
        {ECUTID::C_END_00, 378},
        {ECUTID::C_MOBILE_01, 500},
        {ECUTID::C_MOBILE_05, 504},
        {ECUTID::C0_PORTHOUSE, 900},
        {ECUTID::C0_GASSTATION, 907},
        {ECUTID::C_GENZO03, 1000},
        {ECUTID::C_TRANING_01, 1001},
        {ECUTID::C_TRANING_02, 1002},
        {ECUTID::C_EXPRESSMISSION01, 1010},
        {ECUTID::C_EXPRESSMISSION02, 1012},
        {ECUTID::C_QUEST_NN_BEARER09_02, 1027},
        {ECUTID::C_GENZO05, 1028},
        {ECUTID::ENSOULS, 1032},
    };
    for (const auto& c : cases) EXPECT_EQ(EnumNumber(c.id), c.number) << EnumName(c.id);
    // The table is only a sample. Ids outside it are covered just by this total and by the check
    // that no two share a number.
    EXPECT_EQ(DistinctEntries<ECUTID>(), 268u);
}

// The last step kind is 64 with 65 entries, and the last balloon shape 33 with 34. A new entry
// therefore changes the total even if it leaves the pinned numbers alone.
TEST(CutSceneIds, StepKindsAndBalloonShapesKeepTheirNumbers) {
    EXPECT_EQ(DistinctEntries<EBHAVIORTYPE>(), 65u);
    EXPECT_EQ(EnumNumber(EBHAVIORTYPE::INSTANTIATE), 0);
    EXPECT_EQ(EnumNumber(EBHAVIORTYPE::TALK), 8);
    EXPECT_EQ(EnumNumber(EBHAVIORTYPE::BATTLE), 16);
    EXPECT_EQ(EnumNumber(EBHAVIORTYPE::TERMINATE), 18);
    EXPECT_EQ(EnumNumber(EBHAVIORTYPE::DUNGEON), 22);
    EXPECT_EQ(EnumNumber(EBHAVIORTYPE::MOBILESHOOTING), 35);
    EXPECT_EQ(EnumNumber(EBHAVIORTYPE::TERMINATE_RESUME), 57);
    EXPECT_EQ(EnumNumber(EBHAVIORTYPE::END_TO_TITLE), 63);
    EXPECT_EQ(EnumNumber(EBHAVIORTYPE::ADD_GENZO), 64);
    EXPECT_EQ(DistinctEntries<CUT::ETALKFUKIDASHITYPE>(), 34u);
    EXPECT_EQ(EnumNumber(CUT::ETALKFUKIDASHITYPE::OBJ), 25);
    EXPECT_EQ(EnumNumber(CUT::ETALKFUKIDASHITYPE::OBJ_ARTS), 33);
    EXPECT_EQ(DistinctEntries<CUT::EENVIROMENTFX>(), 7u);
    EXPECT_EQ(DistinctEntries<CUT::EOBJTYPE>(), 3u);
}

// A scene with another id stands first, so the lookup must search past it. Two scenes share the
// wanted id, and the earlier one wins. An id not in the list gives a null pointer, which callers
// have to check before use.
TEST(CutSceneLookup, TakesTheFirstCutSceneWithTheId) {
    CutSceneObject asset;
    asset.CSs.resize(3);
    asset.CSs[0].CID = ECUTID::ANNA;
    asset.CSs[1].CID = ECUTID::OPENING;
    asset.CSs[1].NAME = "first";
    asset.CSs[2].CID = ECUTID::OPENING;
    asset.CSs[2].NAME = "second";
    ASSERT_NE(asset.Find(ECUTID::OPENING), nullptr);
    EXPECT_EQ(asset.Find(ECUTID::OPENING)->NAME, "first");
    EXPECT_EQ(asset.Find(ECUTID::HIDUME), nullptr);
}

// A step is skipped when its cancel cut is cleared, or when its execute cut is set and not yet
// cleared. NONE means no condition: in the first row nothing is cleared, yet the step plays. When
// both are set, either one is enough to skip: with A and B cleared the cancel cut decides, and
// with nothing cleared the missing execute cut does.
TEST(StepConditions, AStepPlaysWhileItsExecuteCutIsClearedAndItsCancelCutIsNot) {
    struct Case {
        ECUTID cancel, execute;
        std::vector<ECUTID> cleared;
        bool skipped;
    };
    const ECUTID A = ECUTID::IZUNA, B = ECUTID::KAGARI;
    const Case cases[] = {
        {ECUTID::NONE, ECUTID::NONE, {}, false},
        {ECUTID::NONE, ECUTID::NONE, {A, B}, false},
        {A, ECUTID::NONE, {}, false},
        {A, ECUTID::NONE, {A}, true},
        {ECUTID::NONE, B, {}, true},
        {ECUTID::NONE, B, {B}, false},
        {A, B, {B}, false},
        {A, B, {A, B}, true},
        {A, B, {A}, true},
        {A, B, {}, true},
    };
    for (const auto& c : cases) {
        Behavior b;
        b.CANCEL_CLEAR_CUTID = c.cancel;
        b.EXECUTE_CLEAR_CUTID = c.execute;
        // IsSkipped learns about progress only through this predicate, so the rule can be tested
        // with a plain list of ids and no saved game.
        auto cleared = [&](ECUTID id) { return std::find(c.cleared.begin(), c.cleared.end(), id) != c.cleared.end(); };
        EXPECT_EQ(b.IsSkipped(cleared), c.skipped)
            << "cancel " << EnumName(c.cancel) << " execute " << EnumName(c.execute) << " cleared " << c.cleared.size();
    }
}

namespace {

// Builds the source scene for the copy tests. Its values differ from those of a fresh scene, such
// as ONCE false and CANCEL_CONFIRM_BATTLE_EVENT true, so that a copied field can be told from one
// left at its default. A field added here with its default value would prove nothing.
CutScene AuthoredScene() {
    CutScene cs;
    cs.NAME = "opening";
    cs.PLACE = "PROLOGUE";
    cs.CID = ECUTID::OPENING;
    cs.DID = DUN::EDUNGEONID::D001;
    cs.DUNGEONFLG = true;
    cs.MINIMALFLG = true;
    cs.CHAINCID = ECUTID::SOULCONTACT;
    cs.ONCE = false;
    cs.CANCEL_CONFIRM_BATTLE_EVENT = true;
    Behavior talk;
    talk.TYPE = EBHAVIORTYPE::TALK;
    talk.TALKSCRIPT = "line";
    Behavior battle;
    battle.TYPE = EBHAVIORTYPE::BATTLE;
    // The enemies sit three lists deep, in steps, groups and enemies, which gives the deep-copy
    // test something nested to disturb.
    EV::ENEMYIDPOSGROUP wave;
    wave.ENEMYs.resize(2);
    battle.ENMEYGROUPs = {wave};
    battle.BG.DEFAULT_BGF = "front";
    cs.BEHAVIORs = {talk, battle};
    return cs;
}

}  // namespace

// ONCE and CANCEL_CONFIRM_BATTLE_EVENT are deliberately expected to differ from the source: the
// copy has true and false where the authored scene has false and true. A new field on the scene
// needs the same decision, whether to carry it over or start it fresh.
TEST(PlayingCopy, TakesIdentityFlagsAndEveryStepButStartsAsAFreshScene) {
    const CutScene asset = AuthoredScene();
    CutScene copy = CutScene::PlayingCopy(asset);
    EXPECT_EQ(copy.CID, ECUTID::OPENING);
    EXPECT_EQ(copy.DID, DUN::EDUNGEONID::D001);
    EXPECT_EQ(copy.CHAINCID, ECUTID::SOULCONTACT);
    EXPECT_TRUE(copy.DUNGEONFLG);
    EXPECT_TRUE(copy.MINIMALFLG);
    EXPECT_EQ(copy.NAME, "opening");
    EXPECT_EQ(copy.PLACE, "PROLOGUE");
    EXPECT_TRUE(copy.ONCE) << "the copy is a new scene";
    EXPECT_FALSE(copy.CANCEL_CONFIRM_BATTLE_EVENT);
    // Asserted rather than expected, because the lines below index into the steps.
    ASSERT_EQ(copy.BEHAVIORs.size(), 2u);
    EXPECT_EQ(copy.BEHAVIORs[0].TALKSCRIPT, "line");
    EXPECT_EQ(copy.BEHAVIORs[1].ENMEYGROUPs[0].ENEMYs.size(), 2u);
}

// The sub copy gets its id as an argument. Dungeon id, name, place and the minimal flag stay at
// their defaults although the source sets them all.
TEST(PlayingCopy, ASubCutCopiesOnlyItsIdAndSteps) {
    // The source is a temporary that is gone after this statement, so the copy must own its steps.
    CutScene copy = CutScene::SubPlayingCopy(ECUTID::OPENING, AuthoredScene());
    EXPECT_EQ(copy.CID, ECUTID::OPENING);
    EXPECT_EQ(copy.DID, DUN::EDUNGEONID::NOTHING);
    EXPECT_TRUE(copy.NAME.empty() && copy.PLACE.empty());
    EXPECT_FALSE(copy.MINIMALFLG);
    EXPECT_EQ(copy.BEHAVIORs.size(), 2u);
}

// Both kinds of copy are taken before any edit, then changed at every level: a step's text, a
// group's enemies, the group list, the background and the step list itself. A level shared with
// the asset would show up in the checks at the end.
TEST(PlayingCopy, IsDeepSoEditingItLeavesTheAssetUntouched) {
    CutSceneObject asset;
    asset.CSs.push_back(AuthoredScene());
    const CutScene* found = asset.Find(ECUTID::OPENING);
    ASSERT_NE(found, nullptr);
    CutScene main = CutScene::PlayingCopy(*found);
    CutScene sub = CutScene::SubPlayingCopy(found->CID, *found);
    // The loop goes over pointers because a braced list of the scenes themselves would hold
    // further copies, and the edits would miss main and sub.
    for (CutScene* copy : {&main, &sub}) {
        copy->BEHAVIORs[0].TALKSCRIPT = "changed";
        copy->BEHAVIORs[1].ENMEYGROUPs[0].ENEMYs.clear();
        copy->BEHAVIORs[1].ENMEYGROUPs.push_back({});
        copy->BEHAVIORs[1].BG.DEFAULT_BGF = "other";
        // Comes last because it removes the battle step that the lines above edit.
        copy->BEHAVIORs.pop_back();
    }
    // The checks read the asset's own list, not the pointer found earlier, and the sizes are
    // asserted before anything is indexed.
    const CutScene& kept = asset.CSs[0];
    ASSERT_EQ(kept.BEHAVIORs.size(), 2u);
    EXPECT_EQ(kept.BEHAVIORs[0].TALKSCRIPT, "line");
    ASSERT_EQ(kept.BEHAVIORs[1].ENMEYGROUPs.size(), 1u);
    EXPECT_EQ(kept.BEHAVIORs[1].ENMEYGROUPs[0].ENEMYs.size(), 2u);
    EXPECT_EQ(kept.BEHAVIORs[1].BG.DEFAULT_BGF, "front");
}
