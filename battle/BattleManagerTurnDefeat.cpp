// A lost battle (the lose panel), the party's escape with its odds, and the metal count of the electric field.
#include "battle/BattleManager.h"
#include "battle/BattleManagerTurnShared.h"
#include "battle/CharaManager.h"
#include "battle/LoseManager.h"
#include "battle/rules/EscapeRoll.h"
#include "battle/rules/MetalPieces.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "menu/ButtonEffectManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

using namespace battle_turn;

namespace {
constexpr const char* kCantEscape = "にげられない・・・！";
std::string Word(const Ref<GameManager>& gm, const char* text) { return gm ? gm->ConvT_WORD(text) : std::string(text); }
}  // namespace

// LoseFLG goes up before anything else because Escape, CoEscape and EscapeTerminate test it: an
// escape already waiting on its timers stops at its next test instead of ending the battle beside
// the lose panel.
void BattleManager::Lose() {
    LoseFLG = true;
    SLflg = false;
    if (SOULDRIVEflg)
        if (auto s = StatusOf(SDC); s && s->charaData) SDFade(false, s->charaData->PARTYSEQ, 1, 0, true);
    // The leading bool picks the WaitSlow overload that takes scale before wait, so this is time
    // scale 0.1 for a wait of 0.2, followed by the defeat music. The two-float overload takes them
    // the other way round.
    StartCoroutine(WaitSlow(false, 0.1f, 0.2f));
    LockStorageButton(false, 9, false);
    // The lose panel is created under SceneCanvas, so the canvas's group has to accept input again
    // before the panel can be used.
    if (auto group = Part<CanvasGroup>(SceneCanvas)) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    LOSE = Instantiate(LosePrefab, SceneCanvas ? SceneCanvas->transform() : nullptr);
    if (!LOSE) return;
    LOSE->transform()->localPosition = {0, 0, 0};
    // The alpha starts at 0 here so that FadeGroup below has a range to tween, from 0 to 1 over
    // 1.5 seconds.
    if (auto group = LOSE->GetComponent<CanvasGroup>()) {
        group->interactable = true;
        group->alpha = 0;
    }
    if (auto canvas = LOSE->GetComponent<Canvas>()) canvas->overrideSorting = true;
    FadeGroup(LOSE, 1, 1.5f);
    if (auto lose = LOSE->GetComponent<LoseManager>()) lose->Open(SOULOVERFLG);
}

void BattleManager::Escape() {
    // Nothing to flee from in a cut scene or a battle already won.
    if (LoseFLG) return;
    // A chase runs inside its cut scene: it refuses the escape with a word.
    if (MobileShootingFLG) {
        // This refusal returns before SceneLock, so the running chase is never locked by a tap on
        // escape.
        StartCoroutine(CoEscapeErrorMobile());
        return;
    }
    if (CutSceneFLG || WINFLG) return;
    if (auto gm = Part<::GameManager>(GameManager)) gm->PlaySE(ESE::SELECT, 1, true);
    // The lock is taken before the attempt is judged. CoEscapeError and the forbidden branch of
    // CoEscape therefore start SceneWaitOpen, and a failed roll ends in TouchAction; a new way out
    // of these routines has to deal with the lock as well.
    SceneLock();
    Ref<::CharaManager> chara = Part<::CharaManager>(CharaManager);
    // The record comes from CharaManager when it holds any soul data, and from the item manager's
    // object otherwise. UpdateCOUNTDOWNMAX picks its record the same way, so both read the same
    // BATTLEMODE.
    Ref<SoulData> record = chara && !chara->soulDatas.empty() ? chara->GetSoulData() : Part<SoulData>(ItemManager);
    // Selected soul bits block the escape only outside NORMAL mode. With two selected in NORMAL
    // mode the attempt goes on to CoEscape, which puts the selection back itself if the roll
    // fails.
    if (record && record->BATTLEMODE != EBATTLEMODE::NORMAL && GetSelectedSBCount() > 0)
        StartCoroutine(CoEscapeError());
    else
        StartCoroutine(CoEscape());
}

// Refuses an escape while soul bits are selected. The toast fades in over 0.2 seconds within the
// one-second wait, then fades out over 0.5, so the routine ends after about 1.5 seconds with the
// toast invisible.
Routine BattleManager::CoEscapeError() {
    StartCoroutine(SceneWaitOpen(0.5f, true, 9));
    auto gm = Part<::GameManager>(GameManager);
    if (auto source = Part<AudioSource>(UiSOULABI_BUTTON); source && NoBS)
        source->PlayOneShot(NoBS, gm ? gm->GetVolume(1) : 1);
    if (auto toast = UiSOULABI_ER ? UiSOULABI_ER->GetComponentInChildren<Text>(true) : Ref<Text>())
        toast->text = Word(gm, "ソウルビットせんたくちゅうはシヨウできません");
    FadeGroup(UiSOULABI_ER, 1, 0.2f);
    co_await Wait(1);
    FadeGroup(UiSOULABI_ER, 0, 0.5f);
    co_await Wait(0.5f);
}

// Runs an escape in three stages: battles that forbid it are turned away, the odds are rolled
// after a short pause, and a success plays the dodge before EscapeTerminate cleans up.
Routine BattleManager::CoEscape() {
    if (LoseFLG) co_return;
    auto gm = Part<::GameManager>(GameManager);
    MessageOptions info;
    info.wait = 0.4f;
    info.info = true;
    EscapeBattle battle;
    battle.CUTSUB_FLG = CUTSUB_FLG;
    battle.OpeningFLG_8 = OpeningFLG_8;
    battle.GATEBATTLE_FLG = GATEBATTLE_FLG;
    // Without cut data, cid keeps the default of EscapeBattle, so both rule functions below must
    // cope with that value.
    if (CUTDATA) battle.cid = CUTDATA->CID;
    // Tested before the roll, so a forbidden battle draws no random number and never shows the
    // escape message.
    if (EscapeForbidden(battle)) {
        ShowMessage(Word(gm, kCantEscape), info);
        StartCoroutine(SceneWaitOpen(0.3f, true, 9));
        co_return;
    }
    ShowMessage(Word(gm, "エスケープ・・・！"), info);
    co_await Wait(0.3f);
    const EscapeResult result = RollEscape(battle, Random::Source());
    if (result == EscapeResult::Failed) {
        ShowMessage(Word(gm, kCantEscape), info);
        for (const auto& actor : BCHARs) {
            auto s = StatusOf(actor);
            if (!s) continue;
            // The loop walks a copy of the hand, so it stays valid even if TouchSoulPanel changes
            // SPPREFABs. Touching a selected panel is how the selection is undone; cards under
            // DEBUFF_LOCK are left as they are.
            const std::vector<Ref<GameObject>> hand = s->SPPREFABs;
            for (const auto& c : hand)
                if (auto sp = CardOf(c); sp && sp->blnSelect && !sp->DEBUFF_LOCK) sp->TouchSoulPanel();
        }
        TouchAction(false, false);
        co_return;
    }
    // The battle can be lost during the 0.3 second pause, so the flag is read again before the
    // escape is played out.
    if (LoseFLG) co_return;
    if (gm) gm->PlaySE(ESE::ESCAPE, 1, true);
    for (const auto& actor : BCHARs)
        if (auto s = StatusOf(actor); s && s->charaData && !s->charaData->DEATH)
            StartCoroutine(CoWaitAnimation(actor, "DODGE2", 0.1f));
    // Leaves time for the dodge animations, which are started without being awaited.
    // EscapeTerminate tests LoseFLG once more after this wait.
    co_await Wait(0.4f);
    EscapeTerminate();
}

// Strips the battle's effects, enemy records and hands, then passes to TerminateBattle with both
// flags false, meaning neither a loss nor a soul-over.
void BattleManager::EscapeTerminate() {
    if (LoseFLG) return;
    for (const auto& fx : {GATE_ENV_FX, BOSS_ENV_FX})
        if (auto ps = Part<ParticleSystem>(fx)) ps->Stop();
    if (auto focus = Part<ButtonEffectManager>(BACTION)) focus->FOCUS(false);
    if (UiLOGWINDOW) UiLOGWINDOW->SetActive(false);
    if (Ref<::CharaManager> chara = Part<::CharaManager>(CharaManager)) {
        auto& records = chara->charaDatas;
        // Walks backwards because erase shifts later entries down. With an unwanted record at
        // index 1 of four, removing it moves only indices 2 and 3, which have been visited
        // already; a forward loop would skip one. Empty entries go too.
        for (int i = static_cast<int>(records.size()) - 1; i >= 0; --i)
            if (!records[i] || !records[i]->TARGETFLG) records.erase(records.begin() + i);
        for (const auto& actor : BCHARs) {
            auto s = StatusOf(actor);
            if (!s) continue;
            if (s->UNIONINFO) Destroy(s->UNIONINFO);
            if (auto card = CardOfActor(actor)) {
                card->StopSADDfx();
                card->StopTOUCHRELOAD();
            }
            s->RECIVEHANDADD = 0;
            // The effects are reached through the cards in SPPREFABs, so they must be destroyed
            // before the list is cleared below.
            for (const auto& c : s->SPPREFABs) {
                auto sp = CardOf(c);
                if (!sp) continue;
                sp->SetTouch(false);
                if (sp->SPBUFFDEBUFFEffect) Destroy(sp->SPBUFFDEBUFFEffect);
                if (sp->ABILITY_BORN_SBFX) Destroy(sp->ABILITY_BORN_SBFX);
            }
            s->SPPREFABs.clear();
            if (s->charaData) {
                chara->OpenEquipToStatus(*s->charaData);
                chara->MakeDeck(*s->charaData, false);
            }
        }
    }
    if (auto b = Part<Button>(UiSOULABI_BUTTON)) b->interactable = false;
    for (const auto& actor : BCHARs)
        if (auto s = StatusOf(actor)) s->SELECTADD = s->SELECTED = 0;
    TerminateBattle(false, false);
}

// Returns 0 when the item manager or its item table is missing, so callers cannot tell that case
// from a character without metal.
int BattleManager::GetSHOCK(const CData& C) {
    auto factory = Part<::ItemManager>(ItemManager);
    if (!factory || !factory->IOBJ) return 0;
    return MetalPieces(C, *factory->IOBJ);
}

bool BattleManager::IsMetal(int mtype) { return IsMetalMaterial(mtype); }
