// The rules of action-name banners, by a table of cases.
#include <gtest/gtest.h>

#include "battle/rules/BannerRules.h"

namespace {

// Checks the choices behind action-name banners as plain function calls, with no scene: what
// happens to the previous party banner, how an enemy banner darkens, which banners are enlarged
// and which sound goes with them.
TEST(BannerRules, UpBannersNeitherDimNorAreRemembered) {
    const struct {
        bool hasPrevious, up, dim, remember;
    } cases[] = {{true, false, true, true},
                 {true, true, false, false},
                 {false, false, false, true},
                 {false, true, false, false}};
    // Dimming needs both a previous banner and a new one that is not up; remembering depends on
    // the up flag alone.
    for (const auto& c : cases) {
        auto plan = PlanPartyBanner(c.hasPrevious, c.up);
        EXPECT_EQ(plan.dimPrevious, c.dim) << c.hasPrevious << c.up;
        EXPECT_EQ(plan.rememberNew, c.remember) << c.hasPrevious << c.up;
    }
    EXPECT_FLOAT_EQ(kDimmedBannerAlpha, 0.3f);
    // Each colour channel drops to a third, red from 0.9 to 0.3, while alpha stays at 0.8.
    Color dark = DarkenedEnemyBanner(Color(0.9f, 0.6f, 0.3f, 0.8f));
    EXPECT_FLOAT_EQ(dark.r, 0.3f);
    EXPECT_FLOAT_EQ(dark.g, 0.2f);
    EXPECT_FLOAT_EQ(dark.b, 0.1f);
    EXPECT_FLOAT_EQ(dark.a, 0.8f);
}

TEST(BannerRules, BigBannersAndSounds) {
    EXPECT_TRUE(EnlargeBanner(true, false, false, false, ELANG::JAPANESE));
    EXPECT_FALSE(EnlargeBanner(false, true, false, false, ELANG::JAPANESE));
    // The second and fourth flags count only in some languages: the second enlarges in English but
    // not in Japanese.
    EXPECT_TRUE(EnlargeBanner(false, true, false, false, ELANG::ENGLISH));
    EXPECT_TRUE(EnlargeBanner(false, false, true, false, ELANG::HINDI));
    EXPECT_TRUE(EnlargeBanner(false, false, false, true, ELANG::ITALIAN));
    EXPECT_FALSE(EnlargeBanner(false, false, false, true, ELANG::KOREAN));
    EXPECT_FALSE(EnlargeBanner(false, false, false, false, ELANG::ENGLISH));

    EXPECT_EQ(BannerSoundFor(ESE::GET), ESE::GET);
    EXPECT_EQ(BannerSoundFor(ESE::INFO), ESE::SUBM_START);  // the INFO clip is never used by banners
    EXPECT_EQ(BannerSoundFor(ESE::SUBM_START), ESE::SUBM_START);
    EXPECT_EQ(BannerSoundFor(ESE::OK), std::nullopt);
}

}  // namespace
