// The factory's and the character hub's settings files: the shipped ones load, broken ones are reported
// with the file and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "battle/records/CharaManagerSettings.h"
#include "items/records/ItemManagerSettings.h"
#include "items/records/ItemMonoObject.h"
#include "items/records/ItemObjects.h"
#include "items/records/ItemObjectsAssets.h"

using namespace ITEM;

namespace {
// Puts two settings loaders through the files under the source tree's assets, then gives their
// validators settings built in memory and compares the exact error text. Both loaders take the
// item catalogue, so the shipped test loads that first and stops there if it fails.
const std::filesystem::path kShipped = std::filesystem::path(SV_SOURCE_DIR) / "assets";

ItemMonoRef Entry(int id, EITEMTYPE type) {
    auto e = std::make_shared<ItemMonoObject>();
    e->item.ITEMID = id;
    e->item.TYPE = type;
    return e;
}
}  // namespace

TEST(ItemManagerSettings, ShippedSettingsLoad) {
    ItemObjects items;
    ASSERT_TRUE(LoadItemObjects(kShipped, items).empty());
    ItemManagerSettings factory;
    auto errors = LoadItemManagerSettings(kShipped, items, factory);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0].Describe());
    // ASSERT, not EXPECT, because the next line dereferences the pointer.
    ASSERT_TRUE(factory.SOULABI);
    EXPECT_EQ(factory.SOULABI->item.TYPE, EITEMTYPE::SOULABI);
    // IsMAX reports full one piece before the limit: with CMAXGEAR at 3 it is full at two pieces,
    // so 101 is full at 100.
    EXPECT_EQ(factory.CMAXGEAR, 101) << "carried gear is limited to 100, as the item screens count it";
    CharaManagerSettings charas;
    errors = LoadCharaManagerSettings(kShipped, items, charas);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0].Describe());
    bool battleItem = false;
    for (const auto& e : charas.PartyItems) battleItem = battleItem || e->item.TYPE == EITEMTYPE::USE_BATTLE;
    EXPECT_TRUE(battleItem) << "a new game starts with something to use in battle";
}

TEST(ItemManagerSettings, BrokenSettingsNameTheirField) {
    struct Case {
        const char* what;
        ItemManagerSettings s;
        std::string message;
    };
    ItemManagerSettings none;
    ItemManagerSettings wrongKind;
    wrongKind.SOULABI = Entry(6001, EITEMTYPE::USE);
    ItemManagerSettings noRoom;
    noRoom.SOULABI = Entry(7001, EITEMTYPE::SOULABI);
    // SOULABI is valid here, so the limit is the single fault.
    noRoom.CMAXITEM = 0;
    const Case cases[] = {
        {"no soul-flow ability", none, "f: SOULABI names no item; a new game needs a soul-flow ability"},
        {"not a soul-flow ability", wrongKind, "f: SOULABI names item 6001, which is not a soul-flow ability"},
        {"a limit of 0", noRoom, "f: CMAXITEM is 0; a limit is at least 1"},
    };
    for (const auto& c : cases) {
        auto errors = ValidateItemManagerSettings(c.s, "f");
        // Exactly one error also proves that a default-made settings object breaks no rule besides
        // its empty SOULABI.
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_EQ(errors[0].Describe(), c.message) << c.what;
    }
    CharaManagerSettings lists;
    // The null sits second, so the message must count from 0 and the valid entry before it must
    // pass.
    lists.PartyItems = {Entry(6001, EITEMTYPE::USE), nullptr};
    auto errors = ValidateCharaManagerSettings(lists, "g");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Describe(), "g: PartyItems[1] names no item");
}
