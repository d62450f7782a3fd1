// The hidden debug panel: the taps that open and close it, its switches and labels, the dungeon mode label.
#include "battle/rules/DebugLabels.h"
#include "engine/ui/Text.h"
#include "tests/battle/DirectorScene.h"

namespace {

using namespace director_scene;

// The Text is used without a check, so the object given must carry one on itself or below it.
std::string LabelOf(const Ref<GameObject>& g) { return g->GetComponentInChildren<Text>(true)->text; }

TEST(DebugLabels, EachSwitchReadsItsWordAndState) {
    EXPECT_EQ(SuperDropLabel(true), "MAXDROP\nON");
    // The argument is the "no encounters" switch, not the state of encounters, so this word runs
    // opposite to the other two: true reads OFF and false reads ON.
    EXPECT_EQ(EncountLabel(true), "ENCOUNT\nOFF") << "no random encounters: encounters read OFF";
    EXPECT_EQ(EncountLabel(false), "ENCOUNT\nON");
    EXPECT_EQ(MutekiLabel(false), "MUTEKI\nOFF");
}

TEST_F(DirectorScene, TheDebugPanelOpensOnTheSecondTapAndClosesOnTheFourth) {
    Ref<BattleManager> bm = Open();
    gm->PRESSMODE = true;
    // Emptied first, so that the 32 entries counted after the panel opens all come from opening
    // it.
    record->TutorialDatas.clear();
    bm->TouchOPSeven();
    EXPECT_FALSE(bm->DMODE_FLG);
    bm->TouchOPSeven();
    EXPECT_TRUE(bm->DMODE_FLG);
    EXPECT_TRUE(bm->SuperDrop->activeSelf());
    EXPECT_EQ(LabelOf(bm->NoEncountMode), "ENCOUNT\nON");
    EXPECT_EQ(record->TutorialDatas.size(), 32u);
    // The count starts afresh once the panel is open: taps 3, 4 and 5 leave it up, and tap 6, the
    // fourth since opening, closes it.
    for (int i = 0; i < 3; ++i) bm->TouchOPSeven();
    EXPECT_TRUE(bm->DMODE_FLG);
    bm->TouchOPSeven();
    EXPECT_FALSE(bm->DMODE_FLG);
    EXPECT_FALSE(bm->SuperDrop->activeSelf());
    bm->TouchOPSeven();
    bm->TouchOPSeven();
    EXPECT_TRUE(bm->DMODE_FLG) << "after closing, the next taps count two again";
    EXPECT_EQ(record->TutorialDatas.size(), 32u) << "no page unlocked twice";

    bm->TouchDebugMode();
    EXPECT_TRUE(gm->NO_ENCOUNT_DEBUG_MODE);
    EXPECT_EQ(LabelOf(bm->NoEncountMode), "ENCOUNT\nOFF");
    bm->TouchSuperDrop();
    EXPECT_TRUE(gm->DEBUG_DROPMAX);
    EXPECT_EQ(LabelOf(bm->SuperDrop), "MAXDROP\nON");
    bm->TouchNowEncount();  // no dungeon: only the labels go
    EXPECT_FALSE(bm->MutekiMode->activeSelf());
    EXPECT_TRUE(bm->DMODE_FLG);
}

TEST_F(DirectorScene, WithoutPressModeNoNumberOfTapsOpensThePanel) {
    Ref<BattleManager> bm = Open();
    gm->PRESSMODE = false;
    // With PRESSMODE on, ten taps would open the panel at 2, close it at 6 and open it again at 8,
    // leaving it open. The closed panel below therefore can't be the result of an even number of
    // toggles.
    for (int i = 0; i < 10; ++i) bm->TouchOPSeven();
    EXPECT_FALSE(bm->DMODE_FLG);
    EXPECT_FALSE(bm->SuperDrop->activeSelf());
}

TEST_F(DirectorScene, TheDungeonModeLabelReadsDevModeInADebugBuild) {
    Ref<BattleManager> bm = Open();
    bm->DEBUGTEXT = GameObject::Create<RectTransform>("DEBUGTEXT")->AddComponent<Text>();
    gm->DEBUG_MODE = true;
    // The director's own DEBUGMODE is set opposite to the manager's DEBUG_MODE, so the label below
    // can only be following the manager's flag. Between the two SetDEBUG calls the test changes
    // nothing else.
    bm->DEBUGMODE = false;
    bm->SetDEBUG();
    EXPECT_EQ(bm->DEBUGTEXT->text, gm->ConvT_WORD("DEV MODE"));
    EXPECT_EQ(bm->DEBUGTEXT->color, gm->COLROR_DB);
    gm->DEBUG_MODE = false;
    bm->SetDEBUG();
    EXPECT_EQ(bm->DEBUGTEXT->text, gm->ConvT_WORD("EXPLORE MODE"));
}

}  // namespace
