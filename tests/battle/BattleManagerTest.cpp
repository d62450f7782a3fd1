// The director in a small scene: the long-lived managers it borrows from, one event copy under the town's
// battle canvas, and the null sound backend recording what played.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/records/CData.h"
#include "battle/CharaManager.h"
#include "battle/HitManager.h"
#include "battle/PDamage.h"
#include "battle/Status.h"
#include "battle/UtsuwaManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/time/TimeScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/FadeManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "tests/engine/core_fixture.h"
#include "world/CityManager.h"

namespace {

Ref<GameObject> ButtonObject(const std::string& name) {
    auto g = GameObject::Create<RectTransform>(name);
    g->AddComponent<Image>();
    g->AddComponent<Button>();
    g->AddComponent<CanvasGroup>();
    return g;
}

bool Interactable(const Ref<GameObject>& g) { return g->GetComponent<Button>()->interactable; }

bool Logged(const std::string& part) {
    return std::ranges::any_of(Debug::Captured(), [&](const auto& e) { return e.message.find(part) != std::string::npos; });
}

class DirectorScene : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Audio::Install(&sound);
        RegisterFadeTemplate();
        gm = MakeGameManager(nullptr)->GetComponent<GameManager>();
        gm->MUTEFLG = false;
        record = GameObject::Create("ItemManager")->AddComponent<SoulData>();
        chara = MakeCharaManager()->GetComponent<CharaManager>();

        menu = GameObject::Create("MainManager")->AddComponent<MainManager>();
        menu->BACTION = ButtonObject("BACTION");
        menu->BEQUIPMENTSTORY = ButtonObject("BEQUIPMENTSTORY");
        menu->BSTORAGE = ButtonObject("BSTORAGE");
        menu->BOPTION = ButtonObject("BOPTION");
        menu->UiMISSION_BUTTON = ButtonObject("UiMISSION_BUTTON");
        menu->SceneCanvas = GameObject::Create<RectTransform>("MenuSceneCanvas");
        menu->SceneCanvas->AddComponent<Canvas>();
        menu->UiDATETIME = GameObject::Create<RectTransform>("UiDATETIME", menu->SceneCanvas->transform());
        menu->UiDATETIME->AddComponent<CanvasGroup>();

        city = GameObject::Create("CityManager")->AddComponent<CityManager>();
        city->canvas_b = GameObject::Create<RectTransform>("canvas_b");
        city->canvas_b->AddComponent<Canvas>();
        city->CityCanvas = GameObject::Create<RectTransform>("CityCanvas");
        city->CityCanvas->AddComponent<CanvasGroup>()->alpha = 0;
    }
    void TearDown() override {
        Audio::Install(nullptr);
        TimeScale::Reset();
        EngineTest::TearDown();
    }

    Ref<BattleManager> Open() {
        city->BPrefab = MakeBattleManager(city->canvas_b->transform());
        Ref<GameObject> d = GameObject::Find("BattleManager");
        return d ? d->GetComponent<BattleManager>() : Ref<BattleManager>();
    }

    // A party actor with its card and a hand of `cards` cards that take touches.
    Ref<GameObject> Member(BattleManager& bm, int seq, int cards) {
        auto actor = GameObject::Create("Actor" + std::to_string(seq));
        auto status = actor->AddComponent<Status>();
        status->charaData->PARTYSEQ = seq;
        status->BCUI = Instantiate(Template("BcUi"), bm.SceneCanvas->transform());
        status->BCUI->GetComponent<BcUiManager>()->SEQ = seq;
        for (int i = 0; i < cards; ++i) {
            auto card = GameObject::Create("Card");
            card->AddComponent<EventTrigger>();
            status->SPPREFABs.push_back(card);
        }
        bm.BCHARs.push_back(actor);
        return actor;
    }

    static bool HandTakesTouches(const Ref<GameObject>& actor) {
        for (const auto& c : actor->GetComponent<Status>()->SPPREFABs)
            if (!c->GetComponent<EventTrigger>()->enabled()) return false;
        return true;
    }
    static bool CardButtonsOn(const Ref<GameObject>& actor) {
        auto ui = actor->GetComponent<Status>()->BCUI->GetComponent<BcUiManager>();
        return Interactable(ui->UiABI) && Interactable(ui->TOUCHRELOADFX) && Interactable(ui->UiSTORAGE);
    }

    int PlaysOf(AudioClipPtr clip) const { return clip ? static_cast<int>(sound.PlaysOf(clip->name()).size()) : -1; }

    NullAudioBackend sound;
    Ref<GameManager> gm;
    Ref<SoulData> record;
    Ref<CharaManager> chara;
    Ref<MainManager> menu;
    Ref<CityManager> city;
};

// ---------------------------------------------------------------- creation and end

TEST_F(DirectorScene, CreationBorrowsTheMenusPartsAndStartsTheBattleSetUp) {
    Ref<BattleManager> bm = Open();
    ASSERT_TRUE(bm);
    EXPECT_EQ(bm->BACTION, menu->BACTION);
    EXPECT_EQ(bm->BONE, menu->BEQUIPMENTSTORY);
    EXPECT_EQ(bm->BALL, menu->BSTORAGE);
    EXPECT_EQ(bm->BOPTION, menu->BOPTION);
    EXPECT_EQ(menu->UiDATETIME->transform()->parent(), city->canvas_b->transform());
    EXPECT_EQ(menu->UiDATETIME->transform()->localPosition, Vector3(232, -46, 0));
    EXPECT_FLOAT_EQ(city->CityCanvas->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(bm->UiLOGWINDOW->GetComponent<CanvasGroup>()->alpha, 0);
    for (const auto& hidden : {bm->UiCANCELUA, bm->SkipButton, bm->SuperDrop, bm->NowEncount, bm->UiLOGBUTTON,
                               bm->TALK_TAP_LABEL, bm->EventButton, bm->UiMAPALL})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name;
    EXPECT_FALSE(bm->CutSceneFLG);
    EXPECT_TRUE(Logged("AwakeBattle"));
    EXPECT_FALSE(Logged("Awakeカットシーン開始"));
}

TEST_F(DirectorScene, ACutSceneEventNeverStartsTheBattleSetUp) {
    menu->CutSceneFLG = true;
    menu->MAPALLFLG = true;
    Ref<BattleManager> bm = Open();
    EXPECT_TRUE(bm->CutSceneFLG);
    EXPECT_TRUE(Logged("Awakeカットシーン開始"));
    EXPECT_FALSE(Logged("AwakeBattle"));
    EXPECT_TRUE(bm->UiMAPALL->activeSelf());
}

TEST_F(DirectorScene, TerminateReturnsToTheTownAndRecordsItsCutOnce) {
    Ref<BattleManager> bm = Open();
    bm->CUTDATA = std::make_shared<CUT::CutScene>();
    bm->CUTDATA->CID = static_cast<CUT::ECUTID>(5);
    record->CLEAREVENTs = {static_cast<CUT::ECUTID>(5)};
    menu->CutSceneFLG = true;
    menu->STATE = MENU::ESTATE::CUT;
    Ref<GameObject> copy = city->BPrefab;
    bm->StartCoroutine(bm->Terminate(0.3f, false));
    EXPECT_TRUE(GameObject::Find("Fade(Clone)"));  // the town's wipe
    engine.RunSeconds(0.1f);
    EXPECT_TRUE(copy);  // still fading the clock
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(city->BPrefab);
    EXPECT_EQ(record->CLEAREVENTs.size(), 1u);
    EXPECT_EQ(menu->STATE, MENU::ESTATE::STORY);
    EXPECT_FALSE(menu->CutSceneFLG);
    EXPECT_EQ(menu->UiDATETIME->transform()->parent(), menu->SceneCanvas->transform());
    EXPECT_FLOAT_EQ(menu->UiDATETIME->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(Logged("MainManager.MainShow"));
}

TEST_F(DirectorScene, TerminateRecordsANewCutAndSkipsAMissingOne) {
    Ref<BattleManager> bm = Open();
    bm->CUTDATA = std::make_shared<CUT::CutScene>();
    bm->CUTDATA->CID = static_cast<CUT::ECUTID>(7);
    bm->StartCoroutine(bm->Terminate(0.1f, false));
    engine.RunSeconds(0.3f);
    EXPECT_EQ(record->CLEAREVENTs, (std::vector<CUT::ECUTID>{static_cast<CUT::ECUTID>(7)}));

    record->CLEAREVENTs.clear();
    bm = Open();  // an event without a cut scene's data
    bm->StartCoroutine(bm->Terminate(0.1f, false));
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(record->CLEAREVENTs.empty());
    EXPECT_TRUE(Logged("no clear is recorded"));
    EXPECT_FALSE(city->BPrefab);
}

TEST_F(DirectorScene, AfterTheLastStoryEventTheSlotScreenOpensInsteadOfTheTown) {
    Ref<BattleManager> bm = Open();
    gm->ENDINGFLG = true;
    gm->END_TO_TILTE_FLG = true;
    bm->StartCoroutine(bm->Terminate(0.1f, false));
    EXPECT_FALSE(GameObject::Find("Fade(Clone)"));  // the ending runs no town wipe
    engine.RunSeconds(0.3f);
    EXPECT_EQ(std::ranges::count(record->CLEAREVENTs, CUT::ECUTID::C_CLEARFLG), 1);
    EXPECT_FALSE(gm->ENDINGFLG);
    EXPECT_FALSE(gm->END_TO_TILTE_FLG);
    EXPECT_FALSE(Logged("MainManager.MainShow"));
    EXPECT_FALSE(city->BPrefab);
}

TEST_F(DirectorScene, ADirectorDestroyedInSlowMotionLeavesTheTimeScaleAtOne) {
    Ref<BattleManager> bm = Open();
    TimeScale::Set(0.2f, "slow motion");
    engine.Step();
    Destroy(city->BPrefab);
    engine.Step();
    EXPECT_FALSE(bm);
    EXPECT_FLOAT_EQ(TimeScale::value(), 1);
}

TEST_F(DirectorScene, TheLogButtonTogglesTheLogWindow) {
    Ref<BattleManager> bm = Open();
    auto log = bm->UiLOGWINDOW->GetComponent<CanvasGroup>();
    bm->TouchLogButton();
    EXPECT_FLOAT_EQ(log->alpha, 1);
    EXPECT_EQ(PlaysOf(gm->SelectSE), 1);
    bm->TouchLogButton();
    EXPECT_FLOAT_EQ(log->alpha, 0);
    EXPECT_EQ(PlaysOf(gm->cancelSE_A), 1);
}

// ---------------------------------------------------------------- the input lock

TEST_F(DirectorScene, ALockedSceneReopensAfterItsWaitForTheNamedMemberOnly) {
    Ref<BattleManager> bm = Open();
    auto a = Member(*bm, 0, 2), b = Member(*bm, 2, 3);
    auto group = bm->SceneCanvas->GetComponent<CanvasGroup>();
    bm->SceneLock();
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(Interactable(bm->BACTION));
    EXPECT_FLOAT_EQ(menu->UiMISSION_BUTTON->GetComponent<CanvasGroup>()->alpha, 0.4f);
    EXPECT_FALSE(HandTakesTouches(a));
    EXPECT_FALSE(CardButtonsOn(b));

    bm->StartCoroutine(bm->SceneWaitOpen(0.5f, true, 2));
    engine.RunSeconds(0.4f);
    EXPECT_FALSE(group->interactable);
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_TRUE(HandTakesTouches(a));
    EXPECT_TRUE(HandTakesTouches(b));
    EXPECT_FALSE(CardButtonsOn(a));
    EXPECT_TRUE(CardButtonsOn(b));
    EXPECT_TRUE(Interactable(bm->BACTION));
    EXPECT_TRUE(Logged("0.5秒でSceneWaitOpenされました！"));
}

TEST_F(DirectorScene, WithOneEnemyLeftTheReopenedBattleKeepsTheTargetButtonsLocked) {
    Ref<BattleManager> bm = Open();
    menu->STATE = MENU::ESTATE::BATTLE;
    bm->EnemyCount = 3;
    bm->LiveEnemySEQs.resize(1);
    bm->SceneLock();
    bm->SceneOpen(0.1f);
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(Interactable(bm->BACTION));
    EXPECT_TRUE(Interactable(bm->BOPTION));
    EXPECT_FALSE(Interactable(bm->BONE));
    EXPECT_FALSE(Interactable(bm->BALL));

    bm->LiveEnemySEQs.resize(2);
    bm->SceneLock();
    bm->SceneOpen(0.1f);
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(Interactable(bm->BONE));
    EXPECT_TRUE(Interactable(bm->BALL));
}

TEST_F(DirectorScene, PendingReleasesEachOpenAtTheirOwnTime) {
    Ref<BattleManager> bm = Open();
    auto group = bm->SceneCanvas->GetComponent<CanvasGroup>();
    bm->SceneLock();
    bm->SceneOpen(0.3f);
    bm->SceneOpen(1.0f);
    engine.RunSeconds(0.4f);
    EXPECT_TRUE(group->interactable);
    bm->SceneLock();  // a lock taken after the second release started is undone when it ends
    engine.RunSeconds(0.4f);
    EXPECT_FALSE(group->interactable);
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(group->interactable);
}

// ---------------------------------------------------------------- banners, sounds, fades, tutorials

TEST_F(DirectorScene, ANewBannerDimsThePreviousOneUnlessItIsAnUpBanner) {
    Ref<BattleManager> bm = Open();
    bm->ShowMessage("ATTACK");
    Ref<GameObject> first = bm->prevmw;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetComponentInChildren<Text>()->text, "ATTACK");

    BattleManager::MessageOptions up;
    up.up = true;
    bm->ShowMessage("LEVEL UP", up);
    EXPECT_FLOAT_EQ(first->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_FALSE(bm->prevmw);  // an up banner is not remembered

    bm->ShowMessage("GUARD");
    EXPECT_FLOAT_EQ(first->GetComponent<CanvasGroup>()->alpha, 1);  // nothing remembered to dim
    Ref<GameObject> second = bm->prevmw;
    bm->ShowMessage("HEAL");
    EXPECT_FLOAT_EQ(second->GetComponent<CanvasGroup>()->alpha, 0.3f);

    bm->ShowMessageE("BITE");
    Ref<GameObject> enemy = bm->prevmwe;
    Color before = enemy->GetComponent<Image>()->color;
    bm->ShowMessageE("CLAW");
    Color after = enemy->GetComponent<Image>()->color;
    EXPECT_FLOAT_EQ(after.r, before.r / 3);
    EXPECT_FLOAT_EQ(after.a, before.a);
}

TEST_F(DirectorScene, BannerSoundsPlayAfterATenthOfASecond) {
    Ref<BattleManager> bm = Open();
    BattleManager::MessageOptions info;
    info.info = true;
    bm->ShowMessage("INFO", info);
    engine.Step();
    EXPECT_EQ(PlaysOf(gm->SUBMISSION_START_SE), 0);
    engine.RunSeconds(0.15f);
    EXPECT_EQ(PlaysOf(gm->SUBMISSION_START_SE), 1);  // the info banner plays the mission sound
    EXPECT_EQ(PlaysOf(gm->INFO_SE), 0);
}

TEST_F(DirectorScene, FadeWithNothingToFadeEndsAtOnce) {
    Ref<BattleManager> bm = Open();
    RoutineHandle h = bm->StartCoroutine(bm->Fade({}, 0, 0.01f, {}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(DirectorScene, ATutorialPageIsAddedOnce) {
    Ref<BattleManager> bm = Open();
    record->TutorialDatas.clear();
    bm->AddTutorial({static_cast<ECONFIRM>(3), static_cast<ECONFIRM>(4), static_cast<ECONFIRM>(3)});
    ASSERT_EQ(record->TutorialDatas.size(), 2u);
    EXPECT_FALSE(record->TutorialDatas[0].OPEN_FLG);
    Debug::ClearCaptured();
    bm->AddTutorial(static_cast<ECONFIRM>(4));
    EXPECT_EQ(record->TutorialDatas.size(), 2u);
    EXPECT_FALSE(Logged("SwitchMissionLamp"));  // no lamp for a page already there
}

// ---------------------------------------------------------------- hit counter, pop-ups and cards

TEST_F(DirectorScene, TheNextHitCounterReplacesThePreviousAndEachLeavesByItself) {
    Ref<BattleManager> bm = Open();
    bm->ShowHitCounter(3, 12345, false, 1.25f, true);
    Ref<GameObject> first = bm->HitCounter;
    auto hm = first->GetComponent<HitManager>();
    EXPECT_EQ(hm->Math->GetComponent<Text>()->text, gm->ConvT_WORD("LINK") + "125%");
    EXPECT_EQ(hm->Dmg->GetComponent<Text>()->text, "12345");
    bm->ShowHitCounter(4, 100, false, 1, false);
    engine.Step();
    EXPECT_FALSE(first);
    Ref<GameObject> second = bm->HitCounter;
    engine.RunSeconds(1.0f);
    EXPECT_TRUE(second);
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(second);
}

TEST_F(DirectorScene, APopupHoldsUntilItsCharactersFinishThenFadesAway) {
    Ref<BattleManager> bm = Open();
    auto holder = GameObject::Create("Popup");
    auto pop = holder->AddComponent<PDamage>();
    pop->TargetCanvas = bm->DamageCanvas;
    pop->PopupTextObject = bm->DamageText;
    pop->PopupString = "120";
    pop->PopupTextWidth = 20;
    pop->PopupPosition = {100, 0, 0};
    pop->Popup();
    Ref<GameObject> root = pop->root;
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, 80);
    engine.RunSeconds(0.2f);
    EXPECT_EQ(root->transform()->childCount(), 3);
    EXPECT_FLOAT_EQ(root->transform()->GetChild(0)->position().x, 70);  // three characters centred on 100
    engine.RunSeconds(3.0f);
    EXPECT_FALSE(root);
    EXPECT_FALSE(holder);
}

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
    for (int f = 0; f < 30 && static_cast<int>(ui->UiHPSLIDER->value()) != 100; ++f) {
        engine.Step();
        shown.push_back(static_cast<int>(ui->UiHPSLIDER->value()));
    }
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 4), (std::vector<int>{50, 75, 87, 88}));
    EXPECT_EQ(ui->UiHP->text, "100");
    engine.Step();
    EXPECT_FALSE(ui->HPflg);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(ui->UiSP->text, "30");

    ui->HP = 40;  // a hit while idle starts the bar again
    engine.Step();
    EXPECT_EQ(ui->UiHP->text, "70");
}

TEST_F(DirectorScene, MarksShowSelectAndSelected) {
    Ref<BattleManager> bm = Open();
    auto card = Instantiate(Template("BcUi"), bm->SceneCanvas->transform());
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
    EXPECT_EQ(alphas, (std::vector<float>{1, 1, 1, 0.3f, 0.3f}));
    ui->SELECT = 2;
    ui->SELECTED = 0;
    ui->UpdateSELECT();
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
    EXPECT_EQ(ui->UiBUFFDEBUFFPANEL_TEXT->text, gm->ConvT_WORD("NO DATA"));
    CharaData::BUFFDEBUFF b;
    b.vALUTYPE = ITEM::VALUTYPE::ATK;
    b.RATE = 150;
    status->BUFFDEBUFFs = {b};
    ui->ShowBUFFDEBUFF();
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
    EXPECT_EQ(label->text, "99:99");
    engine.RunSeconds(0.06f);
    EXPECT_EQ(label->text, "99:94");
    ui->SDCOUNT = 5;
    engine.RunSeconds(0.2f);
    EXPECT_EQ(label->text, "00:00");
    EXPECT_FALSE(ui->SDflg);
}

TEST_F(DirectorScene, TheStorageCountShowsItsMaximum) {
    Ref<BattleManager> bm = Open();
    auto ui = Instantiate(Template("BcUi"), bm->SceneCanvas->transform())->GetComponent<BcUiManager>();
    ui->SetBS(2, true);
    EXPECT_EQ(ui->UiSTORAGECOUNT->text, "2/2");
    ui->SetBS(0, false);
    EXPECT_EQ(ui->UiSTORAGECOUNT->text, "0/2");
    EXPECT_FLOAT_EQ(ui->ITEM_ICON->GetComponent<CanvasGroup>()->alpha, 0.5f);
    ui->SetBS(0, true);
    EXPECT_EQ(ui->UiSTORAGECOUNT->text, "-");
}

TEST_F(DirectorScene, AnEarnedPointFeedsTheVesselAndRaisesTheCardsPitchForGood) {
    Ref<BattleManager> bm = Open();
    bm->BATTLEUTSUWA = GameObject::Create("Vessel");
    auto vessel = bm->BATTLEUTSUWA->AddComponent<UtsuwaManager>();
    vessel->SOUL = 96;
    auto actor = Member(*bm, 0, 0);
    auto ui = actor->GetComponent<Status>()->BCUI->GetComponent<BcUiManager>();
    auto source = ui->GetComponent<AudioSource>();
    ui->UpdateSELECTADD(false, {0, 0, 0}, ESELECTADD::FINISH);  // nothing earned: effects stop, nothing else
    EXPECT_EQ(vessel->SOUL, 96);
    ui->SELECTADD = 1;
    ui->UpdateSELECTADD(false, {0, 0, 0}, ESELECTADD::WEAK);
    EXPECT_EQ(vessel->SOUL, 100);  // never 101
    engine.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(source->pitch, 1.25f);
    ui->UpdateSELECTADD(false, {0, 0, 0}, ESELECTADD::WEAK);
    EXPECT_EQ(vessel->SOUL, 100);
    engine.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(source->pitch, 1.25f);  // it stays for every later sound of the card
}

TEST_F(DirectorScene, ACopyTheTownDoesNotHoldIsStillTheOnlyThingTerminateDestroys) {
    Ref<BattleManager> bm = Open();
    Ref<GameObject> copy = city->BPrefab;
    city->BPrefab = {};
    bm->StartCoroutine(bm->Terminate(0.1f, false));
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(city->canvas_b);
}

}  // namespace
