/*
 * Checks the list of locales, the selection and the two kinds of notification. A subscription
 * lasts as long as the Subscription object returned for it, so the tests keep these in variables
 * and use their scope or Cancel to end them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loc/LocalizationSettings.h"

namespace {

TEST(LocalizationSettingsTest, ListsTheElevenLocalesInTheirFixedOrder) {
    LocalizationSettings loc;
    const std::vector<std::string> names = {
        "Japanese (ja)",
        "English (en)",
        "Chinese (Simplified) (zh-Hans)",
        "Chinese (Traditional) (zh-Hant)",
        "French (fr)",
        "German (de)",
        "Italian (it)",
        "Portuguese (Brazil) (pt-BR)",
        "Spanish (es)",
        "Korean (ko)",
        "Hindi (hi)",
    };
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(loc.AvailableLocales().size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(loc.AvailableLocales()[i].name, names[i]) << i;
        EXPECT_EQ(loc.IndexOfName(names[i]), static_cast<int>(i));
    }
    EXPECT_EQ(loc.IndexOfName("Russian (ru)"), -1);
    EXPECT_EQ(loc.IndexOfName("japanese (ja)"), -1) << "names match exactly";
}

TEST(LocalizationSettingsTest, ChangingTheSelectionNotifiesEachSubscriberOnce) {
    LocalizationSettings loc;
    EXPECT_EQ(loc.SelectedLocale(), nullptr);
    std::vector<std::string> seen;
    Subscription a = loc.OnLocaleChanged([&](const Locale* l) { seen.push_back("a:" + (l ? l->code : "none")); });
    {
        Subscription b = loc.OnLocaleChanged([&](const Locale* l) { seen.push_back("b:" + (l ? l->code : "none")); });
        loc.SelectLocale(7);
        loc.SelectLocale(7);  // unchanged: nothing
    }
    loc.SelectLocale(42);  // outside the list: no selection
    // Index 7, counted from zero, is pt-BR and reaches both subscribers. The repeated selection
    // adds nothing, b ends with its block, and index 42 clears the selection, so a alone receives
    // a null locale.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:pt-BR", "b:pt-BR", "a:none"}));
    EXPECT_EQ(loc.SelectedIndex(), -1);
    EXPECT_EQ(loc.LocaleSubscribers(), 1u);
}

TEST(LocalizationSettingsTest, ASubscriberThatLeavesDuringANotificationIsNotCalledAgain) {
    LocalizationSettings loc;
    int later = 0;
    // Declared before the first subscription so that its callback can refer to it. The first
    // callback cancels the second within the same notification, before its turn, so the counter
    // stays at 0.
    Subscription second;
    Subscription first = loc.OnLocaleChanged([&](const Locale*) { second.Cancel(); });
    second = loc.OnLocaleChanged([&](const Locale*) { ++later; });
    loc.SelectLocale(1);
    EXPECT_EQ(later, 0);
}

TEST(LocalizationSettingsTest, FontAtlasRebuildReachesEverySubscriberWithTheFont) {
    LocalizationSettings loc;
    std::vector<std::string> fonts;
    Subscription a = loc.OnFontTextureRebuilt([&](const FontAtlasInfo& f) { fonts.push_back(f.font); });
    Subscription b = loc.OnFontTextureRebuilt(
        [&](const FontAtlasInfo& f) { fonts.push_back(f.font + "/" + std::to_string(f.width)); });
    loc.NotifyFontTextureRebuilt({"NotoSansJP", 2048, 1024});
    EXPECT_EQ(fonts, (std::vector<std::string>{"NotoSansJP", "NotoSansJP/2048"}));
}

}  // namespace
