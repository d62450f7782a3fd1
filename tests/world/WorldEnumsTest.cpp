// Stored enumerations of the world: saves keep the numbers, assets the names, so both must stay fixed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "world/records/ADRESS.h"
#include "world/records/ECATEGORY.h"
#include "world/records/EDISASTERRANK.h"
#include "world/records/EDUNGEONID.h"
#include "world/records/EEVENT.h"
#include "world/records/EFORCEEVENT.h"
#include "world/records/EROOMID.h"
#include "world/records/ESTORYCATEGORY.h"
#include "world/records/EVENTINTERVAL.h"
#include "world/records/EVENTTYPE.h"
#include "world/records/EWAY.h"
#include "world/records/INTERVALTYPE.h"
#include "world/records/MOVEARROW.h"
#include "world/records/NIGHTANDDAY.h"

namespace {

// Guards the stored enumerations against a change that would make saves or assets read wrongly.
// This helper walks an enumeration's table and checks that no name or number occurs twice, that
// each name leads back to its own value, and that the table has the expected size. The tests after
// it pin chosen names to fixed numbers, which the helper cannot notice when they move. A new entry
// needs its count raised here and must leave the pinned numbers as they are.
template <class E>
void ExpectOneToOne(size_t count) {
    std::set<std::string_view> names;
    std::set<long long> numbers;
    for (const auto& e : EnumTraits<E>::Entries()) {
        // Inserting into a set reports false when the value is already there, which is how a
        // repeat is caught.
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_TRUE(numbers.insert(static_cast<long long>(e.value)).second) << e.name;
        EXPECT_EQ(EnumFromName<E>(e.name), e.value) << e.name;
    }
    EXPECT_EQ(names.size(), count);
}

}  // namespace

TEST(WorldEnums, EveryTableMapsEachNameToOneNumber) {
    // The counts include entries such as NOTHING, so room ids numbered 0 to 184 make 185.
    ExpectOneToOne<DUN::EROOMID>(185);
    ExpectOneToOne<DUN::EDUNGEONID>(47);
    ExpectOneToOne<DUN::EWAY>(8);
    ExpectOneToOne<DUN::EEVENT>(28);
    ExpectOneToOne<DUN::ESTORYCATEGORY>(11);
    ExpectOneToOne<DUN::EDISASTERRANK>(10);
    ExpectOneToOne<EV::ADRESS>(16);
    ExpectOneToOne<EV::EVENTTYPE>(35);
    ExpectOneToOne<EV::EVENTINTERVAL>(3);
    ExpectOneToOne<EV::INTERVALTYPE>(10);
    ExpectOneToOne<EV::NIGHTANDDAY>(7);
    ExpectOneToOne<EV::EFORCEEVENT>(7);
    ExpectOneToOne<EV::MOVEARROW>(4);
    ExpectOneToOne<CSO::ECATEGORY>(5);
}

TEST(WorldEnums, RoomIdsRunInLetteredBlocksWithFloorSuffixes) {
    struct Case {
        const char* name;
        int number;
    };
    // Each suffix covers a block of 26 letters, and a room's number is the block's start plus the
    // letter's place: A07 is 158, so D07 is 158 + 3 = 161 and Z07 is 158 + 25 = 183. The blocks do
    // not follow the suffix order: 11 comes first, then 09, 12, 08, 13 and 07. EXIT at 27 stands
    // between the plain letters and the first block.
    const Case cases[] = {
        {"NOTHING", 0}, {"A", 1},     {"Z", 26},    {"EXIT", 27}, {"A11", 28},  {"Z11", 53},
        {"A09", 54},    {"Z09", 79},  {"A12", 80},  {"Z12", 105}, {"A08", 106}, {"Z08", 131},
        {"A13", 132},   {"Z13", 157}, {"A07", 158}, {"D07", 161}, {"Z07", 183}, {"EXIT_DISCOVER", 184},
    };
    for (const auto& c : cases) {
        auto v = EnumFromName<DUN::EROOMID>(c.name);
        // Stops at an unknown name, since the next line reads the value.
        ASSERT_TRUE(v) << c.name;
        EXPECT_EQ(EnumNumber(*v), c.number) << c.name;
    }
}

TEST(WorldEnums, DungeonIdsOtherRulesNameKeepTheirNumbers) {
    using D = DUN::EDUNGEONID;
    // A new dungeon placed between two of these would shift all the numbers after it.
    EXPECT_EQ(EnumNumber(D::NOTHING), 0);
    EXPECT_EQ(EnumNumber(D::D5_0_URBANAREA_SIDEST), 11);
    EXPECT_EQ(EnumNumber(D::D5_URBANAREA), 12);
    EXPECT_EQ(EnumNumber(D::D5_1_SUPPLY), 13);
    EXPECT_EQ(EnumNumber(D::D5_3_RIVER), 15);
    EXPECT_EQ(EnumNumber(D::D5_4_STATION), 16);
    EXPECT_EQ(EnumNumber(D::D5_5_BRIDGE), 17);
    EXPECT_EQ(EnumNumber(D::D4), 18);
    EXPECT_EQ(EnumNumber(D::D4_1_HIGHWAY), 19);
    EXPECT_EQ(EnumNumber(D::D3_1_PARKING), 25);
    EXPECT_EQ(EnumNumber(D::D2_1_PORT), 31);
    EXPECT_EQ(EnumNumber(D::D2_4_UNDERGROUNG), 34);
    EXPECT_EQ(EnumNumber(D::D0_CEMETERY), 46);
}

TEST(WorldEnums, TownAndRoomKindsKeepTheirNumbers) {
    EXPECT_EQ(EnumNumber(DUN::EWAY::NORTH_WEST), 0);
    EXPECT_EQ(EnumNumber(DUN::EWAY::EAST), 4);
    EXPECT_EQ(EnumNumber(DUN::EWAY::SOUTH_EAST), 7);
    EXPECT_EQ(EnumNumber(DUN::EEVENT::OBJECT), 11);
    EXPECT_EQ(EnumNumber(DUN::EEVENT::TALK), 13);
    EXPECT_EQ(EnumNumber(DUN::EEVENT::GATE), 16);
    EXPECT_EQ(EnumNumber(DUN::EEVENT::WGATE), 27);
    EXPECT_EQ(EnumNumber(DUN::ESTORYCATEGORY::SHOP), 8);
    // This enumeration has ten entries, yet one is numbered 70, so its numbers must not be used as
    // positions in the table.
    EXPECT_EQ(EnumNumber(DUN::EDISASTERRANK::XXX), 70);
    EXPECT_EQ(EnumNumber(EV::EVENTTYPE::Move_R), 13);
    EXPECT_EQ(EnumNumber(EV::EVENTTYPE::HEAL), 21);
    EXPECT_EQ(EnumNumber(EV::EVENTTYPE::CUTSECEN), 33);
    EXPECT_EQ(EnumNumber(EV::EVENTTYPE::FORCECUTSECEN), 34);
    EXPECT_EQ(EnumNumber(EV::ADRESS::suzakuMinato_1_1), 10);
    EXPECT_EQ(EnumNumber(EV::ADRESS::suzaku_5_3), 15);
    EXPECT_EQ(EnumNumber(EV::EFORCEEVENT::OPENING), 1);
}
