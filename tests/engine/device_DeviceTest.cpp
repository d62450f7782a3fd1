/*
 * Checks two seams between the game and its host: the mapping from locale names to SystemLanguage,
 * and the Device installed for the whole process. The language tests feed locale strings directly,
 * then go through the environment variables and put them back afterwards. The device tests install
 * a DesktopDevice, read back what it recorded, and listen to the log through a Subscription.
 * Environment, current device and captured log are process-wide, so a test that changes the first
 * two must undo it before it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/device/DesktopDevice.h"
#include "engine/device/SystemLanguage.h"

namespace {

TEST(SystemLanguageTest, ProcessLocalesMapToTheLanguagesTheGameTellsApart) {
    // Region or script decides only where the enumeration splits a language: zh_TW and zh-Hant
    // give ChineseTraditional and bare zh gives Chinese, while pt_BR and pt_PT meet in Portuguese.
    // A real language outside the enumeration is Other; C, POSIX and the empty string name no
    // language and are Unknown.
    struct Case {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"pt_PT", SystemLanguage::Portuguese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"de_DE@euro", SystemLanguage::German},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"hi_IN", SystemLanguage::Hindi},
        {"sv_SE", SystemLanguage::Other},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(SystemLanguageTest, LcAllWinsOverLang) {
    const char* oldAll = std::getenv("LC_ALL");
    const char* oldMsg = std::getenv("LC_MESSAGES");
    const char* oldLang = std::getenv("LANG");
    // The values are copied because setenv and unsetenv may invalidate what getenv returned. Later
    // the old pointers serve only as a null test, which tells an unset variable from an empty one.
    std::string keepAll = oldAll ? oldAll : "", keepMsg = oldMsg ? oldMsg : "", keepLang = oldLang ? oldLang : "";
    setenv("LANG", "fr_FR.UTF-8", 1);
    // A value inherited from the shell could otherwise decide the second lookup in place of LANG.
    unsetenv("LC_MESSAGES");
    setenv("LC_ALL", "ko_KR.UTF-8", 1);
    EXPECT_EQ(SystemLanguageFromEnvironment(), SystemLanguage::Korean);
    setenv("LC_ALL", "", 1);  // empty counts as unset
    EXPECT_EQ(SystemLanguageFromEnvironment(), SystemLanguage::French);
    auto restore = [](const char* name, const char* old, const std::string& v) {
        if (old)
            setenv(name, v.c_str(), 1);
        else
            unsetenv(name);
    };
    restore("LC_ALL", oldAll, keepAll);
    restore("LC_MESSAGES", oldMsg, keepMsg);
    restore("LANG", oldLang, keepLang);
}

TEST(DeviceTest, DesktopRecordsVibrationsAndOffersNoStoreReview) {
    DesktopDevice d;
    Device::Install(&d);
    EXPECT_EQ(&Device::Current(), &d);
    EXPECT_EQ(Device::Current().platform(), PlatformKind::Desktop);
    EXPECT_TRUE(d.SupportsVibration());
    d.Vibrate(2);
    d.DefaultVibrate();
    // The default vibration carries no length and is recorded as -1, after the explicit 2 ms.
    EXPECT_EQ(d.vibrations(), (std::vector<int64_t>{2, -1}));
    EXPECT_TRUE(Debug::CapturedContains("Vibrate 2 ms"));
    EXPECT_FALSE(d.RequestReviewFlow().ok);
    EXPECT_FALSE(d.ApplicationVersion().empty());
    EXPECT_EQ(d.BuildId().substr(0, 1), "+");  // the title shows version and id run together
    EXPECT_GT(d.BuildId().size(), 1u);
    EXPECT_FALSE(d.quitRequested());
    d.Quit();
    EXPECT_TRUE(d.quitRequested());
    // d lives on this test's stack, so it must be uninstalled before it goes; Current() still has
    // to return some other device afterwards.
    Device::Install(nullptr);
    EXPECT_NE(&Device::Current(), &d);
}

TEST(DeviceTest, LogCallbackHearsMessagesUntilItsSubscriptionEnds) {
    std::vector<std::pair<std::string, LogType>> heard;
    {
        // The subscription ends with this inner block, so the message logged after it must not
        // reach the callback, which holds heard by reference.
        Subscription s = Device::Current().OnLogMessage(
            [&](const std::string& m, const std::string&, LogType t) { heard.emplace_back(m, t); });
        Debug::LogWarning("セーブデータ読み込みエラー");
        Debug::LogError("broken");
    }
    Debug::Log("after");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], (std::pair<std::string, LogType>{"セーブデータ読み込みエラー", LogType::Warning}));
    EXPECT_EQ(heard[1].second, LogType::Error);
}

}  // namespace
