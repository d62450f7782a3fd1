/*
 * Sends taps, presses and injected pointer input into small scenes and checks which button or
 * trigger reacts. HitTest builds two overlapping buttons whose click counts show where a tap went,
 * and the table of cases rebuilds that scene, changes one thing and taps once. The other tests use
 * a scene of their own to check the order of pointer events and what happens when a handler fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/EventTrigger.h"
#include "tests/engine/ui_fixture.h"

namespace {

// Two overlapping buttons on two canvases: "Front" on the canvas with the higher order, made first so that
// creation order can't be what decides. Back spans x -250..150, Front -100..300.
class HitTest : public UiTest {
public:
    // The base sets itself up first, because Build already makes canvases and buttons.
    void SetUp() override {
        UiTest::SetUp();
        Build();
    }
    // Also called for each case of the table below, so it resets the counts as well as making the
    // objects. The buttons count into these members through pointers.
    void Build() {
        frontClicks = backClicks = 0;
        frontCanvas = MakeCanvas("FrontCanvas", 5);
        backCanvas = MakeCanvas("BackCanvas", 0);
        front = MakeButton("Front", *frontCanvas, {100, 0}, {400, 200}, &frontClicks);
        back = MakeButton("Back", *backCanvas, {-50, 0}, {400, 200}, &backClicks);
    }
    Ref<GameObject> frontCanvas, backCanvas;
    Ref<Button> front, back;
    int frontClicks = 0, backClicks = 0;
};

// One change to the standard scene, the point to tap, and the clicks each button must have counted
// afterwards.
struct HitCase {
    const char* name;
    std::function<void(HitTest&)> setup;
    Vector2 at;
    int back, front;
};

TEST_F(HitTest, TapGoesToTheTopmostElementThatTakesIt) {
    const std::vector<HitCase> cases = {
        {"only the back button is there", [](HitTest&) {}, {-200, 0}, 1, 0},
        {"overlap: the higher canvas order wins", [](HitTest&) {}, {50, 0}, 0, 1},
        {"overlap with the orders swapped",
         [](HitTest& t) { t.backCanvas->GetComponent<Canvas>()->sortingOrder = 9; }, {50, 0}, 1, 0},
        {"a non-interactable group swallows the tap",
         [](HitTest& t) { t.front->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, {50, 0}, 0, 0},
        {"a group that doesn't block raycasts lets it through",
         [](HitTest& t) { t.frontCanvas->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, {50, 0}, 1, 0},
        {"a full-screen blocker blocks",
         [](HitTest& t) {
             // Order 10 puts this canvas above both buttons' canvases, which have 5 and 0. The
             // image is fully transparent and still takes the tap.
             auto c = t.MakeCanvas("BlockerCanvas", 10);
             t.MakeImage("Blocker", *c, {0, 0}, {1100, 2000}, Color(0, 0, 0, 0));
         },
         {-200, 0}, 0, 0},
        {"a blocker that isn't a raycast target doesn't",
         [](HitTest& t) {
             auto c = t.MakeCanvas("BlockerCanvas", 10);
             // The same cover, but it lets the tap through to Back, because it is no longer a
             // raycast target.
             t.MakeImage("Blocker", *c, {0, 0}, {1100, 2000})->GetComponent<Image>()->raycastTarget = false;
         },
         {-200, 0}, 1, 0},
        {"a later sibling is on top within one canvas",
         [](HitTest& t) { t.back->transform()->SetParent(t.frontCanvas->transform(), true); }, {50, 0}, 1, 0},
        {"a nested canvas overriding sorting goes below",
         [](HitTest& t) {
             // The nested canvas sits on the button itself and has order -1, which puts Front
             // below Back's canvas at 0 although its parent canvas has 5.
             auto nested = t.front->gameObject();
             auto c = nested->AddComponent<Canvas>();
             c->overrideSorting = true;
             c->sortingOrder = -1;
         },
         {50, 0}, 1, 0},
        {"a button shrunk to nothing takes nothing",
         [](HitTest& t) { t.front->transform()->localScale = Vector3(0, 0, 1); }, {-200, 0}, 1, 0},
        {"a button under a parent shrunk to nothing takes nothing",
         [](HitTest& t) {
             // The zero scale is on the parent, while the button's own scale is untouched. The tap
             // at x = -200 is outside Front's usual span, so the check is that a collapsed button
             // doesn't catch taps in places it never covered.
             auto holder = MakeRect("Holder", *t.frontCanvas, {0, 0}, {10, 10});
             t.front->transform()->SetParent(holder->transform(), false);
             holder->transform()->localScale = Vector3(0, 0, 1);
         },
         {-200, 0}, 1, 0},
        {"an inactive button takes nothing", [](HitTest& t) { t.front->gameObject()->SetActive(false); }, {50, 0}, 1, 0},
        {"a disabled button component still blocks but does nothing",
         [](HitTest& t) { t.front->SetEnabled(false); }, {50, 0}, 0, 0},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case.
        for (GameObject* g : GameObject::AllObjects()) Destroy(g);
        // A frame passes between Destroy and Build, so the old buttons are gone before the new
        // ones are made and can't take the tap.
        engine.Step();
        Build();
        c.setup(*this);
        events.Tap(c.at);
        EXPECT_EQ(backClicks, c.back);
        EXPECT_EQ(frontClicks, c.front);
    }
}

TEST_F(HitTest, TapOnAnObjectPressesItsCentreSoWhatCoversItGetsTheTap) {
    // Back spans -250 to 150, so its centre is -50, and that is inside Front's span of -100 to
    // 300.
    EXPECT_EQ(EventSystem::ScreenCenterOf(*back->gameObject()), Vector2(-50, 0));
    // The back button's centre lies under the front button.
    GameObject* got = events.TapObject(*back->gameObject());
    // TapObject returns what took the tap, not what it was asked to tap.
    EXPECT_EQ(got, front->gameObject());
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
}

TEST_F(HitTest, InjectedPointerIsHandledInTheNextFrames) {
    // Injected input waits for the next frame: the press shows after one Step, and the click comes
    // with the frame that handles the release.
    Input::PointerDown({-200, 0});
    engine.Step();
    EXPECT_TRUE(back->isPressed());
    EXPECT_EQ(backClicks, 0);
    Input::PointerUp({-200, 0});
    engine.Step();
    EXPECT_EQ(backClicks, 1);
    // A press and a release between two frames still click.
    Input::PointerDown({-200, 0});
    // Both events wait for the same Step and must be handled in order; keeping just the latest
    // state would lose the click.
    Input::PointerUp({-200, 0});
    engine.Step();
    EXPECT_EQ(backClicks, 2);
}

TEST_F(HitTest, ReleaseAwayFromThePressedButtonDoesNotClick) {
    events.Press({-200, 0});
    // The finger leaves Back, which ends at x = -250 and y = 100, before it is lifted.
    events.Move({-350, 500});
    events.Release({-350, 500});
    EXPECT_EQ(backClicks, 0);
}

TEST_F(UiTest, ButtonPointerDownAndUpFollowTheFinger) {
    auto canvas = MakeCanvas("Canvas");
    auto b = MakeButton("Hold", *canvas, {0, 0}, {200, 100});
    std::vector<std::string> seen;
    b->onPointerDown.AddListener([&] { seen.push_back("down"); });
    b->onPointerUp.AddListener([&] { seen.push_back("up"); });
    b->onClick.AddListener([&] { seen.push_back("click"); });
    events.Press({0, 0});
    events.Move({0, 600});  // off the button: the up still comes, the click doesn't
    events.Release({0, 600});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UiTest, EventTriggerEntriesRunAndATouchEntersAndLeaves) {
    auto canvas = MakeCanvas("Canvas");
    auto area = MakeImage("Room", *canvas, {0, 0}, {300, 300}, Color(1, 1, 1, 0));
    auto trig = area->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    // The label is copied into each lambda under a new name: it outlives the loop's variables that
    // way, and a structured binding can't be captured directly before C++20.
    for (auto [type, name] : std::vector<std::pair<EventTriggerType, const char*>>{
             {EventTriggerType::PointerEnter, "enter"}, {EventTriggerType::PointerDown, "down"},
             {EventTriggerType::PointerUp, "up"}, {EventTriggerType::PointerClick, "click"},
             {EventTriggerType::PointerExit, "exit"}})
        trig->AddListener(type, [&seen, label = name](PointerEventData&) { seen.push_back(label); });
    // A tap has no hovering before or after it, so the touch itself must bring the enter before
    // the down and the exit after the click.
    events.Tap({10, 10});
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    seen.clear();
    // A disabled trigger keeps its entries but runs none of them.
    trig->SetEnabled(false);
    events.Tap({10, 10});
    EXPECT_TRUE(seen.empty());
}

TEST_F(UiTest, AFailingClickHandlerIsLoggedAndTheOthersStillRun) {
    expectFaults = true;
    auto canvas = MakeCanvas("Canvas");
    auto b = MakeButton("OK", *canvas, {0, 0}, {200, 100});
    Ref<GameObject> never;
    int after = 0;
    // The reference is empty, so this handler fails. It is added first, to show that the one after
    // it still runs.
    b->onClick.AddListener([&] { never->SetActive(true); });
    b->onClick.AddListener([&] { ++after; });
    events.Tap({0, 0});
    EXPECT_EQ(after, 1);
    EXPECT_EQ(faults.size(), 1u);
}

}  // namespace
