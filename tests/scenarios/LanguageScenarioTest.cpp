#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/loc/LocalizationSettings.h"
#include "engine/scene/GameObject.h"
#include "shell/GameManager.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace {
// Sets the process locale for one test and puts the old one back.
class ProcessLocale {
public:
    explicit ProcessLocale(const char* lang) {
        for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES"}) {
            const char* v = std::getenv(name);
            saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
            unsetenv(name);
        }
        setenv("LANG", lang, 1);
    }
    ~ProcessLocale() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};
}  // namespace

TEST_F(Scenario, AKoreanDeviceShowsTheTitleInKoreanAndTheStartButtonSettlesKorean) {
    ProcessLocale korean("ko_KR.UTF-8");
    Boot();
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 5));
    EXPECT_EQ(play().TextOf("TitleCanvasButton"), std::optional<std::string>("<터치하여 시작>"));
    EXPECT_FALSE(game().saveStore()->FileExists("Language"))
        << "nothing stores the language before a slot or the dialog";

    ASSERT_TRUE(play().Tap("UiStartButton"));
    auto gm = GameObject::Find("GameManager")->GetComponent<GameManager>();
    EXPECT_EQ(gm->LANG, ELANG::KOREAN);
}

TEST_F(Scenario, AJapaneseDeviceKeepsTheTitleInItsBaseText) {
    ProcessLocale japanese("ja_JP.UTF-8");
    Boot();
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 5));
    EXPECT_EQ(play().TextOf("TitleCanvasButton"), std::optional<std::string>("<TAP TO START>"));
}
