// The director's screen rules: the lock's re-arm rules, banner dimming, pop-up centring, the hit
// counter's rate rows, weakness icons, shadow and enemy sizes, skins and scrolling.
#include <gtest/gtest.h>

#include <string>

#include "battle/BannerRules.h"
#include "battle/EnemyRectSize.h"
#include "battle/HitRateStyle.h"
#include "battle/ParticleLinks.h"
#include "battle/PopupCentring.h"
#include "battle/SceneLockRules.h"
#include "battle/ScrollToCore.h"
#include "battle/ShadowSize.h"
#include "battle/SkinTexturePath.h"
#include "battle/SpriteFrameSwap.h"
#include "battle/WeakIconStyle.h"

namespace {

using S = MENU::ESTATE;

TEST(SceneLockRules, ReopenLocksTargetsWithOneEnemyLeft) {
    // In battle the targets lock when at most one enemy is alive or when the battle has a single
    // enemy in total; either is enough, as the row with 2 alive and a count of 1 shows. The end of
    // a sub cut scene switches that rule off. Storage stays unlocked only when a sub cut scene
    // ends in one of the four equipment and item screens.
    const struct {
        const char* why;
        bool cutsubend;
        S state;
        size_t live;
        int enemyCount;
        bool lockStorage, targetLock;
    } cases[] = {
        {"battle, two alive of three", false, S::BATTLE, 2, 3, true, false},
        {"battle, one alive", false, S::BATTLE, 1, 3, true, true},
        {"battle, none alive", false, S::BATTLE, 0, 3, true, true},
        {"battle with a single enemy", false, S::BATTLE, 2, 1, true, true},
        {"not a battle", false, S::STORY, 0, 1, true, false},
        {"sub cut scene end in the story", true, S::STORY, 1, 1, true, false},
        {"sub cut scene end in the equipment screen", true, S::STORY_EQUIP, 1, 1, false, false},
        {"sub cut scene end in the item screen", true, S::STORY_ITEM, 1, 1, false, false},
        {"sub cut scene end in the dungeon equipment", true, S::DUNGEON_EQUIP, 1, 1, false, false},
        {"sub cut scene end in the dungeon items", true, S::DUNGEON_ITEM, 1, 1, false, false},
        {"sub cut scene end in battle never locks targets", true, S::BATTLE, 1, 1, true, false},
    };
    for (const auto& c : cases) {
        SceneReopen plan = PlanSceneReopen(c.cutsubend, c.state, c.live, c.enemyCount);
        EXPECT_EQ(plan.lockStorage, c.lockStorage) << c.why;
        EXPECT_EQ(plan.targetLock, c.targetLock) << c.why;
    }
}

TEST(SceneLockRules, SeqNineReleasesEveryCardAndAnyOtherOnlyItsOwn) {
    // The value 9 stands for every card, and any other number must equal the card's own. Sequence
    // 0 is an ordinary member, so 0 releases card 0 and is not read as "none".
    const struct {
        int seq, cardSeq;
        bool released;
    } cases[] = {{9, 0, true}, {9, 2, true}, {2, 2, true}, {2, 0, false}, {2, 1, false}, {0, 0, true}};
    for (const auto& c : cases) EXPECT_EQ(ReleasesCardButtons(c.seq, c.cardSeq), c.released) << c.seq << "/" << c.cardSeq;
}

TEST(BannerRules, UpBannersNeitherDimNorAreRemembered) {
    // Dimming needs both a previous banner and a new one that is not an up banner. Remembering
    // depends on the up flag alone, so the very first normal banner is remembered with nothing to
    // dim.
    const struct {
        bool hasPrevious, up, dim, remember;
    } cases[] = {{true, false, true, true}, {true, true, false, false}, {false, false, false, true}, {false, true, false, false}};
    for (const auto& c : cases) {
        auto plan = PlanPartyBanner(c.hasPrevious, c.up);
        EXPECT_EQ(plan.dimPrevious, c.dim) << c.hasPrevious << c.up;
        EXPECT_EQ(plan.rememberNew, c.remember) << c.hasPrevious << c.up;
    }
    EXPECT_FLOAT_EQ(kDimmedBannerAlpha, 0.3f);
    // Each colour channel is divided by three, 0.9 to 0.3 and 0.6 to 0.2, while the alpha of 0.8
    // is kept so that the banner darkens without turning more transparent.
    Color dark = DarkenedEnemyBanner(Color(0.9f, 0.6f, 0.3f, 0.8f));
    EXPECT_FLOAT_EQ(dark.r, 0.3f);
    EXPECT_FLOAT_EQ(dark.g, 0.2f);
    EXPECT_FLOAT_EQ(dark.b, 0.1f);
    EXPECT_FLOAT_EQ(dark.a, 0.8f);
}

TEST(BannerRules, BigBannersAndSounds) {
    // The first flag enlarges the banner even in Japanese. The others depend on the language: the
    // second counts in English but not in Japanese, and the fourth in Italian but not in Korean.
    // Without a flag the language alone does nothing.
    EXPECT_TRUE(EnlargeBanner(true, false, false, false, ELANG::JAPANESE));
    EXPECT_FALSE(EnlargeBanner(false, true, false, false, ELANG::JAPANESE));
    EXPECT_TRUE(EnlargeBanner(false, true, false, false, ELANG::ENGLISH));
    EXPECT_TRUE(EnlargeBanner(false, false, true, false, ELANG::HINDI));
    EXPECT_TRUE(EnlargeBanner(false, false, false, true, ELANG::ITALIAN));
    EXPECT_FALSE(EnlargeBanner(false, false, false, true, ELANG::KOREAN));
    EXPECT_FALSE(EnlargeBanner(false, false, false, false, ELANG::ENGLISH));

    EXPECT_EQ(BannerSoundFor(ESE::GET), ESE::GET);
    EXPECT_EQ(BannerSoundFor(ESE::INFO), ESE::SUBM_START);  // the INFO clip is never used by banners
    EXPECT_EQ(BannerSoundFor(ESE::SUBM_START), ESE::SUBM_START);
    // A sound that banners do not use gives an empty result, so a caller has to test it before
    // playing anything.
    EXPECT_EQ(BannerSoundFor(ESE::OK), std::nullopt);
}

TEST(PopupCentring, TextsAreCentredOnTheirPosition) {
    // The start moves left by half the text's width: three characters of 20 give 100 - 30 = 70.
    // Texts of four and five characters get a correction to the right, and the two words get 25 on
    // top of their length's rule. Length is counted in characters and not bytes, since ガード takes
    // nine bytes in UTF-8 but is placed as three.
    const struct {
        const char* text;
        float width, startX;
    } cases[] = {
        {"7", 20, 100},              // one character stays
        {"12", 20, 80},              // two: one width left
        {"123", 20, 70},
        {"1234", 20, 100 - 40 + 10},  // four: -2 widths + 10
        {"12345", 20, 100 - 50 + 25},  // five: -2.5 widths + 25
        {"ガード", 20, 100 - 30 + 25},  // three characters and the word's own nudge
        {"アクセル", 20, 100 - 40 + 10 + 25},
        {"", 20, 100},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(PopupStartX(100, c.text, c.width), c.startX) << c.text;
}

TEST(HitRateStyle, RatesFallInTheirRows) {
    // A row applies from its rate upwards until the next one begins: 1.5 already takes size 32,
    // and 9 stays in the last row with 4. Below 1 there is no row at all.
    const struct {
        float rate;
        int fontSize;  // 0: the template's look stays
        float red;
    } cases[] = {{0.99f, 0, 0}, {1, 30, 0.725f}, {1.5f, 32, 0.825f}, {2, 34, 0.925f}, {3, 36, 0.96f}, {4, 38, 1}, {9, 38, 1}};
    for (const auto& c : cases) {
        auto style = HitRateStyleFor(c.rate);
        if (c.fontSize == 0) {
            EXPECT_FALSE(style) << c.rate;
            // A rate without a style has nothing further to compare, and reading the empty result
            // below would be invalid.
            continue;
        }
        // A fatal check is needed here because the next lines dereference the style.
        ASSERT_TRUE(style) << c.rate;
        EXPECT_EQ(style->fontSize, c.fontSize) << c.rate;
        EXPECT_FLOAT_EQ(style->color.r, c.red) << c.rate;
    }
    EXPECT_EQ(HitRatePercent(1.25f), 125);
    EXPECT_EQ(HitRatePercent(0.005f), 0);  // half a percent goes to the even neighbour
    // The total shifts left by 30 for each digit: five digits give -150 and one gives -30.
    EXPECT_FLOAT_EQ(HitTotalShift(12345), -150);
    EXPECT_FLOAT_EQ(HitTotalShift(7), -30);
}

TEST(WeakIconStyle, GradesShowTheirMarks) {
    using W = CharaData::EWEAK;
    const struct {
        // A normal grade shows a half transparent icon with no mark, and neither a font size nor a
        // mark colour is expected for it. The graded variants share the look of their base:
        // HIGH_REGIST equals REGIST, and MID_WEAK equals WEAK.
        W weak;
        float alpha;
        const char* mark;
        bool sized;
        float red;
    } cases[] = {
        {W::NO, 0.5f, "", false, 0},         {W::REGIST, 1, "↓", true, 0.6f}, {W::HIGH_REGIST, 1, "↓", true, 0.6f},
        {W::INVAILD, 1, "X", true, 0.6f},    {W::WEAK, 1, "↑", true, 0.9f},   {W::MID_WEAK, 1, "↑", true, 0.9f},
    };
    for (const auto& c : cases) {
        auto style = WeakIconStyleFor(c.weak);
        ASSERT_TRUE(style);
        EXPECT_FLOAT_EQ(style->iconAlpha, c.alpha);
        EXPECT_EQ(style->mark, c.mark);
        EXPECT_EQ(style->fontSize.has_value(), c.sized);
        // The mark's colour is read only for rows that have a mark, as it may be empty for the
        // others.
        if (c.sized) {
            EXPECT_FLOAT_EQ(style->markColor->r, c.red);
        }
    }
    // A value outside the enumeration gives an empty result instead of falling back to one of the
    // known looks.
    EXPECT_FALSE(WeakIconStyleFor(static_cast<W>(42)));
}

TEST(ShadowSize, SizeClassesAndTheirExceptions) {
    using Z = CharaData::ESIZE;
    // Two exceptions override the size class. A rider's shadow is 200 by 45 even at a width of
    // 400, and id 1610 gives 700 by 270 for both M and XL, although the enemy itself measures 300
    // by 100.
    const struct {
        Z size;
        bool rider;
        int id;
        float w, h;
        Vector2 shadow;
    } cases[] = {
        {Z::S, true, 3, 400, 100, {200, 45}},     // a rider is 200 wide whatever its width
        {Z::S, false, 3, 100, 100, {120, 50}},
        {Z::SS, false, 3, 100, 100, {50, 40}},
        {Z::M, false, 1610, 300, 100, {700, 270}},
        {Z::XL, false, 1610, 300, 100, {700, 270}},
        {Z::L, false, 12, 300, 100, {300, 60}},
        {Z::OBJ, false, 12, 300, 100, {300, 160}},
    };
    for (const auto& c : cases) {
        Vector2 s = ShadowSize(c.size, c.rider, c.id, c.w, c.h);
        EXPECT_FLOAT_EQ(s.x, c.shadow.x) << static_cast<int>(c.size);
        EXPECT_FLOAT_EQ(s.y, c.shadow.y) << static_cast<int>(c.size);
    }
}

TEST(EnemyRectSize, SizeClassesWidenTheRectangle) {
    using Z = CharaData::ESIZE;
    // All rows start from 100 by 50. SS and XL leave it as it is, S changes the height alone, L,
    // LL and OBJ change the width alone, and M changes both. XL is therefore not wider than LL, so
    // the classes must not be treated as a rising scale.
    const struct {
        Z size;
        Vector2 out;
    } cases[] = {{Z::SS, {100, 50}}, {Z::S, {100, 60}}, {Z::M, {280, 60}}, {Z::L, {300, 50}},
                 {Z::LL, {400, 50}}, {Z::XL, {100, 50}}, {Z::OBJ, {300, 50}}};
    for (const auto& c : cases) {
        Vector2 r = EnemyRectSize(c.size, {100, 50});
        EXPECT_FLOAT_EQ(r.x, c.out.x) << static_cast<int>(c.size);
        EXPECT_FLOAT_EQ(r.y, c.out.y) << static_cast<int>(c.size);
    }
}

TEST(SkinTexturePath, ActorsWearTheirSheets) {
    // The first flag selects the path by name, and the id of 3 and the two flags after it are then
    // ignored.
    EXPECT_EQ(SkinTexturePath(true, "SLIME_A", 3, true, true), "Animations/Enemy/SLIME_A");
    EXPECT_EQ(SkinTexturePath(false, "", 8, false, false), "Animations/8A");
    // When both flags are set the sheet is R, so the fourth argument wins over the fifth; B needs
    // the fifth alone, and A is used when neither is set.
    EXPECT_EQ(SkinTexturePath(false, "", 8, true, true), "Animations/8R");
    EXPECT_EQ(SkinTexturePath(false, "", 3, false, true), "Animations/3B");
}

TEST(ScrollToCore, TargetsScrollIntoView) {
    // With equal heights there is no distance to scroll, and dividing by content minus viewport
    // would divide by zero, so 0 is returned first.
    EXPECT_EQ(ScrollToCore(500, 500, 50, -100, 1), 0);  // content no taller than the viewport
    EXPECT_EQ(ScrollToCore(300, 500, 50, -100, 1), 0);
    EXPECT_FLOAT_EQ(ScrollToCore(1000, 500, 100, -300, 1), (1000 - 300 + 100 - 500) / 500.0f);
    // The last argument is the point of the viewport at which the target is lined up. At 0.5 the
    // offset is 1000 - 700 + 0.5 * (100 - 500) = 100, and 100 / 500 gives 0.2.
    EXPECT_FLOAT_EQ(ScrollToCore(1000, 500, 100, -700, 0.5f), 0.2f);
    // Unclamped, this would be (1000 - 300) / 500 = 1.4, past the end of the scroll range.
    EXPECT_FLOAT_EQ(ScrollToCore(1000, 500, 100, -300, 0), 1);  // clamped
    EXPECT_FLOAT_EQ(ScrollToCore(1000, 500, 100, -1000, 0), 0);
}

TEST(SpriteFrameSwap, FamiliesSwapAtTheLastUnderscore) {
    const std::map<std::string, std::string> families = {{"A", "B"}, {"walk_8A", "walk_3A"}};
    EXPECT_EQ(SwappedFrameName("A_12", families), "B_12");
    // The family name contains an underscore itself. Splitting at the first one would look up
    // "walk", which has no row, so the split has to be at the last, which keeps the frame number
    // 3.
    EXPECT_EQ(SwappedFrameName("walk_8A_3", families), "walk_3A_3");
    EXPECT_EQ(SwappedFrameName("A12", families), std::nullopt);   // no "_": never swapped
    EXPECT_EQ(SwappedFrameName("C_12", families), std::nullopt);  // no row for the family
}

TEST(ParticleLinks, NearbyPairsAreJoinedOnce) {
    std::vector<Vector3> at = {{0, 0, 0}, {1, 0, 0}, {0, 0.5f, 0}, {5, 5, 0}};
    using P = std::pair<size_t, size_t>;
    // Pairs are indices into the list with the lower one first, so no link appears twice. Points 1
    // and 2 are about 1.12 apart and stay unlinked, although both are linked to point 0.
    EXPECT_EQ(ParticleLinks(at, 1), (std::vector<P>{{0, 1}, {0, 2}}));  // exactly at the distance counts
    EXPECT_EQ(ParticleLinks(at, 0.1f), (std::vector<P>{}));
    EXPECT_EQ(ParticleLinks({}, 1), (std::vector<P>{}));
}

}  // namespace
