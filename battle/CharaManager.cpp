/*
 * Builds the party from the save record and derives each member's deck, bonuses and weak lists
 * from what is worn. MakeChara fills and orders charaDatas and places the party; MakeDeck then
 * recomputes the derived fields through OpenEquipToStatus. The roster shares its CData objects
 * with the record, so changes made through one are seen through the other. The shell and
 * ItemManager are found by name, and most methods return early or fall back when one is absent.
 */
#include "battle/CharaManager.h"

#include <algorithm>
#include <string>

#include "battle/Status.h"
#include "battle/records/CharaManagerSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "items/ItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace {
// Takes the field by reference, so a successful find is kept and an empty field is searched for
// again at the next call.
Ref<GameObject> FindIfEmpty(Ref<GameObject>& field, const char* name) {
    if (!field) field = GameObject::Find(name);
    return field;
}
}  // namespace

void CharaManager::Awake() {
    DontDestroyOnLoad(Ref<GameObject>(gameObject()));
    gameManager = GameObject::Find(GameManager::kObjectName);
    itemManagaer = GameObject::Find("ItemManager");
    charaManagaer = GameObject::Find(kObjectName);
}

GameManager* CharaManager::Shell() {
    Ref<GameObject> go = FindIfEmpty(gameManager, GameManager::kObjectName);
    return ComponentOf<GameManager>(go).get();
}

SoulData* CharaManager::Record() {
    Ref<GameObject> go = FindIfEmpty(itemManagaer, "ItemManager");
    return ComponentOf<SoulData>(go).get();
}

void CharaManager::Configure(const CharaManagerSettings& settings) {
    PartyItems_DEBUG = settings.PartyItems_DEBUG;
    PartyItems = settings.PartyItems;
    PartyItemsRandom = settings.PartyItemsRandom;
}

// Logs and returns null when there is no factory; callers test the result and give up.
ItemManager* CharaManager::Factory() {
    Ref<GameObject> go = FindIfEmpty(itemManagaer, "ItemManager");
    ItemManager* factory = ComponentOf<ItemManager>(go).get();
    if (!factory) Debug::LogError("CharaManager: no item factory on ItemManager");
    return factory;
}

// ---------------------------------------------------------------- save record and roster

void CharaManager::SetSoulDatas() {
    // Cleared first, so that without an ItemManager the list ends up empty instead of keeping old
    // records.
    soulDatas.clear();
    if (Ref<GameObject> items = FindIfEmpty(itemManagaer, "ItemManager")) soulDatas = items->GetComponents<SoulData>();
    std::stable_sort(soulDatas.begin(), soulDatas.end(),
                     [](const Ref<SoulData>& a, const Ref<SoulData>& b) { return a->SLOT < b->SLOT; });
    for (const auto& s : soulDatas) Debug::Log("SoulDataLoad SLOT:" + std::to_string(s->SLOT));
}

Ref<SoulData> CharaManager::GetSoulData() {
    GameManager* gm = Shell();
    return GetSoulData(gm ? gm->SELECTSLOT : 0);
}

// The index is a position in the list sorted by SLOT, not a SLOT value; the two agree only while
// the slots run 0, 1, 2 without a gap. Before SetSoulDatas has filled the list, every index is out
// of range and gives an empty Ref.
Ref<SoulData> CharaManager::GetSoulData(int index) {
    if (index < 0 || index >= static_cast<int>(soulDatas.size())) {
        Debug::LogError("CharaManager.GetSoulData: no save record at " + std::to_string(index) + " of " +
                        std::to_string(soulDatas.size()));
        return {};
    }
    return soulDatas[index];
}

void CharaManager::MakeInitItem() {
    ItemManager* factory = Factory();
    if (!factory) return;
    GameManager* gm = Shell();
    // The condition groups as (gm && DEBUG_MODE), so without a shell the normal list is used.
    for (const auto& entry : gm && gm->DEBUG_MODE ? PartyItems_DEBUG : PartyItems)
        if (entry) factory->MakeItem(entry->item);
}

// AddChara must come first, since the sort, the main character and the positions all work on the
// list it extends. The member with PARTYSEQ 0 becomes the record's MAINCHARAID.
void CharaManager::MakeChara() {
    AddChara();
    std::stable_sort(
        charaDatas.begin(), charaDatas.end(),
        [](const std::shared_ptr<CData>& a, const std::shared_ptr<CData>& b) { return a->PARTYSEQ < b->PARTYSEQ; });
    SoulData* record = Record();
    for (const auto& c : charaDatas)
        if (c->PARTYinFLG && c->PARTYSEQ == 0 && record) record->MAINCHARAID = c->ID;
    SetPOS();
}

// Appends to charaDatas without clearing it, so entries already there stay.
void CharaManager::AddChara() {
    SoulData* record = Record();
    if (!record) {
        Debug::LogError("CharaManager.AddChara: no save record on ItemManager");
        return;
    }
    GameManager* gm = Shell();
    // Debug mode sets the flag on the record's own members, before the loop below reads it, so
    // both join the party.
    if (gm && gm->DEBUG_MODE)
        for (const auto& c : record->CDats)
            if (c && (c->ID == 6 || c->ID == 9)) c->PARTYinFLG = true;
    for (const auto& c : record->CDats) {
        if (!c) continue;
        if (c->PARTYinFLG) charaDatas.push_back(c);
        // Placed whether or not it is in the party; SetPOS runs later in MakeChara and overrides
        // this for a placed party member.
        if (c->ID == 0) c->BATTLEPOS = pos.GetPOS(EPOS::UTSUWA, false);
    }
}

// The number of TARGETFLG members picks the formation and PARTYSEQ the place in it: in a party of
// two, PARTYSEQ 1 gets PT_2_2. With a party of any size but one to three, or a PARTYSEQ outside
// the formation, EPOS and BATTLEPOS stay as they were.
void CharaManager::SetPOS() {
    int party = 0;
    for (const auto& c : charaDatas)
        if (c->TARGETFLG) ++party;
    auto slotOf = [party](int seq, EPOS& slot) {
        static constexpr EPOS kTwo[] = {EPOS::PT_2_1, EPOS::PT_2_2};
        static constexpr EPOS kThree[] = {EPOS::PT_3_1, EPOS::PT_3_2, EPOS::PT_3_3};
        if (party == 1 && seq == 0)
            slot = EPOS::PT_ONLY;
        else if (party == 2 && seq >= 0 && seq < 2)
            slot = kTwo[seq];
        else if (party == 3 && seq >= 0 && seq < 3)
            slot = kThree[seq];
        else
            return false;
        return true;
    };
    // Only the party side is placed: enemies of a running battle share the list and the PARTYSEQ numbers.
    for (const auto& c : charaDatas) {
        // Left unset on purpose: slotOf either fills it or returns false, and on false the loop
        // moves on before reading it.
        EPOS slot;
        if (!c->TARGETFLG || !slotOf(c->PARTYSEQ, slot)) continue;
        c->EPOS = slot;
        c->BATTLEPOS = pos.GetPOS(slot, false);
    }
}

// ---------------------------------------------------------------- derived data

void CharaManager::MakeDeck(CData& c, bool first) {
    // Has to run before the refill, which reads the HPX and SPX it computes: MAXHP 100 with HPX 20
    // gives HP 120. Without first, current HP and SP are left alone.
    OpenEquipToStatus(c);
    if (first) {
        c.HP = c.MAXHP + c.HPX;
        c.SP = c.MAXSP + c.SPX;
    }
}

void CharaManager::MakeDeck(bool first) {
    // A copy: a rebuild must not be disturbed by a list that changes under it.
    auto members = charaDatas;
    // Only the pointers are copied, so the rebuild still reaches the real members.
    for (const auto& c : members) MakeDeck(*c, first);
}

// A member who joins starts with full HP and SP.
void CharaManager::ADDPartyMakeDeck(CData& c) { MakeDeck(c, true); }

// Replaces the battle deck outright and leaves SPPREFABs empty.
void CharaManager::MakeDeck(std::vector<SPOWData> d, Status& S) {
    S.TMPDECKs.clear();
    S.TMPDECKs.insert(S.TMPDECKs.end(), d.begin(), d.end());
    S.SPPREFABs.clear();
    S.SPPREFABs = {};
}

// Everything derived is reset first because the steps below only add: without it, a weapon giving
// ATK 5 would count 10 after a second rebuild. A new bonus field must be reset here too.
void CharaManager::OpenEquipToStatus(CData& C) {
    C.DECKs.clear();
    C.WEAKCRUSHs.clear();
    C.WEAKELEMENTs.clear();
    C.WEAKSTATEs.clear();
    C.BS = 0;
    C.ABI_SLOTX = 0;
    C.HPX = C.SPX = C.SPhealX = C.HATEX = 0;
    C.ATKX = C.DEFX = C.PSYX = C.TECX = C.SPDX = C.LUKX = 0;
    C.ELEMFX_ATK = C.ELEMIX_ATK = C.ELEMVX_ATK = C.ELEMWX_ATK = 0;
    C.ELEMGX_ATK = C.ELEMLX_ATK = C.ELEMDX_ATK = C.ELEMHX_ATK = 0;

    // This order is also the order of the cards in DECKs. ACCE_2 is left out because the soul
    // driver has its own branch below.
    const ITEM::ItemData* worn[] = {&C.WEAPON_M, &C.WEAPON_S, &C.ARMOR_A, &C.ARMOR_B, &C.ACCE_1};
    for (const auto* item : worn) OpenItemToDeck(item->SPDATAs, C.DECKs);

    // The sub weapon's status-ups never count.
    OpenItemToStatus(C.WEAPON_M, C, false);
    // Only the status-ups are skipped; its cards and weak entries still count through the loops
    // over worn.
    OpenItemToStatus(C.WEAPON_S, C, true);
    OpenItemToStatus(C.ARMOR_A, C, false);
    OpenItemToStatus(C.ARMOR_B, C, false);
    OpenItemToStatus(C.ACCE_1, C, false);

    for (const auto* item : worn) OpenItemToWEAKCRUSH(item->WEAKCRUSHs, C.WEAKCRUSHs);
    for (const auto* item : worn) OpenItemToWEAKELEMENT(item->WEAKELEMENTs, C.WEAKELEMENTs);
    for (const auto* item : worn) OpenItemToWEAKSTATE(item->WEAKSTATEs, C.WEAKSTATEs);

    if (C.ACCE_2.UID != 0) {  // a soul driver is worn
        // The driver's bonuses come from its BASEDATAs scaled by sync rate; its STATUSUPs are not
        // read here.
        OpenSoulDriver(C, C.ACCE_2);
        OpenItemToDeck(C.ACCE_2.SPDATAs, C.DECKs);
        OpenItemToWEAKSTATE(C.ACCE_2.WEAKSTATEs, C.WEAKSTATEs);
        OpenItemToWEAKELEMENT(C.ACCE_2.WEAKELEMENTs, C.WEAKELEMENTs);
        OpenItemToWEAKCRUSH(C.ACCE_2.WEAKCRUSHs, C.WEAKCRUSHs);
    }
    OpenPassive(C);
}

// One card per copy: a COUNT of 3 adds three equal cards, a COUNT of 0 or less adds none.
void CharaManager::OpenItemToDeck(const std::vector<ITEM::SPItemData>& soulbits, std::vector<SPOWData>& deck) {
    for (const auto& sb : soulbits) {
        for (int i = 0; i < sb.COUNT; ++i) {
            SPOWData card;
            card.ESPID = sb.ESPID;
            card.ESPTYPE = sb.ESPTYPE;
            card.LV = sb.LV;
            card.ETARGETTYPE = sb.ETARGETTYPE;
            card.ENHANCE_SEQ = sb.ENHANCE_SEQ;
            card.VALUE = 0;
            card.ABIFLG = false;
            deck.push_back(card);
        }
    }
}

// UID 0 marks an empty slot, which gives nothing.
void CharaManager::OpenItemToStatus(const ITEM::ItemData& item, CData& c, bool skip) {
    if (item.UID != 0 && !skip) SetStatusUPtoSTX(c, item.STATUSUPs);
}

void CharaManager::OpenItemToWEAKCRUSH(const std::vector<CharaData::WeakCrush>& from,
                                       std::vector<CharaData::WeakCrush>& to) {
    to.insert(to.end(), from.begin(), from.end());
}

void CharaManager::OpenItemToWEAKELEMENT(const std::vector<CharaData::WeakElement>& from,
                                         std::vector<CharaData::WeakElement>& to) {
    to.insert(to.end(), from.begin(), from.end());
}

void CharaManager::OpenItemToWEAKSTATE(const std::vector<CharaData::WeakState>& from,
                                       std::vector<CharaData::WeakState>& to) {
    to.insert(to.end(), from.begin(), from.end());
}

namespace {
// The bonus field a value type raises, for the kinds both status-ups and drivers share.
int* IntBonus(CData& c, ITEM::VALUTYPE t) {
    using V = ITEM::VALUTYPE;
    // The pointer leads into c itself, so the caller adds straight to the member; null means the
    // type is not a whole-number bonus listed here.
    switch (t) {
        case V::HPMAX:
            return &c.HPX;
        case V::SPMAX:
            return &c.SPX;
        case V::ATK:
            return &c.ATKX;
        case V::DEF:
            return &c.DEFX;
        case V::PSY:
            return &c.PSYX;
        case V::TEC:
            return &c.TECX;
        case V::SPD:
            return &c.SPDX;
        case V::HATE:
            return &c.HATEX;
        case V::BATTLESTORAGE:
            return &c.BS;
        default:
            return nullptr;
    }
}

// Kept apart from IntBonus because the element bonuses are floats.
float* ElementBonus(CData& c, ITEM::VALUTYPE t) {
    using V = ITEM::VALUTYPE;
    switch (t) {
        case V::ELEMF_ATK:
            return &c.ELEMFX_ATK;
        case V::ELEMI_ATK:
            return &c.ELEMIX_ATK;
        case V::ELEMV_ATK:
            return &c.ELEMVX_ATK;
        case V::ELEMW_ATK:
            return &c.ELEMWX_ATK;
        case V::ELEMG_ATK:
            return &c.ELEMGX_ATK;
        case V::ELEML_ATK:
            return &c.ELEMLX_ATK;
        case V::ELEMD_ATK:
            return &c.ELEMDX_ATK;
        case V::ELEMH_ATK:
            return &c.ELEMHX_ATK;
        default:
            return nullptr;
    }
}
}  // namespace

// Each type is tried as a whole-number bonus, then as an element bonus, then as ability slots,
// which only status-ups can raise; a type that matches none is ignored.
void CharaManager::SetStatusUPtoSTX(CData& c, const std::vector<ITEM::StatusUP>& statusups) {
    for (const auto& s : statusups) {
        if (int* f = IntBonus(c, s.vALUTYPE))
            *f += s.VALUE;
        else if (float* e = ElementBonus(c, s.vALUTYPE))
            *e += static_cast<float>(s.VALUE);
        else if (s.vALUTYPE == ITEM::VALUTYPE::ABISLOTMAX)
            c.ABI_SLOTX += s.VALUE;
    }
}

// Each entry is rounded before it is added: a VALUE of 13 at a sync rate of 80 is 10.4 and adds
// 10, and two such entries add 20, not 21.
void CharaManager::OpenSoulDriver(CData& c, const ITEM::ItemData& driver) {
    float rate = GetSyncRate(driver, c.ID) / 100.0f;
    for (const auto& d : driver.SOULDRIVER.BASEDATAs) {
        float scaled = d.VALUE * rate;
        if (int* f = IntBonus(c, d.VALUTYPE))
            *f += Mathf::RoundToInt(scaled);
        else if (float* e = ElementBonus(c, d.VALUTYPE))
            *e += Mathf::Round(scaled);
    }
}

// The rate is a percentage and the first entry for the ID wins. A member the driver does not list
// gets 0, so its base data adds nothing, while its cards and weak lists still apply.
float CharaManager::GetSyncRate(const ITEM::ItemData& driver, int id) const {
    for (const auto& s : driver.SOULDRIVER.SYNCRATEs)
        if (s.ID == id) return s.RATE;
    return 0;
}

// Goes through the record's whole item list, not the worn items: a passive counts when this member
// learned it and its switch is on. Switching one on or off therefore shows only after the next
// rebuild.
void CharaManager::OpenPassive(CData& c) {
    SoulData* record = Record();
    if (!record) return;
    for (const auto& item : record->itemDatas) {
        if (item.LEARNINGID == c.ID && item.SOULABILITY.ESOULABITYPE == ITEM::ESOULABITYPE::PASSIVE &&
            item.UNIONSWITCH && item.TYPE == ITEM::EITEMTYPE::SOULFUL)
            SetStatusUPtoSTX(c, item.STATUSUPs);
    }
}

// Nothing here recomputes the member's bonuses; that is left to OpenEquipToStatus.
void CharaManager::GetDriverPassive(const CData& c, const ITEM::Item& entry) {
    ItemManager* factory = Factory();
    if (!factory) return;
    MakeItemArgs args;
    args.learningid = c.ID;
    factory->MakeItem(entry, args);
}

// The object bears kObjectName, the name by which Awake looks it up.
Ref<GameObject> MakeCharaManager() {
    Ref<GameObject> go = GameObject::Create(CharaManager::kObjectName);
    go->AddComponent<CharaManager>();
    return go;
}
