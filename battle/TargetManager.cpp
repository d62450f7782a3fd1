/*
 * A click runs Target, which splits on the record's TARGETFLG: false goes to SetTarget, true opens
 * the arts page dialog. SetTarget writes the choice into the shared BattleManager and calls its
 * UpdateTarget last, once the new target and its cursor are recorded there.
 */
#include "battle/TargetManager.h"

#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/EnemyInfoManager.h"
#include "battle/Status.h"
#include "battle/rules/ArtsPage.h"
#include "dialogs/ConfirmManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

using LongLived::Shell;

namespace {
void FrameAlpha(const Ref<GameObject>& card, float alpha) {
    Ref<BcUiManager> ui = ComponentOf<BcUiManager>(card);
    if (!ui || !ui->Select) return;
    if (auto g = ui->Select->GetComponent<CanvasGroup>()) g->alpha = alpha;
}
}  // namespace

// The member has the same name as the class, so the class is written with a leading :: throughout.
void TargetManager::Awake() { BattleManager = GameObject::Find(::BattleManager::kObjectName); }

void TargetManager::Target() {
    Ref<::BattleManager> bm = ComponentOf<::BattleManager>(BattleManager);
    // A cut scene blocks taps unless MobileShootingFLG is set as well.
    if (No || (bm && bm->CutSceneFLG && !bm->MobileShootingFLG)) return;
    Ref<Status> s = GetComponent<Status>();
    if (!s || !s->charaData) return;
    if (!s->charaData->TARGETFLG && s->charaData->DEATH) return;  // a fallen enemy no longer reacts to taps
    if (!s->charaData->TARGETFLG) {
        SetTarget(false);
        return;
    }
    Ref<GameManager> gm = Shell();
    // The sound comes before the page lookup, so a character without an arts page still answers
    // the tap with it.
    if (gm) gm->PlaySE(ESE::SELECT, 1);
    const std::optional<ArtsPage> page = ArtsPageFor(s->charaData->ID);
    if (!page || !gm || !gm->UiCONFIRM) return;
    gm->UiCONFIRM->SetActive(true);
    if (auto dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>()) {
        ConfirmManager::Context c;
        c.msg = gm->ConvT_WORD(page->caption);
        c.ARTSLERANID = s->charaData->ID;
        dialog->Open(page->kind, c);
    }
}

void TargetManager::SetTarget(bool rangeflg) {
    Ref<::BattleManager> bm = ComponentOf<::BattleManager>(BattleManager);
    Ref<Status> s = GetComponent<Status>();
    if (!bm || !s || !s->charaData) return;
    // The earlier cursor must stop before CurrentTargetEffect is overwritten below, as that is the
    // reference used to reach it. With rangeflg true it is left playing, so several actors can be
    // marked at once.
    if (bm->CurrentTargetEffect && !rangeflg) bm->CurrentTargetEffect->Stop();
    bm->CurrentTargetSEQ = s->charaData->PARTYSEQ;
    bm->CurrentTargetFlg = s->charaData->TARGETFLG;
    if (s->charaData->TARGETFLG) {
        // Each side keeps its own last choice: picking an enemy leaves CTPartySEQ as it was, and
        // the other way round.
        bm->CTPartySEQ = s->charaData->PARTYSEQ;
    } else {
        bm->CTEnemySEQ = s->charaData->PARTYSEQ;
        if (auto info = ComponentOf<EnemyInfoManager>(bm->Info)) info->SetData(Ref<GameObject>(gameObject()));
        // Hiding all the enemy frames first leaves just the chosen one showing, with no need to
        // know which was lit before.
        for (const auto& card : bm->BcUiEnmeyPrefabs) FrameAlpha(card, 0);
        FrameAlpha(s->BCUI, 1);
    }
    if (TargetCursor) {
        TargetCursor->transform()->localPosition = {0, 0, -40};
        TargetCursor->Play();
    }
    SEPlaySTarget();
    bm->CurrentTargetEffect = TargetCursor;
    bm->UpdateTarget();
}

void TargetManager::SEPlaySTarget() {
    audioSource = GetComponent<AudioSource>();
    Ref<GameManager> gm = Shell();
    // Without the shell the sound plays at volume 1.
    if (audioSource && TaragetSE) audioSource->PlayOneShot(TaragetSE, gm ? gm->GetVolume(1) : 1);
}
