/*
 * Follows one text label through locale changes and records each string it is given, up to the
 * label's destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loc/Localizer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

TEST(LocalizerTest, BoundTextsFollowTheSelectedLocaleUntilTheyAreDestroyed) {
    Engine engine;
    // This instance is shared by the whole process, so the selection is cleared at the end for the
    // tests that follow.
    auto& loc = LocalizationSettings::Instance();
    loc.SelectLocale(0);
    std::vector<std::string> shown;
    auto label = GameObject::Create("UiTOUCHTEXT");
    auto l = label->AddComponent<Localizer>();
    EXPECT_TRUE(label->GetComponent<Localizer>()) << "the object carries a localiser";
    l->entries = {{"ja", "タッチしてスタート"}, {"en", "TOUCH TO START"}};
    l->fallback = "タッチしてスタート";
    l->apply = [&](const std::string& s) { shown.push_back(s); };
    l->Refresh();
    loc.SelectLocale(1);
    loc.SelectLocale(4);  // French: no entry, the fallback
    Destroy(label);
    // The step lets the destruction take effect; the selection after it must not add a fourth
    // string.
    engine.Step();
    loc.SelectLocale(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"タッチしてスタート", "TOUCH TO START", "タッチしてスタート"}));
    loc.ClearSelectedLocale();
}

}  // namespace
