// The soul limit: once a soul drive has ended, the armed limit counts down between drives; at zero the whole
// party is consumed, one member after the other, and the battle is lost ("SOUL OVER").
#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleManagerTurnShared.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/rules/CountdownText.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"

using namespace battle_turn;

namespace {
constexpr Color kLimitTint{0.8f, 0, 0.4f, 1};
constexpr Color kLabelLit{1, 0, 0.4f, 1};
constexpr Color kLabelDim{1, 0, 0.4f, 0.4f};

void Play(const Ref<GameObject>& fx) {
    if (auto ps = Part<ParticleSystem>(fx)) ps->Play();
}

// The label's alpha dips to 0.2 and comes back to 1: one sequence, so the two fades never fight.
void DipAlpha(const Ref<GameObject>& label) {
    Ref<CanvasGroup> group = Part<CanvasGroup>(label);
    if (!group) return;
    auto fade = [group](float to) {
        return Tween::To<float>(
            Ref<Object>(group), [group] { return group ? group->alpha : 0.0f; },
            [group](const float& a) {
                if (group) group->alpha = a;
            },
            to, 0.5f, "alpha");
    };
    Tween::NewSequence(Ref<Object>(group)).Append(fade(0.2f)).Append(fade(1));
}
}  // namespace

Routine BattleManager::SoulLimitCountDown() {
    Ref<Text> label = Part<Text>(UiSLCOUNTDOWN);
    ShakeCamera(0.6f, 70, 60);
    // A running limit is shown: the player has to see what is left of it.
    if (UiSLCOUNTDOWN) UiSLCOUNTDOWN->SetActive(true);
    if (label) label->color = kLabelLit;
    Play(SOULLIMIT);
    PaintBackdrop(kLimitTint, false);
    if (UiSLCOUNTDOWN) Tween::PunchScale(UiSLCOUNTDOWN->transform(), {10, 10, 0}, 0.2f, 1, 1).SetEase(Ease::OutQuart);

    // A won battle is over: its result panel may stay up longer than the count, which must not take the party.
    while (SLflg && SLCOUNT >= 1 && !SOULDRIVEflg && !WINFLG) {
        if (label) label->text = CountdownText(SLCOUNT);
        SLCOUNT -= 5;
        co_await Wait(0.05f);
    }
    if (WINFLG) co_return;
    if (SLCOUNT >= 1) {
        // Paused by a drive (its end starts the count again), or disarmed by the battle's end.
        if (!SLflg) {
            if (label) label->color = kLabelDim;
            RestoreBackdrop();
        }
        co_return;
    }
    if (!SLflg || SOULDRIVEflg) co_return;

    SLflg = false;
    if (label) label->text = "00:00";
    DipAlpha(UiSLCOUNTDOWN);
    if (UiSLCOUNTDOWN) Tween::PunchScale(UiSLCOUNTDOWN->transform(), {10, 10, 0}, 0.1f, 2, 1).SetEase(Ease::OutQuart);
    if (RestartFLG || StartActionFlg) {
        SLZEROFLG = true;  // the turn loop consumes the party after the turn's bookkeeping
        co_return;
    }
    StartCoroutine(SoulOver());
}

Routine BattleManager::SoulOver() {
    SOULOVERFLG = true;
    auto gm = Part<::GameManager>(GameManager);
    const std::vector<Ref<GameObject>> party = BCHARs;
    for (const auto& go : party) {
        if (!go) continue;
        auto s = StatusOf(go);
        auto a = ActorOf(go);
        if (s && s->charaData && !s->charaData->DEATH) {
            s->charaData->HP = 0;
            if (auto card = CardOfActor(go)) card->HP = 0;
            if (a) a->DoDeath(true, false, false);  // the last one down loses the battle
        }
        ShakeCamera(0.3f, 80, 90);
        if (a) {
            a->audioSource = a->GetComponent<AudioSource>();
            if (a->audioSource && a->SOULOVER_SE)
                a->audioSource->PlayOneShot(a->SOULOVER_SE, gm ? gm->GetVolume(1) : 1);
            Play(a->SOULLIMITOVER);
        }
        if (auto sr = go->GetComponent<SpriteRenderer>()) sr->SetEnabled(false);
        if (s && s->SHADOW) s->SHADOW->SetActive(false);
        co_await Wait(0.4f);
    }
    RestoreBackdrop();
    co_await NextFrame();
}
