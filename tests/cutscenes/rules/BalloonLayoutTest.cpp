/*
 * Checks BalloonLayoutFor, which turns a balloon kind, a language and a flip flag into moves and
 * sizes, with no engine object involved. One test walks a table of expected numbers, the other
 * checks the look that goes with a kind. In the Japanese rows the balloon's own shift and width
 * are 0, while the texts inside still move.
 */
#include "cutscenes/rules/BalloonLayout.h"

#include <gtest/gtest.h>

using K = CUT::ETALKFUKIDASHITYPE;
using Look = BalloonLayout::Look;

namespace {

// A width of 0 means the template's width is kept. dx and the last three columns are moves, not
// positions, and of name the loop compares y alone.
struct LayoutCase {
    K kind;
    ELANG lang;
    bool flip;
    float dx, width;
    Vector2 messageSize, name, message, next;
};

// For M the flip picks the sign of dx, 30 flipped and -30 unflipped, while S gives -20 both ways.
// Language can alter the size within one kind: M_TELCK is 350 wide in English and 390 in German.
TEST(BalloonLayout, EachKindMovesAndSizesTheBalloonOnce) {
    const LayoutCase cases[] = {
        // Japanese balloons keep their place and width; the texts still move.
        {K::M, ELANG::JAPANESE, true, 0, 0, {0, 0}, {0, -15}, {0, -15}, {30, 0}},
        {K::M, ELANG::ENGLISH, true, 30, 320, {0, 0}, {0, -15}, {0, -15}, {30, 0}},
        {K::M, ELANG::ENGLISH, false, -30, 320, {0, 0}, {0, -15}, {0, -15}, {30, 0}},
        {K::S, ELANG::ENGLISH, true, -20, 0, {0, 0}, {0, 0}, {0, -15}, {0, 0}},  // -20 either way
        {K::L, ELANG::FRENCH, false, -40, 440, {350, 120}, {0, -20}, {0, 0}, {50, 0}},
        {K::X, ELANG::JAPANESE, false, 0, 0, {260, 0}, {0, -20}, {2.2f, 15}, {70, 0}},
        {K::X, ELANG::ENGLISH, true, 45, 550, {445, 120}, {0, -20}, {0, 15}, {70, 0}},
        {K::M_TOGE, ELANG::JAPANESE, false, 0, 0, {0, 0}, {0, -12}, {-25, -8}, {20, 3}},
        {K::M_TOGE, ELANG::ENGLISH, false, -20, 440, {250, 0}, {0, -12}, {-30, -8}, {20, 3}},
        {K::L_TOGE, ELANG::KOREAN, true, 20, 540, {340, 0}, {0, -35}, {-10, -35}, {50, 3}},
        {K::M_TELCK, ELANG::ENGLISH, true, 30, 350, {0, 0}, {0, -15}, {0, -15}, {30, 0}},
        {K::M_TELCK, ELANG::DEUTSCH, true, 30, 390, {0, 0}, {0, -15}, {0, -15}, {30, 0}},
        {K::L_TELCK, ELANG::RUSSIAN, false, -40, 370, {0, 0}, {0, -10}, {0, -9}, {50, 0}},
        {K::L_TELCK, ELANG::ITALIAN, false, -40, 380, {227, 0}, {0, -10}, {0, -9}, {50, 0}},
        {K::X_TELCK, ELANG::HINDI, true, 50, 460, {380, 120}, {0, -10}, {0, 15}, {50, 0}},
        {K::X_TELCK, ELANG::JAPANESE, true, 0, 0, {0, 0}, {0, -10}, {0, 15}, {50, 0}},
        {K::L_R, ELANG::ENGLISH, true, 0, 0, {0, 0}, {0, 0}, {0, -10}, {50, 0}},
        {K::M_MIND, ELANG::CHINES_S, true, 0, 0, {0, 0}, {0, 0}, {0, -15}, {30, 0}},
    };
    for (const auto& c : cases) {
        // Names the row in a failure, as the checks below show bare numbers.
        SCOPED_TRACE(std::string(EnumName(c.kind)) + " lang " + std::to_string(static_cast<int>(c.lang)) +
                     (c.flip ? " flipped" : ""));
        BalloonLayout b = BalloonLayoutFor(c.kind, c.lang, c.flip);
        EXPECT_FLOAT_EQ(b.balloonDx, c.dx);
        EXPECT_FLOAT_EQ(b.width, c.width);
        EXPECT_FLOAT_EQ(b.messageSize.x, c.messageSize.x);
        EXPECT_FLOAT_EQ(b.messageSize.y, c.messageSize.y);
        EXPECT_FLOAT_EQ(b.nameMove.y, c.name.y);
        EXPECT_FLOAT_EQ(b.messageMove.x, c.message.x);
        EXPECT_FLOAT_EQ(b.messageMove.y, c.message.y);
        EXPECT_FLOAT_EQ(b.nextMove.x, c.next.x);
        EXPECT_FLOAT_EQ(b.nextMove.y, c.next.y);
    }
}

// The look follows the kind even where the size does not change: X_TELCK is Telepathy in Japanese
// too.
TEST(BalloonLayout, LooksOfTheKinds) {
    EXPECT_EQ(BalloonLayoutFor(K::M, ELANG::ENGLISH, false).look, Look::Plain);
    EXPECT_EQ(BalloonLayoutFor(K::S_TELCK, ELANG::ENGLISH, false).look, Look::Telepathy);
    EXPECT_EQ(BalloonLayoutFor(K::X_TELCK, ELANG::JAPANESE, false).look, Look::Telepathy);
    EXPECT_EQ(BalloonLayoutFor(K::OBJ_SHOP, ELANG::ENGLISH, false).look, Look::Marker);
    // Base shapes and the sized kinds without art of their own keep the template as it is.
    for (K k : {K::NORMAL, K::TOGE, K::MIND, K::X_R, K::X_TOGE, K::X_MIND, static_cast<K>(40)}) {
        BalloonLayout b = BalloonLayoutFor(k, ELANG::ENGLISH, true);
        EXPECT_EQ(b.look, Look::Template) << static_cast<int>(k);
        // English and flipped would shift an M by 30, so 0 here shows that these kinds have no
        // move at all.
        EXPECT_FLOAT_EQ(b.balloonDx, 0);
    }
}

}  // namespace
