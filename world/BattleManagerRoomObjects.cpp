// Room objects on the director: placement of a room's objects with their doors and walls, their removal when
// the party leaves and their return after a battle, the selection (touch, previous, next) and what acting on
// an object does by its kind.
#include <algorithm>

#include "battle/BattleManager.h"
#include "cutscenes/FukidashiManager.h"
#include "cutscenes/records/ECUTID.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "items/YenManager.h"
#include "items/records/ItemMonoObject.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"
#include "world/ObjectManager.h"
#include "world/RoomManager.h"
#include "world/SelectableUiManager.h"
#include "world/rules/RoomObjectRules.h"

using CUT::ECUTID;
using DUN::EEVENT;

namespace {

// A picture without art yet draws as a plain box with its name: mirrored, the box looks the same and only the
// name reads backwards, so such a picture keeps its facing. Text never reads backwards.
bool Turns(const Ref<Image>& img) { return img && img->sprite && !img->sprite->placeholder(); }

// A null reference is ignored, so a caller can pass a part that an entry may not have, as
// SetUpObject does with the check box.
void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// EMORNING counts as dark along with the evening and the night. ETIMECATEGORY::NO, which
// SetRoomObjects uses when there is no save record, does not, so without a save a night-only
// effect is not started.
bool Dark(ETIMECATEGORY t) {
    return t == ETIMECATEGORY::EVENING || t == ETIMECATEGORY::NIGHT || t == ETIMECATEGORY::MIDNIGHT ||
           t == ETIMECATEGORY::EMORNING;
}

// What stands on a door's own slot is the door's mark (an exit's): it sits on the door's lower part, clear of
// the door's middle, where a picture without art writes its name.
constexpr float kDoorMarkDrop = 50;
// DUN_DOWN is not among these slots, so a mark placed there keeps the slot's plain position.
bool OnDoorSlot(EPOS slot) { return slot == EPOS::DUN_LEFT || slot == EPOS::DUN_RIGHT || slot == EPOS::DUN_UPDOOR; }

// These kinds end up in ROOMOBJDUMMYs and get no index, no touch handling and no list entry, so
// their SELECTABLEUI is never filled by EnlistRoomObject. A kind added here also drops out of the
// previous and next selection, which walks ROOMOBJs alone.
bool Decorative(EEVENT e) {
    return e == EEVENT::NOTHING || e == EEVENT::EXIT || e == EEVENT::FX || e == EEVENT::EXIT_DISCOVER;
}

// Both the dungeon and the object id must match, so the same OBJID can be open in one dungeon and
// still closed in another. Without a record nothing counts as opened.
bool IsOpened(const SoulData* record, DUN::EDUNGEONID did, const std::string& objid) {
    return record && std::ranges::any_of(record->OPEN_OBJECTs, [&](const SoulData::OpenOBJECT& o) {
               return o.DUNGEONID == did && o.OBJID == objid;
           });
}

// The step from one row of the list to the next; EnlistRoomObject multiplies it by the row number
// and goes downwards from zero.
constexpr float kEntryHeight = 62;
constexpr float kEntryColumn = 155;  // the list's two columns, either side of its middle

// The talk scripts an object carries: every line's text already in the player's language.
std::vector<DUN::TalkScript> CopyScripts(const std::vector<DUN::TalkScript>& from, bool shortForm) {
    // The short form, used by gates, leaves CANCEL_CLEARCUT, add_CLEARCUT and Value at their
    // defaults; talking objects take the full form. A field added to the scripts has to be copied
    // here too, or the placed object will not have it.
    Ref<::GameManager> gm = LongLived::Shell();
    std::vector<DUN::TalkScript> out;
    for (const auto& s : from) {
        DUN::TalkScript t;
        t.SEQ = s.SEQ;
        t.wait = s.wait;
        t.QTYPE = s.QTYPE;
        t.FIN = s.FIN;
        if (!shortForm) t.CANCEL_CLEARCUT = s.CANCEL_CLEARCUT;
        for (const auto& l : s.STORY) {
            DUN::Story line;
            line.STORY = l.STORY;
            // Without the shell there is nothing to convert with, so the line keeps its raw text.
            line.text = gm ? gm->ConvT_OBJTALK(l.text) : l.text;
            line.image = l.image;
            line.fx = l.fx;
            line.eCONFIRM = l.eCONFIRM;
            line.items = l.items;
            line.shop_sel_flg = l.shop_sel_flg;
            if (!shortForm) {
                line.add_CLEARCUT = l.add_CLEARCUT;
                line.Value = l.Value;
            }
            t.STORY.push_back(line);
        }
        out.push_back(t);
    }
    return out;
}

}  // namespace

// The room object being placed: its record, the room and the moment it is placed in, and (once made) the
// object and its manager.
struct BattleManager::RoomObjectPlacement {
    // A reference into the list the caller gave to SetRoomObjects, good only while that list
    // lives. What the object needs later is copied from it in CreateRoomObject.
    const DUN::RoomObj& rec;
    Ref<RoomManager> node;
    Ref<SoulData> record;
    DUN::EDUNGEONID did;
    ETIMECATEGORY now;
    bool fieldflg;
    int disasterid;
    Ref<GameObject> obj = {};
    Ref<ObjectManager> o = {};
};

// Works in two ways. A normal call renews the entry list and may place the doors; a disaster call
// adds its objects to the room as it stands. The normal call does not empty ROOMOBJs itself and
// counts from 0, so the list must be empty beforehand, as ClearRoomObjects leaves it, or the
// stored indexes will not match the positions.
void BattleManager::SetRoomObjects(const std::vector<DUN::RoomObj>& ROBJs, Ref<GameObject> rm, bool ow,
                                   const RoomWays::DoorFlags& doors, bool fieldflg, bool disaster, int disasterid) {
    Ref<SoulData> record = LongLived::Record();
    Ref<RoomManager> node = ComponentOf<RoomManager>(rm);
    const DUN::EDUNGEONID did = DUNGEONDATA ? DUNGEONDATA->DUNGEONID : DUN::EDUNGEONID::NOTHING;
    int number = 0;
    if (disaster) {
        // Numbering goes on after the objects already there: with three in ROOMOBJs, the first one
        // added gets index 3, which is also its position in the list.
        number = static_cast<int>(ROOMOBJs.size());
    } else {
        // The entries hold references to the objects of the room before, so they go before any new
        // entry is made. The count also restarts the two-column layout, which is worked out from
        // the size of this list.
        for (const Ref<GameObject>& b : SELECTABLEUI_BUTTONs) Destroy(b);
        SELECTABLEUI_BUTTONs.clear();
        if (ow) PlaceDoorsAndWalls(rm, doors);
    }
    const ETIMECATEGORY now = record ? record->TIMECATEGORY : ETIMECATEGORY::NO;
    // The tests are handed over as callbacks, so the placing rule needs no access to the save or
    // the director. They capture the local record by reference and this director, so the
    // conditions must not be kept beyond this call.
    RoomObjectConditions conditions;
    conditions.cleared = [](ECUTID id) { return LongLived::IsCleared(id); };
    conditions.now = now;
    conditions.opened = [&record, did](const std::string& objid) { return IsOpened(record.get(), did, objid); };
    conditions.inParty = [this](int id) { return PartyHas(id); };
    conditions.debugMode = DMODE_FLG;

    for (const DUN::RoomObj& rec : ROBJs) {
        // A record that fails the rule leaves no trace: no object, no entry and no index used up,
        // so the numbers of the placed ones stay without gaps.
        if (!ShouldPlace(rec, conditions)) {
            if (rec.EVENT == EEVENT::GATE || rec.EVENT == EEVENT::WGATE || rec.EVENT == EEVENT::BOSS)
                Debug::Log("ゲート攻略済みでーす！");
            continue;
        }
        // The order of the steps matters. CreateRoomObject fills obj and o, which the others use
        // unchecked; DressRoomObject makes the shadow that LayOutRoomObject then places;
        // EnlistRoomObject makes the list entry that the set-up by kind marks as opened.
        RoomObjectPlacement p{rec, node, record, did, now, fieldflg, disasterid};
        CreateRoomObject(p);
        DressRoomObject(p);
        LayOutRoomObject(p);
        EnlistRoomObject(p, number);
        SetUpRoomObjectKind(p);
        p.o->PlayAnimation();
        // Tested only after the set-up by kind, because that is where an object already opened in
        // the save is handled. One still closed gets the effect that shows it can be opened.
        if (rec.EVENT == EEVENT::OBJECT && !p.o->OPEND) SetSelectableFX(p.obj);
    }
}

// The room's own doors, and walls where it has no way out.
void BattleManager::PlaceDoorsAndWalls(const Ref<GameObject>& rm, const RoomWays::DoorFlags& doors) {
    Ref<RoomManager> node = ComponentOf<RoomManager>(rm);
    // A field room gets neither doors nor walls from here.
    if (!node || node->FIELDFLG) return;
    if (doors.north && !node->DOORSKIP) MakeDoor(EDOOR::UP);
    if (doors.south && !node->DOORSKIP) MakeDoor(EDOOR::DOWN);
    // DOORSKIP leaves out doors but not walls, while FORCEDOORSKIP leaves out both, on the left
    // and right sides only. With DOORSKIP set, a side without a way out still gets its wall and a
    // side with one gets nothing. The north and south sides have no wall piece at all.
    if (!node->FORCEDOORSKIP) {
        if (!doors.west)
            MakeDoor(EDOOR::LEFTKABE);
        else if (!node->DOORSKIP)
            MakeDoor(EDOOR::LEFT);
        if (!doors.east)
            MakeDoor(EDOOR::RIGHTKABE);
        else if (!node->DOORSKIP)
            MakeDoor(EDOOR::RIGHT);
    }
}

void BattleManager::CreateRoomObject(RoomObjectPlacement& p) {
    const DUN::RoomObj& rec = p.rec;
    // One copy on the heap, shared by ROBJ and DISASTER_OBJ, so the object can still read its
    // record after the caller's list is gone.
    auto shared = std::make_shared<const DUN::RoomObj>(rec);
    Ref<GameObject> obj = GameObject::Create<RectTransform>("obj", transform());
    obj->tag = "obj";
    if (!rec.IMAGE.empty()) obj->name = rec.IMAGE[0];
    Ref<::Canvas> canvas = obj->AddComponent<::Canvas>();
    canvas->overrideSorting = true;
    // The middle layer: a shadow is drawn at 1 and a talk balloon at 3. LayOutRoomObject may still
    // move the object to one of those for a far or near position.
    canvas->sortingOrder = 2;
    Ref<CanvasGroup> group = obj->AddComponent<CanvasGroup>();
    // Starts invisible; LayOutRoomObject fades the group in, so the half-built object is not seen.
    group->alpha = 0;
    // LayOutRoomObject and EnlistRoomObject read this component without checking for null, so it
    // has to be added here for each object, even one without a picture.
    obj->AddComponent<Image>();
    Ref<ObjectManager> o = obj->AddComponent<ObjectManager>();
    o->PICTURE = obj;
    o->ROBJ = shared;
    o->CUTIDSUB = rec.CUTIDSUB;
    o->EVENTHIDE = rec.EVENTHIDE;
    o->SHOWTIMEs = rec.SHOW_TIMECATE;
    o->OPEND_DONTUSE_SUBIMAGE = rec.OPEND_DONTUSE_SUBIMAGE;
    o->TALK_FLIP = rec.TALK_FLIP;
    o->NAME = rec.NAME;
    o->MESSAGE = rec.MESSAGE;
    o->ITEMs = rec.ITEMs;
    // A room object's record has no shop event of its own: a shop object's goods are the items it lists.
    if (rec.EVENT == EEVENT::SHOP) o->SHOPEVENT.SHOPITEMs = rec.ITEMs;
    o->EVENT = rec.EVENT;
    o->MONEY = rec.MONEY;
    o->ENSLOT = rec.ENSLOT;
    o->RESUME_EVENT_ID = rec.RESUME_EVENT_ID;
    o->LIGHT = rec.LIGHT;
    o->ANIMEDURATION = rec.ANIME_DURATION;
    o->IMAGE = rec.IMAGE;
    o->IMAGESUB = rec.IMAGESUB;
    o->OBJID = rec.OBJID;
    o->TALKFLIP = rec.TALKFLIP;
    o->MOVEFLOOR = rec.MOVEFLOOR;
    o->MOVEROOMID = rec.MOVEROOMID;
    o->MOVEPOS = rec.MOVEPOS;
    o->MOVETURN = rec.MOVETURN;
    o->POS = rec.POS;
    o->BATTLEHIDE = rec.BATTLEHIDE;
    o->FX_NIGHT_FLG = rec.FX_NIGHT_FLG;
    if (!rec.OPENSE.empty()) o->OPENSE = AudioClip::Load(rec.OPENSE);
    o->COLOR = rec.COLOR;
    o->EVENT_BATTLE_FXSTOP_FLG = rec.EVENT_BATTLE_FXSTOP_FLG;
    if (rec.EVENT == EEVENT::CHECK_SWITCH) o->LINK_SWITCH = rec.LINK_SWITCH;
    if (rec.LIGHT) o->NIGHTLIGHTFLG = rec.NIGHTLIGHTFLG;
    o->FIELDFLG = p.fieldflg;
    o->DIFFUSEFLG = p.node && p.node->DIFFUSE;
    o->WaitLock = true;
    // A single picture is a still; two or more are the frames of an animation. The sub images
    // follow the same rule on the next line.
    o->ANIMATIONFLG = rec.IMAGE.size() > 1;
    o->ANIMATIONSUBFLG = rec.IMAGESUB.size() > 1;
    // The flag is the reverse of the record's: a record that asks for the diffuse material turns
    // the default one off.
    o->DEFFULT_MATERIAL = !rec.DiffuseMaterial;
    o->DISASTER_OBJ = shared;
    p.obj = obj;
    p.o = o;
}

// Shadow, light and effect.
void BattleManager::DressRoomObject(const RoomObjectPlacement& p) {
    const DUN::RoomObj& rec = p.rec;
    const Ref<ObjectManager>& o = p.o;
    if (rec.SHADOWFLG) {
        // The shadow hangs from the director and not from its object, so it does not follow the
        // object's position, size or fade. LayOutRoomObject has to place it, and ClearRoomObjects
        // removes it through its tag.
        Ref<GameObject> sh = GameObject::Create<RectTransform>("shadow", transform());
        sh->tag = "shadow";
        Ref<::Canvas> c = sh->AddComponent<::Canvas>();
        c->overrideSorting = true;
        c->sortingOrder = 1;
        Ref<Image> img = sh->AddComponent<Image>();
        if (!rec.IMAGE.empty()) img->sprite = Sprite::Load(rec.IMAGE[0]);
        img->color = Color(0.1f, 0.1f, 0.1f, 0.5f);
        // Keeps the shadow from taking touches meant for what stands beside or beneath it.
        img->raycastTarget = false;
        o->SH = sh;
    }
    if (rec.LIGHT) {
        Ref<GameObject> holder = GameObject::Create("light", p.obj->transform());
        holder->transform()->localPosition = rec.LIGHTLOCALPOS;
        holder->transform()->localRotation = rec.ROTATE;
        Ref<::Light> l = holder->AddComponent<::Light>();
        l->type = LightType::Spot;
        l->range = rec.RANGE;
        l->intensity = rec.INTENSITY;
        l->spotAngle = rec.SPOTANGLE;
        l->renderMode = LightRenderMode::ForcePixel;
        l->color = rec.LIGHTCOLOR;
        // The light is made switched off and handed to the manager through LIGHTOBJ.
        l->SetEnabled(false);
        o->LIGHTOBJ = holder;
    }
    if (!rec.FX.empty()) {
        Ref<GameObject> fx = Instantiate(Template(rec.FX), p.obj->transform());
        if (fx) {
            // For an FX record the effect is the object itself, so it sits at the object's own
            // place and FX_POS is not used; for other kinds it is shifted by FX_POS.
            fx->transform()->localPosition = rec.EVENT == EEVENT::FX ? Vector3{0, 0, 0} : rec.FX_POS;
            o->FX = fx;
            // An effect marked for the night is started only when the time of placing is dark. At
            // MIDNIGHT it plays; at a time Dark does not name it is made and kept in FX but not
            // started here.
            if (auto ps = fx->GetComponent<ParticleSystem>(); ps && (!rec.FX_NIGHT_FLG || Dark(p.now))) ps->Play();
        }
    }
}

// Look and place.
void BattleManager::LayOutRoomObject(const RoomObjectPlacement& p) {
    const DUN::RoomObj& rec = p.rec;
    const Ref<GameObject>& obj = p.obj;
    Ref<::Canvas> canvas = obj->GetComponent<::Canvas>();
    LongLived::FadeGroupOf(obj, 1, 0.2f);
    RectTransform* rt = RectTransform::Of(obj.get());
    // A record either gives its own position, size and scale, or names a slot; in the second case
    // the size is 50 by 50 and the scale is left alone.
    if (rec.DIRECT_POS_FLG) {
        obj->transform()->localPosition = rec.DIRECT_POS;
        if (rt) rt->SetSize(rec.DIRECT_SIZE);
        obj->transform()->localScale = rec.DIRECT_SCALE;
        // Depth is turned into a drawing layer: z of -10 gives 3, in front of the ordinary
        // objects, z of 10 gives 1, level with the shadows, and from -9 to 9 the object stays at
        // 2.
        if (rec.DIRECT_POS.z < -9) canvas->sortingOrder = 3;
        if (rec.DIRECT_POS.z > 9) canvas->sortingOrder = 1;
    } else {
        obj->transform()->localPosition = pos.GetPOS(rec.POS, false);
        if (OnDoorSlot(rec.POS)) obj->transform()->localPosition += Vector3{0, -kDoorMarkDrop, 0};
        if (rt) rt->SetSize({50, 50});
    }
    if (p.o->SH) {
        // Needs the object's final position and size, so it comes after both branches above. The
        // shadow lies 5 lower and 1 further along z, and is as large as the object.
        p.o->SH->transform()->localPosition = obj->transform()->localPosition + Vector3{0, -5, 1};
        if (auto srt = RectTransform::Of(p.o->SH.get()); srt && rt) srt->SetSize(rt->size());
    }
    obj->GetComponent<Image>()->color = rec.COLOR;
    if ((rec.FLIP_X || rec.FLIP_Y) && Turns(obj->GetComponent<Image>())) {
        Vector3 s = obj->transform()->localScale;
        obj->transform()->localScale = {rec.FLIP_X ? -s.x : s.x, rec.FLIP_Y ? -s.y : s.y, s.z};
    }
}

// A decorative object only shows; any other is selectable, with its entry in the list of objects.
void BattleManager::EnlistRoomObject(const RoomObjectPlacement& p, int& number) {
    const DUN::RoomObj& rec = p.rec;
    const Ref<GameObject>& obj = p.obj;
    if (Decorative(rec.EVENT)) {
        // Without this a picture that does nothing could catch the touch meant for an object under
        // it.
        obj->GetComponent<Image>()->raycastTarget = false;
        ROOMOBJDUMMYs.push_back(obj);
        return;
    }
    obj->AddComponent<AudioSource>();
    p.o->SetEventTrigger();
    // The index and the push below must stay in step: number counts only the selectable objects,
    // so it equals the position the object takes in ROOMOBJs. Skipping one of the two would shift
    // each later object.
    p.o->EVENT_ROOMOBJs_INDEX = number++;
    // Overwritten for each selectable object, so after placing it holds the last one of the list.
    SELECTOBJECT = obj;
    obj->layer = 9;
    ROOMOBJs.push_back(obj);
    Ref<GameObject> entry = Instantiate(SELECTABLEUI_BUTTON_prefab, SELECTABLEUI ? SELECTABLEUI->transform() : nullptr);
    if (Ref<SelectableUiManager> e = ComponentOf<SelectableUiManager>(entry)) {
        SELECTABLEUI_BUTTONs.push_back(entry);
        e->OBJCT = obj;
        p.o->SELECTABLEUI = entry;
        if (e->UiNAME) e->UiNAME->text = std::string(EnumName(rec.EVENT));
        entry->name = "OBJ_" + rec.OBJID;
        // Position from the count so far: even numbers go left, odd ones right, two to a row. The
        // fourth entry has at = 3, so it stands at x = 155 and y = -62; the fifth has at = 4 and
        // stands at x = -155 and y = -124.
        const size_t at = SELECTABLEUI_BUTTONs.size() - 1;
        entry->transform()->localPosition = {at % 2 ? kEntryColumn : -kEntryColumn,
                                             -kEntryHeight * static_cast<float>(at / 2), 0};
        e->Show();
    }
}

// By kind: each kind with a set-up of its own names it here; the others take none.
void BattleManager::SetUpRoomObjectKind(const RoomObjectPlacement& p) {
    using SetUp = void (BattleManager::*)(const RoomObjectPlacement&);
    // Pairs a kind with the member function that prepares it, so a new kind with its own set-up
    // needs only a new row below.
    struct Kind {
        EEVENT kind;
        SetUp setUp;
    };
    static const Kind kinds[] = {
        {EEVENT::KAIDAN_UP, &BattleManager::SetUpStairs},
        {EEVENT::KAIDAN_DOWN, &BattleManager::SetUpStairs},
        {EEVENT::BOSS, &BattleManager::SetUpGate},
        {EEVENT::GATE, &BattleManager::SetUpGate},
        {EEVENT::WGATE, &BattleManager::SetUpGate},
        {EEVENT::SGATE, &BattleManager::SetUpGate},
        {EEVENT::OBJECT, &BattleManager::SetUpObject},
        {EEVENT::CHECK_SWITCH, &BattleManager::SetUpSwitch},
        {EEVENT::TALK, &BattleManager::SetUpTalk},
        {EEVENT::CHECK, &BattleManager::SetUpTalk},
        {EEVENT::CHECK_ITEM, &BattleManager::SetUpTalk},
        {EEVENT::CHECK_TR, &BattleManager::SetUpTalk},
        {EEVENT::CHECK_MI, &BattleManager::SetUpTalk},
        {EEVENT::CHECK_LI, &BattleManager::SetUpTalk},
        {EEVENT::CHECK_CUTSUB, &BattleManager::SetUpCutSub},
        {EEVENT::CHECK_CUTSUB_CONFIRM, &BattleManager::SetUpCutSub},
        {EEVENT::CHECK_CUTSUB_CONFIRM_RESUME, &BattleManager::SetUpCutSub},
        {EEVENT::SHOP, &BattleManager::SetUpShop},
    };
    // The search stops at the first match, so a second row for the same kind would never run. A
    // kind without a row reaches the end and nothing is called.
    const auto* found = std::ranges::find(kinds, p.rec.EVENT, &Kind::kind);
    if (found != std::end(kinds)) (this->*found->setUp)(p);
}

// The room keeps one object for each direction, so with two stairs of the same kind the one placed
// last is the one it refers to.
void BattleManager::SetUpStairs(const RoomObjectPlacement& p) {
    if (!p.node) return;
    if (p.rec.EVENT == EEVENT::KAIDAN_UP)
        p.node->KAIDANUP_ACTIONOBJ = p.obj;
    else
        p.node->KAIDANDOWN_ACTIONOBJ = p.obj;
}

void BattleManager::SetUpGate(const RoomObjectPlacement& p) {
    const DUN::RoomObj& rec = p.rec;
    // An SGATE has no talk of its own; BOSS, GATE and WGATE take their lines in the short form,
    // without the clear-cut ids.
    if (rec.EVENT != EEVENT::SGATE) p.o->TalkScripts = CopyScripts(rec.TalkScripts, true);
    // BOSS has no effect of its own and shares the one of GATE.
    const Template& fx = rec.EVENT == EEVENT::SGATE   ? SGATE_Prefab
                         : rec.EVENT == EEVENT::WGATE ? WGATE_Prefab
                                                      : GATE_Prefab;
    if (rec.EVENT == EEVENT::SGATE)
        if (Ref<::GameManager> gm = LongLived::Shell()) gm->PlaySE(ESE::SGATE, 1, true);
    if (!fx.empty())
        if (Ref<GameObject> g = Instantiate(fx, p.obj->transform())) {
            g->transform()->localPosition = {0, 0, 0};
            if (auto ps = g->GetComponent<ParticleSystem>()) ps->Play();
            // Kept so that ShowRoomObjectsAgain can start the effect again after a battle; a gate
            // whose template is empty has none and is passed over there.
            p.o->GATEFX = g;
        }
    p.o->DISASTER_ENEMYGROUPs = rec.DISASTER_ENEMYGROUPs;
    p.o->DISASTER_ID = p.disasterid;
    disasterobjflg = true;
}

// An object to open: its check box, ticked when the save has it opened.
void BattleManager::SetUpObject(const RoomObjectPlacement& p) {
    if (auto e = ComponentOf<SelectableUiManager>(p.o->SELECTABLEUI)) {
        Show(e->UiCHECKBOX, true);
        if (IsOpened(p.record.get(), p.did, p.rec.OBJID)) {
            // The object and its list entry each have their own opened state, so both must be
            // told, here and in ShowRoomObjectsAgain.
            p.o->Opend();
            e->Opend();
        }
    }
}

// A switch: turned on when the save has it opened; it talks as a checked object does.
void BattleManager::SetUpSwitch(const RoomObjectPlacement& p) {
    if (auto e = ComponentOf<SelectableUiManager>(p.o->SELECTABLEUI);
        e && IsOpened(p.record.get(), p.did, p.rec.OBJID)) {
        // Unlike an object to open, a switch gets only its flag set here and Opend() is not called
        // on it; its entry is marked in the same way as the others.
        p.o->OPEND = true;
        e->Opend();
    }
    // Runs whether the switch is on or off, so one already turned on can still be talked to.
    SetUpTalk(p);
}

void BattleManager::SetUpTalk(const RoomObjectPlacement& p) {
    // The full form, since these talks carry the clear-cut ids and values of their lines.
    p.o->TalkScripts = CopyScripts(p.rec.TalkScripts, false);
    StartCoroutine(SetTalkIcon(p.obj, "", "", p.rec.TALKICONTYPE));
}

// A sub cut scene's object; without a cut it takes no taps.
void BattleManager::SetUpCutSub(const RoomObjectPlacement& p) {
    if (p.rec.CUTIDSUB == ECUTID::NONE) {
        // Returns before the balloon is made, so an object that cannot start a cut scene does not
        // look as if it could.
        if (auto t = p.obj->GetComponent<EventTrigger>()) t->SetEnabled(false);
        return;
    }
    StartCoroutine(SetTalkIcon(p.obj, "", "", CUT::ETALKFUKIDASHITYPE::OBJ));
}

// The goods were already set in CreateRoomObject, so only the balloon is left to add.
void BattleManager::SetUpShop(const RoomObjectPlacement& p) {
    StartCoroutine(SetTalkIcon(p.obj, "", "", CUT::ETALKFUKIDASHITYPE::OBJ));
}

bool BattleManager::PartyHas(int id) const {
    Ref<SoulData> record = LongLived::Record();
    if (!record) return false;
    // Being in the save's list of characters is not enough: PARTYinFLG must be set as well. Empty
    // places in the list are passed over.
    return std::ranges::any_of(record->CDats, [id](const auto& c) { return c && c->ID == id && c->PARTYinFLG; });
}

void BattleManager::MakeDoor(EDOOR eDOOR) {
    if (!DUNGEONDATA) return;
    const DUN::BackGround& bg = DUNGEONDATA->BG;
    const Color wall = bg.DEFAULT_BGB_KABE_COLOR;
    // The side pieces are drawn lighter than the wall colour by 0.25 on each channel, held at 1: a
    // channel of 0.4 becomes 0.65 and one of 0.9 becomes 1.
    const Color side{std::min(1.0f, wall.r + 0.25f), std::min(1.0f, wall.g + 0.25f), std::min(1.0f, wall.b + 0.25f), 1};
    std::string sprite;
    bool mirrored = false;
    // The starting values describe a left piece: side tint, left slot, not mirrored. Each case
    // changes only what differs, so a new door kind takes these unless it sets its own.
    Color tint = side;
    EPOS slot = EPOS::DUN_LEFT;
    bool compact = false;
    switch (eDOOR) {
        case EDOOR::UP:
            sprite = bg.UPDOOR;
            tint = wall;
            slot = EPOS::DUN_UPDOOR;
            break;
        case EDOOR::DOWN:
            sprite = bg.DOWNDOOR;
            // The near door uses the plain wall colour at 0.3 opacity, so what lies behind it
            // stays visible.
            tint = Color(wall.r, wall.g, wall.b, 0.3f);
            slot = EPOS::DUN_DOWN;
            compact = MINIMALFLG;
            break;
        case EDOOR::LEFT:
            sprite = bg.LRDOOR;
            // Left and right share one picture drawn for the right side; the left piece turns it
            // over.
            mirrored = true;
            break;
        case EDOOR::RIGHT:
            sprite = bg.LRDOOR;
            slot = EPOS::DUN_RIGHT;
            break;
        case EDOOR::LEFTKABE:
            sprite = bg.LRKABE;
            mirrored = true;
            break;
        case EDOOR::RIGHTKABE:
            sprite = bg.LRKABE;
            slot = EPOS::DUN_RIGHT;
            break;
    }
    Ref<GameObject> piece = GameObject::Create<RectTransform>("obj", transform());
    Ref<::Canvas> c = piece->AddComponent<::Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = 2;
    piece->AddComponent<CanvasGroup>();
    Ref<Image> img = piece->AddComponent<Image>();
    if (!sprite.empty()) img->sprite = Sprite::Load(sprite);
    img->color = tint;
    img->raycastTarget = false;
    if (auto rt = RectTransform::Of(piece.get())) rt->SetSize({120, 160});
    piece->transform()->localPosition = pos.GetPOS(slot, compact);
    if (mirrored && Turns(img)) piece->transform()->localScale = {-1, 1, 1};
    Ref<ObjectManager> o = piece->AddComponent<ObjectManager>();
    // ShowRoomObjectsAgain sets the picture back to this colour, so it must hold the tint actually
    // used and not the manager's default.
    o->COLOR = tint;
    o->PICTURE = piece;
    // Doors and walls are kept with the decorative objects, so they fade and go with the room but
    // cannot be selected.
    ROOMOBJDUMMYs.push_back(piece);
}

Routine BattleManager::ClearRoomObjects() {
    for (const auto* list : {&ROOMOBJs, &ROOMOBJDUMMYs})
        for (const Ref<GameObject>& obj : *list) LongLived::FadeGroupOf(obj, 0, 0.1f);
    // The lists are emptied before the wait, so a selection made during the fade finds no object
    // that is about to be destroyed. The local lists keep the old ones until the fade is over.
    std::vector<Ref<GameObject>> touchable = std::move(ROOMOBJs), pieces = std::move(ROOMOBJDUMMYs);
    ROOMOBJs.clear();
    ROOMOBJDUMMYs.clear();
    co_await Wait(0.1f);
    for (const Ref<GameObject>& obj : touchable) {
        // The balloon hangs from the director and not from the object, so destroying the object
        // would leave it standing.
        if (auto o = ComponentOf<ObjectManager>(obj)) Destroy(o->TALKICON);
        Destroy(obj);
    }
    for (const Ref<GameObject>& obj : pieces) Destroy(obj);
    ClearTagObject("shadow");
}

// Makes nothing anew: the same objects are switched on again with their indexes and entries
// unchanged, and only the state a battle may have altered is set right.
void BattleManager::ShowRoomObjectsAgain() {
    Ref<SoulData> record = LongLived::Record();
    const DUN::EDUNGEONID did = DUNGEONDATA ? DUNGEONDATA->DUNGEONID : DUN::EDUNGEONID::NOTHING;
    for (const Ref<GameObject>& obj : ROOMOBJs) {
        Ref<ObjectManager> o = ComponentOf<ObjectManager>(obj);
        if (!o) continue;
        obj->SetActive(true);
        if (auto g = obj->GetComponent<CanvasGroup>()) g->alpha = 1;
        o->PlayAnimation();
        if (o->EVENT == EEVENT::OBJECT) {
            if (o->OPEND) {
                o->Opend();
                if (auto e = ComponentOf<SelectableUiManager>(o->SELECTABLEUI)) e->Opend();
            } else {
                // Placing sets WaitLock on each object; here it is lifted for those still closed,
                // so they can be used again.
                o->WaitLock = false;
            }
        }
        if ((o->EVENT == EEVENT::GATE || o->EVENT == EEVENT::WGATE) && o->GATEFX) {
            // The save is asked again, since the battle may have been the one for this gate. An
            // opened gate is hidden but stays in ROOMOBJs, so the other objects keep their
            // indexes.
            if (IsOpened(record.get(), did, o->OBJID)) {
                obj->SetActive(false);
            } else if (auto ps = o->GATEFX->GetComponent<ParticleSystem>()) {
                ps->Play();
            }
        }
    }
    for (const Ref<GameObject>& obj : ROOMOBJDUMMYs) {
        obj->SetActive(true);
        if (auto g = obj->GetComponent<CanvasGroup>()) g->alpha = 1;
        if (auto o = ComponentOf<ObjectManager>(obj))
            if (auto img = obj->GetComponent<Image>()) img->color = o->COLOR;
    }
    FadeTagObject("shadow", false);
}

// The arguments are taken by value because the routine goes on after the caller has returned;
// references to the caller's strings would no longer be good.
Routine BattleManager::SetTalkIcon(Ref<GameObject> obj, std::string iconmsg, std::string talkname,
                                   CUT::ETALKFUKIDASHITYPE icontype) {
    if (!obj || Fukidashi.empty()) co_return;
    Ref<GameObject> balloon = Instantiate(Fukidashi, transform());
    Ref<FukidashiManager> f = ComponentOf<FukidashiManager>(balloon);
    if (!f) co_return;
    balloon->tag = "fukidashi";
    if (auto g = balloon->GetComponent<CanvasGroup>()) g->alpha = 0;
    if (f->Canvas) f->Canvas->sortingOrder = 3;
    // An object without a rectangle is treated as 50 high, the size of one placed on a slot.
    const float half = RectTransform::Of(obj.get()) ? RectTransform::Of(obj.get())->size().y / 2 : 25;
    // The balloon is placed 30 below the object's upper edge, counted from its middle: for a
    // height of 50 that is 25 - 30, or 5 below the middle; for 160 it is 50 above it.
    balloon->transform()->localPosition = obj->transform()->localPosition + Vector3{0, half - 30, 0};
    f->SetSprite(f->CheckSize(iconmsg, icontype), false, true);
    // ClearRoomObjects finds the balloon through this reference, so it must be set for the balloon
    // to go with its object.
    if (auto o = ComponentOf<ObjectManager>(obj)) o->TALKICON = balloon;
    StartCoroutine(f->StartWaitTalk(talkname, iconmsg, 0, false, true));
    // Delays only a caller that awaits this routine; the balloon's own talk runs separately from
    // the line above.
    co_await Wait(0.2f);
}

void BattleManager::SetSelectableFX(Ref<GameObject> obj) {
    Ref<ObjectManager> o = ComponentOf<ObjectManager>(obj);
    if (!o || SELECTABLEOBJFX.empty()) return;
    // A child of the object, so it moves with it and is destroyed with it.
    Ref<GameObject> fx = Instantiate(SELECTABLEOBJFX, obj->transform());
    if (!fx) return;
    fx->transform()->localPosition = {0, 0, 0};
    o->SELECTABLEFX = fx;
    if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
}

void BattleManager::D_OBJTARGET(bool roominfirstflg) {
    (void)roominfirstflg;
    // The old marker goes before the index is checked, so with an empty room or an index out of
    // range no object is marked and no marker remains.
    Destroy(DTARGETFX);
    DTARGETFX = {};
    for (const Ref<GameObject>& obj : ROOMOBJs)
        if (auto o = ComponentOf<ObjectManager>(obj)) o->SELECTFLG = false;
    if (ROOMOBJsINDEX < 0 || ROOMOBJsINDEX >= static_cast<int>(ROOMOBJs.size())) return;
    const Ref<GameObject>& selected = ROOMOBJs[static_cast<size_t>(ROOMOBJsINDEX)];
    if (auto o = ComponentOf<ObjectManager>(selected)) o->SELECTFLG = true;
    if (!DTARGETFXPrefab.empty() && selected) {
        DTARGETFX = Instantiate(DTARGETFXPrefab, transform());
        if (DTARGETFX) {
            // The marker hangs from the director and takes the object's position once; it would
            // not follow an object that moves afterwards.
            DTARGETFX->transform()->localPosition = selected->transform()->localPosition;
            if (auto ps = DTARGETFX->GetComponent<ParticleSystem>()) ps->Play();
        }
    }
    // A second pass, after the flags are settled, so that the list shows the same single selection
    // as the room.
    for (const Ref<GameObject>& obj : ROOMOBJs)
        if (auto o = ComponentOf<ObjectManager>(obj))
            if (auto e = ComponentOf<SelectableUiManager>(o->SELECTABLEUI)) e->SwitchSelect(o->SELECTFLG);
}

void BattleManager::D_NEXT() {
    // The buttons are locked for a moment even when there is nothing to change to, which keeps
    // quick taps from running through the list.
    StartCoroutine(WaitLockSelecter(0.1f));
    if (ROOMOBJs.size() < 2) return;
    // Goes round at the end: with three objects, index 2 is followed by 0. With fewer than two,
    // the line above has already returned.
    ROOMOBJsINDEX = ROOMOBJsINDEX + 1 >= static_cast<int>(ROOMOBJs.size()) ? 0 : ROOMOBJsINDEX + 1;
    D_OBJTARGET(false);
}

void BattleManager::D_PREV() {
    StartCoroutine(WaitLockSelecter(0.1f));
    if (ROOMOBJs.size() < 2) return;
    // The same ring backwards: with three objects, 0 is followed by 2.
    ROOMOBJsINDEX = ROOMOBJsINDEX - 1 < 0 ? static_cast<int>(ROOMOBJs.size()) - 1 : ROOMOBJsINDEX - 1;
    D_OBJTARGET(false);
}

Routine BattleManager::WaitLockSelecter(float wait) {
    for (const auto& b : {BOBJSELECT_L, BOBJSELECT_R})
        if (auto button = ComponentOf<Button>(b)) button->interactable = false;
    co_await Wait(wait);
    // The buttons are looked up again after the wait instead of being kept across it, and one that
    // has no Button component is passed over.
    for (const auto& b : {BOBJSELECT_L, BOBJSELECT_R})
        if (auto button = ComponentOf<Button>(b)) button->interactable = true;
}

void BattleManager::TouchActionDungeon(bool roominfirstflg) {
    (void)roominfirstflg;
    SceneLock();
    // GoObj runs as a routine of its own, so this returns before the action on the object is
    // finished. In a room without selectable objects none is started.
    if (!ROOMOBJs.empty()) StartCoroutine(GoObj());
}

Routine BattleManager::PlayOPENSE() {
    // The sound starts one frame after the call. The clip and the source are checked after that,
    // so they may still be set within the same frame.
    co_await NextFrame();
    Ref<::GameManager> gm = LongLived::Shell();
    // Without the shell there is no volume setting to ask for, and the sound plays at full volume.
    if (audioSource && OPENSE) audioSource->PlayOneShot(OPENSE, gm ? gm->GetVolume(1) : 1);
}
