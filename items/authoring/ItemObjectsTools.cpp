/*
 * Rebuilds an item catalogue in two passes over entries it edits in place through their shared
 * pointers. The first pass, in folder and id order, sets ordering keys, prices and slot costs and
 * flags the cards that arts make; the second fills in names, effect texts, art requirements and
 * the optional export rows. The card master links the two: arts find their result and source cards
 * in it by id, and the flags are written back to it. The remaining functions build single records
 * or overwrite art names, and keep no state between calls.
 */
#include "items/authoring/ItemObjectsTools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cards/records/SoulPanelObject.h"
#include "items/authoring/ItemObjectsTexts.h"

using ITEM::EITEMTYPE;
using ITEM::ESOULABITYPE;
using ITEM::VALUTYPE;

namespace {
constexpr ITEM::EGRADE kStatGrade = ITEM::EGRADE::X;  // the permanent stat items, named after their stat
constexpr int kUnionCodeId = 3200;                    // the accessory carrying every art's card

// "2000" for a whole number, else the shortest text of the float.
std::string Decimal(float v) {
    char buf[32];
    // %g keeps six significant digits: 1250.5 prints as is, while 1234567 prints as 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
}  // namespace

// TYPE alone decides, except for OTHER, which CORE_FLG splits into cores and importants. MATERIAL
// and SHOP have no case and land in Importants. The enum order of the result is the first sort key
// of the rebuild.
ItemObjectsTools::Folder ItemObjectsTools::FolderOf(const ITEM::Item& item) {
    switch (item.TYPE) {
        case EITEMTYPE::WEAPON:
            return Folder::Weapons;
        case EITEMTYPE::ARMOR_A:
        case EITEMTYPE::ARMOR_B:
            return Folder::Armors;
        case EITEMTYPE::ACCE:
            return Folder::Accessorys;
        case EITEMTYPE::SOULFUL:
            return Folder::Abilitys;
        case EITEMTYPE::UNION:
            return Folder::Unions;
        case EITEMTYPE::USE:
        case EITEMTYPE::USE_BATTLE:
            return Folder::UseItems;
        case EITEMTYPE::ENHANCE:
            return Folder::Enhance;
        case EITEMTYPE::SOULABI:
        case EITEMTYPE::SOULBIT:
        case EITEMTYPE::UTSUWA:
            return Folder::SoulFlows;
        case EITEMTYPE::OTHER:
            return item.CORE_FLG ? Folder::SoulCores : Folder::Importants;
        case EITEMTYPE::SOULDRIVER:
            return Folder::SoulDrivers;
        default:
            return Folder::Importants;
    }
}

// Sums a fixed or value-based weight per effect. An item without effects gets 8000000 whatever its
// range. HP and SP scale with VALUE, so an HP effect of 500 gives 500 * 1000 + 1000000 = 1500000,
// and `use` raises only the stat boosts.
long long ItemObjectsTools::GetItemMag_USE(bool range, const std::vector<ITEM::StatusUP>& sups, bool use) {
    if (sups.empty()) return 8000000;
    long long mag = 0;
    for (const ITEM::StatusUP& up : sups) {
        const auto k = up.vALUTYPE;
        const int n = static_cast<int>(k);
        if (k == VALUTYPE::HPMAX || k == VALUTYPE::SPMAX ||
            (n >= static_cast<int>(VALUTYPE::ATK) && n <= static_cast<int>(VALUTYPE::SPD)) ||
            (n >= static_cast<int>(VALUTYPE::ELEMF_ATK) && n <= static_cast<int>(VALUTYPE::ELEMG_ATK)))
            mag += use ? 3500000 : 2000000;
        else if (k == VALUTYPE::HP)
            mag += up.VALUE * 1000LL + 1000000;
        else if (k == VALUTYPE::SP)
            mag += up.VALUE * 1000LL + 2000000;
        else if (k == VALUTYPE::AP || k == VALUTYPE::TO_SB ||
                 (n >= static_cast<int>(VALUTYPE::ANTI_POISON) && n <= static_cast<int>(VALUTYPE::ANTI_DEATH)) ||
                 k == VALUTYPE::ANTI_OIL || k == VALUTYPE::ANTI_ALL || k == VALUTYPE::ANTI_STATUS ||
                 k == VALUTYPE::LIVE)
            mag += 6000000;
        else
            mag += 3000000;
        // Added once per effect, not once per item: two ATK effects with range and without `use`
        // make 2 * (2000000 + 3500000) = 11000000.
        if (range) mag += 3500000;
    }
    return mag;
}

// HPMAX counts a fifth, in integer division, and each soul-bit record adds 2 whatever its COUNT.
// HPMAX 50, ATK 10 and one soul bit give 10 + 10 + 2 = 22; an HPMAX below 5 adds nothing.
long long ItemObjectsTools::GetItemMag(const std::vector<ITEM::StatusUP>& sups,
                                       const std::vector<ITEM::SPItemData>& sbs) {
    long long mag = 0;
    for (const ITEM::StatusUP& up : sups) mag += up.vALUTYPE == VALUTYPE::HPMAX ? up.VALUE / 5 : up.VALUE;
    return mag + 2 * static_cast<long long>(sbs.size());
}

// Adding the id to the key separates entries of equal weight. BUYC is changed only for arts; other
// kinds keep the price they came with.
void ItemObjectsTools::SetGrade(ITEM::Item& i, const SoulPanelObject& cards) {
    const float id = static_cast<float>(i.ITEMID);
    switch (i.TYPE) {
        case EITEMTYPE::USE:
            i.TOTALMAG = id + static_cast<float>(GetItemMag_USE(i.USE_RANGE, i.STATUSUPs, true));
            break;
        case EITEMTYPE::USE_BATTLE:
            i.TOTALMAG = id + static_cast<float>(GetItemMag_USE(i.USE_RANGE, i.STATUSUPs));
            break;
        case EITEMTYPE::OTHER:
        case EITEMTYPE::SOULFUL:
        case EITEMTYPE::SOULABI:
        case EITEMTYPE::SOULDRIVER:
            // Grade outweighs the id while ids stay below 10000: id 120 at grade B (2) gives
            // 20120.
            i.TOTALMAG = id + static_cast<float>(static_cast<int>(i.GRADE) * 10000);
            break;
        case EITEMTYPE::UNION: {
            // An art's price starts from the TOTALMAG it already holds; ALL_INCLUDE replaces that
            // value from the card only in its second pass. Assigning BUYC before the surcharges
            // keeps them from piling up over repeated runs: 1250.5 on a HEAL card gives 1250 +
            // 3000 = 4250.
            i.BUYC = static_cast<int>(std::trunc(i.TOTALMAG));
            if (const SoulPanel* card = cards.Find(i.SOULUNION.ToSPID)) {
                if (card->KIND == KIND::HEAL || card->KIND == KIND::DMG_DEBUFF) i.BUYC += 3000;
                if (card->KIND == KIND::BUF || card->KIND == KIND::DEBUFF) i.BUYC += 5000;
            }
            break;
        }
        case EITEMTYPE::ENHANCE:
            i.TOTALMAG = id + 9000000;
            break;
        default:
            i.TOTALMAG = id + static_cast<float>(GetItemMag(i.STATUSUPs, i.SPDATAs));
            break;
    }
    // Must follow the switch, which may have just set BUYC. Integer division drops the odd unit,
    // so 4251 sells for 2125.
    i.SELC = i.BUYC / 2;
}

// Overwrites whatever SLOT the ability held; a type without a case costs 1.
void ItemObjectsTools::SetSlot(ITEM::Item& item) {
    int slot = 1;
    switch (item.SOULABILITY.ESOULABITYPE) {
        case ESOULABITYPE::CHANGE:
            slot = 2;
            break;
        case ESOULABITYPE::REPLACE:
        case ESOULABITYPE::PASSIVE_AP_STATUS:
        case ESOULABITYPE::PASSIVE_AP_DEBUFF_CLEAR:
            slot = 3;
            break;
        case ESOULABITYPE::PASSIVE_AWAKE:
        case ESOULABITYPE::REMOVE:
        case ESOULABITYPE::PASSIVE_AWAKE_STATUS:
            slot = 4;
            break;
        case ESOULABITYPE::REPLACE_AP:
        case ESOULABITYPE::AP:
            slot = 5;
            break;
        default:
            break;
    }
    item.SOULABILITY.SLOT = slot;
}

void ItemObjectsTools::SetSBUnionFLG(const ITEM::Item& i, SoulPanelObject& cards) {
    SoulPanel* only = nullptr;
    int found = 0;
    for (SoulPanel& card : cards.SPs)
        if (card.SPID == i.SOULUNION.ToSPID) {
            only = &card;
            ++found;
        }
    // The card is flagged only when its id is unique in the master; with no match or several,
    // nothing is marked. The flag is never cleared here.
    if (found == 1) only->UNIONFLG = true;
}

void ItemObjectsTools::SetSDSF(ITEM::Item& i) {
    // The rate is cut to a whole number before 45 is added, so 30.5 gives 75, and any earlier SF
    // is replaced.
    for (ITEM::SyncBounus& b : i.SOULDRIVER.SYNCBONUSs) b.SF = static_cast<int>(std::trunc(b.CON_SYNCRATE)) + 45;
}

void ItemObjectsTools::SKILLNECs_DEFAULTSET(ITEM::Item& i, const SoulPanelObject& cards) {
    i.SKILLNECs.clear();
    const auto& from = i.SOULUNION.FromSPIDs;
    static const int kWeights[] = {0, 10, 10, 25, 40, 60};
    // The weight depends on how many source records the art has, not on the sum of their Counts,
    // and a record whose card is missing still counts. Above five records the weight is 0, which
    // also keeps the index inside the table.
    const int weight = from.size() <= 5 ? kWeights[from.size()] : 0;
    for (const SoulChainInIDs& in : from) {
        const SoulPanel* card = cards.Find(in.eSPID);
        if (!card) continue;
        ITEM::SkillNec need;
        need.ESKILLTYPE = card->SKILLTYPE;
        // With three records the weight is 25, so a card taken twice asks for 50 points.
        need.POINT = in.Count * weight;
        const auto t = need.ESKILLTYPE;
        if (t == ESKILLTYPE::CHARGE || t == ESKILLTYPE::GURD || t == ESKILLTYPE::TARGET || t == ESKILLTYPE::ACCEL ||
            t == ESKILLTYPE::BUFF)
            need.POINT /= 2;
        // Merging leaves one requirement per skill type, in the order the types first appear.
        auto same = std::find_if(i.SKILLNECs.begin(), i.SKILLNECs.end(),
                                 [t](const ITEM::SkillNec& s) { return s.ESKILLTYPE == t; });
        if (same != i.SKILLNECs.end())
            same->POINT += need.POINT;
        else
            i.SKILLNECs.push_back(need);
    }
}

std::vector<std::string> ItemObjectsTools::FromSBNames(const ITEM::Item& i, const SoulPanelObject& cards) {
    std::vector<std::string> names;
    for (const SoulChainInIDs& in : i.SOULUNION.FromSPIDs) {
        const SoulPanel* card = cards.Find(in.eSPID);
        // An unknown card still yields Count empty names, so the list keeps one place for each
        // card taken.
        for (int n = 0; n < in.Count; ++n) names.push_back(card ? card->NAME : std::string());
    }
    return names;
}

std::string ItemObjectsTools::GetFromSBTEXT(const ITEM::Item& i, const SoulPanelObject& cards) {
    const std::vector<std::string> names = FromSBNames(i, cards);
    std::string out;
    for (size_t n = 0; n < names.size(); ++n) out += (n ? "," : "") + names[n];
    return out;
}

void ItemObjectsTools::ALL_INCLUDE(ITEM::ItemObjects& catalogue, SoulPanelObject& cards,
                                   std::vector<std::vector<std::string>>* unionRows) {
    std::vector<std::shared_ptr<ITEM::ItemMonoObject>> loaded = catalogue.ALLITEMs;
    std::erase(loaded, nullptr);
    // Nulls have to be gone before this, since the comparison dereferences every entry. The stable
    // sort keeps entries with equal folder and id in their loaded order.
    std::stable_sort(loaded.begin(), loaded.end(), [](const auto& a, const auto& b) {
        if (FolderOf(a->item) != FolderOf(b->item)) return FolderOf(a->item) < FolderOf(b->item);
        return a->item.ITEMID < b->item.ITEMID;
    });
    catalogue.ALLITEMs.clear();
    for (const auto& entry : loaded) {
        ITEM::Item& i = entry->item;
        SetGrade(i, cards);
        switch (FolderOf(i)) {
            case Folder::Accessorys:
                // The list is rebuilt from the flags as they stand now. Accessories sort before
                // arts, so flags set by the Unions case of this same run come after this step.
                if (i.ITEMID == kUnionCodeId) {
                    i.SPDATAs.clear();
                    for (const SoulPanel& card : cards.SPs)
                        if (card.UNIONFLG) {
                            ITEM::SPItemData sb;
                            sb.ESPID = card.SPID;
                            sb.COUNT = 1;
                            sb.LV = 1;
                            i.SPDATAs.push_back(sb);
                        }
                }
                break;
            case Folder::Unions:
                SetSBUnionFLG(i, cards);
                break;
            case Folder::SoulDrivers:
                SetSDSF(i);
                break;
            default:
                break;
        }
        catalogue.ALLITEMs.push_back(entry);
        if (FolderOf(i) == Folder::Abilitys) SetSlot(i);
    }

    const ItemObjectsTexts texts(cards);
    // By now the list is in its final order, so export rows come out with art ids ascending.
    for (const auto& entry : catalogue.ALLITEMs) {
        ITEM::Item& i = entry->item;
        if (i.TYPE == EITEMTYPE::SOULFUL)
            i.DESCRIPTION_E = texts.GetAbilityString(i.SOULABILITY, i.SPDATAs, i.STATUSUPs);
        if (i.TYPE == EITEMTYPE::UNION) {
            // Without a result card the art keeps its name, TOTALMAG and texts, but still gets its
            // requirements and its export row. With one, a TotalMag of 12.5 becomes 1250.
            if (const SoulPanel* card = cards.Find(i.SOULUNION.ToSPID)) {
                i.NAME = card->NAME;
                i.TOTALMAG = card->TotalMag * 100;
                texts.SetUnionDescription(i.DESCRIPTION, i.DESCRIPTION_E, *card);
            }
            SKILLNECs_DEFAULTSET(i, cards);
            int total = 0;
            for (const SoulChainInIDs& in : i.SOULUNION.FromSPIDs) total += in.Count;
            if (unionRows) {
                // Has to follow the card lookup above, because the row exports the name and
                // TOTALMAG just derived.
                std::vector<std::string> row = {i.NAME, std::to_string(total), Decimal(i.TOTALMAG)};
                for (std::string& name : FromSBNames(i, cards)) row.push_back(std::move(name));
                unionRows->push_back(std::move(row));
            }
        }
        // Only a single-effect item is renamed, since the name has room for one stat and its
        // value, such as the stat's word followed by +5.
        if (i.TYPE == EITEMTYPE::USE && i.GRADE == kStatGrade && i.STATUSUPs.size() == 1)
            i.NAME = ItemObjectsTexts::GetStatusUpString(i.STATUSUPs.front().vALUTYPE) + "+" +
                     std::to_string(i.STATUSUPs.front().VALUE);
        // The id comes from the entry's asset name; the catalogue keeps one file, so the id it holds stays.
    }
}

void ItemObjectsTools::ALL_UNION_NAME_OVERWRITE_FROMSB(ITEM::ItemObjects& catalogue, const SoulPanelObject& cards) {
    for (const auto& entry : catalogue.ALLITEMs) {
        if (!entry || entry->item.TYPE != EITEMTYPE::UNION) continue;
        // The record is written even when the card or its translations are missing, so such an art
        // ends up with one empty English name and loses its earlier NAMEs. The card's first
        // translation is taken without looking at its LANG.
        ITEM::CNAME english;
        english.LANG = ELANG::ENGLISH;
        if (const SoulPanel* card = cards.Find(entry->item.SOULUNION.ToSPID); card && !card->NAMEs.empty())
            english.NAME = card->NAMEs.front().NAME;
        entry->item.NAMEs = {english};
    }
}

std::optional<ITEM::StatusUP> ItemObjectsTools::GetStatusUp(VALUTYPE type, int value) {
    if (value == 0) return std::nullopt;
    ITEM::StatusUP up;
    up.vALUTYPE = type;
    up.VALUE = value;
    return up;
}

std::optional<CharaData::WeakElement> ItemObjectsTools::GetWRElement(CharaData::EELEMNT eLEMNT, int value) {
    if (value != -1 && value != 1) return std::nullopt;
    CharaData::WeakElement w;
    w.eELEMNT = eLEMNT;
    // The guard above leaves only -1 and 1, so the else branch means exactly 1.
    w.eWEAK = value == -1 ? CharaData::EWEAK::WEAK : CharaData::EWEAK::REGIST;
    return w;
}

std::optional<CharaData::WeakCrush> ItemObjectsTools::GetWRCrush(CharaData::ECRUSH eCRUSH, int value) {
    if (value != -1 && value != 1) return std::nullopt;
    CharaData::WeakCrush w;
    w.eCRUSH = eCRUSH;
    w.eWEAK = value == -1 ? CharaData::EWEAK::WEAK : CharaData::EWEAK::REGIST;
    return w;
}

// List order decides between entries of the same name, and the found entry is shared, not copied.
// The given `sf` holds only until a rebuild: once the bonus sits on a driver entry, SetSDSF
// recomputes it from the rate, for example 30 to 75.
ITEM::SyncBounus ItemObjectsTools::GetSyncRate(const ITEM::ItemObjects& catalogue, int conrate, int sf,
                                               const std::string& itemname, std::string* log) {
    ITEM::SyncBounus b;
    b.CON_SYNCRATE = static_cast<float>(conrate);
    b.SF = sf;
    for (const auto& entry : catalogue.ALLITEMs)
        if (entry && entry->item.NAME == itemname) {
            b.ABILITY = entry;
            return b;
        }
    if (log) *log += itemname + "is not found\n";
    return b;
}
