/*
 * Runs one actor's battle card by turning plain numbers and flags into bars, marks, labels and
 * effects. Other code writes HP and SP, and Update notices the difference from the sliders and
 * starts a coroutine that steps them there. Action-point marks follow SELECT and SELECTED, while
 * SELECTADD picks the mark that an earned point flies to. SEQ is the card's index into the
 * director's BCHARs, and methods that need the actor look it up afresh on each call. Awake has to
 * run first, since it finds the director and the game manager and builds the mark lists. Most
 * linked parts are tested before use, so a card without one of them skips that step.
 */
#include "battle/BcUiManager.h"

#include "cards/DeckManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actions/ActionManager.h"
#include "battle/ArtsPageDialog.h"
#include "battle/BattleManager.h"
#include "battle/Status.h"
#include "battle/UtsuwaManager.h"
#include "battle/records/CData.h"
#include "battle/rules/ActionPointMarks.h"
#include "battle/rules/BarStep.h"
#include "battle/rules/BuffPanelText.h"
#include "battle/rules/CountdownText.h"
#include "battle/rules/EarnedPointSoul.h"
#include "battle/rules/SelectAddCaption.h"
#include "cards/rules/TutorialGuide.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "items/BattleStorageManager.h"
#include "menu/MainManager.h"
#include "menu/SliderManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

namespace {
const Color kMarkColor(1, 0.82f, 0, 1);

// The object is activated before Play because effects may be laid out inactive. StopFx only stops
// the particles and leaves the object active.
void PlayFx(const Ref<GameObject>& fx) {
    if (!fx) return;
    fx->SetActive(true);
    if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
}

void StopFx(const Ref<GameObject>& fx) {
    if (!fx) return;
    if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Stop();
}

void SetText(const Ref<Text>& t, std::string s) {
    if (t) t->text = std::move(s);
}
}  // namespace

// ---- the mark and the caption ----

void SelectManager::SETselect(bool flg) {
    // SELECT here is the mark's lit image, not the card's integer of the same name.
    if (SELECT) SELECT->SetActive(flg);
}

// Changes only the look, not the visibility, so a hidden mark stays hidden. Callers pair it with
// SETselect.
void SelectManager::SETselected(bool flg) {
    if (!SELECT) return;
    if (auto shine = SELECT->GetComponent<ShineEffect>()) shine->SetEnabled(!flg);
    if (auto image = SELECT->GetComponent<Image>())
        image->color = Color(kMarkColor.r, kMarkColor.g, kMarkColor.b, flg ? 0.3f : 1);
}

// Also turns the shine off, and it stays off until SETselected(false) enables it again; showing
// the image with SETselect alone brings back a mark without its shine.
void SelectManager::SETTurnStart() {
    if (!SELECT) return;
    if (auto shine = SELECT->GetComponent<ShineEffect>()) shine->SetEnabled(false);
    SELECT->SetActive(false);
}

void SelectAddBaseManager::SetMaterial(ESELECTADD eSELECTADD, Ref<GameObject> gamemanager) {
    Ref<GameManager> gm = ComponentOf<GameManager>(gamemanager);
    auto word = [&gm](std::string_view s) { return LongLived::Word(gm, s); };
    SetText(AP, word("AP UP!"));
    SetText(DATA, word(SelectAddCaptionOf(eSELECTADD).word));
}

// ---- the card ----

void BcUiManager::Awake() {
    battleManager = GameObject::Find(BattleManager::kObjectName);
    GameManager = GameObject::Find("GameManager");
    audioSource = GetComponent<AudioSource>();
    if (TOUCHRELOADFX) TOUCHRELOADFX->SetActive(false);
    if (UiBUFFDEBUFFPANEL) UiBUFFDEBUFFPANEL->SetActive(false);
    // These lists copy the references as they are now, so S1 to S5 and the effects must be linked
    // before Awake; relinking one later does not reach the lists. Index 0 is the first mark in all
    // three.
    Ss = {S1, S2, S3, S4, S5};
    Sfxs = {S1fx, S2fx, S3fx, S4fx, S5fx};
    SADDfxs = {SADD1fx, SADD2fx, SADD3fx, SADD4fx, SADD5fx};
}

// The flag goes up before the coroutine starts and comes down when it ends, so each bar has at
// most one running. A target that changes meanwhile needs no second one, as the loop reads HP or
// SP again on every step.
void BcUiManager::Update() {
    if (!HPflg && UiHPSLIDER && HP != static_cast<int>(UiHPSLIDER->value())) {
        HPflg = true;
        StartCoroutine(HPTween());
    }
    if (!SPflg && UiSPSLIDER && SP != static_cast<int>(UiSPSLIDER->value())) {
        SPflg = true;
        StartCoroutine(SPTween());
    }
}

Routine BcUiManager::HPTween() {
    while (UiHPSLIDER && HP != static_cast<int>(UiHPSLIDER->value())) {
        int v = BarStep(static_cast<int>(UiHPSLIDER->value()), HP);
        UiHPSLIDER->SetValue(static_cast<float>(v));
        SetText(UiHP, std::to_string(v));
        co_await Wait(0.005f);
    }
    // The alert is told once, when the bar has arrived, not on every step. The slider is tested
    // again because it may have gone during a wait.
    if (UiHPSLIDER)
        if (Ref<SliderManager> alert = UiHPSLIDER->gameObject()->GetComponent<SliderManager>()) alert->OnChange();
    HPflg = false;
}

Routine BcUiManager::SPTween() {
    while (UiSPSLIDER && SP != static_cast<int>(UiSPSLIDER->value())) {
        int v = BarStep(static_cast<int>(UiSPSLIDER->value()), SP);
        UiSPSLIDER->SetValue(static_cast<float>(v));
        SetText(UiSP, std::to_string(v));
        // At 0 the run ends at once, without the last wait. Should SP differ from the bar by then,
        // Update starts a new run.
        if (v == 0) break;
        co_await Wait(0.01f);
    }
    SPflg = false;
}

void BcUiManager::Fill(const CData& record, int select) {
    // The leading :: is needed throughout this class because its member GameManager hides the type
    // of the same name.
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    SetText(UiNAME, LongLived::Word(gm, record.NAME));
    SetText(UiLV, "LV " + std::to_string(record.LV));
    // The maxima include the bonus: MAXHP 900 with HPX 120 shows "/1020" and gives the bar a range
    // of 1020.
    int maxHp = record.MAXHP + record.HPX, maxSp = record.MAXSP + record.SPX;
    SetText(UiMAXHP, "/" + std::to_string(maxHp));
    SetText(UiMAXSP, "/" + std::to_string(maxSp));
    for (const auto& [bar, max] : {std::pair{UiHPSLIDER, maxHp}, std::pair{UiSPSLIDER, maxSp}}) {
        if (!bar) continue;
        // At least 1, so that a record with no HP or SP does not leave the slider with an empty
        // range.
        bar->SetMaxValue(static_cast<float>(std::max(max, 1)));
        bar->SetValue(0);
    }
    SetText(UiHP, "0");
    SetText(UiSP, "0");
    // Only the targets are set, with the bars left at 0; the next Update sees the gap and starts
    // the count up.
    HP = record.HP;
    SP = record.SP;
    // The card has five marks, so a request for 7 is cut to 5.
    SELECT = std::min(select, 5);
    SELECTED = 0;
    UpdateSELECT();
}

// Hands the card's index on to its deck and storage. They keep their own copies, so call this
// again whenever SEQ changes or either object is linked later.
void BcUiManager::SetSEQ() {
    if (UiDECK)
        if (auto deck = UiDECK->GetComponent<DeckManager>()) deck->SEQ = SEQ;
    if (UiSTORAGE)
        if (auto storage = UiSTORAGE->GetComponent<BattleStorageManager>()) storage->SEQ = SEQ;
}

// With init the count also becomes the capacity: SetBS(3, true) shows "3/3", and SetBS(2, false)
// after it shows "2/3". A capacity of 0 shows "-" instead. The count and the icon's dimming work
// without a game manager; the colours need one, as they come from it.
void BcUiManager::SetBS(int bs, bool init) {
    if (init) MAXBS = bs;
    SetText(UiSTORAGECOUNT, MAXBS == 0 ? "-" : std::to_string(bs) + "/" + std::to_string(MAXBS));
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    if (auto group = ComponentOf<CanvasGroup>(ITEM_ICON)) group->alpha = bs != 0 ? 1 : 0.5f;
    if (!gm) return;
    if (ITEM_LABEL) ITEM_LABEL->color = bs != 0 ? gm->COLROR_Y : gm->COLROR_B;
    if (ITEM_TEXT) ITEM_TEXT->color = gm->COLROR_DB;
}

void BcUiManager::ChangeAbiLabel(bool flag) {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    if (!gm) return;
    if (ABI_LABEL) ABI_LABEL->color = flag ? gm->COLROR_Y : gm->COLROR_RB;
    if (ABI_TEXT) ABI_TEXT->color = flag ? gm->COLROR_DB : gm->COLROR_B;
}

// Writes the same two texts as SetBS, so the later call decides their colours. The off state also
// differs: COLROR_RB here, COLROR_B for an empty storage there.
void BcUiManager::ChangeItemLabel(bool flag) {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    if (!gm) return;
    if (ITEM_LABEL) ITEM_LABEL->color = flag ? gm->COLROR_Y : gm->COLROR_RB;
    if (ITEM_TEXT) ITEM_TEXT->color = flag ? gm->COLROR_DB : gm->COLROR_B;
}

void BcUiManager::SetUSE(bool flag) {
    // While this is set, ShowArts ignores taps.
    STORAGE_FLG = flag;
    // Over every other part of the card, hand cards included.
    for (const auto& part : {UITAPTOUSE, UITAPTOUSE_TOUCHPANEL})
        if (part) {
            part->SetActive(flag);
            if (flag) part->transform()->SetAsLastSibling();
        }
    // Raises the whole character panel while the prompt is up and puts it back to 50 afterwards,
    // so every true needs a matching false.
    if (auto c = ComponentOf<Canvas>(UiCHARAPANEL)) c->sortingOrder = flag ? 160 : 50;
}

void BcUiManager::TouchAbi() {
    Ref<BattleManager> bm = ComponentOf<BattleManager>(battleManager);
    if (!bm || bm->SOULDRIVEflg) return;
    bm->ShowStorage(SEQ, true);
}

void BcUiManager::ShowArts() {
    Ref<BattleManager> bm = ComponentOf<BattleManager>(battleManager);
    if ((bm && bm->MobileShootingFLG) || STORAGE_FLG) return;
    // The sound answers the tap itself, so it plays even when no actor is found and no page opens.
    if (auto gm = ComponentOf<::GameManager>(GameManager)) gm->PlaySELECT_SE();
    Ref<GameObject> actor = bm && SEQ >= 0 && SEQ < static_cast<int>(bm->BCHARs.size())
                                ? bm->BCHARs[static_cast<size_t>(SEQ)]
                                : Ref<GameObject>();
    Ref<Status> status = ComponentOf<Status>(actor);
    if (status && status->charaData) OpenArtsPage(ComponentOf<::GameManager>(GameManager), status->charaData->ID);
}

void BcUiManager::ShowBUFFDEBUFF() {
    Ref<BattleManager> bm = ComponentOf<BattleManager>(battleManager);
    if (!bm || SEQ < 0 || SEQ >= static_cast<int>(bm->BCHARs.size())) {
        Debug::LogError("BcUiManager.ShowBUFFDEBUFF: no party actor at " + std::to_string(SEQ));
        return;
    }
    Ref<Status> status = ComponentOf<Status>(bm->BCHARs[static_cast<size_t>(SEQ)]);
    if (!status || !status->charaData) return;
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    auto word = [&gm](std::string_view s) { return LongLived::Word(gm, s); };
    Ref<ActionManager> actor = bm->BCHARs[static_cast<size_t>(SEQ)]->GetComponent<ActionManager>();
    BuffPanel panel = BuffPanelText(status->charaData->HP > 0, actor && actor->ALT_FLG, status->BUFFDEBUFFs, word);
    // The text is written even when the panel is not to be shown. In that case the panel's
    // visibility is left as it was; only CloseBUFFDEBUFF hides it.
    SetText(UiBUFFDEBUFFPANEL_TEXT, panel.text);
    if (UiBUFFDEBUFFPANEL && panel.shown) {
        UiBUFFDEBUFFPANEL->SetActive(true);
        UiBUFFDEBUFFPANEL->transform()->SetAsLastSibling();  // over the hand, whose cards came after it
    }
}

void BcUiManager::CloseBUFFDEBUFF() {
    if (UiBUFFDEBUFFPANEL) UiBUFFDEBUFFPANEL->SetActive(false);
}

// Clears the marks for the new turn; UpdateSELECT_RESET lights them again. An actor with HP left
// gets the first mark's earned-point effect straight away.
void BcUiManager::StartTurn() {
    Ref<BattleManager> bm = ComponentOf<BattleManager>(battleManager);
    Ref<GameObject> actor = bm && SEQ >= 0 && SEQ < static_cast<int>(bm->BCHARs.size())
                                ? bm->BCHARs[static_cast<size_t>(SEQ)]
                                : Ref<GameObject>();
    Ref<Status> status = ComponentOf<Status>(actor);
    // The driver is the director's soul-drive actor.
    if (bm && bm->SOULDRIVEflg && actor && bm->SDC == actor) {
        SELECT = 5;
        // SELECTADD counts from 0, so 4 stands for the fifth and last mark. The actor's Status
        // keeps its own copy, which is set along with it.
        SELECTADD = 4;
        if (status) status->SELECTADD = 4;
    }
    for (const auto& s : Ss)
        if (auto m = ComponentOf<SelectManager>(s)) m->SETTurnStart();
    if (status && status->charaData && status->charaData->HP > 0 && !SADDfxs.empty()) PlayFx(SADDfxs[0]);
}

void BcUiManager::UpdateSELECT() {
    // The rule gives one state per mark, and the loop stops at the shorter list, so before Awake,
    // with Ss empty, nothing is touched.
    auto marks = ActionPointMarks(SELECT, SELECTED);
    for (size_t i = 0; i < Ss.size() && i < marks.size(); ++i) {
        auto m = ComponentOf<SelectManager>(Ss[i]);
        if (!m) continue;
        m->SETselect(marks[i] != MarkState::Hidden);
        m->SETselected(marks[i] == MarkState::Used);
    }
}

Routine BcUiManager::UpdateSELECT_RESET() {
    StopSADDfx();
    for (const auto& s : Ss)
        if (auto m = ComponentOf<SelectManager>(s)) m->SETselect(false);
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    // Here i counts from 1 while the lists count from 0, so SELECT 3 lights indices 0 to 2. There
    // is no wait inside the loop: all the marks light in the same frame.
    for (int i = 1; i <= 5 && i <= SELECT && i <= static_cast<int>(std::min(Ss.size(), Sfxs.size())); ++i) {
        if (audioSource && STARTFXSE) audioSource->PlayOneShot(STARTFXSE, gm ? gm->GetVolume(1) : 1);
        auto m = ComponentOf<SelectManager>(Ss[static_cast<size_t>(i - 1)]);
        if (m) {
            m->SETselect(true);
            m->SETselected(false);
        }
        PlayFx(Sfxs[static_cast<size_t>(i - 1)]);
    }
    // Tells the director that the marks are up. It is set before the wait, so it can be read in
    // this same frame.
    if (auto bm = ComponentOf<BattleManager>(battleManager)) bm->SELECTUPDATEFINFLG = true;
    co_await NextFrame();
}

// Sends an earned point from SBpos to the mark at index SELECTADD: 1 means the second mark and 4
// the fifth. At 0 or below there is nothing earned and the effects are stopped; at 5 there is no
// mark left, which is logged.
void BcUiManager::UpdateSELECTADD(bool up, Vector3 SBpos, ESELECTADD eSELECTADD) {
    (void)up;
    if (SELECTADD <= 0) {
        StopSADDfx();
        return;
    }
    Ref<BattleManager> bm = ComponentOf<BattleManager>(battleManager);
    Ref<UtsuwaManager> vessel = bm ? ComponentOf<UtsuwaManager>(bm->BATTLEUTSUWA) : Ref<UtsuwaManager>{};
    if (vessel) {
        // An empty result means the soul does not change. This comes before the mark check below,
        // so the soul is granted even when no mark is left.
        if (auto soul = EarnedPointSoul(vessel->SOUL)) {
            vessel->SOUL = *soul;
            if (Ref<ActionManager> am = ComponentOf<ActionManager>(bm->BATTLEUTSUWA))
                am->StartCoroutine(am->PopSOUL("", ::KIND::HEAL, 0));
        }
    }
    if (SELECTADD + 1 > 5 || static_cast<size_t>(SELECTADD) >= std::min(Ss.size(), SADDfxs.size())) {
        Debug::LogError("BcUiManager.UpdateSELECTADD: no mark " + std::to_string(SELECTADD + 1));
        return;
    }
    Ref<GameObject> mark = Ss[static_cast<size_t>(SELECTADD)];
    Vector3 to = mark ? mark->transform()->position() : Vector3{};
    // The mark's position and effect are passed by value, since ADDFX goes on after this method
    // has returned. SELECTADD doubles as the sorting offset, which places a later point's caption
    // above an earlier one's.
    StartCoroutine(ADDFX(SBpos, to, SADDfxs[static_cast<size_t>(SELECTADD)], eSELECTADD, SELECTADD));
}

// Plays in three beats: a short random delay, the caption and the flight to the mark, then the
// mark's effect and sound on arrival. Runs may overlap, and each overwrites addstringfx,
// addstartfx and addfx; that does no harm to the running ones, as nothing after the last wait
// reads these members.
Routine BcUiManager::ADDFX(Vector3 SBpos, Vector3 to, Ref<GameObject> fx, ESELECTADD eSELECTADD, int sorting) {
    co_await Wait(Random::Range(0.05f, 0.1f));
    SelectAddCaption caption = SelectAddCaptionOf(eSELECTADD);
    Vector3 at{SBpos.x, SBpos.y + caption.offsetY, 0};
    sorting += caption.sortingOffset;

    Ref<MainManager> menu = LongLived::Menu();
    Ref<BattleManager> bm = ComponentOf<BattleManager>(battleManager);
    // The caption prefers the menu's canvas and falls back to the battle's; the particles below
    // use only the battle's.
    Transform* captionParent = menu && menu->SceneCanvas ? menu->SceneCanvas->transform()
                               : bm && bm->SceneCanvas   ? bm->SceneCanvas->transform()
                                                         : nullptr;
    if (!ADDSTARTFX_STRINGPrefab.empty()) {
        addstringfx = Instantiate(ADDSTARTFX_STRINGPrefab, captionParent);
        if (addstringfx) {
            addstringfx->transform()->SetPosition(at);
            if (auto base = addstringfx->GetComponent<SelectAddBaseManager>())
                base->SetMaterial(eSELECTADD, GameManager);
            if (auto c = addstringfx->GetComponent<Canvas>()) c->sortingOrder += sorting;
            Transform* t = addstringfx->transform();
            // The caption rises 30 units in 2 seconds while its fade takes 2.5, so it rests for
            // the last half second as it disappears.
            Tween::MoveY(Ref<Transform>(t), at.y + 30, 2).SetEase(Ease::OutCirc);
            LongLived::FadeGroupOf(addstringfx, 0, 2.5f).SetEase(Ease::InCirc);
        }
    }
    Transform* fxParent = bm && bm->SceneCanvas ? bm->SceneCanvas->transform() : nullptr;
    if (!ADDSTARTFXPrefab.empty())
        if ((addstartfx = Instantiate(ADDSTARTFXPrefab, fxParent))) addstartfx->transform()->SetPosition(at);
    if (!ADDFXPrefab.empty())
        if ((addfx = Instantiate(ADDFXPrefab, fxParent))) addfx->transform()->SetPosition(SBpos);
    // One random time serves both the flight and the wait after it, so the mark's effect starts as
    // the particle lands.
    float d = Random::Range(0.05f, 0.15f);
    PlayFx(addstartfx);
    PlayFx(addfx);
    if (addfx) {
        Transform* t = addfx->transform();
        Tween::Move(Ref<Transform>(t), {to.x, to.y, to.z - 10}, d).SetEase(Ease::OutCirc);
    }
    co_await Wait(d);
    PlayFx(fx);
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    if (audioSource) {
        audioSource->pitch = 1.25f;  // and so it stays for every later sound of this card
        if (ADDFXSE) audioSource->PlayOneShot(ADDFXSE, gm ? gm->GetVolume(1) : 1);
    }
}

void BcUiManager::StopSADDfx() {
    for (const auto& fx : SADDfxs) StopFx(fx);
}

// Makes three effects: one at the source, one at the target and one that flies between them in
// 0.05 seconds. All three start together, so the target's does not wait for the flight. An empty
// template or a missing parent leaves out that effect alone.
void BcUiManager::StartCharge(Ref<GameObject> FromObj, Vector3 FromPos, Ref<GameObject> ToObj, Vector3 ToPos) {
    auto make = [](const Template& t, const Ref<GameObject>& under, Vector3 at) {
        if (t.empty() || !under) return Ref<GameObject>();
        Ref<GameObject> g = Instantiate(t, under->transform());
        if (g) g->transform()->SetPosition(at);
        return g;
    };
    CHARGEFROMFX = make(CHARGEFROMFXPrefab, FromObj, FromPos);
    CHARGETOFX = make(CHARGETOFXPrefab, ToObj, ToPos);
    CHARGEFX = make(CHARGEFXPrefab, FromObj, FromPos);
    PlayFx(CHARGEFROMFX);
    PlayFx(CHARGEFX);
    if (CHARGEFX) {
        Transform* t = CHARGEFX->transform();
        Tween::Move(Ref<Transform>(t), ToPos, 0.05f).SetEase(Ease::InCirc);
    }
    PlayFx(CHARGETOFX);
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    if (audioSource && CHARGEFXSE) audioSource->PlayOneShot(CHARGEFXSE, gm ? gm->GetVolume(1) : 1);
}

void BcUiManager::PlayRELOADZERO() { PlayFx(RELOADZEROFX); }

// Shows the reload in two places: on the card, with the effect and a shake of the deck, and on the
// actor in the field, when SEQ names one.
void BcUiManager::PlayRELOADING() {
    PlayFx(RELOADFX);
    if (UiDECK) {
        Transform* t = UiDECK->transform();
        Tween::ShakeScale(Ref<Transform>(t), 0.1f, 0.05f, 10, 90, true);
    }
    Ref<BattleManager> bm = ComponentOf<BattleManager>(battleManager);
    if (bm && SEQ >= 0 && SEQ < static_cast<int>(bm->BCHARs.size()))
        if (Ref<ActionManager> actor = ComponentOf<ActionManager>(bm->BCHARs[static_cast<size_t>(SEQ)]))
            actor->PlayRELOAD();
}

void BcUiManager::StopRELOADING() { StopFx(RELOADFX); }

void BcUiManager::PlayTOUCHRELOAD() {
    Ref<BattleManager> bm = ComponentOf<BattleManager>(battleManager);
    // The guided steps keep the prompt away; past them a spent pile must be reloadable, or the game's first
    // battle could never be finished.
    if (bm && bm->OpeningFLG_8 && bm->TurnCount <= kGuidedTurns) return;
    if (TOUCHRELOADFX) {
        TOUCHRELOADFX->SetActive(true);
        if (auto g = TOUCHRELOADFX->GetComponent<CanvasGroup>()) g->alpha = 1;
    }
    // Set even when the card has no prompt object. The early return above leaves the flag as it
    // was, so a guided turn does not open reloading.
    RELOADFLG = true;
}

void BcUiManager::StopTOUCHRELOAD() {
    if (TOUCHRELOADFX) TOUCHRELOADFX->SetActive(false);
    RELOADFLG = false;
}

// SDCOUNT is in hundredths of a second: 5 are taken off every 0.05 seconds, so 1000 lasts about
// ten seconds. Starting with 0 or less skips the loop and goes straight to the end of the drive.
Routine BcUiManager::SDCountDown() {
    Ref<Text> label = ComponentOf<Text>(UiSDCOUNTDOWN);
    while (SDflg && SDCOUNT > 0) {
        SetText(label, CountdownText(SDCOUNT));
        SDCOUNT -= 5;
        co_await Wait(0.05f);
    }
    // Clearing SDflg from outside cancels the clock: the routine leaves here without committing
    // the turn, and the label keeps its last time.
    if (!SDflg) co_return;
    SDflg = false;
    // Written out because the loop can step past zero: from 12 it shows 12, 7 and 2, then stops at
    // -3 without showing a zero.
    SetText(label, "00:00");
    Ref<BattleManager> bm = ComponentOf<BattleManager>(battleManager);
    // The drive's time is up: the turn is committed as if ACTION had been tapped.
    if (bm && bm->SOULDRIVEflg && !bm->RestartFLG && !bm->StartActionFlg) bm->TouchAction(true, false);
}
