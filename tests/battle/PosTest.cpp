/*
 * Pins the stage coordinates that Pos gives for a slot, with the compact flag off and on. A table
 * holds chosen slots with both expected vectors, and one test puts each row through both flag
 * values. A second test works out slot numbers by counting up from the first slot of a grid row,
 * so it depends on the order of the enum.
 */
#include <gtest/gtest.h>

#include "battle/records/Pos.h"

namespace {

struct SlotCase {
    EPOS slot;
    Vector3 loose;    // compact flag off
    Vector3 compact;  // compact flag on
};

// Where the flag matters it moves y by 30 and leaves x and z alone: high slots come down (380 to
// 350) and low ones go up (220 to 250). The last two rows cast bare numbers and expect the zero
// vector, which is not what NONE gives.
const SlotCase kCases[] = {
    {EPOS::DF_UNDER, {-380, 220, -7}, {-380, 250, -7}},
    {EPOS::DF_CENTER, {-340, 300, -4}, {-340, 300, -4}},
    {EPOS::DF_OVER, {-300, 380, -1}, {-300, 350, -1}},
    {EPOS::FW_CENTER, {-80, 300, -6}, {-80, 300, -6}},
    {EPOS::FW_OVER, {-40, 380, -3}, {-40, 350, -3}},
    {EPOS::MD_DF_OVER, {-275, 345, -3.3f}, {-275, 315, -3.3f}},
    {EPOS::MD_DF_UNDER, {-295, 255, -6.3f}, {-295, 285, -6.3f}},
    {EPOS::MD_FW_UNDER, {-165, 255, -6.6f}, {-165, 255, -6.6f}},  // the one lower slot that stays put
    {EPOS::PT_ONLY, {300, 300, -6.1f}, {300, 300, -6.1f}},
    {EPOS::PT_2_1, {310, 380, 0}, {310, 350, 0}},
    {EPOS::PT_2_2, {395, 210, -1}, {395, 240, -1}},
    {EPOS::PT_3_3, {400, 220, -2}, {400, 250, -2}},
    {EPOS::UTSUWA, {470, 300, 0}, {470, 300, 0}},
    {EPOS::PT_SOULDRIVE, {200, 300, -1.1f}, {200, 300, -1.1f}},
    {EPOS::NONE, {0, 270, 0}, {0, 270, 0}},
    {EPOS::EXIT, {495, 300, 0}, {495, 300, 0}},
    {EPOS::DUN_A01, {-400, 480, 3}, {-400, 480, 3}},
    {EPOS::DUN_C09, {400, 330, 0}, {400, 330, 0}},
    {EPOS::DUN_E05, {0, 240, -10}, {0, 240, -10}},
    {EPOS::DUN_E06, {100, 240, -9.5f}, {100, 240, -9.5f}},
    {EPOS::DUN_HEKIMEN09, {400, 490, 3}, {400, 490, 3}},
    {EPOS::DUN_DOWN, {0, 200, -20}, {0, 230, -20}},
    {EPOS::DUN_RIGHT_ONOBJ, {488, 327.6f, 4}, {488, 327.6f, 4}},
    {EPOS::DUN_HEKI_A_01, {-400, 420, 3}, {-400, 420, 3}},
    {EPOS::DUN_HEKI_F_09, {400, 760, 3}, {400, 760, 3}},
    {EPOS::SHOT_OVER_1, {0, 340, 0}, {0, 340, 0}},
    {EPOS::SHOT_OVER_6, {375, 340, 0}, {375, 340, 0}},
    {EPOS::SHOT_CENTER_0, {-25, 290, -1}, {-25, 290, -1}},
    {EPOS::SHOT_CENTER_5, {350, 290, -1}, {350, 290, -1}},
    {EPOS::SHOT_UNDER_0, {25, 240, -2}, {25, 240, -2}},
    {EPOS::SHOT_UNDER_5, {400, 240, -2}, {400, 240, -2}},
    {EPOS::DUNGEON_CENTER, {0, 310, -6}, {0, 310, -6}},
    {EPOS::EATER, {-150, 290, -1}, {-150, 290, -1}},
    {EPOS::DF_CENTER_F, {-200, 300, -10}, {-200, 300, -10}},
    {EPOS::DF_CENTER_F2, {-340, 300, -10}, {-340, 300, -10}},
    {static_cast<EPOS>(176), {0, 0, 0}, {0, 0, 0}},
    {static_cast<EPOS>(-1), {0, 0, 0}, {0, 0, 0}},
};

TEST(StagePositions, EachSlotGivesItsPositionWithAndWithoutTheCompactFlag) {
    Pos pos;
    for (const auto& c : kCases) {
        // Puts the slot's number into a failure message, which would otherwise be the same for all
        // rows.
        SCOPED_TRACE(static_cast<int>(c.slot));
        EXPECT_EQ(pos.GetPOS(c.slot, false), c.loose);
        EXPECT_EQ(pos.GetPOS(c.slot, true), c.compact);
    }
}

TEST(StagePositions, GridRowsStepOneHundredAcrossNineSlots) {
    Pos pos;
    for (int k = 0; k < 9; ++k) {
        // Adding k to the first slot's number needs the nine slots of a row to be consecutive in
        // EPOS. x runs from -400 at k = 0 to 400 at k = 8.
        EXPECT_FLOAT_EQ(pos.GetPOS(static_cast<EPOS>(static_cast<int>(EPOS::DUN_B01) + k), false).x, -400.0f + 100 * k);
        EXPECT_FLOAT_EQ(pos.GetPOS(static_cast<EPOS>(static_cast<int>(EPOS::DUN_HEKI_D_01) + k), true).y, 560.0f);
    }
}

}  // namespace
