// Abilities, items and the alternate form in battle, still to come: each logs that it is not built yet.
#include "actions/ActionManager.h"

// Every body here but the last hands its own method's name, as a literal, to NotBuiltYet and does
// nothing else, so a renamed method needs its string changed by hand or the log names the old one.
// RegisterAbilityEvents has an empty body: calling it binds no animation event and writes no log
// line.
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
void ActionManager::RegisterAbilityEvents() {}
