// Hit frames, pop-ups, animation events, death and the vessel's soul, still to come: each logs that it is not built
// yet.
#include "actions/ActionManager.h"

#include <string>

#include "battle/Status.h"
#include "battle/records/CData.h"
#include "engine/core/Debug.h"
#include "engine/time/Wait.h"

void ActionManager::PopOther(std::string text, int, int, int, float, float, float, float, float) {
    Debug::Log("ActionManager.PopOther is not built yet: " + text);
}

void ActionManager::PopDamge(std::string text, CharaData::EELEMNT, ::KIND, ESPSTATUS, float, float) {
    Debug::Log("ActionManager.PopDamge is not built yet: " + text);
}

void ActionManager::Event_DashFX(bool, EDASHTYPE, bool, float, float) { NotBuiltYet("Event_DashFX"); }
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
// Until the enemy hit frames are built, an enemy's hit only hands the turn on after its wait.
Routine ActionManager::Event_Effect_Enemy(float wait, bool next, bool) {
    NotBuiltYet("Event_Effect_Enemy");
    co_await Wait(wait);
    if (!next) Event_Action();
}
void ActionManager::Event_Effect_Sub() { NotBuiltYet("Event_Effect_Sub"); }
void ActionManager::ChangeEX() { NotBuiltYet("ChangeEX"); }
void ActionManager::CoEffectFinishWait() { NotBuiltYet("CoEffectFinishWait"); }
void ActionManager::PlayRangeFX() { NotBuiltYet("PlayRangeFX"); }
void ActionManager::PlayActionSE() { NotBuiltYet("PlayActionSE"); }
void ActionManager::PopSOUL() { NotBuiltYet("PopSOUL"); }
void ActionManager::OnDamageEffect() { NotBuiltYet("OnDamageEffect"); }
Routine ActionManager::HitStop(Ref<GameObject>, float) {
    NotBuiltYet("HitStop");
    co_return;
}
void ActionManager::CoHitStop() { NotBuiltYet("CoHitStop"); }
void ActionManager::SetOnDamageCancel() { NotBuiltYet("SetOnDamageCancel"); }
void ActionManager::ShakeCamera(float, float, int) { NotBuiltYet("ShakeCamera"); }
void ActionManager::CancelShakeCamera() { NotBuiltYet("CancelShakeCamera"); }
// Until death handling is built the fallen only counts as dead.
void ActionManager::DoDeath(bool, bool, bool) {
    NotBuiltYet("DoDeath");
    if (auto status = GetComponent<Status>(); status && status->charaData) status->charaData->DEATH = true;
}
void ActionManager::DeathFade() { NotBuiltYet("DeathFade"); }
void ActionManager::Drop() { NotBuiltYet("Drop"); }
void ActionManager::DropSound() { NotBuiltYet("DropSound"); }
void ActionManager::PlayDrop() { NotBuiltYet("PlayDrop"); }
void ActionManager::CalcSoulDamage() { NotBuiltYet("CalcSoulDamage"); }
void ActionManager::SoulDMG() { NotBuiltYet("SoulDMG"); }
void ActionManager::SoulHeal() { NotBuiltYet("SoulHeal"); }
void ActionManager::SoulAdjust() { NotBuiltYet("SoulAdjust"); }
void ActionManager::RegisterHitEvents() {}
