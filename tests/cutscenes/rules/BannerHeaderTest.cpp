/*
 * Checks BannerHeaders, which turns the flags of a banner into a list of rows, each with a header,
 * plate, colours, text form and effect. The rows apply in list order, so a later row overrides an
 * earlier one and the last plate is the one that stays. The first test covers headers and plates,
 * the second the colours, text treatment and effects.
 */
#include "cutscenes/rules/BannerHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using P = BannerHeader::Plate;
using F = BannerHeader::TextForm;

TEST(BannerHeader, EachKindGivesItsRowInTheOrderTheyApply) {
    EXPECT_TRUE(BannerHeaders({}).empty()) << "a plain action name has no header";

    struct Case {
        const char* what;
        BannerKinds kinds;
        std::vector<std::string> headers;
        P lastPlate;
        Color lastPlateColor;
    };
    BannerKinds unionAbi;
    unionAbi.union_ = unionAbi.abi = true;
    BannerKinds get;
    get.GET = true;
    BannerKinds item;
    item.item = true;
    BannerKinds info;
    info.info = true;
    BannerKinds mission;
    mission.mission = true;
    BannerKinds flow;
    flow.MEMORY = true;
    // A copy in which the count alone differs: a later line still gets a row, but with an empty
    // header and a plate of alpha 0.
    BannerKinds flowLine = flow;
    flowLine.MEMORYCOUNT = 2;
    const Case cases[] = {
        {"union with ability: the ability's plate wins",
         unionAbi,
         {"ARTS", "ABILITY"},
         P::Short,
         Color(0.2f, 0.1f, 0.2f, 0.5f)},
        {"item", item, {"ITEM"}, P::VeryShort, Color(0.3f, 0.25f, 0, 0.5f)},
        {"gain", get, {"ITEM"}, P::VeryShort, Color(0.094f, 0.072f, 0, 1)},
        {"info", info, {"INFO"}, P::VeryShort, Color(0.094f, 0.072f, 0, 1)},
        {"sub mission", mission, {"SUB MISSION"}, P::VeryShort, Color(0.094f, 0.072f, 0, 1)},
        {"first soul-flow line", flow, {"SOULFLOW"}, P::Unchanged, Color(0.094f, 0.072f, 0, 1)},
        {"later soul-flow line: no header", flowLine, {""}, P::Unchanged, Color(0.094f, 0.072f, 0, 0)},
    };
    for (const Case& c : cases) {
        const auto rows = BannerHeaders(c.kinds);
        std::vector<std::string> headers;
        for (const auto& r : rows) headers.push_back(r.header);
        EXPECT_EQ(headers, c.headers) << c.what;
        // Ends the test on an empty list, since back() on an empty vector is undefined.
        ASSERT_FALSE(rows.empty()) << c.what;
        EXPECT_EQ(rows.back().plate, c.lastPlate) << c.what;
        EXPECT_EQ(rows.back().plateColor, c.lastPlateColor) << c.what;
    }
}

TEST(BannerHeader, AnnouncementsTurnTheBannerGoldWithDarkText) {
    BannerKinds k;
    k.GET = true;
    // This flag alone gives a single row, so back() is the whole result.
    const BannerHeader get = BannerHeaders(k).back();
    EXPECT_EQ(get.textForm, F::Gained);
    EXPECT_TRUE(get.slideText);
    EXPECT_EQ(get.background, Color(0.925f, 0.7f, 0, 1));
    EXPECT_EQ(get.textColor, Color(0.094f, 0.072f, 0, 1));

    BannerKinds u;
    u.union_ = true;
    const BannerHeader arts = BannerHeaders(u).back();
    EXPECT_EQ(arts.fx, BannerHeader::Fx::Union);
    // The background is optional, so this asks whether a colour is set at all, not which one.
    EXPECT_FALSE(arts.background) << "an arts banner keeps its own background";
    EXPECT_FALSE(arts.slideText);

    BannerKinds line;
    line.MEMORY = true;
    line.MEMORYCOUNT = 1;
    const BannerHeader flow = BannerHeaders(line).back();
    EXPECT_EQ(flow.textForm, F::Indented);
    EXPECT_EQ(flow.background, Color(0.725f, 0.5f, 0, 1));
    EXPECT_EQ(flow.fx, BannerHeader::Fx::SoulFlow);
}

}  // namespace
