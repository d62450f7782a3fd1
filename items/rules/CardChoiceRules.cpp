#include "items/rules/CardChoiceRules.h"

#include <algorithm>

namespace {

using ABI = ITEM::ESOULABITYPE;
using V = ITEM::VALUTYPE;

bool Debuff(const HandCard& c) { return c.category == KIND::DEBUFF; }

bool InList(const ITEM::SOULABI& a, ESPID kind) {
    return std::find(a.CHANGE_BEFOREs.begin(), a.CHANGE_BEFOREs.end(), kind) != a.CHANGE_BEFOREs.end();
}

bool MeetsConditions(const ITEM::SOULABI& a, const HandCard& c) {
    if (a.FLG_STATUS && c.status != a.CONDITIONS_ESPSTATUS) return false;
    if (a.FLG_ELEMENT && c.element != a.CONDITIONS_ELEMENT) return false;
    if (a.FLG_CRUSH && c.crush != a.CONDITIONS_CRUSH) return false;
    return true;
}

bool FitsKind(const ITEM::SOULABI& a, ABI kind, const HandCard& c) {
    switch (kind) {
        case ABI::CHANGE:
            return !Debuff(c) && c.kind != a.CHANGE_AFTER;
        case ABI::RANGE:
            return !c.range && c.kind != ESPID::WAKE;
        case ABI::REMOVE_DEBUFF:
            return Debuff(c);
        case ABI::REPLACE:
            return !Debuff(c) && !c.dark && !c.petro && c.kind != a.CHANGE_AFTER;
        case ABI::REMOVE:
        case ABI::REPLACE_AP:
            return !Debuff(c) && !c.dark && !c.petro;
        case ABI::REINFORCE:
            return c.guard && c.guardCount == 1 && !c.dark && !c.petro;
        default:
            return true;
    }
}

}  // namespace

bool CardQualifies(Chooser chooser, const ITEM::ItemData& ability, const HandCard& card) {
    if (card.kind == ESPID::END) return false;
    const ITEM::SOULABI& a = ability.SOULABILITY;
    if (chooser == Chooser::ChoiceSBOther) {
        // Two cures of another member's hand go by the card's state alone.
        if (ability.ITEMID == 4571) return card.petro;
        if (ability.ITEMID == 4551) return card.dark;
    }
    if (chooser == Chooser::ChangeSB) {
        if (!a.CHANGE_BEFOREs.empty()) return InList(a, card.kind);
        if (card.dark || card.petro) return false;
    }
    if (card.alternate) return false;
    if (chooser != Chooser::ChoiceSBOther && card.unionCard) return false;
    if (!MeetsConditions(a, card)) return false;
    const ABI kind = chooser == Chooser::ChangeSB ? ABI::CHANGE : a.ESOULABITYPE;
    if (!FitsKind(a, kind, card)) return false;
    return a.CHANGE_BEFOREs.empty() || InList(a, card.kind);
}

bool ChangedByAll(const HandCard& card) {
    return card.kind != ESPID::END && !Debuff(card) && !card.dark && !card.petro && !card.alternate && !card.unionCard;
}

std::optional<ESPID> CureCardKind(ITEM::VALUTYPE cure) {
    switch (cure) {
        case V::ANTI_POISON:
            return ESPID::DPOISON;
        case V::ANTI_BURN:
            return ESPID::DYAKEDO;
        case V::ANTI_FROZN:
            return ESPID::DTOKETSU;
        case V::ANTI_SHOK:
            return ESPID::DKANDEN;
        case V::ANTI_WARM:
            return ESPID::DSOULWORM;
        case V::ANTI_BOM:
            return ESPID::DBOM;
        default:
            return std::nullopt;
    }
}

bool IsCardCure(ITEM::VALUTYPE cure) {
    return CureCardKind(cure) || cure == V::ANTI_DARK || cure == V::ANTI_PETRO || cure == V::ANTI_ALL;
}

bool CureReaches(ITEM::VALUTYPE cure, const HandCard& card) {
    if (card.kind == ESPID::END) return false;
    switch (cure) {
        case V::ANTI_ALL:
            return card.petro || card.dark || (Debuff(card) && card.status == ESPSTATUS::OTD);
        case V::ANTI_PETRO:
            return card.petro;
        case V::ANTI_DARK:
            return card.dark;
        default: {
            const auto kind = CureCardKind(cure);
            return kind && card.kind == *kind;
        }
    }
}
