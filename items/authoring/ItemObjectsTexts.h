#pragma once
// The catalogue's generated texts: an ability's effect line, an art's two descriptions, and the words they
// are made of (crush, element, soul-bit type, effect and status words). Written in plain kana into the
// catalogue by the rebuild; the translations are filled by the translation import.
#include <string>
#include <vector>

#include "battle/records/CharaData.h"
#include "cards/records/ESPSTATUS.h"
#include "cards/records/ESPTYPE.h"
#include "items/records/SOULABI.h"
#include "items/records/SPItemData.h"
#include "items/records/StatusUP.h"
#include "items/records/VALUTYPE.h"

struct SoulPanel;
struct SoulPanelObject;

class ItemObjectsTexts {
public:
    explicit ItemObjectsTexts(const SoulPanelObject& cards) : cards_(cards) {}

    static std::string GetCrushString(CharaData::ECRUSH eCRUSH, ESPSTATUS eSPSTATUS = ESPSTATUS::ATK);
    static std::string GetElementString(CharaData::EELEMNT eELEMNT);
    static std::string GetSBtype(ESPTYPE sbtype);
    static std::string GetWeakString(CharaData::EWEAK eWEAK);
    static std::string GetValutypeString(ITEM::VALUTYPE vALUTYPE);
    static std::string GetStatusUpString(ITEM::VALUTYPE vALUTYPE);
    // The crush / element word of the card's last hit: its last extra hit on the card's final hit number,
    // else the card's own.
    static std::string GetLastHitCrushString(const SoulPanel& sb);
    static std::string GetLastHitElementString(const SoulPanel& sb);

    // "クイックスラッシュ/ヒート*2"; with `one`, the first soul bit's type and name only.
    std::string GetSBstring(const std::vector<ITEM::SPItemData>& sb, bool one = false) const;
    // An ability's effect text (the entry's DESCRIPTION_E).
    std::string GetAbilityString(const ITEM::SOULABI& SOULABILITY, const std::vector<ITEM::SPItemData>& SPDATAs,
                                 const std::vector<ITEM::StatusUP>& uPs = {}) const;
    // An art's kind line (A, the DESCRIPTION) and effect lines (B, the DESCRIPTION_E) from the card it makes.
    void SetUnionDescription(std::string& A, std::string& B, const SoulPanel& card) const;

    // A card's NAME, "" for a kind the card master lacks.
    std::string CardName(ESPID kind) const;

private:
    const SoulPanelObject& cards_;
};
