// The floor map on the director: the map button opens and closes it, a move or a switch refreshes it while
// it is open, and each drawing lays the current floor out from its start room.
#include <algorithm>

#include "battle/BattleManager.h"
#include "cutscenes/CutSceneHubs.h"
#include "engine/core/Debug.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"
#include "world/DungeonHubs.h"
#include "world/RoomManager.h"
#include "world/rules/FloorMapLayout.h"

namespace {

void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// The target is relative to where the button stands now, so opening and closing must cancel out:
// from y 200, opening leads to 129 and closing back to 200. A second move begun halfway would
// shift the button for good, which is why MAPTWEENFLG is raised around it.
void MoveButton(const Ref<GameObject>& button, float dy, Ref<BattleManager> bm) {
    if (!button) return;
    Ref<Transform> t(button->transform());
    // The callback runs after the tween, when the director may be gone, so the reference is tested
    // first.
    Tween::LocalMoveY(t, t->localPosition.y + dy, 0.2f).SetEase(Ease::InCirc).OnComplete([bm] {
        if (bm) bm->SetMapTween();
    });
}

}  // namespace

// Empties the panel, draws the floor anew and sends the button to its open position. It leaves
// MAPALLFLG alone; TouchMAP sets that flag itself before calling.
void BattleManager::OpenMapPanel(bool sound) {
    Show(UiMAPALL, true);
    if (sound)
        if (Ref<::GameManager> gm = CutHubs::Shell()) gm->PlaySE(ESE::OK, 1, true);
    // The loop runs over a copy of the child list, so destroying children cannot disturb the
    // iteration.
    if (UiMAPALL)
        for (Transform* child : std::vector<Transform*>(UiMAPALL->transform()->children()))
            Destroy(Ref<GameObject>(child->gameObject()));
    connectcount = 0;
    // These nodes were children of the panel and have just been destroyed. Without clearing,
    // MakeMapMain would destroy them a second time.
    MAPROOMs.clear();
    DungeonHubs::Fade(UiMAPALLBUTTON_LINE, 0.3f, 0.2f);
    MAPTWEENFLG = true;
    MoveButton(UiMAPALLBUTTON, -71, Ref<BattleManager>(this));
    MakeMapMain();
}

// Toggles the map. Touches are ignored while the button is still moving, and the open state is
// kept in the menu's MAPALLFLG, which UpdateMAP reads too.
void BattleManager::TouchMAP() {
    if (MAPTWEENFLG) return;
    Ref<::MainManager> menu = CutHubs::Menu();
    if (!menu) return;
    if (!menu->MAPALLFLG) {
        menu->MAPALLFLG = true;
        OpenMapPanel(true);
        return;
    }
    if (UiMAPALL)
        for (Transform* child : std::vector<Transform*>(UiMAPALL->transform()->children()))
            Destroy(Ref<GameObject>(child->gameObject()));
    MAPROOMs.clear();
    if (Ref<::GameManager> gm = CutHubs::Shell()) gm->PlaySE(ESE::CANCEL, 1, true);
    menu->MAPALLFLG = false;
    Show(UiMAPALL, false);
    DungeonHubs::Fade(UiMAPALLBUTTON_LINE, 1, 0.2f);
    MAPTWEENFLG = true;
    MoveButton(UiMAPALLBUTTON, 71, Ref<BattleManager>(this));
}

// Opens the map without sound and without touching MAPALLFLG. UpdateMAP refreshes the map only if
// that flag is set.
void BattleManager::AutoOpenMap() {
    if (MAPTWEENFLG) return;
    OpenMapPanel(false);
}

// The flag is read after the frame has passed, so a map closed in the meantime is not drawn again.
Routine BattleManager::UpdateMAP() {
    co_await NextFrame();
    Ref<::MainManager> menu = CutHubs::Menu();
    if (!menu || !menu->MAPALLFLG) co_return;
    Debug::Log("UpdateMAP:" + std::to_string(MAPROOMs.size()));
    MakeMapMain();
}

void BattleManager::MakeMapMain() {
    if (!DUNGEONDATA || !UiMAPALL) return;
    Ref<SoulData> record = CutHubs::Record();
    const DUN::EDUNGEONID did = DUNGEONDATA->DUNGEONID;
    // A room counts as visited only if dungeon, floor and room all match an entry of the record.
    // The first lambda refers to the local record, so this input must not be kept beyond the call.
    FloorMapInput in{*DUNGEONDATA,
                     [&record, did](int floor, DUN::EROOMID id) {
                         return record && std::ranges::any_of(
                                              record->OPEN_DUNGEON_FLOOR_ROOMs, [&](const SoulData::OpenDROOM& r) {
                                                  return r.DUNGEONID == did && r.FLOOR == floor && r.ROOMID == id;
                                              });
                     },
                     [](CUT::ECUTID id) { return DungeonHubs::Cleared(id); },
                     record ? record->TIMECATEGORY : ETIMECATEGORY::NO,
                     CURRENT_FLOOR,
                     CURRENT_ROOMID};
    maproom resume;
    resume.FLOOR = MAPRESUME_CURRENT_FLOOR;
    resume.EROOMID = MAPRESUME_CURRENT_ROOM;
    const std::vector<FloorMapNode> nodes = FloorMapLayout(in, SerchStartRoom(in, CURRENT_FLOOR, MAPRESUMEFLG, resume));

    // The map is drawn anew each time: the nodes of the last drawing go.
    for (const Ref<GameObject>& old : MAPROOMs) Destroy(old);
    MAPROOMs.clear();
    for (const FloorMapNode& n : nodes) {
        Ref<GameObject> node = Instantiate(ROOMPrefab, UiMAPALL->transform());
        Ref<RoomManager> rm = ComponentOf<RoomManager>(node);
        if (!rm) continue;
        node->name = "MAP_" + std::to_string(n.FLOOR) + "_" + std::string(EnumName(n.ID));
        node->transform()->localScale = {0.3f, 0.3f, 1};
        node->transform()->localPosition = {n.POS.x, n.POS.y, 0};
        rm->ID = n.ID;
        rm->FLOOR = n.FLOOR;
        rm->MAPPOS = n.POS;
        // Marks the node as a piece of the map and stops it from taking touches, since the same
        // prefab serves as a room elsewhere.
        rm->MAP_FLG = true;
        rm->SetTouchable(false);
        if (auto g = DungeonHubs::GroupOf(rm->uiroom)) g->alpha = n.alpha;
        if (auto img = ComponentOf<Image>(rm->uiroom)) img->color = Palette::COLROR_Y;
        node->SetActive(n.shown);
        Show(rm->Ui_HERE, n.here);
        Show(rm->Ui_EXIT, n.exit);
        Show(rm->UiKAIDAN_UP, n.up);
        Show(rm->UiKAIDAN_DOWN, n.down);
        // The order north, east, west, south must agree with the indices of n.lines and n.locks:
        // index 2 is west, not south. Changing one array alone would draw lines and locks on the
        // wrong sides.
        const Ref<GameObject> lines[] = {rm->UiLINE_NORTH, rm->UiLINE_EAST, rm->UiLINE_WEST, rm->UiLINE_SOUTH};
        const Ref<GameObject> locks[] = {rm->Ui_LOCK_N, rm->Ui_LOCK_E, rm->Ui_LOCK_W, rm->Ui_LOCK_S};
        for (size_t i = 0; i < 4; ++i) {
            Show(lines[i], n.lines[i]);
            Show(locks[i], n.locks[i]);
        }
        MAPROOMs.push_back(node);
    }
}
