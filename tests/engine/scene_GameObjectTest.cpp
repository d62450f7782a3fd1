// Scene objects: hierarchy and placement, finding, templates, lifecycle, deferred destroy, checked refs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "tests/engine/core_fixture.h"

namespace {

// Points at the running test's list, and is null outside a SceneObjects test, when Note drops what
// it is given. It is global because the probes have no link to the fixture that owns the list.
std::vector<std::string>* g_events = nullptr;
void Note(const std::string& s) {
    if (g_events) g_events->push_back(s);
}

// Records its callbacks as "<name>.<callback>".
class Probe : public Behaviour {
public:
    // Empty until AddProbe sets it, so callbacks that run before then are noted with nothing in
    // front of the dot.
    std::string label;
    int updates = 0;
    void Awake() override { Note(label + ".Awake"); }
    void OnEnable() override { Note(label + ".OnEnable"); }
    void Start() override { Note(label + ".Start"); }
    void Update() override {
        ++updates;
        Note(label + ".Update");
    }
    void LateUpdate() override { Note(label + ".LateUpdate"); }
    void OnDisable() override { Note(label + ".OnDisable"); }
    void OnDestroy() override { Note(label + ".OnDestroy"); }
    // Waits before it notes anything, so starting the routine leaves no entry by itself. It has no
    // end of its own and runs for as long as its owner lets it.
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame();
            Note(label + ".routine");
        }
    }
};

// To see Awake and OnEnable under the right label, add the probe while the object is inactive and
// switch it on afterwards. Tests that don't care clear the events before the part they check.
Ref<Probe> AddProbe(Ref<GameObject> g, std::string label) {
    // On an active object Awake runs inside AddComponent, before the label is set.
    auto p = g->AddComponent<Probe>();
    p->label = std::move(label);
    return p;
}

// Gives each test an empty event list and connects the probes to it for the length of that test.
class SceneObjects : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events = &events;
    }
    void TearDown() override {
        // Cut off before the base class tears down, so callbacks set off by that are not recorded.
        g_events = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SceneObjects, WorldPlacementFollowsParentsAndReparentingKeepsWhatIsAsked) {
    auto a = GameObject::Create("A");
    a->transform()->localPosition = {100, 50, 0};
    a->transform()->localScale = {2, 2, 1};
    a->transform()->SetLocalEulerAngles({0, 0, 90});
    auto b = GameObject::Create("B", a->transform());
    b->transform()->localPosition = {10, 0, 0};
    // Scaled to 20, turned counter-clockwise onto +y, then moved.
    EXPECT_TRUE(Vector3::Approximately(b->transform()->position(), {100, 70, 0}));

    auto c = GameObject::Create("C");
    c->transform()->localPosition = {-30, 0, 0};
    // With true the world placement is kept and the local values are worked out again: x is 100 -
    // (-30) = 130, and the scale of 2 that came from the old parent becomes the object's own.
    b->transform()->SetParent(c->transform(), true);
    EXPECT_TRUE(Vector3::Approximately(b->transform()->position(), {100, 70, 0}));
    EXPECT_TRUE(Vector3::Approximately(b->transform()->localPosition, {130, 70, 0}));
    EXPECT_NEAR(b->transform()->localScale.x, 2.0f, 1e-5f);

    // With false it is the other way round: the local values stay and the world placement follows
    // the new parent.
    b->transform()->SetParent(a->transform(), false);
    EXPECT_TRUE(Vector3::Approximately(b->transform()->localPosition, {130, 70, 0}));
    // A loop in the hierarchy is refused.
    expectFaults = true;
    // B is a child of A by now, so this would make A its own ancestor. The call changes nothing
    // and A remains a root.
    a->transform()->SetParent(b->transform(), true);
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(SceneObjects, RawQuaternionsCountAsNormalisedRotations) {
    auto g = GameObject::Create("Figure");
    // Four zeros have no length to divide by, so they are read as no rotation at all, and the
    // child stays where its local position puts it.
    g->transform()->localRotation = Quaternion(0, 0, 0, 0);
    EXPECT_TRUE(g->transform()->localRotation == Quaternion::identity());
    auto child = GameObject::Create("Hand", g->transform());
    child->transform()->localPosition = {10, 5, 0};
    EXPECT_TRUE(Vector3::Approximately(child->transform()->position(), {10, 5, 0}));

    // The 180 here is a raw component, not an angle. Brought to length 1 the value is (0, 1, 0,
    // 0), which happens to be a half turn about y and so mirrors the child's x from 10 to -10.
    g->transform()->localRotation = Quaternion(0, 180, 0, 0);  // half turn about the vertical axis
    EXPECT_TRUE(g->transform()->localRotation == Quaternion::Euler(0, 180, 0));
    EXPECT_FALSE(g->transform()->localRotation == Quaternion(0, 0, 0, 0));
    EXPECT_TRUE(Vector3::Approximately(child->transform()->position(), {-10, 5, 0}));
    EXPECT_TRUE(Vector3::Approximately(g->transform()->localEulerAngles(), {0, 180, 0}));
    EXPECT_TRUE(Vector3::Approximately(Quaternion::Euler(0, 0, 270).eulerAngles(), {0, 0, 270}, 1e-3f));
}

TEST_F(SceneObjects, SiblingOrderAndChildLookups) {
    auto root = GameObject::Create("Content");
    auto x = GameObject::Create("X", root->transform());
    auto y = GameObject::Create("Y", root->transform());
    auto z = GameObject::Create("Z", y->transform());
    EXPECT_EQ(y->transform()->GetSiblingIndex(), 1);
    // X moves from index 0 to the end and Y closes the gap at 0.
    x->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(0), y->transform());
    EXPECT_EQ(root->transform()->GetChild(1), x->transform());
    x->transform()->SetSiblingIndex(0);
    EXPECT_EQ(root->transform()->GetChild(0), x->transform());
    EXPECT_EQ(root->transform()->Find("Y/Z"), z->transform());
    // A path that leads nowhere gives null, while a child index out of range throws.
    EXPECT_EQ(root->transform()->Find("Y/W"), nullptr);
    EXPECT_EQ(GameObject::Find("Content/Y/Z"), z);
    EXPECT_THROW(root->transform()->GetChild(5), std::out_of_range);
}

TEST_F(SceneObjects, FindSeesOnlyActiveObjectsExistsCanSeeTheRest) {
    auto hidden = GameObject::Create("BattleManager");
    hidden->SetActive(false);
    EXPECT_FALSE(GameObject::Find("BattleManager"));
    EXPECT_FALSE(GameObject::Exists("BattleManager"));
    EXPECT_TRUE(GameObject::Exists("BattleManager", true));

    auto parent = GameObject::Create("Panel");
    auto inside = GameObject::Create("Label", parent->transform());
    // Switching a parent off leaves the child's own flag as it was; the child is inactive only
    // through the hierarchy, and that is what Find goes by.
    parent->SetActive(false);
    EXPECT_FALSE(GameObject::Find("Label"));
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_FALSE(inside->activeInHierarchy());

    auto first = GameObject::Create("Twin");
    auto second = GameObject::Create("Twin");
    // Of two active objects with the same name the one made earlier is found, and once it is
    // inactive the other takes its place.
    EXPECT_EQ(GameObject::Find("Twin"), first);
    first->SetActive(false);
    EXPECT_EQ(GameObject::Find("Twin"), second);

    hidden->tag = "ITEM";
    second->tag = "ITEM";
    inside->tag = "ITEM";
    // Only the second twin is active: BattleManager is switched off itself and Label sits under an
    // inactive panel.
    EXPECT_EQ(GameObject::CountWithTag("ITEM"), 1);
    EXPECT_EQ(GameObject::CountWithTag("ITEM", true), 3);
    EXPECT_EQ(GameObject::FindWithTag("ITEM"), second);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("ITEM").size(), 1u);
}

TEST_F(SceneObjects, TemplateCopiesAreNamedCloneAndWakeAfterTheirFieldsAreWired) {
    struct Card : Behaviour {
        Ref<GameObject> label;
        bool labelSeenInAwake = false;
        // Remembers whether the reference was already set when Awake ran, which the test can't
        // tell afterwards.
        void Awake() override { labelSeenInAwake = static_cast<bool>(label); }
    };
    Templates::Register("Card", [] {
        ObjectBuilder root("Card");
        auto card = root.Add<Card>();
        // Wired after the component is added, so Awake sees the label only if it is held back
        // until the whole template has been built.
        card->label = root.Child("Label").At({0, 20, 0}).object();
        root.At({5, 6, 0});
        return root.object();
    });
    auto canvas = GameObject::Create("Canvas");
    canvas->transform()->localPosition = {100, 0, 0};

    auto a = Instantiate(Template("Card"), canvas->transform());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "Card(Clone)");
    EXPECT_EQ(GameObject::Find("Card(Clone)"), a);
    EXPECT_TRUE(a->GetComponent<Card>()->labelSeenInAwake);
    EXPECT_TRUE(Vector3::Approximately(a->transform()->localPosition, {5, 6, 0}));  // its layout values

    // With true the template's (5, 6, 0) counts as a world position, so under a canvas at x 100
    // the local x becomes -95. The first copy kept it as a local position instead.
    auto b = Instantiate(Template("Card"), canvas->transform(), true);  // keeps its world placement
    EXPECT_TRUE(Vector3::Approximately(b->transform()->position(), {5, 6, 0}));
    // The template is built anew for each copy, so each has a label of its own and they don't
    // share one.
    EXPECT_NE(a->GetComponent<Card>()->label, b->GetComponent<Card>()->label);

    expectFaults = true;
    // An unknown template gives an empty reference and an error that names it; it doesn't throw.
    EXPECT_FALSE(Instantiate(Template("NoSuchThing")));
    EXPECT_TRUE(Debug::CapturedContains("NoSuchThing"));
    // The registry is reached through static calls, so the entry is taken out again for the tests
    // that follow.
    Templates::Unregister("Card");
}

TEST_F(SceneObjects, CallbacksRunInTheirDocumentedOrder) {
    auto g = GameObject::Create("G");
    g->SetActive(false);  // so the label is set before Awake
    auto p = AddProbe(g, "p");
    EXPECT_TRUE(events.empty());
    g->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    events.clear();
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
    events.clear();
    p->SetEnabled(false);
    // A frame while disabled adds no events. After it is enabled again the probe gets OnEnable but
    // no second Start.
    engine.Step();
    p->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"p.OnDisable", "p.OnEnable", "p.Update", "p.LateUpdate"}));
    events.clear();
    // Destroy only marks the object here: the next frame still gives it Update and LateUpdate, and
    // the two closing callbacks come after them.
    Destroy(g);
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(SceneObjects, AFrameRunsUpdatesThenRoutinesThenTweensThenLateUpdates) {
    // A routine that starts a tween sees it move in the same frame; a tween never sees a later routine step.
    auto p = AddProbe(GameObject::Create("G"), "p");
    // Gets Start out of the way, so that the frame examined below holds nothing but the repeating
    // steps.
    engine.Step();
    p->StartCoroutine(p->EveryFrame());
    Tween::To<float>(
        Ref<Object>(p), [] { return 0.0f; }, [](const float&) { Note("p.tween"); }, 1.0f, 10.0f);
    events.clear();
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"p.Update", "p.routine", "p.tween", "p.LateUpdate"}));
}

TEST_F(SceneObjects, DestroyingAParentTakesItsSubtreeAtTheEndOfTheFrame) {
    auto root = GameObject::Create("Root");
    // Inactive while the probes are added, so their Awake and OnEnable wait until the labels are
    // set.
    root->SetActive(false);
    auto child = GameObject::Create("Child", root->transform());
    auto grandchild = GameObject::Create("Grandchild", child->transform());
    AddProbe(root, "root");
    AddProbe(child, "child");
    Ref<Probe> gp = AddProbe(grandchild, "grandchild");
    root->SetActive(true);
    auto keeper = GameObject::Create("Keeper");
    events.clear();

    struct Destroyer : Behaviour {
        Ref<GameObject> victim;
        bool sawItAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            Destroy(victim);
            sawItAfterDestroy = static_cast<bool>(victim) && static_cast<bool>(GameObject::Find("Grandchild"));
            // Dropped after use, so Destroy is called once and later updates return at the top.
            victim = nullptr;
        }
    };
    auto d = keeper->AddComponent<Destroyer>();
    d->victim = root;
    engine.Step();  // Start for the destroyer only
    engine.Step();
    EXPECT_TRUE(d->sawItAfterDestroy);  // still there until the frame ends
    // References to anything in the subtree turn empty, including one to a component, though
    // Destroy was given just the root.
    EXPECT_FALSE(root);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    EXPECT_FALSE(gp);
    EXPECT_FALSE(GameObject::Exists("Grandchild", true));
    for (const char* who : {"root", "child", "grandchild"}) {
        auto dis = std::find(events.begin(), events.end(), std::string(who) + ".OnDisable");
        auto des = std::find(events.begin(), events.end(), std::string(who) + ".OnDestroy");
        // Checked first, since a missing event leaves the iterator at the end, where the
        // comparison of places would mean nothing.
        ASSERT_NE(dis, events.end()) << who;
        ASSERT_NE(des, events.end()) << who;
        EXPECT_LT(dis, des) << who;
    }
}

TEST_F(SceneObjects, DelayedDestroyWaitsForGameTime) {
    auto g = GameObject::Create("SelfDestruct");
    Destroy(g, 2.0f);
    engine.RunSeconds(1.9f);
    EXPECT_TRUE(g);
    // Brings the total to 2.05 seconds, just past the delay of 2.
    engine.RunSeconds(0.15f);
    EXPECT_FALSE(g);
}

TEST_F(SceneObjects, AComponentCanBeDestroyedAlone) {
    auto g = GameObject::Create("G");
    auto p = AddProbe(g, "p");
    Destroy(p);
    EXPECT_TRUE(g->GetComponent<Probe>());  // until the frame ends
    engine.Step();
    EXPECT_FALSE(p);
    EXPECT_FALSE(g->GetComponent<Probe>());
    EXPECT_TRUE(g);
    expectFaults = true;
    // An object can't be without a transform, so this request is refused and the transform is
    // still there after the frame.
    Destroy(Ref<Transform>(g->transform()));
    engine.Step();
    EXPECT_NE(g->transform(), nullptr);
}

TEST_F(SceneObjects, AnEmptyRefAbortsOnlyTheHandlerThatReachedThroughIt) {
    expectFaults = true;
    struct Reacher : Behaviour {
        Ref<GameObject> target;
        int before = 0, after = 0;
        void Update() override {
            ++before;
            target->SetActive(true);  // empty: this Update stops here
            ++after;
        }
    };
    auto g = GameObject::Create("G");
    auto r = g->AddComponent<Reacher>();
    auto victim = GameObject::Create("Victim");
    r->target = victim;
    auto other = AddProbe(GameObject::Create("Other"), "other");
    // Victim exists for the first two updates, as its destruction takes effect at the end of the
    // second frame. In the third the call through the empty reference throws between the two
    // counters, which leaves before at 3 and after at 2.
    engine.Step();
    EXPECT_EQ(r->after, 1);
    Destroy(victim);
    engine.Step();  // destroyed at this frame's end
    EXPECT_FALSE(r->target);
    engine.Step();
    EXPECT_EQ(r->before, 3);
    EXPECT_EQ(r->after, 2);
    EXPECT_EQ(other->updates, 3);  // the next behaviour still ran
    ASSERT_EQ(faults.size(), 1u);
    // The message names both the type of the empty reference and the behaviour whose handler was
    // stopped.
    EXPECT_NE(faults[0].find("GameObject"), std::string::npos);
    EXPECT_NE(faults[0].find("Reacher"), std::string::npos);
    EXPECT_GE(Debug::CapturedCount(LogType::Error), 1u);
    // Outside any handler the error reaches the caller.
    EXPECT_THROW(r->target->SetActive(false), RefEmptyError);
}

TEST_F(SceneObjects, ComponentsAreFoundUpAndDownTheHierarchy) {
    struct Marker : Behaviour {};
    auto top = GameObject::Create("Top");
    auto mid = GameObject::Create("Mid", top->transform());
    auto low = GameObject::Create("Low", mid->transform());
    auto m = top->AddComponent<Marker>();
    auto lowMarker = low->AddComponent<Marker>();
    // The search upwards begins at the object itself, so Low finds its own marker and Mid, having
    // none, finds the one on Top.
    EXPECT_EQ(low->GetComponentInParent<Marker>(), lowMarker);
    EXPECT_EQ(mid->GetComponentInParent<Marker>(), m);
    EXPECT_EQ(top->GetComponentsInChildren<Marker>().size(), 2u);
    // Now the marker on Low counts only where inactive objects are asked for with true.
    low->SetActive(false);
    EXPECT_EQ(top->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(top->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(true).size(), 2u);
}

// Interfaces beside the component classes, as the layout pass and the event receivers use them.
struct Sized {
    virtual ~Sized() = default;
    virtual int size() const = 0;
};
struct Tagged {
    virtual ~Tagged() = default;
    int tagValue = 7;
};
struct Plain : Behaviour {};
struct SizedPlain : Behaviour, Sized {
    int size() const override { return 3; }
};
// Tagged comes first among the bases, so the Component part usually doesn't start where the whole
// object does. A look-up that kept the same address instead of adjusting it would give a wrong
// pointer here.
struct TaggedSized : Tagged, SizedPlain {
    int size() const override { return 5; }
};

TEST_F(SceneObjects, ComponentLookUpsGiveWhatACastGivesHoweverOftenTheyAreAsked) {
    auto g = GameObject::Create("G");
    // Raw pointers, valid as long as g keeps its components. Between them they cover a class with
    // neither interface, one with Sized and one with both, so both found and not found answers are
    // asked for repeatedly.
    std::vector<Component*> parts = {g->transform(), g->AddComponent<Plain>().get(),
                                     g->AddComponent<SizedPlain>().get(), g->AddComponent<TaggedSized>().get()};
    for (int round = 0; round < 3; ++round)  // the first asks the cast, the later ones read the answer back
        for (Component* c : parts) {
            EXPECT_EQ(ComponentCast<Sized>(c), dynamic_cast<Sized*>(c));
            EXPECT_EQ(ComponentCast<Tagged>(c), dynamic_cast<Tagged*>(c));
            EXPECT_EQ(ComponentCast<Behaviour>(c), dynamic_cast<Behaviour*>(c));
            EXPECT_EQ(ComponentCast<SizedPlain>(c), dynamic_cast<SizedPlain*>(c));
            EXPECT_EQ(ComponentCast<Component>(c), c);
        }
    EXPECT_EQ(ComponentCast<Sized>(parts[3])->size(), 5);
    EXPECT_EQ(ComponentCast<Tagged>(parts[3])->tagValue, 7);
    // A null component gives null, as dynamic_cast does.
    EXPECT_EQ(ComponentCast<Sized>(static_cast<Component*>(nullptr)), nullptr);
    EXPECT_EQ(g->GetComponent<SizedPlain>().get(), parts[2]);
    // A derived class counts as its base, so TaggedSized is found too. GetComponent returns the
    // first match in the order of adding.
    EXPECT_EQ(g->GetComponents<SizedPlain>().size(), 2u);
}

TEST_F(SceneObjects, TheKindsOfAnObjectsComponentsFollowItsComponentList) {
    auto g = GameObject::Create("G");
    EXPECT_FALSE(g->HasComponentOfKind<Sized>());
    // A fresh object already has its transform, but a transform is not a Behaviour.
    EXPECT_FALSE(g->HasComponentOfKind<Behaviour>());
    auto sized = g->AddComponent<TaggedSized>();
    EXPECT_TRUE(g->HasComponentOfKind<Sized>());
    EXPECT_TRUE(g->HasComponentOfKind<Tagged>());
    EXPECT_FALSE(g->HasComponentOfKind<Probe>());
    Destroy(sized);
    EXPECT_TRUE(g->HasComponentOfKind<Sized>()) << "a destroyed component stays until the frame ends";
    // The component is gone after this frame, and the answers for the interfaces it brought must
    // change with it instead of staying as they were first asked.
    engine.Step();
    EXPECT_FALSE(g->HasComponentOfKind<Sized>());
    EXPECT_FALSE(g->HasComponentOfKind<Tagged>());
    EXPECT_TRUE(g->HasComponentOfKind<Transform>());
}

TEST_F(SceneObjects, UpdatesKeepTheirOrderWhileBehavioursWithoutThemAreLeftOut) {
    struct Quiet : Behaviour {
        int late = 0;
        void LateUpdate() override { ++late; }
    };
    auto g = GameObject::Create("G");
    AddProbe(g, "a");
    auto quiet = g->AddComponent<Quiet>();
    g->AddComponent<Plain>();
    auto b = AddProbe(g, "b");
    for (int i = 0; i < 3; ++i) engine.Step();
    events.clear();
    quiet->SetEnabled(false);
    b->SetEnabled(false);
    engine.Step();
    quiet->SetEnabled(true);
    b->SetEnabled(true);
    engine.Step();
    // All the updates of a frame come before its late updates, and b returns to its old place
    // after a when it is enabled again. Quiet notes nothing; its count is 3 from the first frames,
    // none while disabled and 1 after.
    EXPECT_EQ(events, (std::vector<std::string>{"b.OnDisable", "a.Update", "a.LateUpdate", "b.OnEnable", "a.Update",
                                                "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_EQ(quiet->late, 4) << "a behaviour with only a LateUpdate gets it every frame it is enabled";
}

// Long runs of behaviours without an Update are passed over several at a time: those with one, wherever they
// stand (a run's first or last place, the list's end), still get it once a frame, in their order.
TEST_F(SceneObjects, UpdatesAmongLongRunsOfBehavioursWithoutThemAllRunInOrder) {
    auto g = GameObject::Create("G");
    // Positions among 41 components, with plain ones in between. They include both sides of the
    // steps at 8 and 32 and the list's very first and last place.
    const std::vector<int> probes = {0, 7, 8, 15, 17, 31, 32, 40};
    std::vector<std::string> expected;
    for (int i = 0; i <= probes.back(); ++i) {
        if (std::find(probes.begin(), probes.end(), i) == probes.end()) {
            g->AddComponent<Plain>();
            continue;
        }
        AddProbe(g, std::to_string(i));
        expected.push_back(std::to_string(i) + ".Update");
    }
    // The late updates are expected as a second round over all the probes, not each behind its own
    // update.
    for (int i : probes) expected.push_back(std::to_string(i) + ".LateUpdate");
    engine.Step();
    engine.Step();  // started, and the empty callbacks found out
    events.clear();
    engine.Step();
    EXPECT_EQ(events, expected);
}

TEST_F(SceneObjects, ATransformSubclassReplacesThePlainTransformInPlace) {
    struct Rect : Transform {
        float width = 100;
    };
    auto parent = GameObject::Create("Parent");
    auto g = GameObject::Create("G", parent->transform());
    // Takes index 0, so G stands at 1. The check on the sibling index below then shows that its
    // place was kept, not just reset.
    GameObject::Create("Before", parent->transform())->transform()->SetAsFirstSibling();
    auto kid = GameObject::Create("Kid", g->transform());
    g->transform()->localPosition = {1, 2, 3};
    Ref<Transform> old = g->transform();
    // The new transform takes over position, parent, place among the siblings and children. The
    // old one is gone at once, not at the end of the frame, so references to it are empty and must
    // be fetched again.
    auto rect = g->AddComponent<Rect>();
    EXPECT_FALSE(old);
    EXPECT_EQ(g->transform(), rect.get());
    EXPECT_EQ(g->GetComponent<Transform>(), rect);
    EXPECT_EQ(rect->localPosition, Vector3(1, 2, 3));
    EXPECT_EQ(rect->parent(), parent->transform());
    EXPECT_EQ(rect->GetSiblingIndex(), 1);
    EXPECT_EQ(kid->transform()->parent(), rect.get());
    auto made = GameObject::Create<Rect>("Made", rect.get());
    EXPECT_NE(dynamic_cast<Rect*>(made->transform()), nullptr);
}

TEST_F(SceneObjects, ASystemThatAddsSystemsStillLogsUnderItsOwnName) {
    // The first animator or particle system made from a tap adds its system while the input system runs.
    engine.AddSystem(FramePhase::Input, "Taps", [this] {
        // So many additions give the list of systems every chance to grow while one of its entries
        // is running. The message logged afterwards must still carry the name Taps.
        for (int i = 0; i < 32; ++i) engine.AddSystem(FramePhase::EndOfFrame, "late", [] {});
        Debug::Log("tapped");
    });
    engine.Step();
    ASSERT_FALSE(Debug::Captured().empty());
    EXPECT_EQ(Debug::Captured().back().message, "tapped");
    EXPECT_EQ(Debug::Captured().back().stackTrace, "Taps");
}

TEST_F(SceneObjects, PathsFromTheRootFindRootsAndTheirChildren) {
    auto nested = GameObject::Create("Holder");
    auto inner = GameObject::Create("Canvas", nested->transform());
    auto root = GameObject::Create("Canvas");
    auto button = GameObject::Create("OK", root->transform());
    // A leading slash starts the search at the roots, so the Canvas inside Holder is passed over
    // though it was made first. For the same reason /OK finds nothing, since that button is a
    // child.
    EXPECT_EQ(GameObject::Find("/Canvas"), root);
    EXPECT_EQ(GameObject::Find("/Canvas/OK"), button);
    EXPECT_EQ(GameObject::Find("Holder/Canvas"), inner);
    EXPECT_FALSE(GameObject::Find("/OK"));
}

namespace {
// Runs `hook` from its OnDisable or OnDestroy, once.
class Grower : public Probe {
public:
    bool onDestroy = false;
    std::function<void()> hook;
    void OnDisable() override {
        Probe::OnDisable();
        // The exchange empties hook before the call, so it can't run a second time. The probe's
        // own event is noted first and therefore stands ahead of anything the hook causes.
        if (!onDestroy && hook) std::exchange(hook, nullptr)();
    }
    void OnDestroy() override {
        Probe::OnDestroy();
        if (onDestroy && hook) std::exchange(hook, nullptr)();
    }
};
}  // namespace

// Each case destroys Root while the grower on A changes the tree from inside a callback. All
// objects are switched off first, from the root down, and then all are destroyed in the same
// order. What an added probe hears depends on whether a walk has yet to reach the place it was
// added to.
TEST_F(SceneObjects, WhatADestroyedTreesCallbacksAddToItGoesWithIt) {
    struct Case {
        const char* what;
        bool onDestroy;
        // Root > A (the grower) > B; Out stands apart. Adds to the tree; names the probes it made.
        std::function<void(Ref<GameObject> a, Ref<GameObject> b, Ref<GameObject> out)> grow;
        std::vector<std::string> called;  // what the added probes hear, in order (among all the callbacks)
        std::vector<std::string> order;   // the whole destroy, by the labels it names
    };
    const Case cases[] = {
        {"a probe added to a later object while switching off: switched off and destroyed in turn",
         false,
         [](auto, auto b, auto) { AddProbe(b, "late"); },
         {"late.OnDisable", "late.OnDestroy"},
         {"root.OnDisable", "a.OnDisable", "b.OnDisable", "late.OnDisable", "root.OnDestroy", "a.OnDestroy",
          "b.OnDestroy", "late.OnDestroy"}},
        {"a probe added to the object switching off: left out of that pass, destroyed in the next",
         false,
         [](auto a, auto, auto) { AddProbe(a, "self"); },
         {"self.OnDestroy"},
         {"root.OnDisable", "a.OnDisable", "b.OnDisable", "root.OnDestroy", "a.OnDestroy", "self.OnDestroy",
          "b.OnDestroy"}},
        {"a probe added to an earlier object while destroyed: never called",
         true,
         [](auto, auto, auto) { AddProbe(GameObject::Find("Root"), "early"); },
         {},
         {"root.OnDisable", "a.OnDisable", "b.OnDisable", "root.OnDestroy", "a.OnDestroy", "b.OnDestroy"}},
        {"a child made under the tree while destroyed: gone without callbacks",
         true,
         [](auto, auto b, auto) { AddProbe(GameObject::Create("New", b->transform()), "new"); },
         {},
         {"root.OnDisable", "a.OnDisable", "b.OnDisable", "root.OnDestroy", "a.OnDestroy", "b.OnDestroy"}},
        {"an object moved under the tree while switching off: destroyed in turn",
         false,
         [](auto, auto b, auto out) { out->transform()->SetParent(b->transform()); },
         {},
         {"root.OnDisable", "a.OnDisable", "b.OnDisable", "root.OnDestroy", "a.OnDestroy", "b.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = GameObject::Create("Root");
        auto a = GameObject::Create("A", root->transform());
        auto b = GameObject::Create("B", a->transform());
        auto out = GameObject::Create("Out");
        AddProbe(root, "root");
        auto grower = a->AddComponent<Grower>();
        grower->label = "a";
        grower->onDestroy = c.onDestroy;
        AddProbe(b, "b");
        AddProbe(out, "out");
        // The captures are references to this round's variables. That holds because the hook runs
        // inside the Step below, while they are all still alive.
        grower->hook = [&] { c.grow(a, b, out); };
        engine.Step();
        events.clear();
        Destroy(root);
        engine.Step();
        std::vector<std::string> order, heard;
        for (const std::string& e : events) {
            // The frame also brings updates, which say nothing about the order of destruction and
            // are left out.
            if (e.find(".OnDisable") == std::string::npos && e.find(".OnDestroy") == std::string::npos) continue;
            const std::string who = e.substr(0, e.find('.'));
            // Anything not from the three standing probes was added by the case, or is the probe
            // on Out.
            const bool added = who != "root" && who != "a" && who != "b";
            if (added) heard.push_back(e);
            // Late and self are listed here as well as in heard, because their place among the
            // others is part of what the case promises.
            if (!added || who == "late" || who == "self") order.push_back(e);
        }
        EXPECT_EQ(heard, c.called);
        EXPECT_EQ(order, c.order);
        EXPECT_FALSE(root);
        EXPECT_FALSE(GameObject::Exists("New", true));
        const bool outMoved = !out;
        // The word "moved" in a case's description decides what is expected of Out, so the wording
        // there is not free: it must appear in a case that moves Out and in no other.
        EXPECT_EQ(outMoved, std::string(c.what).find("moved") != std::string::npos);
        // Counts what is left in the engine, so an object that slipped out of the destroy unseen
        // would show here. One remains when Out was never part of the tree.
        EXPECT_EQ(engine.objectCount(), outMoved ? 0u : 1u);
        // Clears the scene for the next case, which makes objects with the same names and counts
        // them again.
        if (out) Destroy(out);
        engine.Step();
    }
}
