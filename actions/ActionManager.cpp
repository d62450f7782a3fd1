#include "actions/ActionManager.h"

#include <string>

#include "actions/BuffDebuffList.h"
#include "actions/DamageFormula.h"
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
}

void ActionManager::AwakeCut() {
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

void ActionManager::PopOther(std::string text, int, int, int, float, float, float, float, float) {
    Debug::Log("ActionManager.PopOther is not built yet: " + text);
}

void ActionManager::PopDamge(std::string text, CharaData::EELEMNT, ::KIND, ESPSTATUS, float, float) {
    Debug::Log("ActionManager.PopDamge is not built yet: " + text);
}

void ActionManager::NotBuiltYet(const char* operation) const {
    Debug::Log(std::string("ActionManager.") + operation + " is not built yet");
}

void ActionManager::Go() { NotBuiltYet("Go"); }
void ActionManager::GoE() { NotBuiltYet("GoE"); }
void ActionManager::Event_Action() { NotBuiltYet("Event_Action"); }
void ActionManager::Event_Action_Hub() { NotBuiltYet("Event_Action_Hub"); }
void ActionManager::ActionSEQ() { NotBuiltYet("ActionSEQ"); }
void ActionManager::WaitAction() { NotBuiltYet("WaitAction"); }
void ActionManager::Landing() { NotBuiltYet("Landing"); }
void ActionManager::WaitEnemyBack() { NotBuiltYet("WaitEnemyBack"); }
void ActionManager::Return() { NotBuiltYet("Return"); }
void ActionManager::WaitBack() { NotBuiltYet("WaitBack"); }
void ActionManager::WaitBackEnemy() { NotBuiltYet("WaitBackEnemy"); }
void ActionManager::Back() { NotBuiltYet("Back"); }
void ActionManager::EnemyBack() { NotBuiltYet("EnemyBack"); }
void ActionManager::TurnEndAligment() { NotBuiltYet("TurnEndAligment"); }
void ActionManager::CoEnemyChain() { NotBuiltYet("CoEnemyChain"); }
void ActionManager::CheckEnemyChainSEQ() { NotBuiltYet("CheckEnemyChainSEQ"); }
void ActionManager::GetTargetYAdjust() { NotBuiltYet("GetTargetYAdjust"); }
void ActionManager::GoDash() { NotBuiltYet("GoDash"); }
void ActionManager::CoSteps() { NotBuiltYet("CoSteps"); }
void ActionManager::DashCity() { NotBuiltYet("DashCity"); }
void ActionManager::CoWaitFade() { NotBuiltYet("CoWaitFade"); }
void ActionManager::Fade() { NotBuiltYet("Fade"); }
void ActionManager::WaitForIt() { NotBuiltYet("WaitForIt"); }
void ActionManager::PlayTargetLineFX() { NotBuiltYet("PlayTargetLineFX"); }
void ActionManager::PlayLinkLineFX() { NotBuiltYet("PlayLinkLineFX"); }
void ActionManager::ClearLine() { NotBuiltYet("ClearLine"); }
void ActionManager::TalkStart() { NotBuiltYet("TalkStart"); }
void ActionManager::Event_STARTTALK() { NotBuiltYet("Event_STARTTALK"); }
void ActionManager::Event_STARTTALK_SUPPORT() { NotBuiltYet("Event_STARTTALK_SUPPORT"); }
void ActionManager::Event_FINISHTALK() { NotBuiltYet("Event_FINISHTALK"); }
void ActionManager::Event_ReturnLive() { NotBuiltYet("Event_ReturnLive"); }
void ActionManager::Event_TimeSlow() { NotBuiltYet("Event_TimeSlow"); }
void ActionManager::Event_TimeSlow_ALT() { NotBuiltYet("Event_TimeSlow_ALT"); }
void ActionManager::Event_TimeNormal() { NotBuiltYet("Event_TimeNormal"); }
void ActionManager::Event_UnionFade() { NotBuiltYet("Event_UnionFade"); }
void ActionManager::Event_Pick() { NotBuiltYet("Event_Pick"); }
void ActionManager::Event_Pick_Back() { NotBuiltYet("Event_Pick_Back"); }
void ActionManager::CalcDamage() { NotBuiltYet("CalcDamage"); }
void ActionManager::Gurd() { NotBuiltYet("Gurd"); }
void ActionManager::Dodge() { NotBuiltYet("Dodge"); }
void ActionManager::LinkDodge() { NotBuiltYet("LinkDodge"); }
void ActionManager::PlayGurd() { NotBuiltYet("PlayGurd"); }
void ActionManager::Event_GURD() { NotBuiltYet("Event_GURD"); }
void ActionManager::SetDEBUFF() { NotBuiltYet("SetDEBUFF"); }
void ActionManager::AddDEBUFF() { NotBuiltYet("AddDEBUFF"); }
void ActionManager::AddDebuffBonus() { NotBuiltYet("AddDebuffBonus"); }
void ActionManager::SetBadStatus() { NotBuiltYet("SetBadStatus"); }
void ActionManager::ShowBUFFDEBUFF() { NotBuiltYet("ShowBUFFDEBUFF"); }
void ActionManager::SetBD() { NotBuiltYet("SetBD"); }
void ActionManager::CloseBUFFDEBUFF() { NotBuiltYet("CloseBUFFDEBUFF"); }
void ActionManager::Event_DashFX() { NotBuiltYet("Event_DashFX"); }
void ActionManager::Event_CrackFX() { NotBuiltYet("Event_CrackFX"); }
void ActionManager::Event_LandingAndSE() { NotBuiltYet("Event_LandingAndSE"); }
void ActionManager::Event_Dodge_Landing_SE() { NotBuiltYet("Event_Dodge_Landing_SE"); }
void ActionManager::Event_JumpingAndSE() { NotBuiltYet("Event_JumpingAndSE"); }
void ActionManager::Event_Jumping_SE() { NotBuiltYet("Event_Jumping_SE"); }
void ActionManager::Event_Landing() { NotBuiltYet("Event_Landing"); }
void ActionManager::Event_LandingM() { NotBuiltYet("Event_LandingM"); }
void ActionManager::Event_LandingM2() { NotBuiltYet("Event_LandingM2"); }
void ActionManager::Event_LandingL() { NotBuiltYet("Event_LandingL"); }
void ActionManager::Event_SEPlaySTEP() { NotBuiltYet("Event_SEPlaySTEP"); }
void ActionManager::Event_STARTTRAIL() { NotBuiltYet("Event_STARTTRAIL"); }
void ActionManager::Event_STOPTRAIL() { NotBuiltYet("Event_STOPTRAIL"); }
void ActionManager::Event_SEPlayDASH() { NotBuiltYet("Event_SEPlayDASH"); }
void ActionManager::TargetFX() { NotBuiltYet("TargetFX"); }
void ActionManager::Event_Down_SE() { NotBuiltYet("Event_Down_SE"); }
void ActionManager::Event_Down_SLIP_SE() { NotBuiltYet("Event_Down_SLIP_SE"); }
void ActionManager::Event_Parry_SE() { NotBuiltYet("Event_Parry_SE"); }
void ActionManager::PlaySoulDamage() { NotBuiltYet("PlaySoulDamage"); }
void ActionManager::PlayDeathSE() { NotBuiltYet("PlayDeathSE"); }
void ActionManager::PlayInSoul() { NotBuiltYet("PlayInSoul"); }
void ActionManager::PlayInSoulC() { NotBuiltYet("PlayInSoulC"); }
void ActionManager::PlayWeakSE() { NotBuiltYet("PlayWeakSE"); }
void ActionManager::PlayRegistSE() { NotBuiltYet("PlayRegistSE"); }
void ActionManager::PlayInvaildSE() { NotBuiltYet("PlayInvaildSE"); }
void ActionManager::Event_Effect() { NotBuiltYet("Event_Effect"); }
void ActionManager::Event_Effect_Enemy() { NotBuiltYet("Event_Effect_Enemy"); }
void ActionManager::Event_Effect_Sub() { NotBuiltYet("Event_Effect_Sub"); }
void ActionManager::ChangeEX() { NotBuiltYet("ChangeEX"); }
void ActionManager::CoEffectFinishWait() { NotBuiltYet("CoEffectFinishWait"); }
void ActionManager::PlayRangeFX() { NotBuiltYet("PlayRangeFX"); }
void ActionManager::PlayActionSE() { NotBuiltYet("PlayActionSE"); }
void ActionManager::PopSOUL() { NotBuiltYet("PopSOUL"); }
void ActionManager::OnDamageEffect() { NotBuiltYet("OnDamageEffect"); }
void ActionManager::HitStop() { NotBuiltYet("HitStop"); }
void ActionManager::CoHitStop() { NotBuiltYet("CoHitStop"); }
void ActionManager::SetOnDamageCancel() { NotBuiltYet("SetOnDamageCancel"); }
void ActionManager::ShakeCamera() { NotBuiltYet("ShakeCamera"); }
void ActionManager::CancelShakeCamera() { NotBuiltYet("CancelShakeCamera"); }
void ActionManager::DoDeath() { NotBuiltYet("DoDeath"); }
void ActionManager::DeathFade() { NotBuiltYet("DeathFade"); }
void ActionManager::Drop() { NotBuiltYet("Drop"); }
void ActionManager::DropSound() { NotBuiltYet("DropSound"); }
void ActionManager::PlayDrop() { NotBuiltYet("PlayDrop"); }
void ActionManager::CalcSoulDamage() { NotBuiltYet("CalcSoulDamage"); }
void ActionManager::SoulDMG() { NotBuiltYet("SoulDMG"); }
void ActionManager::SoulHeal() { NotBuiltYet("SoulHeal"); }
void ActionManager::SoulAdjust() { NotBuiltYet("SoulAdjust"); }
void ActionManager::UseItem() { NotBuiltYet("UseItem"); }
void ActionManager::UseItemRAP() { NotBuiltYet("UseItemRAP"); }
void ActionManager::UseAbi() { NotBuiltYet("UseAbi"); }
void ActionManager::UseAbiRAP() { NotBuiltYet("UseAbiRAP"); }
void ActionManager::Bailout() { NotBuiltYet("Bailout"); }
void ActionManager::ReturnAltanate() { NotBuiltYet("ReturnAltanate"); }
void ActionManager::ReadyAbi() { NotBuiltYet("ReadyAbi"); }
void ActionManager::ReadyAbiRAP() { NotBuiltYet("ReadyAbiRAP"); }
void ActionManager::StopAbi() { NotBuiltYet("StopAbi"); }
void ActionManager::GetAbiColor() { NotBuiltYet("GetAbiColor"); }
void ActionManager::PlayBOSSFX() { NotBuiltYet("PlayBOSSFX"); }
void ActionManager::SetBossFX() { NotBuiltYet("SetBossFX"); }
void ActionManager::SetSDMaterial() { NotBuiltYet("SetSDMaterial"); }
void ActionManager::PlaySOULDRIVE_END_SE() { NotBuiltYet("PlaySOULDRIVE_END_SE"); }
void ActionManager::PlayALTSTART() { NotBuiltYet("PlayALTSTART"); }
void ActionManager::PlayALTWAVE() { NotBuiltYet("PlayALTWAVE"); }

void ActionManager::SetBuffDebuff(CharaData::EBUFFCATEGORY category, Ref<GameObject> character, ITEM::VALUTYPE type,
                                  int turns, float rate) {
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
    if (m.artsMasterSeen) ARTSMASETER = m.artsMaster;
    if (m.antiAltSeen) ANTI_ALT = m.antiAlt;
}

void ActionManager::ClearDebuff() {
    if (auto status = GetComponent<Status>()) BuffDebuffList::ClearDebuffs(status->BUFFDEBUFFs);
}

void ActionManager::ClearDBDeath() {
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
