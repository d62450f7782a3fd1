#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/ConfirmManager.h"
#include "dialogs/EMISSIONID.h"
#include "shell/SoulData.h"

namespace {

struct Named {
    long long number;
    std::string name;
};

template <class E>
void ExpectTable(const std::vector<Named>& spots, size_t size) {
    EXPECT_EQ(EnumTraits<E>::Entries().size(), size);
    for (const auto& s : spots) {
        SCOPED_TRACE(s.name);
        auto byName = EnumFromName<E>(s.name);
        ASSERT_TRUE(byName);
        EXPECT_EQ(static_cast<long long>(*byName), s.number);
        auto byNumber = EnumFromNumber<E>(s.number);
        ASSERT_TRUE(byNumber);
        EXPECT_EQ(EnumName(*byNumber), s.name);
    }
}

TEST(SaveRecordEnumerations, OptionsAndTimeOfDayAtBothEnds) {
    ExpectTable<SoulData::ESOUND>({{0, "MIN"}, {2, "MAX"}}, 3);
    ExpectTable<SoulData::EGAMEMODE>({{0, "VERYEASY"}, {3, "HARD"}, {5, "ULTRAHARD"}}, 6);
    ExpectTable<SoulData::EBATTLEMODE>({{0, "NORMAL"}, {2, "RAPID"}}, 3);
    ExpectTable<SoulData::ETIMECATEGORY>({{0, "NO"}, {5, "EMORNING"}}, 6);
    ExpectTable<SoulData::EWEATHER>({{0, "SUNNY"}, {3, "FOG"}}, 4);
    ExpectTable<CSO::ESORTKEY>({{0, "GRADE"}, {1, "GET"}}, 2);
    ExpectTable<MIS::EMISSIONID>({{0, "NO"}, {1, "MAIN_0"}, {2, "MAIN_01_01"}, {12, "MAIN_03_01"}, {31, "MAIN_06_05"}}, 32);
}

TEST(SaveRecordEnumerations, DialogKindsRunZeroTo35And100To199) {
    ExpectTable<ConfirmManager::ECONFIRM>({{0, "TILTE"},       {4, "DELETE2"},     {6, "SOULOVER"},
                                           {8, "SOULOVER_FIN"}, {35, "ROOM_EVENT"}, {100, "Q_NO"},
                                           {106, "TR_SB_1"},    {112, "TR_SB_7"},   {117, "TR_ARTS_1"},
                                           {120, "TR_ARTS_4"},  {155, "TR_SOULDRIVER_3"}, {191, "GAMEOVER"},
                                           {196, "TR_BOSS"},    {197, "LANGUAGE"},  {199, "RESERVE"}},
                                          136);
    EXPECT_FALSE(EnumFromNumber<ECONFIRM>(36));
    EXPECT_FALSE(EnumFromNumber<ECONFIRM>(99));
    EXPECT_FALSE(EnumFromNumber<ECONFIRM>(200));
}

}  // namespace
