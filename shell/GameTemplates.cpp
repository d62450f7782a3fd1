#include "shell/GameTemplates.h"

#include "actions/HitEffectTemplates.h"
#include "battle/BattleTemplates.h"
#include "cards/ChoiceEffectTemplates.h"
#include "cards/SPManager.h"
#include "cards/UnionInfoManager.h"
#include "chase/BikeShotManager.h"
#include "cutscenes/CutSceneStage.h"
#include "dialogs/DictionaryConManager.h"
#include "dialogs/LibraryConManager.h"
#include "dialogs/MissionConManager.h"
#include "dialogs/SBVirewMangaer.h"
#include "dialogs/TutorialConManager.h"
#include "items/Click.h"
#include "items/EnhanceManager.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "items/ItemTemplates.h"
#include "menu/MainMenu.h"
#include "menu/SsrResultManager.h"
#include "shell/FadeManager.h"
#include "world/DungeonScreen.h"
#include "world/TownScreen.h"

void RegisterGameTemplates() {
    // the shell
    RegisterFadeTemplate();
    // the menu, its storage screen and the gear's cores
    RegisterMenuTemplates();
    RegisterItemButtonTemplates();
    RegisterEquipPressEffectTemplate();
    RegisterStorageSBCardTemplate();
    RegisterEnhanceCoreTemplate();
    // the reference dialogs
    RegisterSBVirewMangaerTemplate();
    RegisterTutorialConTemplate();
    RegisterMissionConTemplate();
    RegisterLibraryConTemplate();
    RegisterDictionaryConTemplate();
    // the town and the dungeon
    RegisterTownTemplates();
    RegisterDungeonTemplates();
    // cut scenes and the item-use balloons
    RegisterCutSceneTemplates();
    // battles: the director's copy, the cards, the hits, the items, the result rows, the chase
    RegisterBattleTemplates();
    RegisterSoulPanelTemplate();
    RegisterChoiceEffectTemplates();
    RegisterUnionInfoTemplate();
    RegisterHitEffectTemplates();
    RegisterBattleStorageTemplate();
    RegisterItemEffects();
    RegisterSsrResultTemplate();
    RegisterChaseTemplates();
}
