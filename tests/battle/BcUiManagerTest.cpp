// The battle character cards on the battle screen: bars, marks, buffs, storage, the soul-drive countdown.
#include "tests/battle/DirectorScene.h"

namespace {

using namespace director_scene;

// The expected values depend on one engine step being one bar step, so the loop samples the slider
// once after every Step.
TEST_F(DirectorScene, PartyCardsCountTheirBarsUpWhenTheBattleOpens) {
    auto member = std::make_shared<CData>();
    member->ID = 8;
    member->NAME = "ヤクモ";
    member->MAXHP = 100;
    member->HP = 100;
    member->MAXSP = 40;
    member->SP = 30;
    chara->charaDatas = {member};
    Ref<BattleManager> bm = Open();
    ASSERT_EQ(bm->BcUiPrefabs.size(), 1u);
    auto ui = bm->BcUiPrefabs[0]->GetComponent<BcUiManager>();
    std::vector<int> shown;
    // The 30-step limit makes a stalled bar fail the checks below instead of hanging the test.
    for (int f = 0; f < 30 && static_cast<int>(ui->UiHPSLIDER->value()) != 100; ++f) {
        engine.Step();
        shown.push_back(static_cast<int>(ui->UiHPSLIDER->value()));
    }
    ASSERT_GE(shown.size(), 4u);
    // From 0 towards 100 a step covers half the remaining distance, cut to a whole number: 50, 75,
    // 87. The next step is a single point, to 88, where halving the remaining 13 would have given
    // 93.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 4), (std::vector<int>{50, 75, 87, 88}));
    EXPECT_EQ(ui->UiHP->text, "100");
    // HPflg is checked one step after the bar has arrived, as it need not drop in the step that
    // reaches 100.
    engine.Step();
    EXPECT_FALSE(ui->HPflg);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(ui->UiSP->text, "30");
    ui->SELECT = 3;
    ui->StartCoroutine(ui->UpdateSELECT_RESET());
    EXPECT_EQ(PlaysOf(ui->STARTFXSE), 3);  // one per lit mark, all in the same frame
    EXPECT_TRUE(bm->SELECTUPDATEFINFLG);

    ui->HP = 40;  // a hit while idle starts the bar again
    engine.Step();
    // The same halving runs downwards: from 100 towards 40 the first step lands on 70. Only HP is
    // written here, so the card notices the change by itself.
    EXPECT_EQ(ui->UiHP->text, "70");
}

TEST_F(DirectorScene, MarksShowSelectAndSelected) {
    Ref<BattleManager> bm = Open();
    auto card = MakeBcUi(bm->SceneCanvas->transform());  // made directly, its marks are wired all the same
    auto ui = card->GetComponent<BcUiManager>();
    ui->SELECT = 5;
    ui->SELECTED = 2;
    ui->UpdateSELECT();
    std::vector<float> alphas;
    for (const auto& s : ui->Ss) {
        auto m = s->GetComponent<SelectManager>();
        ASSERT_TRUE(m->SELECT->activeSelf());
        alphas.push_back(m->SELECT->GetComponent<Image>()->color.a);
    }
    // SELECT lights five marks and SELECTED dims two of them, counted from the right end: marks 0
    // to 2 stay at full alpha, marks 3 and 4 drop to 0.3.
    EXPECT_EQ(alphas, (std::vector<float>{1, 1, 1, 0.3f, 0.3f}));
    ui->SELECT = 2;
    ui->SELECTED = 0;
    ui->UpdateSELECT();
    // With SELECT down to 2, only marks 0 and 1 may be lit, so the mark at index 2 has to be
    // switched off again and not just left alone.
    EXPECT_FALSE(ui->Ss[2]->GetComponent<SelectManager>()->SELECT->activeSelf());
}

TEST_F(DirectorScene, TheBuffPanelShowsTheMembersBuffs) {
    Ref<BattleManager> bm = Open();
    auto actor = Member(*bm, 0, 0);
    auto status = actor->GetComponent<Status>();
    status->charaData->HP = 10;
    auto ui = status->BCUI->GetComponent<BcUiManager>();
    ui->ShowBUFFDEBUFF();
    EXPECT_TRUE(ui->UiBUFFDEBUFFPANEL->activeSelf());
    // An empty buff list still opens the panel, with a placeholder text in place of the list.
    EXPECT_EQ(ui->UiBUFFDEBUFFPANEL_TEXT->text, gm->ConvT_WORD("NO DATA"));
    CharaData::BUFFDEBUFF b;
    b.vALUTYPE = ITEM::VALUTYPE::ATK;
    b.RATE = 150;
    status->BUFFDEBUFFs = {b};
    ui->ShowBUFFDEBUFF();
    // The panel does not print the stored rate as it is: a RATE of 150 reads "+100%".
    EXPECT_EQ(ui->UiBUFFDEBUFFPANEL_TEXT->text, gm->ConvT_WORD("ATK") + "+100%");
    ui->CloseBUFFDEBUFF();
    EXPECT_FALSE(ui->UiBUFFDEBUFFPANEL->activeSelf());
}

TEST_F(DirectorScene, TheSoulDriveCountdownRunsDownInHundredths) {
    Ref<BattleManager> bm = Open();
    auto ui = Instantiate(Template("BcUi"), bm->SceneCanvas->transform())->GetComponent<BcUiManager>();
    ui->SDCOUNT = 9999;
    ui->SDflg = true;
    ui->UiSDCOUNTDOWN->SetActive(true);
    ui->StartCoroutine(ui->SDCountDown());
    auto label = ui->UiSDCOUNTDOWN->GetComponent<Text>();
    // No step has run since StartCoroutine, so the first label is written before the coroutine
    // first waits.
    EXPECT_EQ(label->text, "99:99");
    engine.RunSeconds(0.06f);
    // 0.06 s of scene time takes 5 hundredths off, 9999 to 9994.
    EXPECT_EQ(label->text, "99:94");
    // The running countdown reads SDCOUNT afresh, so shortening it here ends it early: 5
    // hundredths are long gone after 0.2 s.
    ui->SDCOUNT = 5;
    engine.RunSeconds(0.2f);
    EXPECT_EQ(label->text, "00:00");
    EXPECT_FALSE(ui->SDflg);
}

TEST_F(DirectorScene, TheStorageCountShowsItsMaximum) {
    Ref<BattleManager> bm = Open();
    auto ui = Instantiate(Template("BcUi"), bm->SceneCanvas->transform())->GetComponent<BcUiManager>();
    // With true the count also becomes the maximum; with false only the count changes, which is
    // why the next call shows "0/2".
    ui->SetBS(2, true);
    EXPECT_EQ(ui->UiSTORAGECOUNT->text, "2/2");
    ui->SetBS(0, false);
    EXPECT_EQ(ui->UiSTORAGECOUNT->text, "0/2");
    EXPECT_FLOAT_EQ(ui->ITEM_ICON->GetComponent<CanvasGroup>()->alpha, 0.5f);
    ui->SetBS(0, true);
    // A maximum of 0 means there is no storage, shown as a dash and not as "0/0".
    EXPECT_EQ(ui->UiSTORAGECOUNT->text, "-");
}

TEST_F(DirectorScene, AnEarnedPointFeedsTheVesselAndRaisesTheCardsPitchForGood) {
    Ref<BattleManager> bm = Open();
    // The vessel is hung on the battle manager before any point is earned, because that is where
    // the card's points go.
    bm->BATTLEUTSUWA = GameObject::Create("Vessel");
    auto vessel = bm->BATTLEUTSUWA->AddComponent<UtsuwaManager>();
    vessel->SOUL = 96;
    auto actor = Member(*bm, 0, 0);
    auto ui = actor->GetComponent<Status>()->BCUI->GetComponent<BcUiManager>();
    auto source = ui->GetComponent<AudioSource>();
    // SELECTADD is still 0 here, so the call has no point to pass on.
    ui->UpdateSELECTADD(false, {0, 0, 0}, ESELECTADD::FINISH);  // nothing earned: effects stop, nothing else
    EXPECT_EQ(vessel->SOUL, 96);
    ui->SELECTADD = 1;
    ui->UpdateSELECTADD(false, {0, 0, 0}, ESELECTADD::WEAK);
    EXPECT_EQ(vessel->SOUL, 100);  // never 101
    engine.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(source->pitch, 1.25f);
    EXPECT_EQ(PlaysOf(ui->ADDFXSE), 1);
    ui->UpdateSELECTADD(false, {0, 0, 0}, ESELECTADD::WEAK);
    EXPECT_EQ(vessel->SOUL, 100);
    engine.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(source->pitch, 1.25f);  // it stays for every later sound of the card
}

}  // namespace
