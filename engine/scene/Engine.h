#pragma once
// The engine context: scenes and objects, time, routines, tweens and the random source. One instance
// is current (the static finders, Time, Random and Tween use it); tests make a fresh one per test:
//
//   Engine engine;                 // becomes current; the previous one is restored when it ends
//   auto go = GameObject::Create("A");
//   engine.Step();                 // one fixed frame (fixedDeltaTime, 1/60 s by default)
//   engine.RunSeconds(0.5f);
//
// One frame, Frame(dt):
//   1. systems of FramePhase::Input (the event system: pointer and keys fed by the app before Frame)
//   2. Start of behaviours enabled since the last frame, then Update of every active, enabled behaviour
//   3. systems of FramePhase::AfterUpdate
//   4. routines resume (waits that are over)
//   5. tweens advance
//   6. systems of FramePhase::AfterTweens (animation controllers, particles)
//   7. LateUpdate
//   8. systems of FramePhase::AfterLateUpdate (layout)
//   9. deferred destroys (objects and components destroyed this frame or whose delay ran out)
//  10. scene loads advance or switch
//  11. systems of FramePhase::EndOfFrame; the app renders after Frame returns.
// Behaviours enabled during the update pass get Start and their first Update on the next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

class Behaviour;
class Component;
class GameObject;
class Transform;
class TweenManager;

enum class FramePhase { Input, AfterUpdate, AfterTweens, AfterLateUpdate, EndOfFrame };

class Engine {
public:
    explicit Engine(uint32_t seed = 12345);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();  // aborts with a message when there is none
    static Engine* CurrentOrNull();

    void Frame(float dt);
    void Step() { Frame(fixedDeltaTime); }
    void RunFrames(int n);
    void RunSeconds(float seconds);  // fixed frames until that much unscaled time has passed
    // Fixed frames until pred is true (checked before each frame); false if maxFrames ran out.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 100000);
    float fixedDeltaTime = 1.0f / 60.0f;

    // Per-frame systems of other engine parts, run inside a handler boundary in the order added.
    int AddSystem(FramePhase phase, std::string name, std::function<void()> fn);
    void RemoveSystem(int id);

    TimeState time;
    RandomSource random;    // the game's draws
    RandomSource fxRandom;  // shakes and other looks, so they never shift the game's draws
    RoutineScheduler routines;
    TweenManager& tweens() { return *tweens_; }

    bool inFrame() const { return inFrame_; }
    size_t objectCount() const { return objects_.size(); }

    // ---- used by the scene classes (not by game code) ----
    GameObject* NewObject(std::string name, Transform* parent, std::shared_ptr<Transform> transform);
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    void OnAttached(Component* c);          // lifecycle for a new component
    void ComponentsChanged(GameObject* g);  // a component was added or replaced
    void SetEnabled(Behaviour* b, bool on);
    void SetActive(GameObject* g, bool on);
    void HierarchyChanged(GameObject* g);  // after a re-parent: active flags may change
    void RequestDestroy(GameObject* g, float delay);
    void RequestDestroy(Component* c, float delay);
    void KeepThroughLoads(GameObject* g);
    void RootChanged(GameObject* g);  // after g gained or lost its parent
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Moves on with every change that can alter what the layout pass does (objects made, moved, reordered,
    // switched on or off or destroyed; components added, switched or removed; a rectangle's anchors, pivot or
    // size): while it stays, the pass may replay its last run's layout controllers instead of walking the scene.
    uint64_t layoutStamp() const { return layoutStamp_; }
    // Anything may have changed: the next pass lays the whole scene out.
    void LayoutChanged() {
        ++layoutStamp_;
        wholeLayout_ = true;
    }
    // A change at g: `marks` (LayoutMark) go on g and the objects above it learn that something
    // under them is marked. No marks: only what the pass runs changed (a destroy, a reorder).
    void LayoutChanged(GameObject* g, uint8_t marks);
    // Whether the next pass must lay the whole scene out; asking clears it.
    bool TakeWholeLayout() { return std::exchange(wholeLayout_, false); }
    // The objects without a parent, in creation order (destroyed ones leave at once).
    const std::vector<GameObject*>& roots() const { return roots_; }
    // Tells this engine from any other one made in the process (a cache of the layout pass is kept per engine).
    uint64_t serial() const { return serial_; }
    Scene activeScene() const { return active_; }
    Scene SceneOf(const GameObject* g) const;
    AsyncOperation LoadSceneAsync(std::string_view name, bool immediate);

private:
    struct System {
        int id;
        FramePhase phase;
        std::string name;
        std::function<void()> fn;
    };
    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double at;  // scaled time
    };
    struct SceneLoad {
        std::string name;
        AsyncOperation op;
        int framesLoaded = 0;
        bool immediate = false;
    };

    void RunSystems(FramePhase phase);
    void UpdatePass(bool late);
    void RunDestroys(bool all);
    // A tree being destroyed: its objects in pre-order and, beside them, their behaviours as the tree was marked
    // (those of objects[k] from behaviours[firstBehaviour[k]] on), so that the callback passes read only those.
    struct DestroyedTree {
        std::vector<GameObject*> objects;
        std::vector<Behaviour*> behaviours;
        std::vector<uint32_t> firstBehaviour;
        std::vector<uint32_t> rankedSlots;  // the handle slots given a place in destroyRanks_
    };
    void DestroyNow(GameObject* g);
    // Marks the objects of g's tree not marked yet and adds them to `tree` in pre-order.
    void MarkTree(GameObject* g, DestroyedTree& tree);
    void SetDestroyRank(DestroyedTree& tree, ObjectId id, uint64_t rank);
    uint64_t DestroyRank(ObjectId id) const;  // 0 when id is stale or not in the tree
    // One callback pass over a destroyed tree's behaviours, in tree order.
    template <class F>
    void EachDestroyedBehaviour(const DestroyedTree& tree, F&& fn);
    void DestroyComponentNow(Component* c);
    void AdvanceSceneLoads();
    void SwitchScene(const std::string& name);
    void Activate(GameObject* g);    // subtree became active in the hierarchy
    void Deactivate(GameObject* g);  // subtree left the active hierarchy
    // Sets activeInHierarchy to `on` down the subtree where it changes; the changed objects in tree order.
    std::vector<Ref<GameObject>> FlipActiveInHierarchy(GameObject* g, bool on);
    void Awaken(Behaviour* b);
    void AwakenAndEnable(GameObject* g);
    void Enable(Behaviour* b);
    void Disable(Behaviour* b);
    void Compact();
    void Unroot(GameObject* g);

    Engine* previous_ = nullptr;
    uint64_t serial_ = 0;
    uint64_t layoutStamp_ = 0;
    bool wholeLayout_ = true;
    uint64_t objectsMade_ = 0;
    std::vector<GameObject*> roots_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> updateList_;  // enabled and active, in enable order; null after removal
    // Beside each entry, what the update passes skip for it, so that they read no behaviour they don't call.
    enum Skip : uint8_t { kNotStarted = 1, kNoUpdate = 2, kNoLateUpdate = 4 };
    std::vector<uint8_t> updateSkips_;
    std::vector<Behaviour*> startQueue_;
    std::vector<System> systems_;
    int nextSystemId_ = 1;
    std::vector<PendingDestroy> destroys_;
    std::vector<SceneLoad> loads_;
    std::vector<GameObject*> builtObjects_;  // created during a build, awaiting their lifecycle
    std::unique_ptr<TweenManager> tweens_;
    Scene active_;
    int nextSceneHandle_ = 2;  // 1 is DontDestroyOnLoad
    int buildDepth_ = 0;
    bool inFrame_ = false;
    bool inUpdatePass_ = false;
    bool shuttingDown_ = false;
    bool removedFromUpdate_ = false;
    bool removedObjects_ = false;
    bool destroyingMany_ = false;  // compaction waits until a batch of destroys is over
    // A tree being destroyed gained a component or a child during its callbacks: the lists made when it was
    // marked no longer hold all of it.
    bool destroyedTreeGrew_ = false;
    // By handle slot, while a tree is destroyed: the place of each of its objects and components in the order
    // their tweens die, plus one (0: not in the tree), and whether it is a component. The passes over every
    // routine and tween read this flat table instead of each target's object and component list.
    std::vector<uint64_t> destroyRanks_;
};
