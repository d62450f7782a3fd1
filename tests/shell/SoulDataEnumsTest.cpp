/*
 * Pins the numbers and names of enumerations kept in save records, since a stored number must keep
 * its meaning when a save is loaded. Each table lists chosen number and name pairs, followed by
 * the total count of entries, so an added or removed value fails even when the listed pairs still
 * match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/ConfirmManager.h"
#include "dialogs/records/EMISSIONID.h"
#include "shell/SoulData.h"
#include "tests/StoredEnumTesting.h"

namespace {

TEST(SaveRecordEnumerations, OptionsAndTimeOfDayAtBothEnds) {
    // The pairs are samples and the last argument is the full count: numbers 0 to 2 make 3
    // entries, though only both ends are named.
    ExpectEnumTable<SoulData::ESOUND>({{0, "MIN"}, {2, "MAX"}}, 3);
    ExpectEnumTable<SoulData::EGAMEMODE>({{0, "VERYEASY"}, {3, "HARD"}, {5, "ULTRAHARD"}}, 6);
    ExpectEnumTable<SoulData::EBATTLEMODE>({{0, "NORMAL"}, {2, "RAPID"}}, 3);
    ExpectEnumTable<SoulData::ETIMECATEGORY>({{0, "NO"}, {5, "EMORNING"}}, 6);
    ExpectEnumTable<SoulData::EWEATHER>({{0, "SUNNY"}, {3, "FOG"}}, 4);
    ExpectEnumTable<CSO::ESORTKEY>({{0, "GRADE"}, {1, "GET"}}, 2);
    ExpectEnumTable<MIS::EMISSIONID>(
        {{0, "NO"}, {1, "MAIN_0"}, {2, "MAIN_01_01"}, {12, "MAIN_03_01"}, {31, "MAIN_06_05"}}, 32);
}

TEST(SaveRecordEnumerations, DialogKindsRunZeroTo35And100To199) {
    // Two separate runs give the total: 0 to 35 is 36 entries and 100 to 199 is 100, so 136.
    ExpectEnumTable<ConfirmManager::ECONFIRM>({{0, "TILTE"},
                                               {4, "DELETE2"},
                                               {6, "SOULOVER"},
                                               {8, "SOULOVER_FIN"},
                                               {35, "ROOM_EVENT"},
                                               {100, "Q_NO"},
                                               {106, "TR_SB_1"},
                                               {112, "TR_SB_7"},
                                               {117, "TR_ARTS_1"},
                                               {120, "TR_ARTS_4"},
                                               {155, "TR_SOULDRIVER_3"},
                                               {191, "GAMEOVER"},
                                               {196, "TR_BOSS"},
                                               {197, "LANGUAGE"},
                                               {199, "RESERVE"}},
                                              136);
    // Numbers just inside the gap and just past the end must convert to nothing.
    EXPECT_FALSE(EnumFromNumber<ECONFIRM>(36));
    EXPECT_FALSE(EnumFromNumber<ECONFIRM>(99));
    EXPECT_FALSE(EnumFromNumber<ECONFIRM>(200));
}

}  // namespace
