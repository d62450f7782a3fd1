// The screen check itself: the title as it ships passes, and each fault planted on it is found.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/ScreenCheck.h"

namespace {

using screen_check::Kind;

class ScreenCheckTitle : public Scenario {
public:
    void SetUp() override {
        Scenario::SetUp();
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 5));
        play().RunSeconds(0.5f);
    }
    // A widget planted on the title's own canvas.
    ObjectBuilder Plant(const std::string& name, Vector3 at, Vector2 size) {
        Transform* canvas = GameObject::Find("UiStartButton")->transform()->parent();
        ObjectBuilder root(Ref<GameObject>(canvas->gameObject()));
        ObjectBuilder planted = UiKit::Box(root, name, at, size);
        planted_.push_back(planted.object());
        return planted;
    }
    // What was planted taken away again, at the end of the frame.
    void Clear() {
        for (const Ref<GameObject>& p : planted_) Destroy(p);
        planted_.clear();
        play().RunFrames(1);
    }
    static int Count(Kind kind, const std::string& object) {
        const auto faults = screen_check::Faults();
        return static_cast<int>(std::count_if(faults.begin(), faults.end(), [&](const screen_check::Fault& f) {
            return f.kind == kind && f.object.find(object) != std::string::npos;
        }));
    }

private:
    std::vector<Ref<GameObject>> planted_;
};

TEST_F(ScreenCheckTitle, PassesAsItShipsAndFindsEachPlantedFault) {
    EXPECT_EQ(screen_check::Lines(screen_check::Faults()), "") << "the title as it ships";
    const struct {
        const char* name;
        Kind kind;
        std::function<void(ScreenCheckTitle&)> plant;
    } cases[] = {
        {"TinyLabel", Kind::Small,
         [](ScreenCheckTitle& t) {  // 12 units: 6 pixels tall
             auto b = t.Plant("TinyLabel", {0, 200, 0}, {400, 40});
             UiKit::Label(b, "Text", "SMALL PRINT", {0, 0, 0}, {400, 40}, 12, TextAnchor::MiddleCenter, {1, 1, 1, 1});
         }},
        {"Under", Kind::Overlap,
         [](ScreenCheckTitle& t) {
             auto a = t.Plant("Under", {0, 100, 0}, {400, 60});
             UiKit::Label(a, "Text", "FIRST", {0, 0, 0}, {400, 60}, 40, TextAnchor::MiddleCenter, {1, 1, 1, 1});
             auto b = t.Plant("Over", {20, 110, 0}, {400, 60});
             UiKit::Label(b, "Text", "SECOND", {0, 0, 0}, {400, 60}, 40, TextAnchor::MiddleCenter, {1, 1, 1, 1});
         }},
        {"TwiceA", Kind::Overlap,
         [](ScreenCheckTitle& t) {  // one card made twice: the same words at the same place
             for (const char* name : {"TwiceA", "TwiceB"}) {
                 auto b = t.Plant(name, {0, 100, 0}, {400, 60});
                 UiKit::Label(b, "Text", "SAME WORDS", {0, 0, 0}, {400, 60}, 40, TextAnchor::MiddleCenter,
                              {1, 1, 1, 1});
             }
         }},
        {"Stacked", Kind::Overlap,
         [](ScreenCheckTitle& t) {  // two pictures without art, the second over half of the first
             t.Plant("Stacked", {0, 300, 0}, {120, 120}).Add<Image>()->sprite = Sprite::Placeholder("FIRST");
             t.Plant("OnTop", {0, 240, 0}, {120, 120}).Add<Image>()->sprite = Sprite::Placeholder("SECOND");
         }},
        {"Marked", Kind::Overlap,
         [](ScreenCheckTitle& t) {  // a small plate laid on the middle of a picture without art, over its name
             t.Plant("Marked", {0, 300, 0}, {240, 320}).Add<Image>()->sprite = Sprite::Placeholder("DOOR");
             t.Plant("Mark", {0, 300, 0}, {50, 50}).Add<Image>()->color = {0.3f, 0.6f, 0.3f, 1};
         }},
        {"FarButton", Kind::OffScreen,
         [](ScreenCheckTitle& t) {
             auto b = t.Plant("FarButton", {560, 0, 0}, {200, 100});
             b.Add<Image>();
             b.Add<Button>();
         }},
        {"Cramped", Kind::Cut,
         [](ScreenCheckTitle& t) {
             auto b = t.Plant("Cramped", {0, -100, 0}, {200, 40});
             UiKit::Label(b, "Text", "A LINE FAR TOO LONG FOR ITS BOX\nAND A SECOND", {0, 0, 0}, {200, 40}, 32,
                          TextAnchor::UpperLeft, {1, 1, 1, 1});
         }},
        {"Narrow", Kind::Broken,
         [](ScreenCheckTitle& t) {
             auto b = t.Plant("Narrow", {0, -300, 0}, {120, 200});
             UiKit::Label(b, "Text", "ショートソード", {0, 0, 0}, {120, 200}, 32, TextAnchor::UpperLeft, {1, 1, 1, 1});
         }},
        {"Pressed", Kind::Covered,
         [](ScreenCheckTitle& t) {  // a plate of another screen drawn over half of a button
             auto b = t.Plant("Pressed", {0, 0, 0}, {300, 100});
             b.Add<Image>();
             b.Add<Button>();
             t.Plant("Plate", {150, 0, 0}, {300, 300}).Add<Image>()->color = {0.2f, 0.2f, 0.3f, 1};
         }},
        {"Held", Kind::Covered,
         [](ScreenCheckTitle& t) {  // a control held down (no button, a press trigger) under another plate
             auto b = t.Plant("Held", {0, 0, 0}, {300, 100});
             b.Add<Image>();
             b.Add<EventTrigger>();
             t.Plant("Plate", {150, 0, 0}, {300, 300}).Add<Image>()->color = {0.2f, 0.2f, 0.3f, 1};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant(*this);
        EXPECT_EQ(Count(c.kind, c.name), 1) << screen_check::Lines(screen_check::Faults());
        Clear();
        EXPECT_EQ(screen_check::Lines(screen_check::Faults()), "") << "taken away again";
    }
}

TEST_F(ScreenCheckTitle, ATapAnywherePlatePastTheEdgesIsNotOffScreenButAStripPastOneIs) {
    // A modal screen's plate stretched over a canvas a little taller than the window: it covers all of it.
    auto plate = Plant("TapAnywhere", {0, 0, 0}, {1200, 2200});
    plate.Add<Image>()->color = {0, 0, 0, 0.5f};
    plate.Add<Button>();
    EXPECT_EQ(Count(Kind::OffScreen, "TapAnywhere"), 0) << screen_check::Lines(screen_check::Faults());
    Clear();
    auto strip = Plant("Strip", {0, 0, 0}, {1200, 300});
    strip.Add<Image>();
    strip.Add<Button>();
    EXPECT_EQ(Count(Kind::OffScreen, "Strip"), 1) << screen_check::Lines(screen_check::Faults());
    Clear();
}

TEST(ScreenCheckWords, AWrapInsideAWordBreaksIt) {
    const struct {
        const char *source, *before, *after;
        bool broken;
    } cases[] = {
        {"ショートソード", "ショートソー", "ド", true},
        {"レザージャケット", "レザージャ", "ケット", true},
        {"SOUL DRIVER", "SOUL", "DRIVER", false},         // at the space
        {"SOULDRIVER", "SOUL", "DRIVER", true},           // inside the word
        {"SOUL\nDRIVER", "SOUL", "DRIVER", false},        // its own line break
        {"ソウルがやどる", "ソウルが", "やどる", false},  // kana wraps between words of a sentence
        {"HP 142/143", "HP", "142/143", false},
        {"<color=#FF0000>ATK</color>UP", "ATK", "UP", true},
        {"ATK 12", "ATK 1", "2", true},  // a number split
    };
    for (const auto& c : cases) EXPECT_EQ(screen_check::BreaksWord(c.source, c.before, c.after), c.broken) << c.source;
}

}  // namespace
