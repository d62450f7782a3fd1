/*
 * Checks how BalloonSize picks a sized kind: the length of the text gives the band and the base
 * kind gives the shape.
 */
#include "cutscenes/rules/BalloonSize.h"

#include <gtest/gtest.h>

#include <string>

using K = CUT::ETALKFUKIDASHITYPE;

namespace {

struct SizeCase {
    std::string text;
    K type;
    K expected;
};

TEST(BalloonSize, LengthBandAndBaseShapeChooseTheKind) {
    const std::string jp6 = "ここは、どこ";  // six UTF-16 units, eighteen bytes
    // Four units are still S, five are M, seventeen L and eighteen X. At thirty letters a burst
    // stays at M and the round and mind shapes at L, while telepathy reaches X. A kind that
    // already has a size is treated as plain: X_TOGE with "ab" gives S.
    const SizeCase cases[] = {
        {"", K::NORMAL, K::S},
        {"abcd", K::NORMAL, K::S},
        {"abcde", K::NORMAL, K::M},
        {std::string(17, 'a'), K::NORMAL, K::L},
        {std::string(18, 'a'), K::NORMAL, K::X},
        {jp6, K::NORMAL, K::M},  // counted in units, not bytes
        {std::string(12, 'a'), K::TOGE, K::M_TOGE},
        {std::string(30, 'a'), K::TOGE, K::M_TOGE},
        {std::string(12, 'a'), K::ROUND, K::L_R},
        {std::string(30, 'a'), K::ROUND, K::L_R},
        {std::string(30, 'a'), K::MIND, K::L_MIND},
        {"ab", K::PSY, K::S_TELCK},
        {std::string(18, 'a'), K::PSY, K::X_TELCK},
        {"abc", K::OBJ_SHOP, K::OBJ_SHOP},
        {"abcdef", K::OBJ_SHOP, K::M},
        {std::string(12, 'a'), K::OBJ, K::L},
        {"ab", K::X_TOGE, K::S},
        {std::string(20, 'a'), K::L_MIND, K::L},
        {"ab", static_cast<K>(99), K::S},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BalloonSize(c.text, c.type), c.expected) << "'" << c.text << "' as " << static_cast<int>(c.type);
}

}  // namespace
