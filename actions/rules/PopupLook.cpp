/*
 * Derives a pop-up's look purely from its inputs. For an enemy, NumberOf adds up bonuses to width,
 * scale and height before it places the number, while a party number returns early without them.
 * The stacking counter comes in and goes back out as a value, so stacking depends on the caller
 * keeping it between calls.
 */
#include "actions/rules/PopupLook.h"

namespace PopupLook {

bool Damaging(KIND kind) { return kind == KIND::DMG || kind == KIND::DMG_DEBUFF; }

Number NumberOf(const NumberInput& in) {
    Number out;
    if (in.kind == KIND::HEAL)
        out.color = kHealGreen;
    else if (in.kind == KIND::HEAL_SP)
        out.color = kSpGreen;
    else
        out.color = kOrange;
    // OTD overrides the colour chosen by kind, so even a heal turns orange here unless its text is
    // hatePlus.
    if (in.status == ESPSTATUS::OTD) out.color = in.text == in.hatePlus ? kPurple : kOrange;
    if (in.party) {
        out.at = {in.local.x, in.local.y - 210 + 18.0f * static_cast<float>(in.damageCount),
                  -100.0f - static_cast<float>(in.damageCount)};
        // Read and then set back before it grows: a member's pop-ups sit at most one step up.
        out.width += 6;
        out.damageCountAfter = 1;
        return out;
    }
    float h = 0;
    // WEAK replaces the plain damage widening: the width grows by 6, not by 6 and 4.
    if (in.caption == "WEAK") {
        out.scale += 0.2f;
        out.width += 6;
        h = 6;
    } else if (Damaging(in.kind)) {
        out.width += 4;
    }
    if (in.element == CharaData::EELEMNT::HEAL) {
        out.width += 10;
        out.scale += 0.3f;
        h += 9;
    }
    if (Damaging(in.kind) && in.broken) {
        out.color = kOrange;
        out.width += 4;
        out.scale += 0.2f;
        h += 6;
    }
    const float x = in.shooting ? in.local.x : in.homeX;
    // Must follow every change to scale, which sets the step. At scale 1.8 and count 3 the number
    // climbs 22 * 1.8 * 3 = 118.8. The height starts over at every tenth pop-up, while z keeps
    // falling with the full count.
    out.at = {x, h + in.local.y - 210 + kStackLine * out.scale * static_cast<float>(in.damageCount % 10),
              -100.0f - static_cast<float>(in.damageCount)};
    out.damageCountAfter = in.damageCount + 1;
    return out;
}

Color LabelColour(KIND kind, const std::string& text, const std::string& defMinus, const std::string& defence) {
    // Tested before the kind, so a DEBUFF label with this text is orange, not purple.
    if (text == defence) return kOrange;
    switch (kind) {
        case KIND::HEAL:
            return kHealGreen;
        case KIND::BUF:
            return text == defMinus ? kPurple : kBlue;
        case KIND::DEBUFF:
        case KIND::DMG_DEBUFF:
            return kPurple;
        default:
            return kOrange;
    }
}

Vector3 LabelPosition(bool party, const Vector3& local, float homeX, float posy) {
    if (party) return {local.x + 25, posy + local.y - 200, -100};
    return {homeX, local.y - 220, -100};
}

}  // namespace PopupLook
