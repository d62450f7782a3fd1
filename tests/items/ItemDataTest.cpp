#include <gtest/gtest.h>

#include "items/ItemData.h"

using namespace ITEM;

TEST(ItemData, FreshRecordIsTheEmptySlot) {
    ItemData d;
    EXPECT_EQ(d.UID, 0);
    EXPECT_TRUE(d.UNIONSWITCH);
    EXPECT_FLOAT_EQ(d.TOTALMAG, 1.0f);
}

TEST(ItemData, SavedRecordReadsBackField_by_field) {
    ItemData d;
    d.UID = 1234;
    d.ITEMID = 2006;
    d.TYPE = EITEMTYPE::SOULDRIVER;
    d.SOULDRIVER.SYNCRATEs.push_back({8, 12.5f});
    d.SOULDRIVER.SYNCBONUSs.push_back({5.0f, nullptr, 30});
    OrderedJson j = WriteRecord(d);
    ItemData back;
    ASSERT_FALSE(ReadRecord(j, back));
    EXPECT_EQ(WriteRecord(back), j);
}
