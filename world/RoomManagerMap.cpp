// The room node's floor-map variants (the map's own node, ring and links at its small scale) and the
// current frame's slide out along the way the party leaves.
#include <algorithm>

#include "battle/BattleManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"
#include "world/RoomManager.h"
#include "world/rules/RoomWays.h"

using DUN::EROOMID;
using DUN::EWAY;
using ROOM::EROOMSTATE;

void RoomManager::ShowMAP(DUN::EDUNGEONID did, const DUN::Room& r, Vector3 pos, EROOMSTATE state) {
    TakeRoom(did, r);
    State = state;
    Current = false;
    MAP_FLG = true;
    gameObject()->name = "MAP_" + std::to_string(FLOOR) + "_" + std::string(EnumName(ID));
    transform()->localPosition = pos;
    if (auto g = LongLived::GroupOf(uiroom)) g->alpha = 1;
    if (Ref<Image> picture = ComponentOf<Image>(uiroom)) {
        const bool closed = state == EROOMSTATE::ALL_CLOSE;
        picture->sprite = closed ? RoomNotOpenImage : RoomImage;
        picture->color = closed ? Palette::COLROR_WY : Palette::COLROR_Y;
    }
}

Vector3 RoomManager::GetRPOSNearNearMAP(EWAY eway) const {
    return RoomWays::GetRPOSMAP(eway, transform()->localPosition);
}

Routine RoomManager::CoLineDrawMAP(Ref<LineRenderer> Line, float from_x, float from_y, float to_x, float to_y,
                                   EWAY eway) {
    // The map's line grows as the room view's does.
    return CoLineDraw(std::move(Line), from_x, from_y, to_x, to_y, eway);
}

void RoomManager::MakeNearRoomReDrawMAPALL() {
    if (Current || State != EROOMSTATE::NEAR) return;
    Ref<::BattleManager> bm = LongLived::Director();
    if (!bm || !bm->DUNGEONDATA) return;
    const DUN::Dungeon& d = *bm->DUNGEONDATA;
    EROOMID current = EROOMID::NOTHING;
    for (const auto& node : bm->MAPROOMs)
        if (auto rm = ComponentOf<RoomManager>(node); rm && rm->ID == bm->CURRENT_ROOMID) current = rm->ID;
    for (const ConnectRoom& w : RingWays(d)) {
        if (w.id == current) continue;
        if (w.floor != bm->CURRENT_FLOOR || !IsOpen(d.DUNGEONID, w.floor, w.id)) continue;
        bm->connectcount += 1;
        Ref<GameObject> node = Instantiate(bm->ROOMPrefab, bm->UiMAPALL ? bm->UiMAPALL->transform() : nullptr);
        Ref<RoomManager> rm = ComponentOf<RoomManager>(node);
        if (!rm) continue;
        bm->ROOMNEARNEARs.push_back(node);
        node->transform()->localScale = {0.25f, 0.25f, 1};
        const DUN::Room far = FarRoom(d, w);
        rm->ShowMAP(DID, far, GetRPOSNearNearMAP(w.way), EROOMSTATE::NEAR_NEAR);
        rm->DrawNodeMAP(Ref<GameObject>(gameObject()), w.way, true);
    }
}

void RoomManager::MoveSelecter(EWAY way) {
    if (!uiselect) return;
    uiselect->SetActive(true);
    if (Ref<CanvasGroup> g = LongLived::GroupOf(uiselect)) {
        g->alpha = 0;
        LongLived::FadeGroup(g, 1, 0.4f);
    }
    Destroy(uiselect, 4.0f);
    Transform* parent = transform()->parent();
    if (parent && parent->parent()) uiselect->transform()->SetParent(parent->parent(), true);
    Vector3 by{0, 0, 0};
    switch (way) {
        case EWAY::NORTH:
            by.y = -30;
            break;
        case EWAY::SOUTH:
            by.y = 30;
            break;
        case EWAY::WEST:
            by.x = -100;
            break;
        case EWAY::EAST:
            by.x = 100;
            break;
        default:
            break;
    }
    Ref<Transform> t(uiselect->transform());
    if (by.x != 0 || by.y != 0) Tween::LocalMove(t, t->localPosition + by, 0.2f);
    uiselect = {};  // the frame is on its way out; the node shows no frame of its own now
}
