/*
 * Removes a shot that leaves the shot box and turns a slash's contact with the other side's shot
 * into a parry. The contact marks both shots as spent and raises the director's MOBILEFADE_FLG;
 * CoSlow then runs on the slash and ends by calling the slasher's ReMoveDeflectOBJ.
 */
#include "chase/ShotDestruct.h"

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "chase/BikeShotManager.h"
#include "chase/rules/ShotBox.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/TimeScale.h"
#include "engine/time/Wait.h"
#include "shell/GameManager.h"

void ShotDestruct::Awake() { BattleManager = GameObject::Find(BattleManager::kObjectName); }

void ShotDestruct::Update() {
    if (!InsideShotBox(transform()->localPosition)) Destroy(Ref<GameObject>(gameObject()));
}

void ShotDestruct::OnParticleCollision(Ref<GameObject> other) {
    Ref<ShotDestruct> shot = ComponentOf<ShotDestruct>(other);
    if (!shot || Death) return;
    Ref<::BattleManager> bm = ComponentOf<::BattleManager>(BattleManager);
    // MOBILEFADE_FLG is raised just below, so while it stays up no further contact can start a
    // second parry.
    if (shot->Shoter == Shoter || type != ESHOTTYPE::SLASH || shot->NoDeflect || !bm || bm->MOBILEFADE_FLG) return;
    bm->MOBILEFADE_FLG = true;
    shot->Death = true;
    Death = true;
    if (Ref<ActionManager> am = ComponentOf<ActionManager>(C); am && am->audioSource) {
        Ref<GameManager> gm = GameObject::Find(GameManager::kObjectName)
                                  ? GameObject::Find(GameManager::kObjectName)->GetComponent<GameManager>()
                                  : Ref<GameManager>();
        if (am->GurdSE) am->audioSource->PlayOneShot(am->GurdSE, gm ? gm->GetVolume(1) : 1);
    }
    // Stored before CoSlow starts, so the slasher already holds the caught shot when ShowMobileAbi
    // is called.
    if (Ref<BikeShotManager> slasher = ComponentOf<BikeShotManager>(C)) slasher->DeflectOtherObj = other;
    shot->tweener.Kill(false);
    StartCoroutine(CoSlow());
    Debug::Log("切り払い成功！");
}

Routine ShotDestruct::CoSlow() {
    if (Ref<BikeShotManager> slasher = ComponentOf<BikeShotManager>(C)) {
        slasher->ShowMobileAbi(EMOBILEABI::DEFLECT);
        // The talk and the fade are started on the slasher's own components, not on this
        // short-lived slash.
        if (Ref<ActionManager> am = C->GetComponent<ActionManager>())
            am->StartCoroutine(am->TalkStart(C, CUT::ETALKTIMING::TALK_BATTLE_COOLs, 1, false, false));
        slasher->StartCoroutine(slasher->MobileFade(0.2f, false));
    }
    co_await Wait(0.2f);
    TimeScale::Set(0.1f, "parry");
    co_await Wait(0.05f);
    TimeScale::Set(1, "parry");
    // The slasher is looked up again because it may have gone during the waits.
    if (Ref<BikeShotManager> slasher = ComponentOf<BikeShotManager>(C)) slasher->ReMoveDeflectOBJ();
}
