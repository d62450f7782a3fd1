// The card kinds are stored by number in saves and by name in the data, so both must hold exactly.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <type_traits>

#include "cards/SPManager.h"
#include "cards/records/ECRACKTYPE.h"
#include "cards/records/ESKILLTYPE.h"
#include "cards/records/ESPID.h"
#include "cards/records/ESPTYPE.h"
#include "cards/records/ETARGETTYPE.h"

namespace {
// Pins the link between card kinds, their numbers and their names in both directions. A
// hand-written table fixes chosen kinds one by one, and a sweep from 0 to 600 then shows that the
// remaining numbers also resolve, round-trip by name and share no name. Two more tests derive the
// number inside a spare name from its kind's number and check that SPManager exposes the shared
// enumerations. The tests keep no common state apart from the constant table, so their order does
// not matter.
struct KindCase {
    ESPID kind;
    int number;
    const char* name;
};

// Both ends of every block, the spare names, and the kinds other rules name by number.
const KindCase kKinds[] = {
    {ESPID::PUNCH, 0, "PUNCH"},
    {ESPID::CHARGE, 2, "CHARGE"},
    {ESPID::FUJINKEN, 99, "FUJINKEN"},
    {ESPID::GURD, 100, "GURD"},
    {ESPID::PARRY, 105, "PARRY"},
    {ESPID::HIGHGURD, 125, "HIGHGURD"},
    {ESPID::MIGTYGURD, 126, "MIGTYGURD"},
    {ESPID::RGBLOW, 128, "RGBLOW"},
    {ESPID::CLEARMIND, 144, "CLEARMIND"},
    {ESPID::HLWAVE, 148, "HLWAVE"},
    {ESPID::STEPGURD, 169, "STEPGURD"},
    {ESPID::DUALGURD, 170, "DUALGURD"},
    {ESPID::EARTHKICK, 173, "EARTHKICK"},
    {ESPID::MIRAGE, 177, "MIRAGE"},
    {ESPID::CENTINEL, 178, "CENTINEL"},
    {ESPID::CRYONICS, 179, "CRYONICS"},
    {ESPID::GAIASHELD, 183, "GAIASHELD"},
    {ESPID::DBOM, 196, "DBOM"},
    {ESPID::DDEATH, 197, "DDEATH"},
    {ESPID::DEF100, 198, "DEF100"},
    {ESPID::DEF101, 199, "DEF101"},
    {ESPID::HEAT, 200, "HEAT"},
    {ESPID::HEAL, 228, "HEAL"},
    {ESPID::MEGAHEAL, 229, "MEGAHEAL"},
    {ESPID::TERAHEAL, 230, "TERAHEAL"},
    {ESPID::MEGAHLWAVE, 231, "MEGAHLWAVE"},
    {ESPID::TTABENOKOSHI, 369, "TTABENOKOSHI"},
    {ESPID::PSY087, 286, "PSY087"},
    {ESPID::PSY100, 299, "PSY100"},
    {ESPID::SHOT, 300, "SHOT"},
    {ESPID::DODGE, 326, "DODGE"},
    {ESPID::TARGET, 327, "TARGET"},
    {ESPID::ALT_MEGIDFLAME, 337, "ALT_MEGIDFLAME"},
    {ESPID::ALT_V04, 356, "ALT_V04"},
    {ESPID::TEC071, 370, "TEC071"},
    {ESPID::TEC100, 399, "TEC100"},
    {ESPID::SWIFT, 400, "SWIFT"},
    {ESPID::WIDEHEAL, 406, "WIDEHEAL"},
    {ESPID::SPD100, 499, "SPD100"},
    {ESPID::DPOISON, 500, "DPOISON"},
    {ESPID::DSLIP, 501, "DSLIP"},
    {ESPID::DKANDEN, 504, "DKANDEN"},
    {ESPID::DSOULWORM, 505, "DSOULWORM"},
    {ESPID::OTH007, 506, "OTH007"},
    {ESPID::BGURD, 519, "BGURD"},
    {ESPID::BSTEPGURD, 522, "BSTEPGURD"},
    {ESPID::BDODGE2, 523, "BDODGE2"},
    {ESPID::BHIGHGURD, 525, "BHIGHGURD"},
    {ESPID::BMIGHTYGURD, 528, "BMIGHTYGURD"},
    {ESPID::BGAIASHELD, 532, "BGAIASHELD"},
    {ESPID::FOODVALUEHEAL, 549, "FOODVALUEHEAL"},
    {ESPID::REPAIRKIT, 550, "REPAIRKIT"},
    {ESPID::OURANOS, 559, "OURANOS"},
    {ESPID::SOULBITE, 579, "SOULBITE"},
    {ESPID::SOULEND, 583, "SOULEND"},
    {ESPID::OTH085, 584, "OTH085"},
    {ESPID::OTH100, 599, "OTH100"},
    {ESPID::END, 600, "END"},
};
}  // namespace

TEST(CardKinds, NamedKindsHaveTheirNumbersAndNames) {
    for (const auto& c : kKinds) {
        // Adds the kind's name to failure messages, because the whole table runs through the same
        // four checks.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EnumNumber(c.kind), c.number);
        EXPECT_EQ(EnumName(c.kind), c.name);
        // The way back is checked as well as the way out: data is looked up by name and saves by
        // number, so a kind that only converts outwards could not be loaded.
        EXPECT_EQ(EnumFromName<ESPID>(c.name), c.kind);
        EXPECT_EQ(EnumFromNumber<ESPID>(c.number), c.kind);
    }
}

TEST(CardKinds, EveryNumberFromZeroToSixHundredHasOneDistinctName) {
    std::set<std::string> names;
    // The upper bound is included because END itself has number 600.
    for (int n = 0; n <= 600; ++n) {
        auto kind = EnumFromNumber<ESPID>(n);
        // Stops the test on a gap in the numbers, since the next line dereferences the result.
        ASSERT_TRUE(kind) << n;
        std::string name(EnumName(*kind));
        EXPECT_EQ(EnumFromName<ESPID>(name), kind) << name;
        names.insert(name);
    }
    // The set drops duplicates, so two kinds sharing a name would leave fewer than the 601 names
    // that 0 to 600 must give.
    EXPECT_EQ(names.size(), 601u);
    // With 601 numbers already resolved, an equal entry count leaves no room for an extra entry
    // outside the range.
    EXPECT_EQ(EnumTraits<ESPID>::Entries().size(), 601u);
    EXPECT_FALSE(EnumFromNumber<ESPID>(-1));
    EXPECT_FALSE(EnumFromNumber<ESPID>(601));
}

TEST(CardKinds, SpareNamesCarryBlockPrefixAndPosition) {
    // Outside the defence block a spare is its block's prefix and its place counted from 1.
    const char* prefixes[] = {"", "DEF", "PSY", "TEC", "SPD", "OTH"};
    // Starting at 200 leaves out the first two blocks, so n / 100 runs from 2 to 5 and the first
    // two prefixes are placeholders that keep the index simple.
    for (int n = 200; n < 600; ++n) {
        std::string name(EnumName(*EnumFromNumber<ESPID>(n)));
        const std::string prefix = prefixes[n / 100];
        // Picks out spares by shape: six characters, the block's prefix, then a digit. HEAT at 200
        // fails this and is passed over, so ordinary names are not tested here. The cast matters
        // because isdigit is undefined for negative char values.
        if (name.size() == 6 && name.rfind(prefix, 0) == 0 && std::isdigit(static_cast<unsigned char>(name[3]))) {
            // PSY087 has number 286: 286 % 100 + 1 = 87, and stoi reads "087" as decimal 87.
            EXPECT_EQ(std::stoi(name.substr(3)), n % 100 + 1) << name;
        }
    }
}

TEST(CardKinds, CardComponentAliasesTheSharedEnumerations) {
    // Checked while compiling, so a separate copy of the enumeration inside SPManager breaks the
    // build instead of a test run.
    static_assert(std::is_same_v<SPManager::ESPID, ESPID>);
    static_assert(std::is_same_v<SPManager::KIND, KIND>);
    EXPECT_EQ(EnumNumber(SPManager::ESPSTATUS::OTD), 5);
    EXPECT_EQ(EnumNumber(SPManager::KIND::HEAL_SP), 8);
    EXPECT_EQ(EnumNumber(SPManager::EFXPOS::SELF_WITH), 19);
    EXPECT_EQ(EnumNumber(SPManager::EFXPOS::SELF_TO_TARGET_HORMING), 18);
    EXPECT_EQ(EnumNumber(ESKILLTYPE::BUFF), 23);
    EXPECT_EQ(EnumNumber(ETARGETTYPE::RANDOM), 5);
    EXPECT_EQ(EnumNumber(ESPTYPE::DIRTY), 3);
    EXPECT_EQ(EnumNumber(ECRACKTYPE::M), 2);
}
