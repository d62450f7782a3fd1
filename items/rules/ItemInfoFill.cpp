/*
 * Builds an item record from its catalogue entry: plain fields first, then soul bits, status-ups,
 * weaknesses and driver data. With `dropflg` set, random draws can improve stats, soul bits or
 * both, using the stat range chosen through RareColumnFor and RareBonusRange. The stat bonus is
 * rolled early but takes effect only when the status-ups are copied, and the gear's TOTALMAG is
 * summed after that. UID and AMOUNT are not written here.
 */
#include "items/rules/ItemInfoFill.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace ITEM {
RareColumn RareColumnFor(bool storyCleared, EGAMEMODE mode) {
    // Before the story is cleared the mode is not looked at, so HARD has no effect yet.
    if (!storyCleared) return RareColumn::BEFORE;
    return mode == EGAMEMODE::HARD ? RareColumn::HARD : RareColumn::AFTER;
}

int RareBonusRange(EITEMTYPE type, RareColumn column) {
    static constexpr int kAcce[] = {3, 6, 12};
    static constexpr int kGear[] = {5, 10, 16};
    // The column's numeric value indexes three-entry arrays, so it must lie between 0 and 2.
    int at = static_cast<int>(column);
    switch (type) {
        case EITEMTYPE::ACCE:
            return kAcce[at];
        case EITEMTYPE::ARMOR_A:
        case EITEMTYPE::WEAPON:
            return kGear[at];
        default:
            return 0;
    }
}

RareStatBonus RollRareStatBonus(const Item& entry, RareColumn column, RandomSource& rng) {
    RareStatBonus b;
    // A first draw below 8 ends the roll with the default bonus and no further draws.
    if (rng.Range(0, 10) < 8) return b;
    int n = RareBonusRange(entry.TYPE, column);
    auto draw = [&] { return rng.Range(0, n); };
    switch (entry.TYPE) {
        // Each stat gets its own draw. The order fixes which random number goes to which stat, so
        // reordering changes the results of a repeatable sequence.
        case EITEMTYPE::ACCE:
            b.ATK = draw();
            b.SPD = draw();
            b.PSY = draw();
            b.TEC = draw();
            b.DEF = draw();
            break;
        case EITEMTYPE::ARMOR_A:
            b.DEF = draw();
            break;
        // The last draw goes to TEC for the SHOOT1 icon and to ATK for other weapons, never to
        // both.
        case EITEMTYPE::WEAPON:
            b.PSY = draw();
            b.SPD = draw();
            (entry.TYPEICON == EITEMTYPEICON::SHOOT1 ? b.TEC : b.ATK) = draw();
            break;
        default:
            break;
    }
    return b;
}

namespace {
// Kinds without a rolled bonus get 0, so the caller can add the result to every status-up.
int BonusFor(VALUTYPE kind, const RareStatBonus& b) {
    switch (kind) {
        case VALUTYPE::ATK:
            return b.ATK;
        case VALUTYPE::DEF:
            return b.DEF;
        case VALUTYPE::PSY:
            return b.PSY;
        case VALUTYPE::TEC:
            return b.TEC;
        case VALUTYPE::SPD:
            return b.SPD;
        default:
            return 0;
    }
}

SPItemData ExtraCard(ESPID kind) {
    SPItemData card;
    card.ESPID = kind;
    card.ESPTYPE = ESPTYPE::NORMAL;
    card.COUNT = 1;
    card.LV = 1;
    card.ETARGETTYPE = ETARGETTYPE::NO;
    // Slot 0 marks the card as part of the gear, so clearing an enhancement slot from 1 upwards
    // does not remove it.
    card.ENHANCE_SEQ = 0;
    return card;
}
}  // namespace

void FillItemInfo(const Item& FromItem, ItemData& ToItem, int en, bool dropflg, RareColumn column, RandomSource& rng) {
    ToItem.NAME = FromItem.NAME;
    ToItem.ITEMID = FromItem.ITEMID;
    ToItem.TYPE = FromItem.TYPE;
    ToItem.GRADE = FromItem.GRADE;
    ToItem.TOTALMAG = FromItem.TOTALMAG;
    ToItem.USE_RANGE = FromItem.USE_RANGE;
    ToItem.ELTYPE = FromItem.ELTYPE;
    ToItem.UCFLG = FromItem.UCFLG;
    ToItem.ECRUSH = FromItem.ECRUSH;
    ToItem.EROLL = FromItem.EROLL;
    ToItem.SOULDRIVEFLG = FromItem.SOULDRIVEFLG;
    ToItem.SOULFOOD = FromItem.SOULFOOD;
    ToItem.LV = 1;
    ToItem.EXP = 0;
    ToItem.LOCK = false;

    RareStatBonus bonus;
    if (dropflg) bonus = RollRareStatBonus(FromItem, column, rng);

    ToItem.UNIONSWITCH = false;
    const bool gear = IsGear(FromItem.TYPE);
    if (gear) {
        ToItem.ENHANCECOUNT = 0;
        // A nonzero `en` overrides the catalogue's slot count; 0 means "use the catalogue".
        ToItem.ENHANCEMAX = en != 0 ? en : FromItem.ENHANCEMAX;
    }
    if (gear || FromItem.TYPE == EITEMTYPE::SOULDRIVER) ToItem.EXP = 100;  // not worn
    // Without a set selling price it is half the buying price, rounded down: BUYC 101 gives 50.
    ToItem.SELC = FromItem.SELC != 0 ? FromItem.SELC : FromItem.BUYC / 2;

    ToItem.SOULUNION = FromItem.SOULUNION;
    ToItem.SOULUNION_TOTALSB = 0;
    for (const auto& from : FromItem.SOULUNION.FromSPIDs) ToItem.SOULUNION_TOTALSB += from.Count;

    // Emptied first so that filling a record already in use does not pile up old bits.
    ToItem.SPDATAs.clear();
    bool countedUp = false, hasCharge = false, hasTarget = false, hasDodge = false;
    for (const auto& from : FromItem.SPDATAs) {
        SPItemData bit;
        bit.ESPID = from.ESPID;
        bit.ESPTYPE = from.ESPTYPE;
        bit.COUNT = from.COUNT;
        bit.LV = from.LV;
        bit.ETARGETTYPE = from.ETARGETTYPE;
        bit.ENHANCE_SEQ = 0;
        if (dropflg) {
            // The draw is made for every soul bit, but only one of them is counted up.
            if (rng.Range(0, 100) >= 98 && !countedUp) {
                countedUp = true;
                ++bit.COUNT;
                Debug::Log("レアドロップ発生！カウントアップ！");
            }
            // Tested after the count-up, so a bit just raised from 1 to 2 cannot also turn DIRTY.
            // The draw happens only for a single QUICK bit, because the earlier conditions stop
            // the evaluation.
            if (bit.COUNT == 1 && bit.ESPTYPE == ESPTYPE::QUICK && rng.Range(0, 100) >= 81) {
                bit.ESPTYPE = ESPTYPE::DIRTY;
                Debug::Log("レアドロップ発生！ダーティ！");
            }
        }
        // Remembers which kinds the item already has, so the extra card below does not duplicate
        // them.
        hasCharge = hasCharge || bit.ESPID == ESPID::CHARGE;
        hasTarget = hasTarget || bit.ESPID == ESPID::TARGET;
        hasDodge = hasDodge || bit.ESPID == ESPID::DODGE;
        ToItem.SPDATAs.push_back(bit);
    }

    // Drawn even when `dropflg` is false, so the random sequence moves on in either case.
    int a = rng.Range(0, 100);
    if (a >= 91 && dropflg && (FromItem.TYPE == EITEMTYPE::WEAPON || FromItem.TYPE == EITEMTYPE::ARMOR_A)) {
        // From 97 up adds CHARGE, 94 to 96 TARGET, and 91 to 93 DODGE. If the item already has the
        // chosen kind, nothing is added in its place.
        if (a >= 97) {
            if (!hasCharge) {
                ToItem.SPDATAs.push_back(ExtraCard(ESPID::CHARGE));
                Debug::Log("レアドロップ発生！チャージ追加！");
            }
        } else if (a >= 94) {
            if (!hasTarget) {
                ToItem.SPDATAs.push_back(ExtraCard(ESPID::TARGET));
                Debug::Log("レアドロップ発生！ターゲット追加！");
            }
        } else if (!hasDodge) {
            ToItem.SPDATAs.push_back(ExtraCard(ESPID::DODGE));
            Debug::Log("レアドロップ発生！アクセル追加！");
        }
    }

    ToItem.STATUSUPs.clear();
    for (const auto& from : FromItem.STATUSUPs) {
        StatusUP s;
        s.vALUTYPE = from.vALUTYPE;
        // The bonus only strengthens stats the entry lists: ATK 12 with a bonus of 4 becomes 16,
        // while a bonus for an unlisted stat has no effect.
        s.VALUE = from.VALUE + BonusFor(from.vALUTYPE, bonus);
        s.ENHANCE_SEQ = from.ENHANCE_SEQ;
        ToItem.STATUSUPs.push_back(s);
    }

    ToItem.WEAKCRUSHs = FromItem.WEAKCRUSHs;
    ToItem.WEAKELEMENTs = FromItem.WEAKELEMENTs;
    ToItem.WEAKSTATEs = FromItem.WEAKSTATEs;

    // Replaces the catalogue's TOTALMAG with the sum of the final values, bonuses included: 16 and
    // 5 give 21. ARMOR_B is not in the test and keeps the copied figure.
    if (FromItem.TYPE == EITEMTYPE::WEAPON || FromItem.TYPE == EITEMTYPE::ARMOR_A || FromItem.TYPE == EITEMTYPE::ACCE) {
        float sum = 0;
        for (const auto& s : ToItem.STATUSUPs) sum += static_cast<float>(s.VALUE);
        ToItem.TOTALMAG = sum;
    }

    // The ability is the item's own copy, field by field.
    ToItem.SOULABILITY = FromItem.SOULABILITY;

    ToItem.SOULDRIVER.SYNCRATEs = FromItem.SOULDRIVER.SYNCRATEs;
    ToItem.SOULDRIVER.SYNCBONUSs.clear();
    for (const auto& b : FromItem.SOULDRIVER.SYNCBONUSs) {
        SyncBounus copy;
        copy.CON_SYNCRATE = b.CON_SYNCRATE;
        copy.SF = b.SF;  // the reward itself is read from the catalogue entry
        ToItem.SOULDRIVER.SYNCBONUSs.push_back(copy);
    }
    ToItem.SOULDRIVER.BASEDATAs = FromItem.SOULDRIVER.BASEDATAs;
}
}  // namespace ITEM
