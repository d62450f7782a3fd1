/*
 * Sets up the actor's battle component and applies buff and debuff records to actors. Awake finds
 * the objects the component needs and registers three sets of animation-event handlers. The
 * records lie in a Status, the receiver's or the actor's own, while BuffDebuffList adds, nets,
 * ages and clears them. The methods here find the right list and mirror its two marker types in
 * ARTSMASETER and ANTI_ALT. The weakness factors go straight to DamageFormula.
 */
#include "actions/ActionManager.h"

#include <string>

#include "actions/rules/BuffDebuffList.h"
#include "actions/rules/DamageFormula.h"
#include "battle/BattleManager.h"
#include "battle/Status.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/ui/Slider.h"

void ActionManager::Awake() {
    audioSource = GetComponent<AudioSource>();
    CharaManager = GameObject::Find("CharaManager");
    GameManager = GameObject::Find("GameManager");
    ItemManager = GameObject::Find("ItemManager");
    Camera = GameObject::Find("Main Camera");
    if (UiAutoActionSlider) UiAutoActionSlider->gameObject()->SetActive(false);
    if (UiReady) UiReady->SetActive(false);
    RegisterRunnerEvents();

    RegisterHitEvents();

    RegisterAbilityEvents();
}

void ActionManager::AwakeCut() {
    // The leading :: is needed because the member BattleManager hides the class name here. Without
    // a director CutSceneFLG keeps its value.
    auto director = GameObject::Find(::BattleManager::kObjectName);
    if (!director) return;
    if (auto bm = director->GetComponent<::BattleManager>()) CutSceneFLG = bm->CutSceneFLG;
}

void ActionManager::ResetAddFLG() {
    Add_CriticalFlg = false;
    Add_WeakFlg = false;
    Add_HealFlg = false;
    Add_DodgeFlg = false;
    Add_GurdFlg = false;
    Add_BuffFlg = false;
    Add_DebuffFlg = false;
    Add_FinishFlg = false;
    Add_BurstFlg = false;
}

void ActionManager::SetBuffDebuff(CharaData::EBUFFCATEGORY category, Ref<GameObject> character, ITEM::VALUTYPE type,
                                  int turns, float rate) {
    // The flags rise on the component that makes the call, while the record goes to `character`'s
    // Status.
    if (type == ITEM::VALUTYPE::ANTI_ALT) ANTI_ALT = true;
    if (type == ITEM::VALUTYPE::ARTSMASTER) ARTSMASETER = true;
    if (!character) return;
    auto status = character->GetComponent<Status>();
    if (!status) return;
    // The rise/fall effect over the receiver waits for the hit presentation.
    BuffDebuffList::Add(status->BUFFDEBUFFs, category, type, turns, rate);
}

int ActionManager::CalcBuffDebuff(const Status& status, ITEM::VALUTYPE type) {
    if (!status.charaData) return 0;
    return BuffDebuffList::Net(status.BUFFDEBUFFs, *status.charaData, type);
}

void ActionManager::ProgressBuffDebuff() {
    auto status = GetComponent<Status>();
    if (!status || (status->charaData && status->charaData->DEATH)) return;
    auto m = BuffDebuffList::Age(status->BUFFDEBUFFs);
    // A flag is rewritten only when aging met a marker of its type, so a list without one leaves
    // the flag as it was.
    if (m.artsMasterSeen) ARTSMASETER = m.artsMaster;
    if (m.antiAltSeen) ANTI_ALT = m.antiAlt;
}

void ActionManager::ClearDebuff() {
    if (auto status = GetComponent<Status>()) BuffDebuffList::ClearDebuffs(status->BUFFDEBUFFs);
}

void ActionManager::ClearDBDeath() {
    // ANTI_ALT is left alone because its markers outlive death in the list.
    ARTSMASETER = false;
    if (auto status = GetComponent<Status>()) BuffDebuffList::ClearOnDeath(status->BUFFDEBUFFs);
}

float ActionManager::CrushMath(std::span<const CharaData::WeakCrush> list, CharaData::ECRUSH crush, float factor) {
    return DamageFormula::CrushMath(list, crush, factor);
}

float ActionManager::ElmentMath(std::span<const CharaData::WeakElement> list, CharaData::EELEMNT element,
                                float factor) {
    return DamageFormula::ElmentMath(list, element, factor);
}
