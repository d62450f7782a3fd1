// The battle set-up: five timed steps from a fresh director to a running battle that waits for its first hands.
#include <string>

#include "actions/ActionManager.h"
#include "battle/ActorStandIn.h"
#include "battle/BattleActorTemplates.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/EncounterManager.h"
#include "battle/HitManager.h"
#include "battle/ShadowManager.h"
#include "battle/Status.h"
#include "battle/TargetManager.h"
#include "battle/UtsuwaManager.h"
#include "battle/WaveInfoManager.h"
#include "battle/records/CData.h"
#include "cards/records/ESPID.h"
#include "cutscenes/CutSceneStage.h"
#include "dialogs/ConfirmManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "items/records/ItemObjects.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"
#include "world/ObjectManager.h"

using LongLived::Word;

namespace {
// A null reference is skipped, so the set-up steps can pass optional widgets without testing each
// one first.
void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
// Changes only the Button's own flag: the object stays visible, and an object without a Button is
// left as it is.
void Interactable(const Ref<GameObject>& g, bool on) {
    if (auto b = ComponentOf<Button>(g)) b->interactable = on;
}
void SetButtonText(const Ref<GameObject>& button, const std::string& text) {
    if (!button) return;
    if (auto t = button->GetComponentInChildren<Text>(true)) t->text = text;
}

// Null entries are skipped, and an ID that is not found gives a null pointer, which AwakeBattle
// treats as a reason to stop. The result shares ownership with the save record's list, so what
// PlaceVessel writes through it lands in that same record.
std::shared_ptr<CData> RecordOf(SoulData& record, int id) {
    std::shared_ptr<CData> found;
    for (const auto& c : record.CDats)
        if (c && c->ID == id) found = c;  // the last of several
    return found;
}

// Without a menu a cut counts as not cleared, so the place effects that depend on this test stay
// active.
bool Cleared(const Ref<::MainManager>& menu, CUT::ECUTID id) { return menu && menu->IsCLEARCUT(id); }

// The soul-limit clock: the first two digits, a colon and the next two of the count written with four digits.
std::string SoulLimitText(int count) {
    // A count of 75 is padded to 0075 and shown as 00:75, and 1250 is shown as 12:50. The padding
    // also keeps the second substr in range: it would throw on a one-digit string such as 5.
    std::string s = std::to_string(count);
    if (s.size() < 4) s.insert(0, 4 - s.size(), '0');
    return s.substr(0, 2) + ":" + s.substr(2, 2);
}
}  // namespace

// Runs as a coroutine that gives control back at each wait, so other code runs between the steps.
// After the caller's own wait the fixed pauses add up to 0.2 + 0.3 + 0.75 = 1.25 before input
// opens. The save record must hold IDs 0 and 8, and this is checked before any battle state is
// touched.
Routine BattleManager::AwakeBattle(float wait) {
    Ref<SoulData> record = ComponentOf<SoulData>(ItemManager);
    // Without the vessel or the main character there is no battle to set up: say so rather than crash.
    std::shared_ptr<CData> vessel = record ? RecordOf(*record, 0) : nullptr;
    std::shared_ptr<CData> mainChara = record ? RecordOf(*record, 8) : nullptr;
    if (!vessel || !mainChara) {
        Debug::LogError(std::string("BattleManager.AwakeBattle: the save record has no ") +
                        (!vessel ? "vessel (ID 0)" : "main character (ID 8)") + "; the battle is not set up");
        co_return;
    }

    // ---- step 1
    ResetForBattle(*mainChara, *record);
    co_await Wait(wait);

    // ---- step 2
    record = ComponentOf<SoulData>(ItemManager);
    // Both components are looked up after the pause, because the scene may have changed while the
    // coroutine was suspended. The vessel needs no second lookup: the shared pointer has kept its
    // record alive.
    Ref<::CharaManager> chara = ComponentOf<::CharaManager>(CharaManager);
    if (!record || !chara) co_return;
    ShowBattleStage();
    PlaceVessel(vessel);
    ShowBattleHud(*record);
    StartBattleMusic();
    FIRSTTOUCHWAIT = record->FIRSTTOUCHWAIT;
    ItemManager = GameObject::Find("ItemManager");
    // The wave and both actor set-ups come before the calls that follow, since ApplyPlaceEffects
    // and AskFirstHands walk BCHARs, and OpenFirstWave counts BCHARs and BCHARENEMYs. Moving those
    // calls up would make them work on lists that are not ready.
    chara->MakeEnemyOneWave(MINIMALFLG, CUTSUB_FLG || OpeningFLG_8);
    CharaInit(false);
    CharaInitEnemy();
    UpdateCOUNTDOWNMAX();
    // A battle without dungeon data gets NOTHING, which matches none of the place checks, so no
    // field effect is applied.
    const auto dungeon = DUNGEONDATA ? DUNGEONDATA->DUNGEONID : DUN::EDUNGEONID::NOTHING;
    ApplyPlaceEffects(dungeon);
    AskFirstHands(dungeon);
    OpenFirstWave(*chara);
    co_await Wait(0.2f);

    // ---- step 3
    StartEnemyCountdowns();
    co_await Wait(0.3f);

    // ---- step 4
    StartCoroutine(CoAwakePassive());
    // The passive coroutine was started without being awaited, so it runs beside this one. Input
    // opens after this fixed pause whether or not it has finished.
    co_await Wait(0.75f);

    // ---- step 5
    OpenBattleInput();
}

// Puts counters, drop totals and widgets back to their starting values so that nothing carries
// over from an earlier battle. It runs before the first pause, and it only reads the save record
// and the main character's record.
void BattleManager::ResetForBattle(const CData& mainChara, const SoulData& record) {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    DROP_UP = 0;
    // The flag is on while this field of the main character is empty; any stored value turns it
    // off.
    OP_FXFLG = mainChara.TALK_ITEM_MEDIC_NO.empty();
    Show(UiSCORE, false);
    Show(UiSCOREDATA, false);
    SCORE = 0;
    CHINEMATIC_FLG = record.OP_PPSA;
    HIGHWAYRAMP_CLEAR_FLG = Cleared(menu, CUT::ECUTID::HIGHWAYRAMP);
    for (const auto& g : {SuperDrop, NoEncountMode, MutekiMode, AllBattleMode, NowEncount, SkipButton}) Show(g, false);
    ActionStartFLG = false;
    DP_SYNCRATE_MAX = 0;
    CUTNOW = false;
    TotalTmpSyncRate = 0;
    Show(UiLOGBUTTON, true);
    // The window stays active and is hidden through its alpha. Alpha does not decide whether the
    // group catches touches, so that flag has to be reset separately.
    Show(UiLOGWINDOW, true);
    LongLived::SetGroupAlpha(UiLOGWINDOW, 0);
    if (auto group = ComponentOf<CanvasGroup>(UiLOGWINDOW)) group->blocksRaycasts = false;
    if (auto t = ComponentOf<Text>(UiLOGTEXT)) t->text.clear();
    if (menu) Show(menu->UiMISSION_BUTTON, true);
    Show(UiSLCOUNTDOWNBASE, true);
    Show(UiCANCELUA, false);
    // Both turn counters start at 1, not 0; OpenFirstWave prints these values on the wave labels.
    TurnCount = 1;
    TotalTurnCount = 1;
    SBRELOADCOUNT = 0;
    DROP_ITEMs_TOTAL.clear();
    DROP_SF_TOTAL = DROP_YEN_TOTAL = DROP_EXP_TOTAL = 0;
    if (menu) menu->STATE = MENU::ESTATE::BATTLE;
    SetButtonText(BONE, "<<" + Word(gm, "TARGET"));
    SetButtonText(BACTION, Word(gm, "ACTION"));
    SetButtonText(BALL, Word(gm, "TARGET") + ">>");
    FadeTagObject("shadow", true);
    SceneLock();
}

// Swaps exploration for battle using two kinds of visibility: SetActive for whole objects and
// group alpha for panels. A panel that was faded out needs its alpha back at 1 even when its
// object is already active.
void BattleManager::ShowBattleStage() {
    CutSceneFLG = false;
    // The title's text is on its label.
    if (Ref<Text> title = MainTitle ? MainTitle->GetComponentInChildren<Text>() : Ref<Text>())
        title->text = Word(ComponentOf<::GameManager>(GameManager), "ENCOUNTER");
    Show(CanvasUtsuwa, true);
    LongLived::SetGroupAlpha(CanvasUtsuwa, 1);
    for (const auto& g : {Encounter, Info, WaveInfo}) LongLived::SetGroupAlpha(g, 1);
    // The clock starts hidden, yet ShowBattleHud still writes the starting count into it, so the
    // text is right when it is first shown.
    Show(UiSLCOUNTDOWN, false);
    // Exploration put the escape button away; every battle offers it (the battles that refuse say so).
    Show(UiESCAPE, true);
    if (UiINFO) Show(Ref<GameObject>(UiINFO->gameObject()), true);
    for (const auto& g : BCHARs) Show(g, true);
    for (const auto& g : BcUiPrefabs) Show(g, true);
    for (const auto& g : B_SHADOWs) Show(g, true);
    for (const auto& g : C_SHADOWs) Show(g, false);
    Show(DTORI_SH, false);
    // The room's objects give the stage to the battle; the return to exploration shows them again.
    for (const auto* list : {&ROOMOBJs, &ROOMOBJDUMMYs})
        for (const auto& obj : *list) {
            // The talk icon is switched off on its own as well as through its object, so showing
            // the object again does not bring the icon back by itself.
            if (auto o = ComponentOf<ObjectManager>(obj)) Show(o->TALKICON, false);
            Show(obj, false);
        }
    FadeTagObject("shadow", true);
}

// Builds the vessel from the actor template in BcharPrefabs, then gives it its record, its
// position, its soul orb and its shadow. It is kept in BATTLEUTSUWA and is not added to BCHARs
// here, so loops over the party do not reach it through this method. If the template yields
// nothing, the orb and the shadow are not made either.
void BattleManager::PlaceVessel(const std::shared_ptr<CData>& vessel) {
    BATTLEUTSUWA = Instantiate(BcharPrefabs);
    if (!BATTLEUTSUWA) return;
    BATTLEUTSUWA->name = "BATTLEUTSUWA";
    BATTLEUTSUWA->transform()->SetParent(transform(), false);
    // The record is attached before UtsuwaManager is added, so it is already in place when
    // SetBattleData runs.
    if (auto s = BATTLEUTSUWA->GetComponent<Status>()) s->charaData = vessel;
    BATTLEUTSUWA->AddComponent<UtsuwaManager>()->SetBattleData();
    if (auto target = BATTLEUTSUWA->GetComponent<TargetManager>()) target->No = true;
    SetAnimation(BATTLEUTSUWA, false, false, "", false);
    if (auto sr = BATTLEUTSUWA->GetComponent<SpriteRenderer>(); sr && sr->sprite && sr->sprite->placeholder()) {
        sr->sprite = StandInSprite(StandInRole::Vessel, Word(vessel->NAME), StandInSize(StandInRole::Vessel));
        sr->size = StandInSize(StandInRole::Vessel);
    }
    Vector3 slot = pos.GetPOS(EPOS::UTSUWA, false);
    // The vessel stands 80 above its slot with depth forced to 0: a slot at y = -100 gives y =
    // -20. The same point goes to the transform, the record and the live status, and the three
    // have to agree.
    Vector3 at{slot.x, slot.y + 80, 0};
    BATTLEUTSUWA->transform()->localPosition = at;
    vessel->BATTLEPOS = at;
    if (auto s = BATTLEUTSUWA->GetComponent<Status>()) s->BATTLEPOS_LIVE = at;
    UTSUWASOUL = Instantiate(UTSUWASOULprefab);
    if (UTSUWASOUL) {
        // The orb is first placed 60 above the vessel in the vessel's own coordinates, then moved
        // to the canvas with its world position kept. SOULPOS is therefore read last, when it is
        // in canvas coordinates. Setting the offset after the move would measure the 60 from the
        // canvas instead.
        UTSUWASOUL->transform()->SetParent(BATTLEUTSUWA->transform(), false);
        UTSUWASOUL->transform()->localPosition = {0, 60, 0};
        if (SceneCanvas) UTSUWASOUL->transform()->SetParent(SceneCanvas->transform(), true);
        SOULPOS = UTSUWASOUL->transform()->localPosition;
    }
    if (auto am = BATTLEUTSUWA->GetComponent<ActionManager>()) {
        am->BattleManager = Ref<BattleManager>(this);
        am->cY = 300;
        am->ActionFlg = true;
    }
    if (auto anim = BATTLEUTSUWA->GetComponent<Animator>()) anim->SetTrigger("FLYING_SLOW");
    Ref<GameObject> shadow = Instantiate(BattleShadowPrefab);
    if (shadow) {
        B_SHADOWs.push_back(shadow);
        // The shadow is a child of the director, not of the vessel; the Chara reference is what
        // ties the two together.
        shadow->transform()->SetParent(transform(), false);
        if (auto sm = shadow->GetComponent<ShadowManager>()) {
            sm->Chara = BATTLEUTSUWA;
            sm->Init(false, false, 100, 25);
        }
    }
}

// Loads the soul limit, the fifth soul bit and the window art from the save record. SLCOUNT is set
// here for each battle, so the limit starts from the saved value whatever was left of the previous
// count.
void BattleManager::ShowBattleHud(const SoulData& record) {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    SLCOUNT = record.SOULLIMIT;
    if (auto t = ComponentOf<Text>(UiSLCOUNTDOWN)) {
        t->color = Color(1, 0, 0.4f, 0.4f);
        t->text = SoulLimitText(SLCOUNT);
    }

    // The soul-ability button: the fifth soul bit's name and icon.
    if (UiSOULABI_NAME) UiSOULABI_NAME->text.clear();
    {
        const ITEM::ItemData& fifth = record.SOULBIT5;
        if (UiSOULABI_NAME && gm) UiSOULABI_NAME->text = gm->ConvT_ItemName(fifth.ITEMID);
        // The icon is shown before its picture is looked up. If the factory, the item table, the
        // item or its sprite name is missing, it keeps the sprite it had.
        Show(UiSOULABI_ICON, true);
        Ref<::ItemManager> factory = ComponentOf<::ItemManager>(ItemManager);
        if (factory && factory->IOBJ)
            if (const ITEM::Item* item = factory->IOBJ->FindItem(fifth.ITEMID))
                if (auto icon = ComponentOf<Image>(UiSOULABI_ICON); icon && !item->SPRITE.empty())
                    icon->sprite = Sprite::Load(item->SPRITE);
    }
    if (auto w = ComponentOf<Image>(Window)) {
        w->sprite = MessageWindowSprite("BattleWindow");
        w->color = Palette::COLROR_Y;
    }
    LongLived::SetGroupAlpha(Cuttext, 0);
    if (auto w = ComponentOf<Image>(WindowBase)) {
        w->sprite = MessageWindowSprite("BattleWindowBase");
        w->color = Palette::COLROR_DB;
    }
}

// The battle switch is made whenever there is a game manager, but the normal theme starts only
// when none of the three flags is set. An opening, stay-loop or gate battle keeps the music it
// already has.
void BattleManager::StartBattleMusic() {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    if (!gm) return;
    gm->SwitchFLG_Battle();
    if (!OpeningFLG_8 && !BGMSTAYLOOP_FLG && !GATEBATTLE_FLG) gm->PlaySubBgm(EBGM::BATTLE_NORMAL, 1, true, nullptr);
}

// Field effects of special places.
void BattleManager::ApplyPlaceEffects(DUN::EDUNGEONID dungeon) {
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    // A member's shock value becomes the debuff count, so a shock of 2 gives 2, while 0 or less
    // leaves the count untouched. Once the parking cut is cleared the place has no effect.
    if (dungeon == DUN::EDUNGEONID::D3_1_PARKING && !Cleared(menu, CUT::ECUTID::C_PARKING_06))
        for (const auto& a : BCHARs)
            if (auto s = ComponentOf<Status>(a); s && s->charaData)
                if (int shock = GetSHOCK(*s->charaData); shock > 0) s->ADD_AWAKEDEBUFF = shock;
    if (dungeon == DUN::EDUNGEONID::D5_5_BRIDGE && !Cleared(menu, CUT::ECUTID::C_BRIDGE_01))
        StartCoroutine(CoAwakeFreez());
    // This is tested separately from the freeze above, so the bridge can start both coroutines
    // when neither cut is cleared and the quest is the sub cut. The cemetery test below accepts
    // whatever sub cut is set. A battle has one dungeon, so the anti-ALT coroutine starts at most
    // once.
    if (dungeon == DUN::EDUNGEONID::D5_5_BRIDGE && CUTDATASUB && CUTDATASUB->CID == CUT::ECUTID::C_QUEST_NN_BEARER10 &&
        !Cleared(menu, CUT::ECUTID::C_QUEST_NN_BEARER10))
        StartCoroutine(CoAwakeAntiALT());
    if (dungeon == DUN::EDUNGEONID::D0_CEMETERY && CUTDATASUB && !Cleared(menu, CUT::ECUTID::C_YOMINOTE))
        StartCoroutine(CoAwakeAntiALT());
}

// First hands: the pause before input opens and the bad-status card of the place.
void BattleManager::AskFirstHands(DUN::EDUNGEONID dungeon) {
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    // The first matching case wins. An opening or added-member battle waits 1 and keeps DPOISON
    // even in the parking place; other battles wait 0.2 and may change the card.
    float handWait = 0.2f;
    ESPID addDebuff = ESPID::DPOISON;
    if (OpeningFLG_8 || ADD_9 || ADD_3) {
        handWait = 1;
    } else if (dungeon != DUN::EDUNGEONID::D3_1_PARKING && CUTDATA && CUTDATA->CID == CUT::ECUTID::C_EXPRESSMISSION02) {
        // The parking place is excluded from this case because the loop sets every member's debuff
        // count to 1, which would overwrite the shock amounts ApplyPlaceEffects has just stored.
        addDebuff = ESPID::DSLIP;
        for (const auto& a : BCHARs)
            if (auto s = ComponentOf<Status>(a)) s->ADD_AWAKEDEBUFF = 1;
    } else if (dungeon == DUN::EDUNGEONID::D3_1_PARKING && !Cleared(menu, CUT::ECUTID::C_PARKING_06)) {
        addDebuff = ESPID::DKANDEN;
    }
    FirstHandsAsked = true;
    FirstHandsWait = handWait;
    FirstHandsDebuff = static_cast<int>(addDebuff);
    FirstReciveHand(handWait, static_cast<int>(addDebuff));
}

// Both actor lists must be filled by now, since the counts taken here are used later;
// OpenBattleInput, for one, checks EnemyCount. Targeting and battle talk are started as coroutines
// and are not waited for.
void BattleManager::OpenFirstWave(const ::CharaManager& chara) {
    PartyCount = static_cast<int>(BCHARs.size());
    EnemyCount = static_cast<int>(BCHARENEMYs.size());
    UPDLiveSEQ();
    if (auto banner = ComponentOf<EncounterManager>(Encounter)) banner->ShowEncounter(chara.Wave, chara.WaveALL);
    if (auto wave = ComponentOf<WaveInfoManager>(WaveInfo)) wave->ShowWaveInfo(chara.Wave, chara.WaveALL);
    if (WaveinfoTotalTurn) WaveinfoTotalTurn->text = std::to_string(TotalTurnCount);
    if (WaveinfoTurn) WaveinfoTurn->text = std::to_string(TurnCount);
    StartCoroutine(InitTarget());
    // A sub-cut battle gets the boss lines unless that cut is HIGHWAYRAMP. A set flag without
    // sub-cut data also counts as a boss battle.
    bool bossBarks = CUTSUB_FLG && !(CUTDATASUB && CUTDATASUB->CID == CUT::ECUTID::HIGHWAYRAMP);
    StartCoroutine(
        TalkStartALL(bossBarks ? ETALKTIMING::TALK_BATTLE_READYBOSSs : ETALKTIMING::TALK_BATTLE_READYs, false));
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    if (menu && menu->CanvasButton) menu->CanvasButton->gameObject()->SetActive(true);
    Show(BCUI_BACK_A, true);
    Show(BCUI_BACK_B, true);
    Show(UiSOULABI_BUTTON, true);
    Interactable(UiSOULABI_BUTTON, true);
}

void BattleManager::StartEnemyCountdowns() {
    for (const auto& e : BCHARENEMYs)
        if (auto a = ComponentOf<ActionManager>(e)) a->CountDownActionEnemy();
    // The log was already cleared in ResetForBattle; clearing it again drops whatever was written
    // during the set-up, so the battle begins with an empty log.
    if (auto t = ComponentOf<Text>(UiLOGTEXT)) t->text.clear();
    SetDPAndRate();
}

void BattleManager::OpenBattleInput() {
    // With a single enemy there is no other target to step to, so both target buttons are locked.
    // With more enemies their state is left as it was.
    if (EnemyCount == 1) {
        Interactable(BONE, false);
        Interactable(BALL, false);
    }
    OpenTutorialPages();
    if (CUTDATA && (CUTDATA->CID == CUT::ECUTID::C_EXPRESSMISSION01 || CUTDATA->CID == CUT::ECUTID::C_EXPRESSMISSION02))
        if (auto city = ComponentOf<::CityManager>(CityManager)) LongLived::SetGroupAlpha(city->CityCanvas, 1);
    if (UiINFO) UiINFO->raycastTarget = true;
}

void BattleManager::OpenTutorialPages() {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    struct Page {
        bool on;
        ECONFIRM kind;
        const char* title;
    };
    // The flags are copied into the table when it is built. Rows are handled from top to bottom on
    // the same dialog, so with two flags set the lower row's Open is called last.
    const Page pages[] = {{OpeningFLG_8, ECONFIRM::TR_SB_1, "-ソウルビット-"},
                          {ADD_BAD_A, ECONFIRM::TR_SB_7, "-ソウルビット(バッドステータスA)-"},
                          {ADD_BOSS, ECONFIRM::TR_BOSS, "-きょうてきとのバトル-"},
                          {ADD_3, ECONFIRM::TR_ARTS_2, "-ゲンゾウのアーツ-"},
                          {ADD_9, ECONFIRM::TR_ARTS_3, "-イズナのアーツ-"}};
    for (const Page& p : pages) {
        if (!p.on || !gm || !gm->UiCONFIRM) continue;
        // A fresh context for each row keeps one page's extra values, such as the arts ID or the
        // follow-up page, out of the next.
        ConfirmManager::Context context;
        context.msg = Word(gm, p.title);
        if (p.kind == ECONFIRM::TR_SB_1) {
            CreditFLG = false;
            context.opening = true;
        } else if (p.kind == ECONFIRM::TR_ARTS_2) {
            context.ARTSLERANID = 3;
            context.enext1 = ECONFIRM::TR_SOULDRIVER_3;
            context.enext1_msg = Word(gm, "-ソウルドライバー(リンク)-");
        } else if (p.kind == ECONFIRM::TR_ARTS_3) {
            context.ARTSLERANID = 9;
        }
        gm->UiCONFIRM->SetActive(true);
        if (auto dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>()) dialog->Open(p.kind, context);
    }
}

// Each call makes a new counter instead of updating the old one. The previous counter is told to
// fade and is kept in prevhitcounter, so the two can overlap on screen.
void BattleManager::ShowHitCounter(int hit, int dmg, bool last, float math, bool link) {
    if (HitCounter)
        if (auto old = HitCounter->GetComponent<HitManager>()) old->Fade();
    prevhitcounter = HitCounter;
    HitCounter = Instantiate(HitCounterPrefab, SceneCanvas ? SceneCanvas->transform() : nullptr);
    if (!HitCounter) return;
    HitCounter->transform()->localPosition = {200, 250, 0};
    if (auto hm = HitCounter->GetComponent<HitManager>()) hm->ShowHit(hit, dmg, last, math, link);
}
