/*
 * Builds small trees of rectangles, runs UiLayout and checks the corners where they land. The
 * first tests cover rows, lists, scroll views, sliders, grids and anchors one by one, with
 * positions worked out by hand. The last two compare a cheaper pass with a walk over the whole
 * scene: they change something, run a pass, record the corners, force the whole walk with
 * LayoutChanged and expect the same numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiLayout.h"
#include "tests/engine/ui_fixture.h"

namespace {

// A scroll view on `view`: a column of ten entries 100 high, 20 apart, its content sized to fit and hanging
// from the view's top.
Ref<ScrollRect> AddScrollList(GameObject& view) {
    // The height of 0 is just a start: the size fitter sets it from the entries, 10 * 100 + 9 * 20
    // = 1180.
    auto content = UiTest::MakeRect("Content", view, {0, 0}, {400, 0});
    auto* crt = RectTransform::Of(content.get());
    // Both anchors lie on the view's top edge, from its left end to its right, so the content is
    // as wide as the view and hangs from its top.
    crt->SetAnchorMin({0, 1});
    crt->SetAnchorMax({1, 1});
    // With the pivot on the top edge, the content grows downwards when the fitter changes its
    // height.
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 0});
    crt->SetAnchoredPosition({0, 0});
    content->AddComponent<VerticalLayoutGroup>()->spacing = 20;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) UiTest::MakeRect("Entry" + std::to_string(i), *content, {0, 0}, {400, 100});
    auto scroll = view.AddComponent<ScrollRect>();
    scroll->content = crt;
    return scroll;
}

TEST_F(UiTest, HorizontalGroupPlacesFiveChildrenInARow) {
    auto canvas = MakeCanvas("Canvas");
    auto row = MakeRect("Row", *canvas, {0, 0}, {1000, 200});
    auto h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    // Twenty units are kept free at the left and the right, so the first box starts at -500 + 20 =
    // -480.
    h->padding = {20, 20, 0, 0};
    h->childAlignment = TextAnchor::MiddleLeft;
    std::vector<RectTransform*> kids;
    const float widths[5] = {100, 150, 100, 50, 100};
    for (int i = 0; i < 5; ++i) {
        // The children start away from the row, with different widths and heights, so a child the
        // group fails to place is noticed.
        auto k = MakeRect("Item" + std::to_string(i), *row, {300, 300}, {widths[i], 80 + 10.0f * i});
        kids.push_back(RectTransform::Of(k.get()));
    }
    kids[2]->SetPivot({0, 1});  // the pivot doesn't move the box
    UiLayout::Run();
    // Left edges from -500 + padding, 10 apart; each box centred vertically.
    float left = -480;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Vector3 c[4];
        // Corner 0 is the bottom left and corner 2 the top right, so these two give both edges and
        // the middle of a box.
        kids[size_t(i)]->GetWorldCorners(c);
        EXPECT_NEAR(c[0].x, left, 1e-3f);
        EXPECT_NEAR(c[2].x, left + widths[i], 1e-3f);
        EXPECT_NEAR((c[0].y + c[2].y) / 2, 0, 1e-3f);
        left += widths[i] + 10;
    }
    // An inactive child leaves no gap; centring puts the row's middle on the group's.
    kids[1]->gameObject()->SetActive(false);
    h->childAlignment = TextAnchor::MiddleCenter;
    UiLayout::Run();
    Vector3 first[4], last[4];
    kids[0]->GetWorldCorners(first);
    kids[4]->GetWorldCorners(last);
    EXPECT_NEAR((first[0].x + last[2].x) / 2, 0, 1e-3f);
    EXPECT_NEAR(last[2].x - first[0].x, 100 + 100 + 50 + 100 + 3 * 10, 1e-3f);
}

TEST_F(UiTest, VerticalListGrowsItsContentAndScrollsToItsEnds) {
    auto canvas = MakeCanvas("Canvas");
    auto view = MakeRect("Viewport", *canvas, {0, 0}, {400, 500});
    // The image gives the viewport something a press can hit; the entries are bare rectangles, and
    // the drag below needs a target.
    view->AddComponent<Image>()->color = Color(0, 0, 0, 0.2f);
    auto scroll = AddScrollList(*view);
    UiLayout::Run();
    EXPECT_NEAR(scroll->contentHeight(), 10 * 100 + 9 * 20, 1e-3f);
    EXPECT_NEAR(scroll->viewportHeight(), 500, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // starts at the top

    // Position 1 is the top and 0 the bottom. The content is 1180 high in a view of 500, so 680
    // units lie between the two.
    scroll->SetVerticalNormalizedPosition(0);
    UiLayout::Run();
    Vector3 c[4];
    RectTransform::Of(GameObject::Find("Entry9").get())->GetWorldCorners(c);
    EXPECT_NEAR(c[0].y, -250, 1e-3f);  // the last entry rests on the viewport's bottom
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);

    // Dragging past the top is held at the top.
    events.Press({0, 0});
    // Pulling downwards moves the content down, towards its top end. The whole drag is 3000 units,
    // far more than the 680 there are, so the position must stop at 1.
    events.Move({0, -400});
    events.Move({0, -3000});
    events.Release({0, -3000});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
}

// A scroll view held once is held again after any change of what it measures: the content's place, turn,
// scale or size, and the viewport's size.
TEST_F(UiTest, AHeldScrollViewIsHeldAgainAfterEachChangeOfWhatItMeasures) {
    struct Case {
        const char* name;
        // Takes the viewport and the content, and changes one of them behind the scroll view's
        // back, without going through its own methods.
        std::function<void(RectTransform& view, RectTransform& content)> change;
        bool restsAtTop;  // short content rests at the top; long content is held inside its ends
    };
    const Case cases[] = {
        {"content pushed past its end", [](RectTransform&, RectTransform& c) { c.localPosition.y += 2000; }, false},
        {"content shrunk by its entries",
         [](RectTransform&, RectTransform& c) {
             // Two entries stay, 100 + 100 + 20 = 220 high, which is shorter than the viewport's
             // 500.
             for (int i = 2; i < 10; ++i) c.GetChild(i)->gameObject()->SetActive(false);
         },
         true},
        {"viewport grown past the content",
         [](RectTransform& v, RectTransform&) {
             // The viewport becomes 1500 high and the content stays at 1180, so nothing is left to
             // scroll.
             v.SetSize({400, 1500});
         },
         true},
        {"content scaled down", [](RectTransform&, RectTransform& c) { c.localScale = Vector3(0.2f, 0.2f, 1); }, true},
        {"content turned upside down",
         [](RectTransform&, RectTransform& c) { c.localRotation = Quaternion::Euler(0, 0, 180); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto canvas = MakeCanvas("Canvas");
        auto view = MakeRect("Viewport", *canvas, {0, 0}, {400, 500});
        auto scroll = AddScrollList(*view);
        auto* crt = scroll->content.get();
        UiLayout::Run();
        // Starting from the middle, the content is away from both ends, so a change that is not
        // followed by a new hold leaves it visibly out of place.
        scroll->SetVerticalNormalizedPosition(0.5f);
        UiLayout::Run();
        // A second pass with nothing changed lets the view settle, so the change comes after it
        // has already been held.
        UiLayout::Run();
        k.change(*RectTransform::Of(view.get()), *crt);
        // The change gets three passes to settle, since the content's size must be known before it
        // can be held within the viewport.
        for (int pass = 0; pass < 3; ++pass) UiLayout::Run();
        Vector3 vc[4], cc[4];
        RectTransform::Of(view.get())->GetWorldCorners(vc);
        crt->GetWorldCorners(cc);
        // Turning the content by 180 degrees swaps its corners, so top and bottom are found by
        // comparing and not by corner number.
        const float ctop = std::max(cc[0].y, cc[1].y), cbottom = std::min(cc[0].y, cc[1].y);
        if (k.restsAtTop) {
            EXPECT_NEAR(ctop, vc[1].y, 1e-2f);
        } else {
            // Long content must cover the viewport: its top is not below the view's top, and its
            // bottom is not above the view's bottom.
            EXPECT_GE(ctop, vc[1].y - 1e-2f);
            EXPECT_LE(cbottom, vc[0].y + 1e-2f);
        }
    }
}

TEST_F(UiTest, SliderClampsRoundsAndReportsChanges) {
    auto canvas = MakeCanvas("Canvas");
    auto go = MakeRect("Slider", *canvas, {0, 0}, {400, 40});
    // The image is what the tap at the end hits.
    go->AddComponent<Image>();
    auto area = MakeRect("Fill Area", *go, {0, 0}, {400, 40});
    auto fill = MakeRect("Fill", *area, {0, 0}, {0, 0});
    auto* frt = RectTransform::Of(fill.get());
    auto s = go->AddComponent<Slider>();
    s->fillRect = frt;
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->SetMaxValue(12);
    s->SetWholeNumbers(true);
    // Whole numbers turn 3.4 into 3, and 3 of 12 puts the fill's right anchor at 0.25.
    s->SetValue(3.4f);
    EXPECT_EQ(s->value(), 3);
    EXPECT_FLOAT_EQ(frt->anchorMax().x, 0.25f);
    s->SetValue(99);
    EXPECT_EQ(s->value(), 12);
    s->SetMaxValue(10);  // the range shrinks under the value
    EXPECT_EQ(s->value(), 10);
    s->SetValueWithoutNotify(5);
    // Listeners hear the value after rounding and clamping, so 99 arrives as 12. Shrinking the
    // range reports the 10 it forces, while SetValueWithoutNotify(5) leaves no entry.
    EXPECT_EQ(seen, (std::vector<float>{3, 12, 10}));
    // A press at three quarters of the bar.
    events.Tap({100, 0});
    EXPECT_FLOAT_EQ(s->value(), 8);  // 7.5 rounds to the even 8
}

// A stretched fill (a bar's usual one) spans the bar's left part, and a handle stands at the value.
TEST_F(UiTest, SliderFillAndHandleFollowTheValueFromTheBarsLeftEdge) {
    auto canvas = MakeCanvas("Canvas");
    auto go = MakeRect("Bar", *canvas, {100, 0}, {400, 40});
    auto fill = MakeRect("Fill", *go, {0, 0}, {0, 0});
    auto* frt = RectTransform::Of(fill.get());
    // The anchors span the whole parent, so the fill's size comes from the anchors, which the
    // slider moves, and not from a width of its own.
    frt->SetAnchorMin({0, 0});
    frt->SetAnchorMax({1, 1});
    frt->SetSizeDelta({0, 0});
    auto handle = MakeRect("Handle", *go, {0, 0}, {20, 40});
    auto s = go->AddComponent<Slider>();
    s->fillRect = frt;
    s->handleRect = RectTransform::Of(handle.get());
    struct Case {
        Slider::Direction direction;
        float value, left, right, handleX;
    };
    // The bar spans x -100 .. 300.
    for (const Case& c : {Case{Slider::Direction::LeftToRight, 0.25f, -100, 0, 0},
                          Case{Slider::Direction::LeftToRight, 0.75f, -100, 200, 200},
                          Case{Slider::Direction::LeftToRight, 0.5f, -100, 100, 100},
                          Case{Slider::Direction::RightToLeft, 0.25f, 200, 300, 200},
                          Case{Slider::Direction::LeftToRight, 1, -100, 300, 300}}) {
        SCOPED_TRACE(c.value);
        s->direction = c.direction;
        s->SetValue(c.value);
        // The direction is a plain field, so setting it draws nothing by itself; this call places
        // the fill and the handle for the new direction and value.
        s->UpdateVisuals();
        Vector3 corners[4];
        frt->GetWorldCorners(corners);
        // A value of 0.25 covers 100 of the bar's 400 units: from -100 to 0 when filled from the
        // left, and from 200 to 300 when filled from the right. The handle stands at the moving
        // edge, at 0 or at 200.
        EXPECT_NEAR(corners[0].x, c.left, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.right, 1e-3f);
        EXPECT_NEAR(corners[0].y, -20, 1e-3f) << "the full height";
        EXPECT_NEAR(handle->transform()->position().x, c.handleX, 1e-3f);
    }
}

TEST_F(UiTest, GridFillsRowsOfCells) {
    auto canvas = MakeCanvas("Canvas");
    // Three cells and two gaps take 3 * 100 + 2 * 15 = 330, exactly this width, so a rounding
    // error in the column count would give 2 here.
    auto grid = MakeRect("Grid", *canvas, {0, 0}, {330, 400});
    auto g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {15, 5};
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 4; ++i)
        kids.push_back(RectTransform::Of(MakeRect("C" + std::to_string(i), *grid, {}, {1, 1}).get()));
    UiLayout::Run();
    EXPECT_EQ(g->columnCount(), 3);
    Vector3 c[4];
    kids[3]->GetWorldCorners(c);  // first cell of the second row
    // The second row begins at the grid's left edge, -330 / 2, and its top lies one cell and one
    // gap, 50 + 5, below the grid's top at 200.
    EXPECT_NEAR(c[0].x, -165, 1e-3f);
    EXPECT_NEAR(c[2].y, 200 - 55, 1e-3f);
    // The children were made 1 by 1, so this size can come just from the grid.
    EXPECT_EQ(kids[3]->size(), Vector2(100, 50));
}

TEST_F(UiTest, AnchoredElementFollowsItsCanvasEdgeWhenTheReferenceSizeChanges) {
    auto canvas = MakeCanvas("Canvas");
    auto bar = MakeRect("TopBar", *canvas, {0, 0}, {0, 100});
    auto* rt = RectTransform::Of(bar.get());
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 100});
    rt->SetAnchoredPosition({0, -10});
    UiLayout::Run();
    // The canvas is 2000 high, so its top is at 1000 and the bar hangs 10 below it. With a height
    // of 2396 the top is at 1198 and the bar at 1188, although its anchored position stays at -10.
    EXPECT_NEAR(rt->localPosition.y, 990, 1e-3f);
    EXPECT_NEAR(rt->size().x, 1100, 1e-3f);
    canvas->GetComponent<CanvasScaler>()->referenceResolution = {1100, 2396};
    UiLayout::Run();
    EXPECT_NEAR(rt->localPosition.y, 1188, 1e-3f);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -10));
}

// A pass that only replays the last walk's controllers must leave every rectangle where a walk over the whole
// scene puts it, whatever changed since the last pass.
TEST_F(UiTest, ALayoutPassPlacesWhatAWholeWalkPlacesAfterEveryKindOfChange) {
    struct Screen {
        Ref<GameObject> canvas, panel, corner, inner, top, box, tip, row, spare;
        Ref<Text> label;
    };
    // Puts both anchors on one point of the parent, so the object keeps its size and moves with
    // that point.
    auto hang = [](const Ref<GameObject>& g, Vector2 anchor, Vector2 offset) {
        auto* rt = RectTransform::Of(g.get());
        rt->SetAnchorMin(anchor);
        rt->SetAnchorMax(anchor);
        rt->SetAnchoredPosition(offset);
    };
    auto build = [&] {
        Screen s;
        s.canvas = MakeCanvas("Canvas");
        s.panel = MakeRect("Panel", *s.canvas, {0, 0}, {600, 400});
        s.corner = MakeRect("Corner", *s.panel, {0, 0}, {40, 40});
        hang(s.corner, {1, 1}, {-50, -50});
        s.inner = MakeRect("Inner", *s.panel, {0, 0}, {0, 0});
        auto* in = RectTransform::Of(s.inner.get());
        in->SetAnchorMin({0, 0});
        in->SetAnchorMax({1, 1});
        // Ten units smaller than the panel on each side: a negative size on stretched anchors is
        // an inset.
        in->SetSizeDelta({-20, -20});
        s.top = MakeRect("Top", *s.inner, {0, 0}, {30, 30});
        hang(s.top, {0.5f, 1}, {0, -15});
        // A box sized by its label, with a tip on its right edge.
        s.box = MakeRect("Box", *s.canvas, {0, -500}, {10, 60});
        s.label = s.box->AddComponent<Text>();
        s.label->text = "short";
        s.label->fontSize = 30;
        s.box->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        s.tip = MakeRect("Tip", *s.box, {0, 0}, {20, 20});
        // Hung from the right edge, so the tip shows whether the box's new width reached its
        // children within the same pass.
        hang(s.tip, {1, 0.5f}, {10, 0});
        s.row = MakeRect("Row", *s.canvas, {0, 500}, {800, 100});
        auto h = s.row->AddComponent<HorizontalLayoutGroup>();
        h->childAlignment = TextAnchor::MiddleLeft;
        // The group starts switched off, so the cells lie where they were made until a case turns
        // it on.
        h->SetEnabled(false);
        for (int i = 0; i < 3; ++i) MakeRect("Cell" + std::to_string(i), *s.row, {0, 0}, {100 + 20.0f * i, 50});
        s.spare = MakeRect("Spare", *s.canvas, {0, 0}, {200, 900});
        hang(s.spare, {0.5f, 1}, {300, -500});
        return s;
    };
    // Takes two opposite corners of each rectangle under the canvas, inactive ones included, so
    // that one skipped while hidden is compared too.
    auto placements = [](const Screen& s) {
        std::vector<float> out;
        for (const auto& rt : s.canvas->GetComponentsInChildren<RectTransform>(true)) {
            Vector3 c[4];
            rt->GetWorldCorners(c);
            for (const Vector3& p : {c[0], c[2]}) out.insert(out.end(), {p.x, p.y});
        }
        return out;
    };
    struct Case {
        const char* what;
        std::function<void(Screen&)> change;
        // Guards the comparison: if the change had no effect, the two passes would agree without
        // showing anything.
        const char* moved;  // an object the change must move
    };
    const std::vector<Case> cases = {
        {"the parent resized",
         [](Screen& s) {
             // The corner hangs 50 in from the panel's top right, so it goes from (250, 150) to
             // (350, 200).
             RectTransform::Of(s.panel.get())->SetSize({800, 500});
         },
         "Corner"},
        {"a stretched parent's anchors moved",
         [](Screen& s) {
             RectTransform::Of(s.inner.get())->SetAnchorMin({0, 0.5f});
         },
         "Top"},
        {"moved under another parent", [](Screen& s) { s.corner->transform()->SetParent(s.spare->transform(), false); },
         "Corner"},
        {"shown after its parent was resized while it was hidden",
         [](Screen& s) {
             // The resize is laid out while the corner is hidden, and a further pass finds nothing
             // new. When shown again, the corner must still move to the smaller panel, from (250,
             // 150) to (100, 100).
             s.corner->SetActive(false);
             UiLayout::Run();
             RectTransform::Of(s.panel.get())->SetSize({300, 300});
             UiLayout::Run();
             UiLayout::Run();
             s.corner->SetActive(true);
         },
         "Corner"},
        {"a longer label under a size fitter", [](Screen& s) { s.label->text = "a label that is much longer"; }, "Tip"},
        {"the canvas's reference size",
         [](Screen& s) {
             // The canvas's top rises by (2396 - 2000) / 2 = 198, and what hangs from it rises
             // with it.
             s.canvas->GetComponent<CanvasScaler>()->referenceResolution = {1100, 2396};
         },
         "Spare"},
        {"a layout group switched on",
         [](Screen& s) { s.row->GetComponent<HorizontalLayoutGroup>()->SetEnabled(true); }, "Cell1"},
        {"a cell reordered under a layout group",
         [](Screen& s) {
             // The group is switched on and settled first, so the reordering is the one change
             // left for the pass under test.
             s.row->GetComponent<HorizontalLayoutGroup>()->SetEnabled(true);
             UiLayout::Run();
             UiLayout::Run();
             s.row->transform()->GetChild(0)->SetAsLastSibling();
         },
         "Cell0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen s = build();
        UiLayout::Run();
        UiLayout::Run();  // nothing changed: this pass replays
        const Vector3 from = GameObject::Find(c.moved)->transform()->position();
        c.change(s);
        UiLayout::Run();
        // These corners must be read before the whole walk below, which would put right anything
        // the cheaper pass had missed.
        const std::vector<float> got = placements(s);
        EXPECT_NE(GameObject::Find(c.moved)->transform()->position(), from) << c.moved << " did not move";
        engine.LayoutChanged();  // the next pass walks the whole scene
        UiLayout::Run();
        // The numbers are compared without a tolerance, so both kinds of pass must arrive at
        // identical values.
        EXPECT_EQ(got, placements(s));
        // The objects are looked up by name, so the old canvas has to be gone, with a frame run
        // after Destroy, before the next case builds the same names.
        Destroy(s.canvas);
        engine.Step();
    }
}

// A change deep in one panel lays out only the part it can move: the rectangles under the changed object follow
// their parents and land where a walk over the whole scene puts them, and a sibling panel is left as it was.
TEST_F(UiTest, AChangeDeepInOnePanelLaysOutThatPartAndLeavesItsSiblingAlone) {
    // A panel: an inset stretched over it, a box hung from the inset's top right, a stretched frame in the box
    // and a marker on the frame's corner.
    auto stretched = [](GameObject& parent, const std::string& name, float margin) {
        auto g = MakeRect(name, parent, {0, 0}, {0, 0});
        auto* rt = RectTransform::Of(g.get());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({-2 * margin, -2 * margin});
        return g;
    };
    // Places the object so that its edges are 10 in from the parent's top right corner. For a size
    // of 200 by 300 its centre is 100 + 10 left of the corner and 150 + 10 below it.
    auto topRight = [](GameObject& parent, const std::string& name, Vector2 size) {
        auto g = MakeRect(name, parent, {0, 0}, size);
        auto* rt = RectTransform::Of(g.get());
        rt->SetAnchorMin({1, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetAnchoredPosition({-size.x / 2 - 10, -size.y / 2 - 10});
        return g;
    };
    // The side goes in front of each name, so the same tree can be built twice and each object
    // still be found by its own name.
    auto panel = [&](GameObject& canvas, const std::string& side, float x) {
        auto root = MakeRect(side, canvas, {x, 0}, {500, 800});
        auto inset = stretched(*root, side + "Inset", 20);
        auto box = topRight(*inset, side + "Box", {200, 300});
        auto frame = stretched(*box, side + "Frame", 10);
        topRight(*frame, side + "Mark", {30, 30});
        return root;
    };
    auto placements = [](GameObject& root) {
        std::vector<float> out;
        for (const auto& rt : root.GetComponentsInChildren<RectTransform>(true)) {
            Vector3 c[4];
            rt->GetWorldCorners(c);
            out.insert(out.end(), {c[0].x, c[0].y, c[2].x, c[2].y});
        }
        return out;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        // Also sets how much work the pass may do: its rectangle count is compared with the size
        // of this object's tree.
        const char* changed;  // the object whose tree the pass lays out
        const char* moved;    // an object under it the change must move
    };
    // Looks the object up when a change runs, because the table is written before any panel has
    // been built.
    auto rect = [](const char* name) { return RectTransform::Of(GameObject::Find(name).get()); };
    const std::vector<Case> cases = {
        {"a box resized",
         [&] {
             rect("LeftBox")->SetSize({300, 120});
         },
         "LeftBox", "LeftMark"},
        {"a stretched frame's anchors moved",
         [&] {
             rect("LeftFrame")->SetAnchorMin({0.5f, 0});
         },
         "LeftFrame", "LeftMark"},
        {"a marker shown after its box was resized while it was hidden",
         [&] {
             // The pass in the middle deals with the box's new size while the marker is hidden, so
             // showing the marker leaves the marker alone to be laid out.
             Ref<GameObject> mark = GameObject::Find("LeftMark");
             mark->SetActive(false);
             UiLayout::Run();
             rect("LeftBox")->SetSize({120, 120});
             UiLayout::Run();
             mark->SetActive(true);
         },
         "LeftMark", "LeftMark"},
        {"a marker moved from the frame to the inset", [&] { rect("LeftMark")->SetParent(rect("LeftInset"), false); },
         "LeftMark", "LeftMark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto canvas = MakeCanvas("Canvas");
        // Each panel is 500 wide with centres at -280 and 280, so they span -530 to -30 and 30 to
        // 530 and don't overlap.
        auto left = panel(*canvas, "Left", -280);
        auto right = panel(*canvas, "Right", 280);
        UiLayout::Run();
        // The second pass starts from a settled scene, so the work counted below comes from the
        // change and not from building the panels.
        UiLayout::Run();
        const std::vector<float> rightBefore = placements(*right);
        const Vector3 from = GameObject::Find(c.moved)->transform()->position();
        c.change();
        UiLayout::Run();
        // A resized box takes its frame and marker with it, three rectangles in all; a change to
        // the frame takes two, and to the marker one. A higher count means the pass went beyond
        // the part that could move.
        EXPECT_EQ(UiLayout::lastPassFollowed(),
                  GameObject::Find(c.changed)->GetComponentsInChildren<RectTransform>(true).size());
        EXPECT_NE(GameObject::Find(c.moved)->transform()->position(), from) << c.moved << " did not move";
        // The right panel is checked here, and once more after the whole walk, so it was neither
        // moved by mistake nor left in a wrong place.
        EXPECT_EQ(placements(*right), rightBefore);
        const std::vector<float> leftGot = placements(*left);
        engine.LayoutChanged();  // the next pass walks the whole scene
        UiLayout::Run();
        EXPECT_EQ(placements(*left), leftGot);
        EXPECT_EQ(placements(*right), rightBefore);
        Destroy(canvas);
        engine.Step();
    }
}

}  // namespace
