/*
 * Boots the game under a chosen device locale and checks the title's text: Korean has its own
 * translation, while Japanese falls back to the base text. The locale object is made before Boot,
 * so it already holds when the game starts.
 */
#include <optional>
#include <string>

#include "engine/loc/LocalizationSettings.h"
#include "engine/scene/GameObject.h"
#include "shell/GameManager.h"
#include "tests/ProcessLocale.h"
#include "tests/scenarios/ScenarioFixture.h"

TEST_F(Scenario, AKoreanDeviceShowsTheTitleInKoreanAndTheStartButtonSettlesKorean) {
    ProcessLocale korean("ko_KR.UTF-8");
    Boot();
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 5));
    EXPECT_EQ(play().TextOf("TitleCanvasButton"), std::optional<std::string>("<터치하여 시작>"));
    EXPECT_FALSE(game().saveStore()->FileExists("Language"))
        << "nothing stores the language before a slot or the dialog";

    // LANG is read only after this tap, the step that settles the language.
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
