/*
 * Runs one node of the room map: how it looks, how it is linked and what a touch on it sets off.
 * Show takes in a room's data and dresses the node for its state. A touch goes through TouchRoom,
 * which may ask a question first, to GO, which finds the way taken and hands a RoomMove to the
 * director's OpenRoom. For a near node, MakeNearRoomReDraw creates the ring of nodes beyond it,
 * calling Show and then DrawNode on them. The template at the end builds the object whose parts
 * these methods switch, fade and listen to.
 */
#include "world/RoomManager.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "cutscenes/records/ECUTID.h"
#include "dialogs/AskConfirm.h"
#include "dialogs/ConfirmManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"
#include "world/ObjectManager.h"
#include "world/SelectableUiManager.h"
#include "world/rules/ConnectionLock.h"
#include "world/rules/RoomWays.h"

using DUN::EEVENT;
using DUN::EROOMID;
using DUN::EWAY;
using ROOM::EROOMSTATE;

namespace {

// Parts may be unset: a null one is skipped, so callers need no test of their own.
void SetShown(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

bool IsExit(EROOMID id) { return id == EROOMID::EXIT || id == EROOMID::EXIT_DISCOVER; }

Ref<Text> TextOf(const Ref<GameObject>& g) { return ComponentOf<Text>(g); }

}  // namespace

void RoomManager::Awake() {
    ItemManager = GameObject::Find("ItemManager");
    BattleManager = GameObject::Find("BattleManager");
    GameManager = GameObject::Find("GameManager");
    MainManager = GameObject::Find("MainManager");
    audioSource = gameObject()->GetComponent<AudioSource>();
    // The picture stays active at alpha 0, so that the fade in Show starts from nothing. The frame
    // is switched off as well, and Show has to activate it before fading it in.
    if (auto g = LongLived::GroupOf(uiroom)) g->alpha = 0;
    if (auto g = LongLived::GroupOf(uiselect)) g->alpha = 0;
    SetShown(uiselect, false);
    SetShown(uiKaidan, false);
    SetShown(UiROOM_LOCK, false);
    // Badges start inactive and at alpha 0; SetEVENTDATA activates one, and the fade routines
    // raise its alpha.
    for (const auto& badge : {uiRIGHT_OVER, uiRIGHT_UNDER, uiLEFT_OVER, uiLEFT_UNDER}) {
        if (auto g = LongLived::GroupOf(badge)) g->alpha = 0;
        SetShown(badge, false);
    }
    for (const auto& text : {uiRIGHT_OVER_TEXT, uiRIGHT_UNDER_TEXT, uiLEFT_OVER_TEXT, uiLEFT_UNDER_TEXT})
        if (auto t = TextOf(text)) t->text.clear();
    // These marks start hidden, and Show, SetKaidan and SetArrow_force switch on the ones they
    // use.
    for (const auto& g :
         {KAIDANUP,    KAIDANDOWN,   UiARROW_EAST, UiARROW_NORTH, UiARROW_WEST, UiARROW_SOUTH, Ui_EXIT,
          Ui_HERE,     Ui_LOCK_N,    Ui_LOCK_E,    Ui_LOCK_W,     Ui_LOCK_S,    UiLINE_NORTH,  UiLINE_EAST,
          UiLINE_WEST, UiLINE_SOUTH, UiKAIDAN_UP,  UiKAIDAN_DOWN, UiEXITTEXT,   GATEOBJ,       uiroomid})
        SetShown(g, false);
}

// Acts on the root's CanvasGroup, so the picture and the stairs plates under it are covered
// together. A node without the group is left as it was.
void RoomManager::SetTouchable(bool on) {
    if (auto g = gameObject()->GetComponent<CanvasGroup>()) {
        g->interactable = on;
        g->blocksRaycasts = on;
    }
}

// A room counts as open when dungeon, floor and id all match one entry of the record; without a
// record no room does.
bool RoomManager::IsOpen(DUN::EDUNGEONID did, int floor, EROOMID id) const {
    Ref<SoulData> record = LongLived::Record();
    if (!record) return false;
    return std::ranges::any_of(record->OPEN_DUNGEON_FLOOR_ROOMs, [&](const SoulData::OpenDROOM& r) {
        return r.DUNGEONID == did && r.FLOOR == floor && r.ROOMID == id;
    });
}

bool RoomManager::IsOpen(DUN::EDUNGEONID did, const DUN::Room& r) const { return IsOpen(did, r.FLOOR, r.ROOMID); }

void RoomManager::PlayGlow() {
    if (auto ps = ComponentOf<ParticleSystem>(SELECTABLEFX)) ps->Play();
}

// Copies the values instead of keeping a pointer to the room, because MakeNearRoomReDraw passes a
// local Room that ends with its loop pass.
void RoomManager::TakeRoom(DUN::EDUNGEONID did, const DUN::Room& r) {
    DID = did;
    ID = r.ROOMID;
    FLOOR = r.FLOOR;
    FIELDFLG = r.FIELDFLG;
    DOORSKIP = r.DOORSKIP;
    FORCEDOORSKIP = r.FORCEDOORSKIP;
    DIFFUSE = r.DIFFUSEFLG;
    WEATHER = r.WEATHER;
    EXIT_DISCOVER_CUTID = r.EXIT_DISCOVER_CUTID;
    EXIT_DISCOVER_GOTO_EVENTID = r.EXIT_DISCOVER_GOTO_EVENTID;
}

void RoomManager::Show(DUN::EDUNGEONID did, const DUN::Room& r, Vector3 pos, EROOMSTATE state, bool startflg,
                       int ConnectCount, bool lock_room, const std::string& lock_msg, int gate) {
    StartCoroutine(WaitLockOpen(state));
    // Has to come before the name, the label and the IsExit tests, which read ID and FLOOR.
    TakeRoom(did, r);
    // Any gate value but 0 sets GATE_FLG, while the mark below is shown for 1 alone. Nothing in
    // Show clears the flag again.
    if (gate != 0) GATE_FLG = true;
    State = state;
    gameObject()->name = "ROOM_" + std::to_string(FLOOR) + "_" + std::string(EnumName(ID));

    transform()->localPosition = pos;
    SetShown(GATEOBJ, gate == 1);
    // The node is placed at pos and then rises 20 units into place: with pos.y at 100 it settles
    // at 120.
    const float targetY = pos.y + 20;
    Ref<::BattleManager> bm = LongLived::Director();
    if (bm && bm->DMODE_FLG && state != EROOMSTATE::NEAR_NEAR && !IsExit(ID)) {
        SetShown(uiroomid, true);
        if (auto t = TextOf(uiroomid)) t->text = std::to_string(FLOOR) + "-" + std::string(EnumName(ID));
    }

    Ref<Image> picture = ComponentOf<Image>(uiroom);
    Ref<CanvasGroup> pictureGroup = LongLived::GroupOf(uiroom);
    // Decides the picture for near and outer nodes: a room already open gets RoomImage, another
    // gets RoomNotOpenImage.
    const bool visited = IsOpen(did, r);
    auto enter = [this, pos, targetY](float duration) {
        Tween::LocalMove(Ref<Transform>(transform()), {pos.x, targetY, 0}, duration).SetEase(Ease::OutCirc);
    };
    // Captures the locals by reference, so it must be used within this call and not stored or
    // given to a routine.
    auto look = [&](float alphaVisited, float alphaNew, float duration) {
        if (picture) {
            picture->sprite = visited ? RoomImage : RoomNotOpenImage;
            picture->color = visited ? Palette::COLROR_Y : Palette::COLROR_WY;
        }
        if (pictureGroup) LongLived::FadeGroup(pictureGroup, visited ? alphaVisited : alphaNew, duration);
    };
    switch (state) {
        case EROOMSTATE::NEAR_NEAR:
            if (auto g = LongLived::GroupOf(GATEOBJ)) g->alpha = 0.8f;
            Current = false;
            // The higher the count, the longer the rise: 0.1 seconds for a count of 0 and 0.4 for
            // 3, so nodes made one after another settle in turn.
            enter(0.1f * static_cast<float>(ConnectCount + 1));
            look(0.15f, 0.1f, 0.2f);
            // An outer node is for looking at: its button is disabled here, and WaitLockOpen does
            // not make it interactable either.
            if (auto b = ComponentOf<Button>(uiroom)) b->SetEnabled(false);
            break;
        case EROOMSTATE::NEAR: {
            Current = false;
            PlayGlow();
            enter(0.1f * static_cast<float>(ConnectCount + 1));
            if (auto g = LongLived::GroupOf(GATEOBJ)) g->alpha = 0.9f;
            look(1, 0.8f, 0.1f);
            // The lock is taken for NEAR alone; other states leave LOCK_FLG as it was. The message
            // is turned into words now, so TouchRoom can show it as it stands.
            LOCK_FLG = lock_room;
            SetShown(UiROOM_LOCK, lock_room);
            LOCK_MSG = lock_room ? LongLived::Word(lock_msg) : std::string();
            break;
        }
        // Any state but the two above is taken as the current room, which gets the opened picture
        // at full alpha without asking whether the record lists it.
        default: {
            Current = true;
            if (picture) {
                picture->sprite = RoomImage;
                picture->color = Palette::COLROR_Y;
            }
            Tween::LocalMove(Ref<Transform>(transform()), {pos.x, targetY, 0}, 0.2f);
            if (pictureGroup) LongLived::FadeGroup(pictureGroup, 1, 0.2f);
            // On the map the current room has no selection frame.
            if (!MAP_FLG) {
                SetShown(uiselect, true);
                LongLived::FadeGroup(LongLived::GroupOf(uiselect), 1, 0.2f);
            }
            if (auto g = LongLived::GroupOf(GATEOBJ)) g->alpha = 1;
            Ref<SoulData> record = LongLived::Record();
            // The arrow is left out at the start, after a cancelled encounter flag in the record,
            // and on a resume. RESUME_FLG is read here before the next line clears it, so it holds
            // back the arrow once.
            if (!startflg && !(record && record->CANCELUNION) && !(bm && bm->RESUME_FLG)) StartCoroutine(SetArrow());
            if (bm) bm->RESUME_FLG = false;
            break;
        }
    }
    // Comes after the switch because it replaces the sprite and colour that the state has just
    // set.
    if (IsExit(ID)) {
        SetShown(UiEXITTEXT, true);
        if (auto t = TextOf(UiEXITTEXT)) {
            t->color = state == EROOMSTATE::NEAR_NEAR ? Palette::COLROR_WWY : Palette::COLROR_Y;
            t->text = LongLived::Word("EXIT");
        }
        if (picture) {
            picture->sprite = RoomExitImage;
            picture->color = Palette::COLROR_Y;
        }
    }
    // Stairs make the node glow in any state, provided their objects are set before Show; when
    // they are set afterwards, ReShow starts the glow.
    if (KAIDANUP_ACTIONOBJ || KAIDANDOWN_ACTIONOBJ) PlayGlow();
}

void RoomManager::ReShow() {
    if (State == EROOMSTATE::NEAR) PlayGlow();
    if (KAIDANUP_ACTIONOBJ || KAIDANDOWN_ACTIONOBJ) PlayGlow();
}

// Keeps a fresh node from taking a tap for 0.1 seconds. Just NEAR nodes become interactable
// afterwards, so the current room's picture stays closed to taps.
Routine RoomManager::WaitLockOpen(EROOMSTATE state) {
    Ref<Button> b = ComponentOf<Button>(uiroom);
    if (b) b->interactable = false;
    co_await Wait(0.1f);
    if (b && state == EROOMSTATE::NEAR) b->interactable = true;
}

Routine RoomManager::SetArrow() {
    // Longer than the 0.2 seconds that Show gives the current node to rise, so the arrow comes
    // after the node has settled.
    co_await Wait(0.35f);
    SetArrow_force();
}

void RoomManager::SetArrow_force() {
    Ref<::BattleManager> bm = LongLived::Director();
    if (bm && bm->PREV_KAIDAN_FLG) return;
    Ref<SoulData> record = LongLived::Record();
    if (!record) return;
    Ref<GameObject> arrow;
    Vector3 nudge;
    // The nudge runs towards the node's middle: the template puts the north arrow at y 60, and it
    // ends at 55. It is added to the present position, so each further call moves the arrow
    // another 5 units.
    switch (record->DUNGEON_MOVEPOS) {
        case EWAY::NORTH:
            arrow = UiARROW_NORTH;
            nudge = {0, -5, 0};
            break;
        case EWAY::SOUTH:
            arrow = UiARROW_SOUTH;
            nudge = {0, 5, 0};
            break;
        case EWAY::WEST:
            arrow = UiARROW_WEST;
            nudge = {5, 0, 0};
            break;
        case EWAY::EAST:
            arrow = UiARROW_EAST;
            nudge = {-5, 0, 0};
            break;
        default:
            return;
    }
    if (!arrow) return;
    arrow->SetActive(true);
    Ref<Transform> t(arrow->transform());
    Tween::LocalMove(t, t->localPosition + nudge, 0.1f).SetEase(Ease::InCirc);
}

void RoomManager::TouchRoom() {
    if (MAP_FLG) return;
    Ref<::GameManager> gm = LongLived::Shell();
    // A locked room answers with its message and returns before TOUCHROOM is set or touches are
    // turned off, so the node can be tapped again.
    if (LOCK_FLG) {
        if (gm) gm->PlaySE(ESE::ALERT, 1, true);
        ConfirmManager::Context c;
        c.msg = LOCK_MSG;
        AskConfirm(ECONFIRM::ALERT_CLOSE, c);
        return;
    }
    Ref<::BattleManager> bm = LongLived::Director();
    if (bm) bm->TOUCHROOM = Ref<GameObject>(gameObject());
    // Turned off before any question opens, so a second tap cannot start another move. Nothing in
    // this method turns it on again, so whoever ends the question without a move has to do it.
    SetTouchable(false);
    if (gm) gm->PlaySE(ESE::SELECT, 1, true);
    // The exits are tested before the event battle, so an exit asks its own question whatever
    // CheckNextRoomisEventBattle would say. A room that fits no case is entered without a
    // question.
    if (ID == EROOMID::EXIT_DISCOVER) {
        ConfirmManager::Context c;
        c.checkmsg = LongLived::Word("つぎのエリアにいどうしますか？");
        AskConfirm(ECONFIRM::ROOM_EXIT_DISCOVER, c);
    } else if (ID == EROOMID::EXIT) {
        AskConfirm(ECONFIRM::ROOM_EXIT, {});
    } else if (bm && bm->CheckNextRoomisEventBattle(FLOOR, ID)) {
        ConfirmManager::Context c;
        c.room = Ref<GameObject>(gameObject());
        // Set while the underground cut is not yet cleared, and in that dungeon alone. DUNGEONDATA
        // is tested first because the comparison reads through it.
        c.underflg = bm->DUNGEONDATA && bm->DUNGEONDATA->DUNGEONID == DUN::EDUNGEONID::D2_4_UNDERGROUNG &&
                     !LongLived::IsCleared(CUT::ECUTID::C_UNDERGROUND_01);
        AskConfirm(ECONFIRM::ROOM_EVENT, c);
    } else {
        GO(false);
    }
}

void RoomManager::GO(bool exitflg) {
    Ref<::GameManager> gm = LongLived::Shell();
    if (audioSource && RoomTouchSE && gm) audioSource->PlayOneShot(RoomTouchSE, gm->GetVolume(0.7f));
    if (auto ps = ComponentOf<ParticleSystem>(TOUCHFX)) ps->Play();
    Ref<::BattleManager> bm = LongLived::Director();
    if (!bm || !bm->DUNGEONDATA) return;
    const DUN::Dungeon& d = *bm->DUNGEONDATA;
    // The way is looked up in the current room's list first. If this room is not there, its own
    // list is searched for the current one and the way found is turned by ChangeWAY, so a link
    // written on one side works from both. With no match at all, reway keeps what DrawLink or an
    // earlier move left in it.
    bool found = false;
    if (const DUN::Room* here = d.FindRoom(bm->CURRENT_FLOOR, bm->CURRENT_ROOMID))
        for (const auto& c : here->CONNECTROOMs)
            if (c.CONNECTFLOOR == FLOOR && c.CONNECTROOMID == ID) {
                reway = c.CONNECTWAY;
                found = true;
            }
    if (!found)
        if (const DUN::Room* self = d.FindRoom(FLOOR, ID))
            for (const auto& c : self->CONNECTROOMs)
                if (c.CONNECTFLOOR == bm->CURRENT_FLOOR && c.CONNECTROOMID == bm->CURRENT_ROOMID)
                    reway = ChangeWAY(c.CONNECTWAY);
    // The move carries copies of the node's values, so the director does not need to read them
    // from this node.
    BattleManager::RoomMove move;
    move.did = DID;
    move.f = FLOOR;
    move.rid = ID;
    move.reway = reway;
    move.exitflg = exitflg;
    bm->OpenRoom(move);
}

void RoomManager::TouchKaidanUP() {
    if (MAP_FLG || !KAIDANUP_ACTIONOBJ) return;
    Ref<::GameManager> gm = LongLived::Shell();
    if (audioSource && RoomTouchSE && gm) audioSource->PlayOneShot(RoomTouchSE, gm->GetVolume(0.7f));
    Ref<ObjectManager> o = KAIDANUP_ACTIONOBJ->GetComponent<ObjectManager>();
    Ref<SelectableUiManager> entry = o ? ComponentOf<SelectableUiManager>(o->SELECTABLEUI) : Ref<SelectableUiManager>{};
    if (entry) {
        // An object that is not armed needs two touches by the two-tap rule, so its entry is
        // touched twice; an armed one needs the second alone. One tap on the plate therefore takes
        // the stairs.
        if (!o->READY_FLG) entry->Touch();
        entry->Touch();
    }
    // The stairs object fades out even when it has no list entry to touch.
    LongLived::FadeGroup(LongLived::GroupOf(KAIDANUP_ACTIONOBJ), 0, 0.2f);
}

void RoomManager::TouchKaidanDown() {
    if (MAP_FLG || !KAIDANDOWN_ACTIONOBJ) return;
    Ref<::GameManager> gm = LongLived::Shell();
    if (audioSource && RoomTouchSE && gm) audioSource->PlayOneShot(RoomTouchSE, gm->GetVolume(0.7f));
    Ref<ObjectManager> o = KAIDANDOWN_ACTIONOBJ->GetComponent<ObjectManager>();
    Ref<SelectableUiManager> entry = o ? ComponentOf<SelectableUiManager>(o->SELECTABLEUI) : Ref<SelectableUiManager>{};
    if (entry) {
        // The same rule as for the way up: the extra touch arms an object that is not ready.
        if (!o->READY_FLG) entry->Touch();
        entry->Touch();
    }
    LongLived::FadeGroup(LongLived::GroupOf(KAIDANDOWN_ACTIONOBJ), 0, 0.2f);
}

// uiKaidan is the parent of both plates, so it has to be active for either to be seen. A second
// call with the other flag leaves both shown, for a room with stairs up and down.
void RoomManager::SetKaidan(bool UPflg) {
    SetShown(uiKaidan, true);
    SetShown(UPflg ? KAIDANUP : KAIDANDOWN, true);
}

// Events take the badges in the order of the calls: right under, right over, left under, left
// over. NOTHING marks a free badge, so a fifth event finds none and is dropped. The first badge is
// given no icon, and ClearUI fades it as the room's name, so the name should be set first.
void RoomManager::SetEVENT(EEVENT ev, const std::string& roomname, std::shared_ptr<Sprite> sprite) {
    if (uiRIGHT_UNDER_EVENT == EEVENT::NOTHING) {
        uiRIGHT_UNDER_EVENT = ev;
        SetEVENTDATA(ev, uiRIGHT_UNDER, uiRIGHT_UNDER_TEXT, {}, roomname, sprite);
    } else if (uiRIGHT_OVER_EVENT == EEVENT::NOTHING) {
        uiRIGHT_OVER_EVENT = ev;
        SetEVENTDATA(ev, uiRIGHT_OVER, uiRIGHT_OVER_TEXT, uiRIGHT_OVER_ICON, roomname, sprite);
    } else if (uiLEFT_UNDER_EVENT == EEVENT::NOTHING) {
        uiLEFT_UNDER_EVENT = ev;
        SetEVENTDATA(ev, uiLEFT_UNDER, uiLEFT_UNDER_TEXT, uiLEFT_UNDER_ICON, roomname, sprite);
    } else if (uiLEFT_OVER_EVENT == EEVENT::NOTHING) {
        uiLEFT_OVER_EVENT = ev;
        SetEVENTDATA(ev, uiLEFT_OVER, uiLEFT_OVER_TEXT, uiLEFT_OVER_ICON, roomname, sprite);
    }
}

void RoomManager::SetEVENTDATA(EEVENT ev, Ref<GameObject> ui, Ref<GameObject> text, Ref<GameObject> icon,
                               const std::string& roomname, std::shared_ptr<Sprite> sprite) {
    // The panel is activated for any kind, but a kind the switch does not list starts no fade, and
    // the panel stays at the alpha 0 that Awake gave it.
    SetShown(ui, true);
    Ref<Text> label = TextOf(text);
    // Does nothing when the badge has no icon, as with the right under one, which is passed an
    // empty reference.
    auto setIcon = [&icon](std::shared_ptr<Sprite> s) {
        if (auto img = ComponentOf<Image>(icon)) img->sprite = std::move(s);
    };
    switch (ev) {
        case EEVENT::KAIDAN_UP:
        case EEVENT::KAIDAN_DOWN:
        case EEVENT::OTHER:
            if (label)
                label->text = LongLived::Word(ev == EEVENT::KAIDAN_UP     ? "うえのかいへ"
                                              : ev == EEVENT::KAIDAN_DOWN ? "したのかいへ"
                                                                          : "しらべる");
            setIcon(sprite);
            StartCoroutine(IconFade(true, ui));
            break;
        case EEVENT::EXIT:
        case EEVENT::EXIT_DISCOVER:
            if (label) label->text = LongLived::Word("EXIT");
            // An exit shows the node's own exit picture and ignores the sprite it was passed.
            setIcon(sprExit);
            StartCoroutine(IconFade(true, ui));
            break;
        case EEVENT::ROOMNAME:
            if (label) label->text = roomname;
            StartCoroutine(RoomNameFade(true, ui));
            break;
        default:
            break;
    }
}

Routine RoomManager::IconFade(bool fade, Ref<GameObject> ui) {
    Ref<CanvasGroup> g = LongLived::GroupOf(ui);
    if (!g) co_return;
    LongLived::FadeGroup(g, fade ? 1.0f : 0.0f, fade ? 0.3f : 0.2f);
    co_await Wait(fade ? 0.4f : 0.2f);
}

Routine RoomManager::RoomNameFade(bool fade, Ref<GameObject> ui) {
    Ref<CanvasGroup> g = LongLived::GroupOf(ui);
    if (!g) co_return;
    if (fade) {
        LongLived::FadeGroup(g, 1, 0.3f);
        Ref<Transform> t(ui->transform());
        // The name slides down 10 units as it appears: a badge at y -58 ends at -68. The step is
        // relative, and fading out does not take it back.
        Tween::LocalMove(t, t->localPosition + Vector3{0, -10, 0}, 0.3f).SetEase(Ease::InQuad);
        co_await Wait(0.3f);
    } else {
        LongLived::FadeGroup(g, 0, 0.1f);
        co_await Wait(0.1f);
    }
}

// Fades the name badge and the frame; the other three badges are left as they are, and the badges
// stay taken for SetEVENT.
void RoomManager::ClearUI() {
    StartCoroutine(RoomNameFade(false, uiRIGHT_UNDER));
    LongLived::FadeGroup(LongLived::GroupOf(uiselect), 0, 0.2f);
}

void RoomManager::TouchRIGHT_OVER() { PlayEVENT(uiRIGHT_OVER_EVENT); }
void RoomManager::TouchLEFT_OVER() { PlayEVENT(uiLEFT_OVER_EVENT); }
void RoomManager::TouchLEFT_UNDER() { PlayEVENT(uiLEFT_UNDER_EVENT); }

// A touch on a badge plays the icon sound whatever it stands for, but EXIT alone goes on from
// here; EXIT_DISCOVER ends with the sound.
void RoomManager::PlayEVENT(EEVENT ev) {
    if (audioSource && IconTouchSE) audioSource->PlayOneShot(IconTouchSE, 1);
    if (ev != EEVENT::EXIT) return;
    if (audioSource && EXITTouchSE) audioSource->PlayOneShot(EXITTouchSE, 1);
    TouchExit();
}

void RoomManager::TouchExit() {
    // The menu's state is set before Terminate starts, so that STORY is already in place when the
    // routine runs. The routine is started on the director and not on this node.
    if (Ref<::MainManager> menu = LongLived::Menu()) menu->STATE = MENU::ESTATE::STORY;
    if (Ref<::BattleManager> bm = LongLived::Director()) bm->StartCoroutine(bm->Terminate(0.5f, false));
}

EWAY RoomManager::ChangeWAY(EWAY eway) { return RoomWays::ChangeWAY(eway); }

// Measured from where the node is now. While the rise begun by Show is still running, the result
// is that much lower than it will be afterwards.
Vector3 RoomManager::GetRPOSNearNear(EWAY eway) const { return transform()->localPosition + RoomWays::GetRPOS(eway); }

namespace {
// How a link line looks in the room view and on the floor map: its width, how far it is raised to the nodes'
// middle, and how far its start and end are moved along its way to meet the nodes' edges.
struct LinkLook {
    float width, raise;
    // The first number is added to the line's start and the second to its end, so the signs differ
    // between ways that run up or right and those that run down or left.
    float north[2], west[2], east[2], south[2];  // start and end offsets along the way's axis
};
constexpr LinkLook kRoomViewLink{3, 25, {45, -20}, {-30, 70}, {70, -50}, {-35, 50}};
// Each number is a quarter of its partner above, such as 45 and 11.25 or 50 and 12.5, so a change
// to one look needs the same change to the other.
constexpr LinkLook kMapLink{0.75f, 6.25f, {11.25f, -5}, {-7.5f, 17.5f}, {17.5f, -12.5f}, {-8.75f, 12.5f}};
}  // namespace

void RoomManager::DrawNode(Ref<GameObject> from, EWAY eway, bool nearneaarflg) {
    DrawLink(std::move(from), eway, nearneaarflg, false);
}

void RoomManager::DrawNodeMAP(Ref<GameObject> from, EWAY eway, bool nearneaarflg) {
    DrawLink(std::move(from), eway, nearneaarflg, true);
}

void RoomManager::DrawLink(Ref<GameObject> from, EWAY eway, bool nearneaarflg, bool map) {
    const LinkLook& look = map ? kMapLink : kRoomViewLink;
    Ref<::BattleManager> bm = LongLived::Director();
    // Records the way back even when no line can be drawn below. The director holds one value, so
    // when several links are drawn the last one stands.
    if (bm) bm->PREV_WAY = ChangeWAY(eway);
    // Kept for GO, which falls back on it when neither room's list names the other.
    reway = eway;
    Ref<LineRenderer> line = gameObject()->GetComponent<LineRenderer>();
    if (!line || !from) return;
    line->startWidth = line->endWidth = look.width;
    line->SetPositionCount(2);
    // Links to outer nodes fade from amber to a dark, half clear end. Other links keep the colours
    // the line already has, which the template sets to COLROR_Y.
    if (nearneaarflg) {
        line->startColor = Color(0.925f, 0.7f, 0, 1);
        line->endColor = Color(0.29f, 0.21f, 0, 0.5f);
    }
    // Both ends are world positions read at this moment; a node that is still moving is not
    // followed.
    Vector3 s = from->transform()->position() + Vector3{0, look.raise, 0};
    Vector3 e = transform()->position() + Vector3{0, look.raise, 0};
    // For a north link in the room view from y 0 to y 200, raising gives 25 and 225, and trimming
    // by 45 and -20 gives 70 and 205.
    auto trim = [](float& sv, float& ev, const float(&by)[2]) {
        sv += by[0];
        ev += by[1];
    };
    switch (eway) {
        case EWAY::NORTH:
            trim(s.y, e.y, look.north);
            break;
        case EWAY::WEST:
            trim(s.x, e.x, look.west);
            break;
        case EWAY::EAST:
            trim(s.x, e.x, look.east);
            break;
        case EWAY::SOUTH:
            trim(s.y, e.y, look.south);
            break;
        default:
            break;
    }
    StartCoroutine(map ? CoLineDrawMAP(line, s.x, s.y, e.x, e.y, eway) : CoLineDraw(line, s.x, s.y, e.x, e.y, eway));
}

// Works out the far point completely before the one wait, so the line appears whole and does not
// grow. Steps of 5 stop at or just past the target: from 0 to 12 they end at 15. If trimming has
// already put the start past the end, no step is taken. The other axis takes the target's value,
// so nodes out of line get a slanting link.
Routine RoomManager::CoLineDraw(Ref<LineRenderer> Line, float from_x, float from_y, float to_x, float to_y, EWAY eway) {
    if (!Line) co_return;
    Line->SetPosition(0, {from_x, from_y, 0});
    Vector3 p{from_x, from_y, 0};
    switch (eway) {
        case EWAY::NORTH:
            p.x = to_x;
            while (p.y < to_y) p.y += 5;
            break;
        case EWAY::SOUTH:
            p.x = to_x;
            while (p.y > to_y) p.y -= 5;
            break;
        case EWAY::WEST:
            p.y = to_y;
            while (p.x > to_x) p.x -= 5;
            break;
        case EWAY::EAST:
            p.y = to_y;
            while (p.x < to_x) p.x += 5;
            break;
        default:
            // With no known way the second point is not set here.
            co_return;
    }
    Line->SetPosition(1, p);
    co_await Wait(0.01f);
}

// Collects the ways out of this room from both sides: those in its own list, and those in other
// rooms' lists that lead here, turned by ChangeWAY. A link written in both lists therefore gives
// two entries.
std::vector<RoomManager::ConnectRoom> RoomManager::RingWays(const DUN::Dungeon& d) const {
    std::vector<ConnectRoom> ways;
    if (const DUN::Room* self = d.FindRoom(FLOOR, ID))
        for (const auto& c : self->CONNECTROOMs) ways.push_back({c.CONNECTFLOOR, c.CONNECTROOMID, c.CONNECTWAY});
    // An exit keeps to its own list, so it does not fan out to the rooms that lead to it.
    if (!IsExit(ID))
        for (const auto& r : d.ROOMs) {
            // The room's own ways were taken above, and reading them here would add a link to
            // itself a second time.
            if (r.FLOOR == FLOOR && r.ROOMID == ID) continue;
            for (const auto& c : r.CONNECTROOMs)
                if (c.CONNECTFLOOR == FLOOR && c.CONNECTROOMID == ID)
                    ways.push_back({r.FLOOR, r.ROOMID, ChangeWAY(c.CONNECTWAY)});
        }
    return ways;
}

DUN::Room RoomManager::FarRoom(const DUN::Dungeon& d, const ConnectRoom& w) {
    // Returned as a copy, so the caller's room does not depend on the dungeon's list.
    if (const DUN::Room* found = d.FindRoom(w.floor, w.id)) return *found;
    DUN::Room bare;  // a way to a room the dungeon does not list: its node shows the id alone
    bare.FLOOR = w.floor;
    bare.ROOMID = w.id;
    return bare;
}

void RoomManager::MakeNearRoomReDraw() {
    // Just the near nodes grow a ring. The current room and the outer nodes return here, so the
    // map reaches two steps from the current room and no further.
    if (Current || State != EROOMSTATE::NEAR) return;
    Ref<::BattleManager> bm = LongLived::Director();
    if (!bm || !bm->DUNGEONDATA) return;
    const DUN::Dungeon& d = *bm->DUNGEONDATA;
    const std::vector<ConnectRoom> ways = RingWays(d);
    // Stays NOTHING when no node in the director's list is the current one.
    EROOMID current = EROOMID::NOTHING;
    for (const auto& node : bm->ROOMs)
        if (auto rm = ComponentOf<RoomManager>(node); rm && rm->Current) current = rm->ID;
    for (const ConnectRoom& w : ways) {
        // The way back to the current room is left out, as its node is already on the map.
        if (w.id == current) continue;
        // The count is the director's and runs on across near nodes, so the later an outer node is
        // made, the longer Show lets it take to rise.
        bm->connectcount += 1;
        Ref<GameObject> node = Instantiate(bm->ROOMPrefab, bm->UiMAPPANEL ? bm->UiMAPPANEL->transform() : nullptr);
        Ref<RoomManager> rm = ComponentOf<RoomManager>(node);
        if (!rm) continue;
        // Listed with the director before it is shown. An object without a RoomManager is not
        // listed.
        bm->ROOMNEARNEARs.push_back(node);
        const DUN::Room far = FarRoom(d, w);
        // Show has to come before DrawNode: it puts the node in its place, and DrawNode reads that
        // place for the end of the line.
        rm->Show(DID, far, GetRPOSNearNear(w.way), EROOMSTATE::NEAR_NEAR, false, bm->connectcount, false,
                 kDefaultLockMessage, bm->IsGateBoss(w.floor, w.id));
        rm->DrawNode(Ref<GameObject>(gameObject()), w.way, true);
    }
}

// ---- the node template ----

namespace {
// A node's picture. Without its art, a plain tile of the picture's colour: the node's own captions (EXIT, the
// here mark, the badges) name it, and a placeholder's file name would lie under them.
std::shared_ptr<Sprite> NodeTile(const char* path) {
    std::shared_ptr<Sprite> s = Sprite::Load(path);
    if (!s->placeholder()) return s;
    // The name is cleared on a copy, so the sprite that Load returned keeps its own.
    auto tile = std::make_shared<Sprite>(*s);
    tile->name.clear();
    return tile;
}
}  // namespace

void RegisterRoomNodeTemplate() {
    Templates::Register(kRoomNodeTemplate, [] {
        auto root = ObjectBuilder::With<RectTransform>("RoomNode");
        UiKit::SetSize(root, {120, 70});
        // The methods look for these three components on the root itself: SetTouchable for the
        // group, Awake for the audio source and DrawLink for the line. With one line to a node, a
        // node draws the link that leads to it, not those that leave it.
        root.Add<CanvasGroup>();
        root.Add<AudioSource>();
        Ref<LineRenderer> line = root.Add<LineRenderer>();
        line->startColor = line->endColor = Palette::COLROR_Y;
        Ref<RoomManager> rm = root.Add<RoomManager>();
        rm->RoomImage = NodeTile("Dungeon/room");
        rm->RoomNotOpenImage = NodeTile("Dungeon/room_unknown");
        rm->RoomExitImage = NodeTile("Dungeon/room_exit");
        rm->sprExit = Sprite::Load("Dungeon/icon_exit");
        rm->RoomTouchSE = AudioClip::Load("SE/room_touch");
        rm->IconTouchSE = AudioClip::Load("SE/icon_touch");
        rm->EXITTouchSE = AudioClip::Load("SE/exit_touch");
        auto box = [](ObjectBuilder& parent, const char* name, Vector3 at, Vector2 size) {
            return UiKit::Box(parent, name, at, size);
        };
        // The frame is 138 by 88 around a picture of 120 by 70, so 9 units show on each side.
        auto frame = box(root, "uiselect", {0, 0, 0}, {138, 88});
        frame.Add<Image>()->color = Palette::COLROR_Y;
        frame.Add<CanvasGroup>();
        rm->uiselect = frame.object();
        auto picture = box(root, "uiroom", {0, 0, 0}, {120, 70});
        Ref<Image> img = picture.Add<Image>();
        img->sprite = rm->RoomImage;
        // The group and the button have to sit on uiroom itself, where Show looks for the group to
        // fade and WaitLockOpen for the button.
        picture.Add<CanvasGroup>();
        Ref<Button> tap = picture.Add<Button>();
        rm->uiroom = picture.object();
        Ref<RoomManager> node = rm;
        tap->onClick.AddListener([node] {
            if (node) node->TouchRoom();
        });
        // Gives back the box and not its text, so that the caller can add an image and a button to
        // the plate and switch the whole plate at once.
        auto label = [&box](ObjectBuilder& parent, const char* name, const char* text, Vector3 at, Vector2 size,
                            int font, Color color) {
            auto b = box(parent, name, at, size);
            Ref<Text> t = UiKit::AddLabel(b, "Text", text, font, {0, 0, 0}, size);
            t->color = color;
            return b;
        };
        Ref<Text> exitText = UiKit::AddLabel(root, "UiEXITTEXT", "EXIT", 30, {0, 0, 0}, {150, 40});
        exitText->color = Palette::COLROR_Y;
        // Here the field holds the text's own object, because Show looks for the Text on it
        // directly; the same goes for uiroomid.
        rm->UiEXITTEXT = exitText->gameObject();
        auto gate = box(root, "GATEOBJ", {50, 25, 0}, {36, 36});
        gate.Add<Image>()->color = Palette::COLROR_ALERT;
        // Needed for Show to dim the gate mark by state: 0.8 on an outer node, 0.9 on a near one
        // and 1 on the current one.
        gate.Add<CanvasGroup>();
        rm->GATEOBJ = gate.object();
        rm->UiROOM_LOCK =
            label(root, "UiROOM_LOCK", "LOCK", {0, -28, 0}, {110, 30}, 22, Palette::COLROR_ALERT).object();
        rm->uiroomid = UiKit::AddLabel(root, "uiroomid", "", 20, {0, 58, 0}, {150, 26})->gameObject();
        auto stairs = box(root, "uiKaidan", {0, 0, 0}, {150, 90});
        rm->uiKaidan = stairs.object();
        auto up = label(stairs, "KAIDANUP", "UP", {0, 62, 0}, {90, 34}, 22, Palette::COLROR_Y);
        up.Add<Image>()->color = Palette::COLROR_DBA;
        Ref<Button> upTap = up.Add<Button>();
        upTap->onClick.AddListener([node] {
            if (node) node->TouchKaidanUP();
        });
        rm->KAIDANUP = up.object();
        auto down = label(stairs, "KAIDANDOWN", "DOWN", {0, -62, 0}, {90, 34}, 22, Palette::COLROR_Y);
        down.Add<Image>()->color = Palette::COLROR_DBA;
        Ref<Button> downTap = down.Add<Button>();
        downTap->onClick.AddListener([node] {
            if (node) node->TouchKaidanDown();
        });
        rm->KAIDANDOWN = down.object();
        struct Badge {
            const char* name;
            Vector3 at;
            // Pointers to members let one loop fill the fields of all four badges; a new row needs
            // fields of its own in RoomManager.
            Ref<GameObject> RoomManager::*panel;
            Ref<GameObject> RoomManager::*text;
        } badges[] = {
            {"uiRIGHT_UNDER", {20, -58, 0}, &RoomManager::uiRIGHT_UNDER, &RoomManager::uiRIGHT_UNDER_TEXT},
            {"uiRIGHT_OVER", {40, 58, 0}, &RoomManager::uiRIGHT_OVER, &RoomManager::uiRIGHT_OVER_TEXT},
            {"uiLEFT_UNDER", {-40, -58, 0}, &RoomManager::uiLEFT_UNDER, &RoomManager::uiLEFT_UNDER_TEXT},
            {"uiLEFT_OVER", {-40, 58, 0}, &RoomManager::uiLEFT_OVER, &RoomManager::uiLEFT_OVER_TEXT},
        };
        for (const Badge& b : badges) {
            // As wide as a node's pitch allows, its letters 14 pixels tall.
            auto panel = box(root, b.name, b.at, {220, 40});
            panel.Add<Image>()->color = Palette::COLROR_DBA;
            // IconFade and RoomNameFade look for the group on the panel and end at once without
            // it, which would leave the badge at whatever alpha it has.
            panel.Add<CanvasGroup>();
            Ref<Text> t = UiKit::AddLabel(panel, "Text", "", 29, {0, 0, 0}, {220, 40});
            t->color = Palette::COLROR_Y;
            (*rm).*b.panel = panel.object();
            (*rm).*b.text = t->gameObject();
        }
        struct Mark {
            const char* name;
            const char* text;
            Vector3 at;
            Vector2 size;
            // Each row names the field its text goes into, so a wrong pairing would make another
            // method switch on the wrong mark. The arrows sit outside the picture and point
            // inwards, the same way SetArrow_force nudges them.
            Ref<GameObject> RoomManager::*field;
        } marks[] = {
            {"UiARROW_NORTH", "▼", {0, 60, 0}, {40, 30}, &RoomManager::UiARROW_NORTH},
            {"UiARROW_SOUTH", "▲", {0, -60, 0}, {40, 30}, &RoomManager::UiARROW_SOUTH},
            {"UiARROW_WEST", "▶", {-90, 0, 0}, {30, 40}, &RoomManager::UiARROW_WEST},
            {"UiARROW_EAST", "◀", {90, 0, 0}, {30, 40}, &RoomManager::UiARROW_EAST},
            {"Ui_EXIT", "EXIT", {0, 0, 0}, {120, 40}, &RoomManager::Ui_EXIT},
            {"Ui_HERE", "●", {0, 0, 0}, {80, 80}, &RoomManager::Ui_HERE},
            {"UiKAIDAN_UP", "▲", {-50, 0, 0}, {50, 80}, &RoomManager::UiKAIDAN_UP},
            {"UiKAIDAN_DOWN", "▼", {50, 0, 0}, {50, 80}, &RoomManager::UiKAIDAN_DOWN},
            {"Ui_LOCK_N", "×", {0, 70, 0}, {40, 40}, &RoomManager::Ui_LOCK_N},
            {"Ui_LOCK_E", "×", {100, 0, 0}, {40, 40}, &RoomManager::Ui_LOCK_E},
            {"Ui_LOCK_W", "×", {-100, 0, 0}, {40, 40}, &RoomManager::Ui_LOCK_W},
            {"Ui_LOCK_S", "×", {0, -70, 0}, {40, 40}, &RoomManager::Ui_LOCK_S},
        };
        for (const Mark& m : marks) {
            // Ui_HERE is told from the other marks by its field, not its name, and gets size 60
            // instead of 28.
            Ref<Text> t =
                UiKit::AddLabel(root, m.name, m.text, m.field == &RoomManager::Ui_HERE ? 60 : 28, m.at, m.size);
            t->color = Palette::COLROR_Y;
            (*rm).*m.field = t->gameObject();
        }
        struct Line {
            const char* name;
            Vector3 at;
            Vector2 size;
            Ref<GameObject> RoomManager::*field;
        } lines[] = {
            {"UiLINE_NORTH", {0, 70, 0}, {12, 50}, &RoomManager::UiLINE_NORTH},
            {"UiLINE_SOUTH", {0, -70, 0}, {12, 50}, &RoomManager::UiLINE_SOUTH},
            {"UiLINE_WEST", {-95, 0, 0}, {40, 12}, &RoomManager::UiLINE_WEST},
            {"UiLINE_EAST", {95, 0, 0}, {40, 12}, &RoomManager::UiLINE_EAST},
        };
        // Plain bars that can be switched on and off, apart from the LineRenderer that DrawLink
        // uses.
        for (const Line& l : lines) {
            auto b = box(root, l.name, l.at, l.size);
            b.Add<Image>()->color = Palette::COLROR_Y;
            (*rm).*l.field = b.object();
        }
        // The two effects have objects of their own, so GO can play the touch burst while the glow
        // from PlayGlow runs on.
        auto touch = root.Child("TOUCHFX");
        touch.Add<ParticleSystem>();
        rm->TOUCHFX = touch.object();
        auto glow = root.Child("SELECTABLEFX");
        glow.Add<ParticleSystem>();
        rm->SELECTABLEFX = glow.object();
        return root.object();
    });
}
