// The dungeon's backdrop on the director: the ten layers filled from the dungeon's backdrop record for the
// room the party stands in (layer 1 picked by the room's letter), tinted by the time of day outdoors, and
// a room's own front, back and wall pictures over them.
#include "battle/BattleManager.h"
#include "cutscenes/CutSceneHubs.h"
#include "cutscenes/rules/CutBackdropLayers.h"
#include "engine/render/Sprite.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

namespace {
bool Dark(ETIMECATEGORY t) {
    return t == ETIMECATEGORY::EVENING || t == ETIMECATEGORY::NIGHT || t == ETIMECATEGORY::MIDNIGHT ||
           t == ETIMECATEGORY::EMORNING;
}
}  // namespace

void BattleManager::UpdateEnv(bool firstflg, bool fieldflg) {
    if (!DUNGEONDATA) return;
    Ref<SoulData> record = CutHubs::Record();
    const ETIMECATEGORY now = record ? record->TIMECATEGORY : ETIMECATEGORY::NO;
    const DUN::BackGround& bg = DUNGEONDATA->BG;
    if (AREALIGHT) {
        AREALIGHT->SetActive(!bg.FIELDFLG || !Dark(now));
        if (const DUN::Room* r = CurrentRoom(); r && r->DIFFUSEFLG) AREALIGHT->SetActive(false);
    }
    Ref<BcManager> bc = GetComponentInParent<BcManager>(true);
    if (!bc) return;
    Ref<::CityManager> town = CutHubs::Town();
    for (CutBackdropLayer l : CutBackdropLayers(bg, EnumName(CURRENT_ROOMID))) {
        if (l.sprite.empty()) {
            bc->ChangeBGB_Clear(l.layer);
            continue;
        }
        const bool frontOrBack = l.layer == 9 || l.layer == 0;
        if (l.layer == 1) {
            l.tintLayer = 0;  // the wall keeps its own colour
            l.diffuseflg = fieldflg;
        }
        if (frontOrBack) l.diffuseflg = true;
        Color tint = l.color;
        if (l.tintLayer != 0 && town) tint = town->GetColor(fieldflg, l.tintLayer, l.color, ETIMECATEGORY::NO);
        bc->ChangeBG(l.layer, Sprite::Load(l.sprite), tint, l.automove, l.speed, firstflg, l.diffuseflg,
                     l.layer == 0 && l.bgbhideflg, false, false, frontOrBack);
    }
}

void BattleManager::OverWriteBG() {
    const DUN::Room* r = CurrentRoom();
    Ref<BcManager> bc = GetComponentInParent<BcManager>(true);
    if (!r || !bc || !DUNGEONDATA) return;
    const DUN::BackGround& bg = DUNGEONDATA->BG;
    auto still = [&](int layer, const std::string& sprite, Color color) {
        if (sprite.empty()) return;
        bc->ChangeBG(layer, Sprite::Load(sprite), color, false, 0, false, r->FIELDFLG, false, false, true,
                     r->DIFFUSEFLG);
    };
    still(9, r->OW_BGF, bg.DEFAULT_BGF_COLOR);
    still(0, r->OW_BGB, bg.DEFAULT_BGB_KABE_COLOR);
    still(1, r->OW_BGB_KABE, bg.DEFAULT_BGB_KABE_01_COLOR);
}
