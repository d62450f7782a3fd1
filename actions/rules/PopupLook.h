#pragma once
// How a number or label pop-up over a battle actor looks: its colour by kind, its width and scale, and the
// height it climbs to as pop-ups stack on the same actor.
#include <string>

#include "battle/records/CharaData.h"
#include "cards/records/ESPSTATUS.h"
#include "cards/records/KIND.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace PopupLook {

inline constexpr Color kOrange{0.925f, 0.7f, 0, 1};
inline constexpr Color kHealGreen{0.4f, 1, 0.7f, 1};
inline constexpr Color kSpGreen{0.8f, 1, 0.3f, 0.8f};
inline constexpr Color kPurple{0.6f, 0.1f, 0.5f, 1};
inline constexpr Color kBlue{0.2f, 0.4f, 1, 1};
// An enemy's stacked numbers climb one number's height each, at the number's scale: the number template's
// 20-unit letters and a gap, so a burst of hits (the bike's gun) reads as a column, not a pile.
inline constexpr float kStackLine = 22;

// A damaging kind: the ones that flinch and stack as hits.
bool Damaging(KIND kind);

// Everything a number pop-up depends on; the texts compared against arrive translated.
struct NumberInput {
    bool party = false;  // the target stands on the party side
    std::string text;
    KIND kind = KIND::DMG;
    ESPSTATUS status = ESPSTATUS::ATK;
    CharaData::EELEMNT element = CharaData::EELEMNT::NO;
    std::string caption;    // WEAK, RESIST or INVAILD from the damage formula
    std::string hatePlus;   // the translated "HATE" followed by "+"
    bool broken = false;    // an enemy target in its break
    Vector3 local;          // the target's local position
    float homeX = 0;        // an enemy target's home x (BATTLEPOS_LIVE)
    bool shooting = false;  // the target moves freely (the chase): its own x
    int damageCount = 0;    // pop-ups already stacked on the target
};

struct Number {
    Color color;
    float width = 24;
    float scale = 1.8f;
    Vector3 at;
    int damageCountAfter = 0;  // the target's stacking counter once this pop-up shows
};

Number NumberOf(const NumberInput& in);

// A label's colour: by kind, purple for a lowered DEF among buffs, orange for the defence word always.
Color LabelColour(KIND kind, const std::string& text, const std::string& defMinus, const std::string& defence);
// A label's place: beside a party member's head (posy higher), over an enemy's home x.
Vector3 LabelPosition(bool party, const Vector3& local, float homeX, float posy);

}  // namespace PopupLook
