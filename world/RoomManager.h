#pragma once
// One room node: of the room view around the party (the current room, its neighbours and the rooms one
// step further) and of the floor map. A node shows the room's picture (visited or not), an exit look, a gate
// mark, a lock, stairs buttons, four corner badges, an arrival arrow and the line from the node it hangs
// off; tapping a neighbour moves the party there, asking first when the way is locked, leads out of the
// dungeon or into a room event's battle. Made from the node template (MakeRoomNode) by the director.
#include <memory>
#include <string>
#include <vector>

#include "cutscenes/records/ECUTID.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "world/records/EDUNGEONID.h"
#include "world/records/EEVENT.h"
#include "world/records/EROOMID.h"
#include "world/records/EWAY.h"
#include "world/records/Room.h"

namespace DUN {
struct Dungeon;
}
class AudioSource;
class LineRenderer;
class Sprite;
class Transform;

namespace ROOM {
enum class EROOMSTATE { CURRENT = 0, NEAR = 1, NEAR_NEAR = 2, ALL_OPEN = 3, ALL_CLOSE = 4 };
}

class RoomManager : public Behaviour {
public:
    using EROOMSTATE = ROOM::EROOMSTATE;
    struct ConnectRoom {
        int floor = 0;
        DUN::EROOMID id = DUN::EROOMID::NOTHING;
        DUN::EWAY way = DUN::EWAY::NORTH_WEST;
    };

    Ref<GameObject> ItemManager, BattleManager, MainManager, GameManager;
    Ref<GameObject> uiroom;    // the room picture and its button
    Ref<GameObject> uiselect;  // the current node's frame
    Ref<GameObject> uiKaidan;  // the stairs group
    bool Current = false;      // the room the party stands in
    EROOMSTATE State = EROOMSTATE::CURRENT;
    Ref<GameObject> TOUCHFX, SELECTABLEFX;
    Ref<GameObject> uiRIGHT_OVER, uiRIGHT_OVER_TEXT, uiRIGHT_OVER_ICON;
    DUN::EEVENT uiRIGHT_OVER_EVENT = DUN::EEVENT::NOTHING;
    Ref<GameObject> uiRIGHT_UNDER, uiRIGHT_UNDER_TEXT;
    DUN::EEVENT uiRIGHT_UNDER_EVENT = DUN::EEVENT::NOTHING;
    Ref<GameObject> uiLEFT_OVER, uiLEFT_OVER_TEXT, uiLEFT_OVER_ICON;
    DUN::EEVENT uiLEFT_OVER_EVENT = DUN::EEVENT::NOTHING;
    Ref<GameObject> uiLEFT_UNDER, uiLEFT_UNDER_TEXT, uiLEFT_UNDER_ICON;
    DUN::EEVENT uiLEFT_UNDER_EVENT = DUN::EEVENT::NOTHING;
    std::shared_ptr<Sprite> sprExit;
    DUN::EDUNGEONID DID = DUN::EDUNGEONID::NOTHING;
    DUN::EROOMID ID = DUN::EROOMID::NOTHING;
    int FLOOR = 0;
    Ref<AudioSource> audioSource;
    AudioClipPtr RoomTouchSE, IconTouchSE, EXITTouchSE;
    bool reconect = false;                    // made from the other room's way toward the current one
    DUN::EWAY reway = DUN::EWAY::NORTH_WEST;  // the way from the current room to this node
    Ref<GameObject> UiEXITTEXT;
    Ref<GameObject> KAIDANUP, KAIDANDOWN;                      // the stairs buttons
    Ref<GameObject> KAIDANUP_ACTIONOBJ, KAIDANDOWN_ACTIONOBJ;  // the current room's stairs objects
    Ref<GameObject> uiroomid;                                  // the debug label
    Ref<GameObject> GATEOBJ;                                   // the gate mark
    bool FIELDFLG = false, DOORSKIP = false, FORCEDOORSKIP = false, DIFFUSE = false, WEATHER = true;
    CUT::ECUTID EXIT_DISCOVER_CUTID = CUT::ECUTID::NONE;
    int EXIT_DISCOVER_GOTO_EVENTID = 0;
    Ref<GameObject> UiROOM_LOCK;
    bool LOCK_FLG = false;
    std::string LOCK_MSG;
    std::shared_ptr<Sprite> RoomNotOpenImage, RoomExitImage, RoomImage;
    bool MAP_FLG = false;   // taps do nothing (no node of the game sets it)
    bool GATE_FLG = false;  // a gate or warp gate stands in the room
    Ref<GameObject> UiARROW_EAST, UiARROW_NORTH, UiARROW_WEST, UiARROW_SOUTH;
    Ref<GameObject> Ui_EXIT, Ui_HERE, Ui_LOCK_N, Ui_LOCK_E, Ui_LOCK_W, Ui_LOCK_S, UiLINE_NORTH, UiLINE_EAST,
        UiLINE_WEST, UiLINE_SOUTH, UiKAIDAN_UP, UiKAIDAN_DOWN;
    Vector2 MAPPOS{0, 0};

    void Awake() override;

    // Sets the node up for the room view: room `r` of dungeon `did` at `pos`, in `state`; ConnectCount
    // staggers a neighbour's entry; a locked way shows `lock_msg` (a word key) when tapped; gate 1 shows the
    // gate mark (2 is a warp gate, marked but not shown).
    void Show(DUN::EDUNGEONID did, const DUN::Room& r, Vector3 pos, EROOMSTATE state, bool startflg, int ConnectCount,
              bool lock_room, const std::string& lock_msg, int gate);
    void ReShow();
    // Whether room r of dungeon did is in the save record's visited list.
    bool IsOpen(DUN::EDUNGEONID did, const DUN::Room& r) const;
    bool IsOpen(DUN::EDUNGEONID did, int floor, DUN::EROOMID id) const;
    Routine WaitLockOpen(EROOMSTATE state);
    Routine SetArrow();
    void SetArrow_force();
    void TouchRoom();
    void GO(bool exitflg);
    void TouchKaidanUP();
    void TouchKaidanDown();
    void SetKaidan(bool UPflg);
    void SetEVENT(DUN::EEVENT ev, const std::string& roomname, std::shared_ptr<Sprite> sprite);
    void SetEVENTDATA(DUN::EEVENT ev, Ref<GameObject> ui, Ref<GameObject> text, Ref<GameObject> icon,
                      const std::string& roomname, std::shared_ptr<Sprite> sprite);
    void ClearUI();
    void TouchRIGHT_OVER();
    void TouchLEFT_OVER();
    void TouchLEFT_UNDER();
    void TouchRIGHT_UNDER() {}
    void PlayEVENT(DUN::EEVENT ev);
    void TouchExit();
    // The line from `from` to this node along `eway`; second-ring lines take the gold-to-dark colours.
    void DrawNode(Ref<GameObject> from, DUN::EWAY eway, bool nearneaarflg);
    Routine CoLineDraw(Ref<LineRenderer> Line, float from_x, float from_y, float to_x, float to_y, DUN::EWAY eway);
    // This neighbour's second ring: a faint node for each room one step further (not the current one).
    void MakeNearRoomReDraw();
    Vector3 GetRPOSNearNear(DUN::EWAY eway) const;
    static DUN::EWAY ChangeWAY(DUN::EWAY eway);
    // The floor map's own node, ring and link, at the map's quarter scale (world/RoomManagerMap.cpp).
    void ShowMAP(DUN::EDUNGEONID did, const DUN::Room& r, Vector3 pos, EROOMSTATE state);
    void DrawNodeMAP(Ref<GameObject> from, DUN::EWAY eway, bool nearneaarflg);
    Routine CoLineDrawMAP(Ref<LineRenderer> Line, float from_x, float from_y, float to_x, float to_y, DUN::EWAY eway);
    // This neighbour's ring on the floor map: a node for each visited room one step further.
    void MakeNearRoomReDrawMAPALL();
    Vector3 GetRPOSNearNearMAP(DUN::EWAY eway) const;
    // The current frame leaves along the way the party goes: it fades in, slides off and is gone in 4 s.
    void MoveSelecter(DUN::EWAY way);
    // The node's canvas group takes taps or not.
    void SetTouchable(bool on);

private:
    // The ways of this node's ring: its own room's connections and, unless it is an exit, every other room's
    // connection into it, reversed.
    std::vector<ConnectRoom> RingWays(const DUN::Dungeon& d) const;
    // The room a ring's way leads to.
    static DUN::Room FarRoom(const DUN::Dungeon& d, const ConnectRoom& w);
    // The node's identity and room flags from room `r` of dungeon `did`.
    void TakeRoom(DUN::EDUNGEONID did, const DUN::Room& r);
    // The link line from `from` along `eway`, in the room view's look or the floor map's.
    void DrawLink(Ref<GameObject> from, DUN::EWAY eway, bool nearneaarflg, bool map);
    Routine IconFade(bool fade, Ref<GameObject> ui);
    Routine RoomNameFade(bool fade, Ref<GameObject> ui);
    void PlayGlow();
};

// The node template, registered once; the director's ROOMPrefab names it.
inline constexpr const char* kRoomNodeTemplate = "RoomNode";
void RegisterRoomNodeTemplate();
