// A deck entry: what its constructors set, and the card kind stored by name in assets and by number in saves.
#include <gtest/gtest.h>

#include "battle/records/SPOWData.h"
#include "engine/io/Record.h"

namespace {

TEST(DeckEntry, BlankAndKindLevelSpeedConstructorsSetWhatTheyName) {
    SPOWData blank;
    EXPECT_EQ(blank.ESPID, ESPID::PUNCH);
    EXPECT_EQ(blank.ESPTYPE, ESPTYPE::NORMAL);
    EXPECT_EQ(blank.LV, 0);
    EXPECT_EQ(blank.VALUE, 0);
    EXPECT_EQ(blank.ETARGETTYPE, ETARGETTYPE::NO);
    EXPECT_FALSE(blank.ABIFLG);

    SPOWData made(ESPID::DPOISON, 3, ESPTYPE::QUICK);
    EXPECT_EQ(made.ESPID, ESPID::DPOISON);
    EXPECT_EQ(made.LV, 3);
    EXPECT_EQ(made.ESPTYPE, ESPTYPE::QUICK);
    EXPECT_EQ(made.VALUE, 0);
    EXPECT_EQ(made.ENHANCE_SEQ, 0);
    EXPECT_EQ(made.ETARGETTYPE, ETARGETTYPE::NO);
}

TEST(DeckEntry, StoresKindsByNameInAssetsAndByNumberInSaves) {
    SPOWData d(ESPID::DSLIP, 2, ESPTYPE::HEAVY);
    EXPECT_EQ(WriteRecord(d, EnumForm::Name)["ESPID"], "DSLIP");
    EXPECT_EQ(WriteRecord(d)["ESPID"], 501);
    EXPECT_EQ(WriteRecord(d)["ESPTYPE"], 2);
}

}  // namespace
