// Staging steps: backdrop, light, weather, sound, the screen cover and the camera.
#include <cmath>

#include "battle/BattleManager.h"
#include "cutscenes/CutStepTable.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

using CUT::Behavior;
using CUT::EBHAVIORTYPE;
using CUT::ECUTID;

namespace {

// The backdrop sits on the root of the event's copy.
Ref<BcManager> Backdrop(const BattleManager& bm) { return bm.GetComponentInParent<BcManager>(true); }

// False while there is no cut data, so a step can ask at any time.
bool IsExpressMission(const BattleManager& bm) {
    return bm.CUTDATA &&
           (bm.CUTDATA->CID == ECUTID::C_EXPRESSMISSION01 || bm.CUTDATA->CID == ECUTID::C_EXPRESSMISSION02);
}

// Starts or stops the layer's particles without changing whether its object is active; a layer
// that is null or has no particle system is passed over.
void Rain(const Ref<GameObject>& fx, bool on) {
    if (!fx) return;
    auto ps = fx->GetComponent<ParticleSystem>();
    if (!ps) return;
    if (on)
        ps->Play();
    else
        ps->Stop();
}

// The town is set to the recorded hour first and the cut's own environment follows; without a town
// or a record just the cut's part runs. SetExpress comes last, on the backdrop as UpdateEnvCut
// leaves it.
void BACKGROUND(BattleManager& bm, Behavior& b) {
    Ref<SoulData> record = LongLived::Record();
    if (Ref<CityManager> town = LongLived::Town(); town && record) town->UpdateEnv(record->HOUR, 0);
    bm.UpdateEnvCut(b, true, false);
    if (IsExpressMission(bm))
        if (Ref<BcManager> bc = Backdrop(bm)) bc->SetExpress();
}

// A looping clip becomes the shell's event track and starts through PlayBGM, so it needs the
// shell. Any other clip plays once on the director's own source, at volume 1 when there is no
// shell to ask.
void AUDIO(BattleManager& bm, Behavior& b) {
    // An empty name leaves whatever is sounding as it is.
    if (b.AUDIO.empty()) return;
    Ref<GameManager> gm = LongLived::Shell();
    if (b.LOOP) {
        if (!gm) return;
        gm->SwitchFLG_EVENT(AudioClip::Load(b.AUDIO, true));
        gm->PlayBGM(false);
    } else if (bm.audioSource) {
        bm.audioSource->PlayOneShot(AudioClip::Load(b.AUDIO), gm ? gm->GetVolume(1) : 1);
    }
}

void CAMERASHAKE(BattleManager& bm, Behavior& b) { bm.ShakeCamera(b.DURATION, b.STRENGTH, b.VIBRATION); }

// The cover turns opaque in one go, hiding the start of the canvas's move, then clears in half the
// step's time. With DURATION 2 it is gone after 1 s, when the OutCirc move has already made about
// 87% of its way.
void POSADJUST(BattleManager& bm, Behavior& b) {
    if (Ref<CanvasGroup> cover = LongLived::GroupOf(bm.CUTFADE)) {
        bm.CUTFADE->SetActive(true);
        cover->alpha = 1;
        LongLived::FadeGroup(cover, 0, b.DURATION * 0.5f);
    }
    // Kept even when there is no canvas to move. The value is a target height, not an offset: two
    // steps with 100 leave the canvas at 100, with x and z at 0.
    bm.ADJUSTPOSY = b.ADJSUSTPOSY;
    if (bm.SceneCanvas)
        Tween::LocalMove(bm.SceneCanvas->transform(), {0, b.ADJSUSTPOSY, 0}, b.DURATION).SetEase(Ease::OutCirc);
}

void BACKGROUNDGO(BattleManager& bm, Behavior& b) {
    if (Ref<BcManager> bc = Backdrop(bm)) bc->Go(b.DURATION);
}

void BACKGROUNDSTOP(BattleManager& bm, Behavior& b) {
    if (Ref<BcManager> bc = Backdrop(bm)) bc->Stop(b.DURATION);
}

// The steps from here to CUTSUBPOS start a coroutine on the director and return at once, so a
// handler's return does not mean that its effect has ended.
void ANTEN(BattleManager& bm, Behavior& b) { bm.StartCoroutine(bm.CoAnten(b.DURATION, b.DURATION_SUB)); }
void ANTEN_NOBEHAVIOR(BattleManager& bm, Behavior& b) {
    bm.StartCoroutine(bm.CoAntenNoBehavior(b.DURATION, b.DURATION_SUB));
}
void MEITEN(BattleManager& bm, Behavior& b) { bm.StartCoroutine(bm.CoMeiten(b.DURATION, b.DURATION_SUB)); }
void MEITEN_NOBEHAVIOR(BattleManager& bm, Behavior& b) {
    bm.StartCoroutine(bm.CoMeitenNoBehavior(b.DURATION, b.DURATION_SUB));
}
void PAN(BattleManager& bm, Behavior& b) { bm.StartCoroutine(bm.CoPlayPAN(b)); }
void CUTSUBPOS(BattleManager& bm, Behavior& b) { bm.StartCoroutine(bm.CoCutsubpos(b)); }

// Both durations serve as whole numbers here, cut toward zero: 2.9 counts as 2. The cut's
// environment is refreshed after the town's time has moved.
void PASSAGEOFTIME(BattleManager& bm, Behavior& b) {
    if (Ref<CityManager> town = LongLived::Town())
        town->UpdateTime(static_cast<int>(std::trunc(b.DURATION)), static_cast<int>(std::trunc(b.DURATION_SUB)), 0.1f,
                         5, false);
    bm.UpdateEnvCut(b, true, true);
}

// Each of the three rain steps sets both layers, so at most one of them is left raining whichever
// step came before.
void RAIN(BattleManager& bm, Behavior&) {
    Rain(bm.RAINMOBILEFX, false);
    Rain(bm.RAINFX, true);
}

void RAIN_STOP(BattleManager& bm, Behavior&) {
    Rain(bm.RAINMOBILEFX, false);
    Rain(bm.RAINFX, false);
}

void RAIN_MOBILE(BattleManager& bm, Behavior&) {
    Rain(bm.RAINMOBILEFX, true);
    Rain(bm.RAINFX, false);
}

// Returns from an event track to the usual music: the dungeon's own track if it names one, else
// the shell's MainBGM.
void AUDIO_DEFAULT(BattleManager& bm, Behavior&) {
    Ref<GameManager> gm = LongLived::Shell();
    if (!gm || !gm->audioSource) return;
    // Stopped and rewound before the clip is swapped, so the next track does not start at the old
    // one's position.
    gm->audioSource->Stop();
    gm->audioSource->SetTime(0);
    gm->audioSource->clip =
        (bm.DUNGEONDATA && !bm.DUNGEONDATA->BGM.empty()) ? AudioClip::Load(bm.DUNGEONDATA->BGM, true) : gm->MainBGM;
    gm->PlayBGM(false);
}

void PPS(BattleManager& bm, Behavior& b) { bm.StartCoroutine(bm.CoPPS(b.DURATION)); }

// Does nothing without a record, just as when OP_PPSA is off.
void ENVFX(BattleManager& bm, Behavior& b) {
    Ref<SoulData> record = LongLived::Record();
    if (record && record->OP_PPSA) bm.SetEnviromentFX(b.ENVIROMENTFX);
}

// The record takes the weather even when there is no rain layer to show it. A weather other than
// RAIN or SUNNY leaves the layer as it was.
void WEATHER(BattleManager& bm, Behavior& b) {
    if (Ref<SoulData> record = LongLived::Record()) record->WEATHER = b.WEATHER;
    if (!bm.RAINFX) return;
    if (b.WEATHER == EWEATHER::RAIN) {
        // The object has to be active before its particles can play; for SUNNY the order is
        // reversed.
        bm.RAINFX->SetActive(true);
        Rain(bm.RAINFX, true);
    } else if (b.WEATHER == EWEATHER::SUNNY) {
        Rain(bm.RAINFX, false);
        bm.RAINFX->SetActive(false);
    }
}

}  // namespace

// A step in this file plays nothing until it is entered here. Set replaces an entry, so a kind
// that a later family also fills loses the handler given here.
void AddStagingSteps(CutStepTable& table) {
    using K = EBHAVIORTYPE;
    table.Set(K::BACKGROUND, BACKGROUND);
    table.Set(K::AUDIO, AUDIO);
    table.Set(K::CAMERASHAKE, CAMERASHAKE);
    table.Set(K::POSADJUST, POSADJUST);
    table.Set(K::BACKGROUNDGO, BACKGROUNDGO);
    table.Set(K::BACKGROUNDSTOP, BACKGROUNDSTOP);
    table.Set(K::ANTEN, ANTEN);
    table.Set(K::ANTEN_NOBEHAVIOR, ANTEN_NOBEHAVIOR);
    table.Set(K::MEITEN, MEITEN);
    table.Set(K::MEITEN_NOBEHAVIOR, MEITEN_NOBEHAVIOR);
    table.Set(K::PAN, PAN);
    table.Set(K::CUTSUBPOS, CUTSUBPOS);
    table.Set(K::PASSAGEOFTIME, PASSAGEOFTIME);
    table.Set(K::RAIN, RAIN);
    table.Set(K::RAIN_STOP, RAIN_STOP);
    table.Set(K::RAIN_MOBILE, RAIN_MOBILE);
    table.Set(K::AUDIO_DEFAULT, AUDIO_DEFAULT);
    table.Set(K::PPS, PPS);
    table.Set(K::ENVFX, ENVFX);
    table.Set(K::WEATHER, WEATHER);
}
