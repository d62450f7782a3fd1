#pragma once
// The short texts that describe an item: the status rows of its status-ups, soul bits and weaknesses (as
// label rows and as one line), the weakness marks, the element, crush and state words, the material of a
// gear piece and the kind caption of gear. Every word goes through `word` (the word lookup).
//
//   std::vector<IBUTTON::StatusData> rows;
//   std::string line = GetStatusUPString(word, {.SU = &item.STATUSUPs, .sync = 1}, &rows);
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/records/CharaData.h"
#include "items/records/EITEMTYPE.h"
#include "items/records/EMATERIALTYPE.h"
#include "items/records/SPItemData.h"
#include "items/records/StatusUP.h"
#include "menu/records/StatusData.h"

namespace ITEM {

using WordFn = std::function<std::string(std::string_view)>;

struct StatusLists {
    const std::vector<StatusUP>* SU = nullptr;
    const std::vector<CharaData::WeakCrush>* WC = nullptr;
    const std::vector<CharaData::WeakElement>* WE = nullptr;
    const std::vector<CharaData::WeakState>* WS = nullptr;
    const std::vector<SPItemData>* SP = nullptr;
    bool DriverBaseFLG = false;
    float sync = 1;  // a soul driver's rate as a fraction
};

// One row per entry into `SDs` when given; returns the one-line form ("HP+30" with the spaces taken out).
std::string GetStatusUPString(const WordFn& word, const StatusLists& lists, std::vector<IBUTTON::StatusData>* SDs);

std::string GetWeakString(const WordFn& word, CharaData::EWEAK w);
std::string GetCrushString(const WordFn& word, CharaData::ECRUSH c, bool psy);
std::string GetElementString(const WordFn& word, CharaData::EELEMNT e);
std::string GetStateString(const WordFn& word, const CharaData::WeakState& s);
std::string GetMaterialString(const WordFn& material, EMATERIALTYPE m);
std::string GetSBtype(const WordFn& word, ESPTYPE t);
std::string GetEquipString(const WordFn& word, EITEMTYPE t);
// "ソウルがやどる<material>ウェポンギア" and its kin; other types "".
std::string GetWeaponSBString(const WordFn& word, const WordFn& material, EITEMTYPE t, EMATERIALTYPE m);
// The fixed caption of an accessory that has one; empty for the others.
std::string AccessoryCaption(int ITEMID);

}  // namespace ITEM
