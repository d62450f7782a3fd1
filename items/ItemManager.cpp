/*
 * Turns catalogue items into owned records in the SoulData component that sits on the same object.
 * Starting equipment, driver rewards and the rejoin set-up all go through MakeItem, which applies
 * a status-up, adds to a stack, or appends a new record and may equip it. A worn item exists
 * twice, as a record in itemDatas and as a copy in the wearer's slot, so a change to one has to be
 * written to the other. Appending can move the records in memory, so pointers into the list must
 * not be kept across MakeItem.
 */
#include "items/ItemManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/CharaManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "engine/scene/ObjectBuilder.h"
#include "items/records/ItemManagerSettings.h"
#include "items/records/ItemMonoObject.h"
#include "items/records/SyncBounus.h"
#include "items/rules/DirectEquipSlot.h"
#include "items/rules/ItemStack.h"
#include "items/rules/PermanentStatusUp.h"
#include "menu/MainManager.h"
#include "menu/StatusWideViewManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "shell/records/SoulDataAssets.h"

using ITEM::EITEMTYPE;
using ITEM::Item;
using ITEM::ItemData;
using MAIN::EquipMenu;

void ItemManager::Awake() {
    // In these methods the plain name GameManager means the field. Before a :: the compiler looks
    // only for types and namespaces, so the class constant is still reached, while elsewhere the
    // class is written ::GameManager.
    GameManager = GameObject::Find(GameManager::kObjectName);
    MainManager = GameObject::Find("MainManager");
    // The catalogue and the character templates are read and checked at boot; the scene hands them over.
    if (!COBJ) COBJ = Resources::Load<CharaObject>(kCharaObjectResource);
}

void ItemManager::Configure(const ITEM::ItemManagerSettings& settings) {
    SOULABI = settings.SOULABI;
    CMAXITEM = settings.CMAXITEM;
    CMAXGEAR = settings.CMAXGEAR;
    CMAXIMP = settings.CMAXIMP;
    CMAXBOOK = settings.CMAXBOOK;
}

::GameManager* ItemManager::Shell() {
    // Looked up again when Awake ran before the shell object existed.
    if (!GameManager) GameManager = GameObject::Find(GameManager::kObjectName);
    return ComponentOf<::GameManager>(GameManager).get();
}

// Null when the component is absent, so callers test it before touching the save.
SoulData* ItemManager::Record() const { return gameObject()->GetComponent<SoulData>().get(); }

bool ItemManager::DebugMode() {
    ::GameManager* gm = Shell();
    return gm && gm->DEBUG_MODE;
}

// Without a menu the game counts as not cleared, and without a save the mode counts as NORMAL.
ITEM::RareColumn ItemManager::RareColumnNow() {
    if (!MainManager) MainManager = GameObject::Find("MainManager");
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    bool cleared = menu && menu->IsCLEARCUT(CUT::ECUTID::C_CLEARFLG);
    SoulData* record = Record();
    return ITEM::RareColumnFor(cleared, record ? record->GAMEMODE : EGAMEMODE::NORMAL);
}

// ---------------------------------------------------------------- the factory

void ItemManager::MakeItem(const Item& itemMain, const MakeItemArgs& args) {
    // Reset on every call, so the flag only ever tells about the latest status-up.
    overstatus = false;
    SoulData* record = Record();
    if (!record) {
        Debug::LogError("ItemManager.MakeItem: no save record beside the factory; " + itemMain.NAME + " is not made");
        return;
    }
    auto& owned = record->itemDatas;

    if (ITEM::IsStackable(itemMain.TYPE)) {
        // The item is consumed on the spot: the character changes and no record is made.
        if (args.USE_STATUSUP) {
            if (args.C)
                UpdateStatus(*args.C, itemMain.STATUSUPs);
            else
                Debug::LogError("ItemManager.MakeItem: a status-up of " + itemMain.NAME + " with no character");
            return;
        }
        // True means an owned stack took the amount. Only otherwise is a new record with its own
        // UID needed.
        if (ITEM::AddToStacks(owned, itemMain.ITEMID, args.AMMOUNT)) return;
        ItemData fresh;
        fresh.UID = ITEM::NextUID(owned);
        fresh.AMOUNT = args.AMMOUNT;
        SetItemInfo(itemMain, fresh, 0, false);
        AddItem(fresh);
        return;
    }

    ItemData fresh;
    fresh.AMOUNT = args.AMMOUNT;
    // A caller may fix the UID; 0 asks for the next free one.
    fresh.UID = args.uid != 0 ? args.uid : ITEM::NextUID(owned);
    SetItemInfo(itemMain, fresh, args.enhance, args.dropflg);
    // Set after SetItemInfo has filled the record, so the learner given by the caller wins; 0
    // leaves the filled value.
    if (args.learningid != 0) fresh.LEARNINGID = args.learningid;
    if (args.EQUIPABI) fresh.UNIONSWITCH = SwitchOnDecision(fresh);  // decided before the record is appended
    AddItem(fresh);
    // Works on the element inside the list. The local record was copied by AddItem, so equipping
    // that one would leave the saved one unworn.
    DirectEquip(record->itemDatas.back(), args);
}

// EQUIPABI is a wish, and the status view has the last word on whether there is room. With no view
// the wish stands, and types other than UNION and SOULFUL stay off when a view exists.
bool ItemManager::SwitchOnDecision(const ItemData& record) {
    if (!MainManager) MainManager = GameObject::Find("MainManager");
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    Ref<StatusWideViewManager> view;
    if (menu && menu->StatusWideView) view = menu->StatusWideView->GetComponent<StatusWideViewManager>();
    if (!view) return true;
    if (record.TYPE == EITEMTYPE::UNION) return view->CheckUNMax(record.LEARNINGID);
    if (record.TYPE == EITEMTYPE::SOULFUL) return view->CheckSlotMax(record.LEARNINGID, record.SOULABILITY.SLOT);
    return false;
}

// Wears a new record either in a member's slot or, with DirectEquipID 0 and part SB5, in the
// save's own SOULBIT5. Other combinations leave the record in the list unworn.
void ItemManager::DirectEquip(ItemData& record, const MakeItemArgs& args) {
    SoulData* save = Record();
    if (args.c && args.DirectEquipID != 0) {
        ItemData* slot = ITEM::DirectEquipSlot(*args.c, args.DirectEquipPart);
        if (!slot) return;
        // The wearer's marks go onto the list record before it is copied into the slot, so both
        // copies agree. EXP holds the wearer's party seat here.
        record.EQUIPID = args.DirectEquipID;
        record.EXP = args.c->PARTYSEQ;
        record.equipMenu = args.DirectEquipPart;
        // The old occupant is copied out first, because the next assignment overwrites it and
        // FreeDisplaced still needs it to find its list record.
        ItemData displaced = *slot;
        *slot = record;
        ITEM::FreeDisplaced(save->itemDatas, displaced);
    } else if (args.DirectEquipPart == EquipMenu::SB5 && args.DirectEquipID == 0) {
        record.EQUIPID = 100;
        record.equipMenu = EquipMenu::SB5;
        ItemData displaced = save->SOULBIT5;
        save->SOULBIT5 = record;
        ITEM::FreeDisplaced(save->itemDatas, displaced);
    }
}

void ItemManager::SetItemInfo(const Item& FromItem, ItemData& ToItem, int en, bool dropflg) {
    // The rarity column matters for drops alone, so the clear flag and game mode are not looked up
    // for other items.
    ITEM::FillItemInfo(FromItem, ToItem, en, dropflg, dropflg ? RareColumnNow() : ITEM::RareColumn::BEFORE,
                       Random::Source());
}

void ItemManager::AddItem(const ItemData& item) {
    if (SoulData* record = Record()) record->itemDatas.push_back(item);
}

// With no save record nothing counts as full.
bool ItemManager::IsMAX(const Item& chkitem) {
    SoulData* record = Record();
    return record && ITEM::IsAtHoldingLimit(chkitem, record->itemDatas, Limits());
}

void ItemManager::UpdateStatus(CData& C, const std::vector<ITEM::StatusUP>& sts) {
    overstatus = ITEM::ApplyPermanentStatusUps(C, sts);
}

// Removes the record from the owned list alone; a copy in a member's slot is not touched.
void ItemManager::LastItem(std::int64_t uid) {
    if (SoulData* record = Record())
        std::erase_if(record->itemDatas, [uid](const ItemData& d) { return d.UID == uid; });
}

// Answers whether one more art can be switched on for this learner, counting only those already
// on. With a maximum of 5, 4 on gives true and 5 gives false.
bool ItemManager::CheckUNMax(int id) {
    SoulData* record = Record();
    if (!record) return false;
    ::GameManager* gm = Shell();
    int max = gm ? gm->GetArtsMax() : ::GameManager::kArtsMax;
    long on = std::count_if(record->itemDatas.begin(), record->itemDatas.end(), [id](const ItemData& d) {
        return d.TYPE == EITEMTYPE::UNION && d.LEARNINGID == id && d.UNIONSWITCH;
    });
    return on < max;
}

bool ItemManager::CheckSlotMax(int id, const CData& c) {
    SoulData* record = Record();
    if (!record) return false;
    long on = std::count_if(record->itemDatas.begin(), record->itemDatas.end(), [id](const ItemData& d) {
        return d.TYPE == EITEMTYPE::SOULFUL && d.LEARNINGID == id && d.UNIONSWITCH;
    });
    return on < c.ABI_SLOT;
}

// ---------------------------------------------------------------- rewards and starting equipment

bool ItemManager::OwnsLearned(int ITEMID, int learner) const {
    // Both item and learner must match, so two members can each own the same ability.
    SoulData* record = Record();
    return record && std::any_of(record->itemDatas.begin(), record->itemDatas.end(),
                                 [&](const ItemData& d) { return d.ITEMID == ITEMID && d.LEARNINGID == learner; });
}

// Gives a character every reward of a driver whose sync rate has been reached. The driver comes by
// value because MakeItem appends to the list it may have come from. The counters carry the slots
// and arts used so far from one call to the next.
void ItemManager::GrantReachedBonuses(ItemData driver, CData& chara, GrantCounters& counters) {
    const Item* entry = IOBJ ? IOBJ->FindItem(driver.ITEMID) : nullptr;
    if (!entry) {
        Debug::LogError("ItemManager: ドライバ " + std::to_string(driver.ITEMID) + " がカタログにありません");
        return;
    }
    const auto rewards = entry->SOULDRIVER.SYNCBONUSs;  // a working copy
    ::GameManager* gm = Shell();
    const bool debug = gm && gm->DEBUG_MODE;
    for (const auto& reward : rewards) {
        auto rate = std::find_if(driver.SOULDRIVER.SYNCRATEs.begin(), driver.SOULDRIVER.SYNCRATEs.end(),
                                 [&](const ITEM::SyncRate& r) { return r.ID == chara.ID; });
        // A character with no rate on this driver gets nothing, even in debug mode, which waives
        // only the threshold.
        if (rate == driver.SOULDRIVER.SYNCRATEs.end()) continue;
        // Reaching the threshold exactly is enough: at a threshold of 50, a rate of 50 passes and
        // 49.5 does not.
        if (reward.CON_SYNCRATE > rate->RATE && !debug) continue;
        if (!reward.ABILITY) {
            Debug::LogError("ItemManager: ドライバ " + std::to_string(driver.ITEMID) + " の報酬にアイテムがありません");
            continue;
        }
        const Item& item = reward.ABILITY->item;
        std::string key = ITEM::SyncBonusKey(driver.ITEMID, reward.CON_SYNCRATE, item.ITEMID);
        // A reward already granted stays granted once: a repeated set-up must not stack its status-ups again.
        if (std::find(chara.GETSYNCBONUSs.begin(), chara.GETSYNCBONUSs.end(), key) != chara.GETSYNCBONUSs.end())
            continue;
        Debug::Log(key);
        // Noted before the type is looked at, so a reward skipped below, for instance because the
        // ability is already owned, is not tried again.
        chara.GETSYNCBONUSs.push_back(key);

        MakeItemArgs args;
        args.learningid = chara.ID;
        switch (item.TYPE) {
            case EITEMTYPE::USE:
                // Raises the character's own values at once and leaves no item in the list.
                args.USE_STATUSUP = true;
                args.C = &chara;
                break;
            case EITEMTYPE::SOULFUL:
                // This continue moves on to the next reward, not merely out of the switch.
                if (OwnsLearned(item.ITEMID, chara.ID)) continue;
                // An ability that does not fit is still granted, only switched off. With ABI_SLOT
                // 10 and 8 used, one of SLOT 2 goes on and fills the slots; a following one of
                // SLOT 1 stays off.
                args.EQUIPABI = chara.ABI_SLOT - counters.slots >= item.SOULABILITY.SLOT;
                if (args.EQUIPABI) counters.slots += item.SOULABILITY.SLOT;
                break;
            case EITEMTYPE::UNION:
                if (OwnsLearned(item.ITEMID, chara.ID)) continue;
                // Arts are limited by number, each counting 1 whatever it is.
                args.EQUIPABI = counters.arts < (gm ? gm->GetArtsMax() : ::GameManager::kArtsMax);
                if (args.EQUIPABI) ++counters.arts;
                break;
            default:
                continue;
        }
        Debug::Log("Makeitem" + item.NAME);
        MakeItem(item, args);
    }
}

// Writes one character's rate for a driver into the owned record and into every worn copy with
// that UID, so that the copies do not drift apart. A character missing from the rate list is added
// only on request.
void ItemManager::SetSyncRate(std::int64_t driverUID, CData& wearer, float rate, bool addWhenMissing) {
    const int charaID = wearer.ID;
    SoulData* record = Record();
    if (!record) return;
    auto write = [&](ItemData& d) {
        bool found = false;
        for (auto& r : d.SOULDRIVER.SYNCRATEs)
            if (r.ID == charaID) {
                r.RATE = rate;
                found = true;
            }
        if (!found && addWhenMissing) d.SOULDRIVER.SYNCRATEs.push_back({charaID, rate});
    };
    for (auto& d : record->itemDatas)
        if (d.UID == driverUID) write(d);
    // The wearer is left out by address and written below, so it is reached even when it is not in
    // the party list.
    for (const auto& c : record->CDats)
        if (c && c.get() != &wearer && c->ACCE_2.UID == driverUID) write(c->ACCE_2);
    if (wearer.ACCE_2.UID == driverUID) write(wearer.ACCE_2);
}

void ItemManager::MakeDefaultEquip(const std::vector<std::shared_ptr<CData>>& CDs) {
    auto members = CDs;  // the list may be the party list itself
    // Empty seats and members already set up are passed over, which keeps a second call from
    // handing out the gear again.
    for (const auto& c : members)
        if (c && c->ID != 0 && !c->MAKE_INIT) SetDefaultEquip(*c);
}

// Sets up a member from its template in a fixed order: worn gear, arts, abilities, rewards of the
// worn driver, then the template's further drivers. The gear comes first because it fills ACCE_2,
// whose driver is read later on.
void ItemManager::SetDefaultEquip(CData& c) {
    Debug::Log("SetDefaultEquip::::" + c.NAME);
    // One set of counters serves the whole set-up, so template abilities and driver rewards share
    // the same limits.
    GrantCounters counters;
    const bool debug = DebugMode();
    const Chara* row = COBJ ? COBJ->Find(c.ID) : nullptr;
    if (row) {
        // Set only when a template was found, so a member without one is tried again by the next
        // MakeDefaultEquip.
        c.MAKE_INIT = true;
        const std::pair<const ITEM::ItemMonoRef*, EquipMenu> slots[] = {{&row->WEAPON_M, EquipMenu::MW},
                                                                        {&row->WEAPON_S, EquipMenu::SW},
                                                                        {&row->ARMOR_A, EquipMenu::AR1},
                                                                        {&row->ACCE_1, EquipMenu::AC1},
                                                                        {&row->ACCE_2, EquipMenu::AC2}};
        for (auto [entry, part] : slots) {
            if (!*entry) continue;
            MakeItemArgs args;
            args.DirectEquipID = c.ID;
            args.DirectEquipPart = part;
            args.c = &c;
            if (part == EquipMenu::SW) args.uid = c.ID;  // a starting sub weapon carries its wearer's id
            MakeItem((*entry)->item, args);
        }
        ::GameManager* gm = Shell();
        const int artsMax = gm ? gm->GetArtsMax() : ::GameManager::kArtsMax;
        for (const auto& entry : debug ? row->UNION_DEBUG : row->UNION) {
            if (!entry) continue;
            Debug::Log("SetDefaultEquip::::" + entry->item.NAME);
            MakeItemArgs args;
            args.learningid = c.ID;
            // Arts past the limit are still learned, only left switched off.
            args.EQUIPABI = counters.arts < artsMax;
            if (args.EQUIPABI) ++counters.arts;
            MakeItem(entry->item, args);
        }
        for (const auto& entry : debug ? row->ABILITY_DEBUG : row->ABILITY) {
            if (!entry) continue;
            MakeItemArgs args;
            args.learningid = c.ID;
            args.EQUIPABI = c.ABI_SLOT - counters.slots >= entry->item.SOULABILITY.SLOT;
            if (args.EQUIPABI) counters.slots += entry->item.SOULABILITY.SLOT;
            MakeItem(entry->item, args);
        }
    } else {
        Debug::LogError("SetDefaultEquip:::: キャラ " + std::to_string(c.ID) + " のテンプレートがありません");
    }

    if (c.ACCE_2.UID != 0) {
        Debug::Log("ここからは装備中のドライバのアイテム生成");
        // Must precede the grant, which takes its copy of ACCE_2 with the rate in it. A driver
        // with no entry for this member gets none here.
        if (debug) SetSyncRate(c.ACCE_2.UID, c, 100, false);
        GrantReachedBonuses(c.ACCE_2, c, counters);
    }

    Debug::Log("ここからはマスタ上に設定されたドライバの設定");
    if (!row) return;  // no template, no template drivers
    Debug::Log("DEFAULTDRIVER" + std::to_string(row->DRIVER.size()));
    for (const auto& entry : debug ? row->DRIVER_DEBUG : row->DRIVER) {
        if (!entry) continue;
        SoulData* record = Record();
        if (!record) return;
        // A driver shared by several templates is made once, and later members find the one
        // already owned.
        if (!ITEM::FindByITEMID(record->itemDatas, entry->item.ITEMID)) MakeItem(entry->item);
        const ItemData* first = ITEM::FindByITEMID(record->itemDatas, entry->item.ITEMID);
        if (!first) continue;
        // Here a missing entry is added, since the grant skips a character without a rate.
        if (debug) SetSyncRate(first->UID, c, 100, true);
        // Looked up after the rate was written, so the copy carries it.
        ItemData driver = *ITEM::FindByITEMID(record->itemDatas, entry->item.ITEMID);  // granting adds items
        GrantReachedBonuses(driver, c, counters);
    }
}

// Equips the driver and sub weapon of a returning member, grants the rewards reached, and refills
// HP and SP last. A missing driver or weapon is logged and the remaining steps still run.
void ItemManager::MakeRejoinGenzo(CData& c) {
    GrantCounters counters;
    c.OPT = 2;
    SoulData* record = Record();
    if (!record) return;

    if (const Item* driver = IOBJ ? IOBJ->FindItem(kRejoinDriverITEMID) : nullptr) {
        MakeItemArgs args;
        args.DirectEquipID = c.ID;
        // This fills ACCE_2, which the reward step further down reads.
        args.DirectEquipPart = EquipMenu::AC2;
        args.c = &c;
        MakeItem(*driver, args);
    } else {
        Debug::LogError("MakeRejoinGenzo: ドライバ " + std::to_string(kRejoinDriverITEMID) + " がカタログにありません");
    }

    if (c.WEAPON_S.UID != kRejoinSubWeaponUID) {
        // Fetched only after the driver was made, because that append could have moved the records
        // and left this pointer dangling.
        ItemData* own = ITEM::FindByUID(record->itemDatas, kRejoinSubWeaponUID);
        if (!own) {
            Debug::LogError("MakeRejoinGenzo: サブウェポン UID " + std::to_string(kRejoinSubWeaponUID) +
                            " がありません");
        } else if (own->EQUIPID != 0 && own->EQUIPID != c.ID) {
            Debug::LogWarning("MakeRejoinGenzo: サブウェポンは ID " + std::to_string(own->EQUIPID) + " がそうびちゅう");
        } else {
            // Relies on a starting sub weapon having its wearer's id as UID, as SetDefaultEquip
            // gives it.
            own->EQUIPID = static_cast<int>(kRejoinSubWeaponUID);
            own->EXP = c.PARTYSEQ;
            own->equipMenu = EquipMenu::SW;
            ItemData displaced = c.WEAPON_S;
            c.WEAPON_S = *own;
            ITEM::FreeDisplaced(record->itemDatas, displaced);
        }
    }

    if (c.ACCE_2.UID != 0) GrantReachedBonuses(c.ACCE_2, c, counters);

    Ref<GameObject> hub = GameObject::Find(CharaManager::kObjectName);
    Ref<CharaManager> charas = ComponentOf<CharaManager>(hub);
    if (charas)
        charas->OpenEquipToStatus(c);
    else
        Debug::LogError("MakeRejoinGenzo: no CharaManager to rebuild " + c.NAME);
    // Comes after the equipment has been worked into the status, so the refill uses the new
    // maxima: MAXHP 300 and HPX 50 give 350.
    c.HP = c.MAXHP + c.HPX;
    c.SP = c.MAXSP + c.SPX;
}

// Builds the object that holds the save and the factory together, as Record looks for the save on
// its own object. Templates and settings are optional, and leaving them out keeps what the factory
// already has.
Ref<GameObject> MakeItemManager(const SoulDataRecord& record, std::shared_ptr<const ITEM::ItemObjects> catalogue,
                                std::shared_ptr<const CharaObject> charas, const ITEM::ItemManagerSettings* settings) {
    auto items = ObjectBuilder("ItemManager").Tag("ITEM");
    items.Add<SoulData>()->record() = record;
    Ref<ItemManager> factory = items.Add<ItemManager>();
    factory->IOBJ = std::move(catalogue);
    if (charas) factory->COBJ = std::move(charas);
    if (settings) factory->Configure(*settings);
    // The save lives on this object, so it has to survive a change of scene.
    DontDestroyOnLoad(items.object());
    return items.object();
}
