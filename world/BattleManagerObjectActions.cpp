// What acting on a room object does, by its kind: stairs move the party, chests pay out, signs and switches
// ask through the dialog, gates offer a fight, people talk, cut checks start their scenes and navigation
// terminals open the reference window.
#include <algorithm>
#include <array>

#include "battle/BattleManager.h"
#include "cutscenes/records/ECUTID.h"
#include "dialogs/AskConfirm.h"
#include "dialogs/TutorialManager.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "items/ItemManager.h"
#include "items/YenManager.h"
#include "items/records/EITEMTYPE.h"
#include "items/records/ItemData.h"
#include "items/records/ItemMonoObject.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"
#include "world/ObjectManager.h"
#include "world/RoomManager.h"
#include "world/SelectableUiManager.h"

using CUT::ECUTID;
using DUN::EEVENT;

namespace {

// The most money a chest may bring the purse to. With 9999900 in hand a chest of 99 is paid out,
// while one of 100 is refused whole.
constexpr int kPurseLimit = 9999999;

// Keeps each id in the list once, so marking the same cut again changes nothing.
void AddCleared(SoulData& record, ECUTID id) {
    if (std::ranges::find(record.CLEAREVENTs, id) == record.CLEAREVENTs.end()) record.CLEAREVENTs.push_back(id);
}

// Updates the object in the room, its list entry and the record together. The record entry is
// added without a search for duplicates, so callers must test OPEND first, as Chest does.
void MarkOpened(BattleManager& bm, ObjectManager& o) {
    Ref<SoulData> record = LongLived::Record();
    o.OPEND = true;
    if (auto e = ComponentOf<SelectableUiManager>(o.SELECTABLEUI)) e->Opend();
    if (record && bm.DUNGEONDATA) record->OPEN_OBJECTs.push_back({bm.DUNGEONDATA->DUNGEONID, o.OBJID});
}

void StopSparkle(ObjectManager& o) {
    if (auto ps = ComponentOf<ParticleSystem>(o.SELECTABLEFX)) ps->Stop();
}

// Only tells the player; the chest stays closed because Chest returns before MarkOpened and can be
// tried again later.
void Refuse() {
    if (Ref<::GameManager> gm = LongLived::Shell()) gm->PlaySE(ESE::ALERT, 1, true);
    ConfirmManager::Context c;
    c.msg = LongLived::Word("これいじょうもてません");
    AskConfirm(ECONFIRM::ALERT_CLOSE, c);
}

// The map's nodes belong to the floor being left, so they are removed before OpenRoom. The move
// carries both the stairs' own position and the step to walk on them.
void Stairs(BattleManager& bm, ObjectManager& o) {
    if (bm.UiMAPALL)
        for (Transform* child : std::vector<Transform*>(bm.UiMAPALL->transform()->children()))
            Destroy(Ref<GameObject>(child->gameObject()));
    bm.MAPROOMs.clear();
    BattleManager::RoomMove m;
    m.did = bm.DUNGEONDATA ? bm.DUNGEONDATA->DUNGEONID : DUN::EDUNGEONID::NOTHING;
    m.f = o.MOVEFLOOR;
    m.rid = o.MOVEROOMID;
    m.reway = bm.PREV_WAY;
    m.kaidanpos = o.POS;
    m.kaidanMOVEPOS = o.MOVEPOS;
    m.kaidanMOVETURN = o.MOVETURN;
    bm.OpenRoom(m);
}

// Pays out either money or items. A chest with MONEY above 0 takes the first branch and returns,
// so items listed beside it are not given.
void Chest(BattleManager& bm, ObjectManager& o) {
    // Started before any test, so each early return below, including the one for an opened chest,
    // still gives the input back.
    bm.StartCoroutine(bm.SceneWaitOpen(0.2f, true, 9));
    if (o.OPEND) return;
    Ref<SoulData> record = LongLived::Record();
    Ref<::GameManager> gm = LongLived::Shell();
    if (!record) return;
    if (o.MONEY > 0) {
        if (record->YEN + o.MONEY > kPurseLimit) {
            Refuse();
            return;
        }
        bm.StartCoroutine(bm.PlayOPENSE());
        StopSparkle(o);
        record->YEN += o.MONEY;
        if (Ref<GameObject> counter = GameObject::Find("YenManager"))
            if (auto yen = counter->GetComponent<YenManager>()) yen->UpdateCounter();
        BattleManager::MessageOptions banner;
        banner.GET = true;
        if (gm) banner.icon = gm->IMG_YEN;
        bm.ShowMessage(std::to_string(o.MONEY) + LongLived::Word("YEN"), banner);
        o.Open(std::to_string(o.MONEY) + LongLived::Word("YEN"), 0);
        MarkOpened(bm, o);
        return;
    }
    Ref<ItemManager> factory = ComponentOf<ItemManager>(bm.ItemManager);
    // One item at its limit refuses the whole chest. The test comes before anything is made, so a
    // chest is never emptied in part.
    const bool full = factory && std::ranges::any_of(o.ITEMs, [&factory](const ITEM::ItemMonoRef& it) {
                          return it && factory->IsMAX(it->item);
                      });
    if (full) {
        Refuse();
        return;
    }
    StopSparkle(o);
    bm.StartCoroutine(bm.PlayOPENSE());
    bool any = false;
    for (const ITEM::ItemMonoRef& it : o.ITEMs) {
        if (!it) continue;
        any = true;
        if (factory) {
            MakeItemArgs args;
            args.AMMOUNT = 1;
            args.enhance = o.ENSLOT;
            factory->MakeItem(it->item, args);
        }
        const std::string name = gm ? gm->ConvT_ItemName(it->item.ITEMID) : std::to_string(it->item.ITEMID);
        BattleManager::MessageOptions banner;
        banner.GET = true;
        // The item's own picture and its side marks; an arts book shows the book.
        auto picture = [](const std::string& path) {
            return path.empty() ? std::shared_ptr<Sprite>() : Sprite::Load(path);
        };
        banner.icon = picture(it->item.SPRITE);
        banner.iconsub = picture(it->item.SUBSPRITE);
        banner.iconL = picture(it->item.ICONLEFT);
        banner.iconR = picture(it->item.ICONRIGHT);
        // Must follow the loading of the item's picture, which would otherwise replace the book
        // again.
        if (gm && it->item.TYPE == ITEM::EITEMTYPE::UNION) banner.icon = gm->IMG_BOOK;
        bm.ShowMessage(name, banner);
        o.Open(name, static_cast<int>(it->item.GRADE));
    }
    // A chest without usable entries still opens, just without a name to show, and is recorded
    // like the others.
    if (!any) o.Open();
    MarkOpened(bm, o);
}

// Sets both indices to the first line of the first script. StartCheck takes its text from
// SELECTOBJECT, not from the object passed in here.
void Sign(BattleManager& bm, ObjectManager&) {
    bm.STORYINDEX = 0;
    bm.TALKINDEX = 0;
    bm.StartCoroutine(bm.StartCheck());
}

// Remembers which object is being fought before asking, as ConfirmBattle hides
// DISASTER_CURRENTOBJ.
void Gate(BattleManager& bm, ObjectManager& o) {
    bm.STORYINDEX = 0;
    bm.TALKINDEX = 0;
    bm.DISASTER_CURRENTOBJ = Ref<GameObject>(o.gameObject());
    // A strange gate hands on no object id, because RollEncounter builds it on the spot and it is
    // not among the dungeon's own objects.
    bm.GATEBATTLE_OBJID = o.EVENT == EEVENT::SGATE ? std::string() : o.OBJID;
    // Must be raised before StartGate runs, which words its question by this flag.
    if (o.EVENT == EEVENT::SGATE) bm.SGATE_FLG = true;
    bm.StartCoroutine(bm.StartGate(o.DISASTER_ENEMYGROUPs));
}

// A boss stands in the room as a gate does: its first talk line asks, and OK starts the fight.
void Boss(BattleManager& bm, ObjectManager& o) {
    bm.STORYINDEX = 0;
    bm.TALKINDEX = 0;
    bm.DISASTER_CURRENTOBJ = Ref<GameObject>(o.gameObject());
    bm.GATEBATTLE_OBJID = o.OBJID;
    bm.StartCoroutine(bm.StartBOSS(o.DISASTER_ENEMYGROUPs));
}

void Talk(BattleManager& bm, ObjectManager&) { bm.StartObjectTalk(); }

void Switch(BattleManager& bm, ObjectManager&) {
    bm.STORYINDEX = 0;
    bm.TALKINDEX = 0;
    bm.StartCoroutine(bm.StartCheckSwitch());
}

// The second argument makes CheckEvent answer even if no event can start. Only the CONFIRM kind
// asks first; CHECK_CUTSUB starts its scene directly.
void CutSub(BattleManager& bm, ObjectManager& o) {
    bm.CheckEvent(o.CUTIDSUB, true, o.EVENT == EEVENT::CHECK_CUTSUB_CONFIRM);
}

void Resume(BattleManager& bm, ObjectManager& o) { bm.ResumeDungeon(o.RESUME_EVENT_ID, o.CUTIDSUB); }

void Navi(BattleManager& bm, ObjectManager& o) { bm.StartCoroutine(bm.StartCheckNavi(o.EVENT == EEVENT::CHECK_MI)); }

// The shop opens right away, while the room's input comes back through a wait of one second.
void Shop(BattleManager& bm, ObjectManager& o) {
    bm.StartCoroutine(bm.SceneWaitOpen(1, true, 9));
    if (Ref<::MainManager> menu = LongLived::Menu()) menu->ShowShop(o.SHOPEVENT);
}

// Kinds with nothing to do give the input back, so the room does not stay locked.
void Nothing(BattleManager& bm, ObjectManager&) { bm.StartCoroutine(bm.SceneWaitOpen(0, true, 9)); }

using Action = void (*)(BattleManager&, ObjectManager&);
// Maps the number of an event kind to its handler. The table is filled with Nothing first, so a
// kind without a line of its own still returns the input. It is built at compile time, so naming a
// kind of 28 or more here fails to compile until the size is raised.
constexpr std::array<Action, 28> kActions = [] {
    std::array<Action, 28> t{};
    t.fill(Nothing);
    t[static_cast<size_t>(EEVENT::KAIDAN_UP)] = Stairs;
    t[static_cast<size_t>(EEVENT::KAIDAN_DOWN)] = Stairs;
    t[static_cast<size_t>(EEVENT::SHOP)] = Shop;
    t[static_cast<size_t>(EEVENT::OBJECT)] = Chest;
    t[static_cast<size_t>(EEVENT::TALK)] = Talk;
    t[static_cast<size_t>(EEVENT::CHECK)] = Sign;
    t[static_cast<size_t>(EEVENT::CHECK_ITEM)] = Sign;
    t[static_cast<size_t>(EEVENT::BOSS)] = Boss;
    t[static_cast<size_t>(EEVENT::GATE)] = Gate;
    t[static_cast<size_t>(EEVENT::WGATE)] = Gate;
    t[static_cast<size_t>(EEVENT::SGATE)] = Gate;
    t[static_cast<size_t>(EEVENT::CHECK_CUTSUB)] = CutSub;
    t[static_cast<size_t>(EEVENT::CHECK_CUTSUB_CONFIRM)] = CutSub;
    t[static_cast<size_t>(EEVENT::CHECK_CUTSUB_CONFIRM_RESUME)] = Resume;
    t[static_cast<size_t>(EEVENT::CHECK_SWITCH)] = Switch;
    t[static_cast<size_t>(EEVENT::CHECK_TR)] = Navi;
    t[static_cast<size_t>(EEVENT::CHECK_MI)] = Navi;
    t[static_cast<size_t>(EEVENT::CHECK_LI)] = Navi;
    return t;
}();

}  // namespace

// Runs the action of the object at ROOMOBJsINDEX, which ShowTargetFX sets to 0 for the first one.
// The handlers start their own routines, so this one does not wait for their dialogs.
Routine BattleManager::GoObj() {
    if (Ref<::GameManager> gm = LongLived::Shell()) gm->PlaySE(ESE::SELECT, 1, true);
    if (ROOMOBJsINDEX >= 0 && ROOMOBJsINDEX < static_cast<int>(ROOMOBJs.size()))
        if (Ref<ObjectManager> o = ComponentOf<ObjectManager>(ROOMOBJs[static_cast<size_t>(ROOMOBJsINDEX)])) {
            const auto kind = static_cast<size_t>(o->EVENT);
            // The bound also covers negative values, which become huge as size_t. A kind outside
            // the table runs no handler.
            if (kind < kActions.size()) kActions[kind](*this, *o);
        }
    // Acting on an object ends its marking; the reference is emptied so that nothing later refers
    // to the destroyed marker.
    Destroy(DTARGETFX);
    DTARGETFX = {};
    co_await NextFrame();
}

// Shows one talk line of the selected object in the check dialog. The talk icons are hidden
// meanwhile and come back with TerminateCheck.
Routine BattleManager::StartCheck() {
    co_await NextFrame();
    Ref<ObjectManager> o = ComponentOf<ObjectManager>(SELECTOBJECT);
    for (const Ref<GameObject>& obj : ROOMOBJs)
        if (auto each = ComponentOf<ObjectManager>(obj); each && each->TALKICON) each->TALKICON->SetActive(false);
    std::string text;
    // Only the upper bounds are tested, so both indices must not be negative; Sign sets them to 0
    // beforehand. Without a matching line the dialog opens with empty text.
    if (o && STORYINDEX < static_cast<int>(o->TalkScripts.size())) {
        const auto& lines = o->TalkScripts[static_cast<size_t>(STORYINDEX)].STORY;
        if (TALKINDEX < static_cast<int>(lines.size())) {
            text = lines[static_cast<size_t>(TALKINDEX)].text;
            // Reading a line can also start a mission, if the line carries a cut to clear.
            MissionStart(lines[static_cast<size_t>(TALKINDEX)].add_CLEARCUT);
        }
    }
    ConfirmManager::Context c;
    c.checkmsg = text;
    AskConfirm(ECONFIRM::CHECK, c);
}

// Announces a mission and marks its cut as cleared. That mark makes the test at the top return on
// the next reading, so the banner appears once per cut. If several missions show the same cut, the
// last one gives the title.
void BattleManager::MissionStart(ECUTID cut) {
    Ref<SoulData> record = LongLived::Record();
    if (cut == ECUTID::NONE || !record || LongLived::IsCleared(cut)) return;
    Ref<::GameManager> gm = LongLived::Shell();
    std::string msg;
    if (gm)
        for (const auto& m : gm->Mission)
            if (m.SHOW_CUTID == cut) msg = gm->ConvT_WORD("「@A」スタート", gm->ConvT_MisTitle(m.ID, m.SUB_ID));
    BattleManager::MessageOptions banner;
    banner.wait = 2;
    banner.mission = true;
    ShowMessage(msg, banner);
    AddCleared(*record, cut);
}

// Counterpart of StartCheck and StartCheckSwitch: shows the talk icons again and gives the input
// back.
void BattleManager::TerminateCheck() {
    for (const Ref<GameObject>& obj : ROOMOBJs)
        if (auto o = ComponentOf<ObjectManager>(obj); o && o->TALKICON) o->TALKICON->SetActive(true);
    StartCoroutine(SceneWaitOpen(0, true, 9));
}

Routine BattleManager::StartCheckSwitch() {
    co_await NextFrame();
    for (const Ref<GameObject>& obj : ROOMOBJs)
        if (auto each = ComponentOf<ObjectManager>(obj); each && each->TALKICON) each->TALKICON->SetActive(false);
    Ref<ObjectManager> o = ComponentOf<ObjectManager>(SELECTOBJECT);
    if (!o) co_return;
    // Any index out of range, negative ones included, gives an empty text, so a switch without a
    // second script still opens its dialog.
    auto line = [&o](int script, int index) -> std::string {
        if (script < 0 || script >= static_cast<int>(o->TalkScripts.size())) return {};
        const auto& lines = o->TalkScripts[static_cast<size_t>(script)].STORY;
        return index >= 0 && index < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(index)].text
                                                                    : std::string();
    };
    ConfirmManager::Context c;
    if (o->OPEND) {
        c.checkmsg = line(STORYINDEX + 1, TALKINDEX);
        AskConfirm(ECONFIRM::CHECK, c);
    } else {
        c.checkmsg = line(STORYINDEX, TALKINDEX);
        c.msg = line(STORYINDEX, TALKINDEX + 1);
        AskConfirm(ECONFIRM::CHECK_SWITCH, c);
    }
}

// Turns the selected switch on in the room and in the record. The test of OPEND keeps a second
// confirmation from adding another entry to OPEN_OBJECTs.
void BattleManager::SwitchON(const std::string& Msg) {
    Ref<ObjectManager> o = ComponentOf<ObjectManager>(SELECTOBJECT);
    Ref<SoulData> record = LongLived::Record();
    if (!o || o->OPEND || !record || !DUNGEONDATA) return;
    // Must come before this switch is recorded. It counts the switches turned on earlier and, at
    // the limit, erases the entries of all linked switches; run afterwards, it could wipe out the
    // press being made now.
    CheckLinkButton();
    if (Ref<::GameManager> gm = LongLived::Shell()) gm->PlaySE(ESE::SWITCH_A, 1, true);
    AddCleared(*record, o->CUTIDSUB);
    o->OPEND = true;
    o->PlayAnimation();
    record->OPEN_OBJECTs.push_back({DUNGEONDATA->DUNGEONID, o->OBJID});
    BattleManager::MessageOptions banner;
    banner.wait = 1.5f;
    ShowMessage(Msg, banner);
    // The cut just cleared feeds the map's layout, so an open map is drawn again.
    StartCoroutine(UpdateMAP());
    TerminateCheck();
}

// Limits how many linked switches of a room can be on together; a limit of 0 means the room has no
// such rule. On reaching the limit all linked switches are released, not just the oldest.
void BattleManager::CheckLinkButton() {
    const DUN::Room* r = CurrentRoom();
    Ref<SoulData> record = LongLived::Record();
    if (!r || !record || !DUNGEONDATA || r->LINK_SWITCH_UPPER_COUNT == 0) return;
    const DUN::EDUNGEONID did = DUNGEONDATA->DUNGEONID;
    auto on = [&](const std::string& objid) {
        return std::ranges::any_of(record->OPEN_OBJECTs, [&](const SoulData::OpenOBJECT& e) {
            return e.DUNGEONID == did && e.OBJID == objid;
        });
    };
    int count = 0;
    // Counts from the room's data and the record, so a linked switch counts even if its object is
    // not standing in the room.
    for (const auto& rec : r->ROOMOBJs)
        if (rec.LINK_SWITCH && on(rec.OBJID)) {
            Debug::Log("すでにスイッチのボタン:" + rec.OBJID);
            ++count;
        }
    // With a limit of 2, the first two presses find 0 and 1 switches on and return here. The third
    // finds 2, releases both, and SwitchON then leaves only the third one on.
    if (count < r->LINK_SWITCH_UPPER_COUNT) return;
    BattleManager::MessageOptions banner;
    banner.wait = 1.5f;
    ShowMessage(LongLived::Word("スイッチがかいじょされた!"), banner);
    Debug::Log("上限をこえているのでスイッチオフ、クリアイベントも削除");
    for (const auto& rec : r->ROOMOBJs) {
        if (!rec.LINK_SWITCH) continue;
        std::erase_if(record->OPEN_OBJECTs,
                      [&](const SoulData::OpenOBJECT& e) { return e.DUNGEONID == did && e.OBJID == rec.OBJID; });
        // The cut goes together with the switch entry, so conditions built on it fail again until
        // the switch is pressed anew.
        std::erase(record->CLEAREVENTs, rec.CUTIDSUB);
        // The record alone would not change what is on screen, so the standing objects are set
        // back as well.
        for (const Ref<GameObject>& obj : ROOMOBJs)
            if (auto each = ComponentOf<ObjectManager>(obj); each && each->OBJID == rec.OBJID) {
                each->OPEND = false;
                each->PlayAnimation();
            }
    }
}

// Takes the groups by value, since the routine suspends for a frame and the gate object could be
// gone by then.
Routine BattleManager::StartGate(std::vector<EV::ENEMYIDPOSGROUP> egs) {
    co_await NextFrame();
    std::string question =
        LongLived::Word(SGATE_FLG ? "ストレンジゲートをハカイしますか？" : "ゲートをハカイしますか？");
    if (Ref<SoulData> record = LongLived::Record()) {
        // Counts weapons, armour and accessories with a UID of at least 1000, leaving out those
        // whose EROLL is OTH1.
        const auto gear = std::ranges::count_if(record->itemDatas, [](const ITEM::ItemData& d) {
            return d.UID >= 1000 &&
                   (d.TYPE == ITEM::EITEMTYPE::WEAPON || d.TYPE == ITEM::EITEMTYPE::ARMOR_A ||
                    d.TYPE == ITEM::EITEMTYPE::ACCE) &&
                   d.EROLL != ITEM::EROLL::OTH1;
        });
        // At 95 pieces the question stays plain; from 96 on the warning is added. It only informs,
        // and the gate can be fought either way.
        if (gear >= 96)
            question += LongLived::Word(
                "\n\n<color=\"#FF1010\">ギアのしょじすうじょうげんをこえると\nバトルしゅうりょうごてにはいりません</"
                "color>");
    }
    ConfirmManager::Context c;
    c.checkmsg = question;
    // Points at this routine's own copy, so the pointer is valid only as long as the routine is
    // alive.
    c.es = &egs;
    AskConfirm(ECONFIRM::GATE, c);
}

// Asks with the boss's own talk line instead of a fixed question. The enemy groups come from the
// caller, but the text comes from SELECTOBJECT.
Routine BattleManager::StartBOSS(std::vector<EV::ENEMYIDPOSGROUP> egs) {
    co_await NextFrame();
    ConfirmManager::Context c;
    Ref<ObjectManager> o = ComponentOf<ObjectManager>(SELECTOBJECT);
    // The conditional yields a temporary list, which this reference keeps alive to the end of the
    // routine.
    const auto& scripts = o ? o->TalkScripts : std::vector<DUN::TalkScript>{};
    // As size_t a negative index such as -1 becomes huge and fails the bounds test, leaving the
    // text empty.
    const auto s = static_cast<size_t>(STORYINDEX), t = static_cast<size_t>(TALKINDEX);
    if (s < scripts.size() && t < scripts[s].STORY.size()) c.checkmsg = scripts[s].STORY[t].text;
    c.es = &egs;
    AskConfirm(ECONFIRM::BOSS, c);
}

// Opens the mission window from a terminal. The lamp and the mission button are switched off
// before the frame passes, so the button cannot open the window a second time meanwhile.
Routine BattleManager::StartCheckNavi(bool missions) {
    Ref<::MainManager> menu = LongLived::Menu();
    if (menu) {
        menu->SwitchMissionLamp(false);
        if (auto b = ComponentOf<Button>(menu->UiMISSION_BUTTON)) b->interactable = false;
    }
    co_await NextFrame();
    // Fetched again because the menu may have gone during the frame.
    menu = LongLived::Menu();
    if (!menu) co_return;
    // The window's close gives the room its input back.
    if (Ref<TutorialManager> reference = ComponentOf<TutorialManager>(menu->UiTUTORIAL)) reference->CHEKC_FLG = true;
    // Only CHECK_MI goes straight to the missions; Navi passes false for CHECK_TR and CHECK_LI.
    if (missions)
        menu->OpenMission_DirectMission();
    else
        menu->OpenMission(false);
}

// Only asks whether to move to another event; the event id and the cut travel in the dialog's
// context. An id the town does not know leaves the name empty, but the question is still asked.
void BattleManager::ResumeDungeon(int eventid, ECUTID cid) {
    std::string name;
    if (Ref<::CityManager> town = LongLived::Town()) {
        for (const auto& ev : town->Events)
            if (ev.EVENTID == eventid) name = ev.NAME;
    }
    Ref<::GameManager> gm = LongLived::Shell();
    ConfirmManager::Context c;
    // Without the shell there is no translation, so the bare event name serves as the text.
    c.checkmsg = gm ? gm->ConvT_WORD("@Aへいどうしますか？", gm->ConvT_EVENT(name)) : name;
    c.cid = cid;
    c.dungeonresumeid = eventid;
    AskConfirm(ECONFIRM::CHECK_CUT_RESUME, c);
}
