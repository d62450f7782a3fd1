#include "engine/scene/Engine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/BlockPool.h"
#include "engine/core/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handler.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

namespace scene_detail {
std::map<std::string, SceneManager::Builder, std::less<>>& Builders();
}

namespace {
Engine* g_current = nullptr;
constexpr int kKeptScene = 1;
constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

ComponentList Snapshot(const GameObject* g) { return g->components(); }

// Of up to eight flags from `flags`, those without a bit of `mask` (the mask in every byte), as the top bit of
// their byte: most entries of the update list are passed over (no Update of their own), eight at a time.
uint64_t EightToRun(const uint8_t* flags, size_t count, uint64_t mask) {
    uint64_t w = ~0ull;  // past the end: passed over
    std::memcpy(&w, flags, std::min<size_t>(count, sizeof w));
    w &= mask;
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    return ~(((w & kLow7) + kLow7) | w | kLow7);  // the top bit of each byte left zero
}
}  // namespace

Engine::Engine(uint32_t seed) : random(seed), fxRandom(seed ^ 0x5BD1E995u), tweens_(std::make_unique<TweenManager>()) {
    static uint64_t made = 0;
    serial_ = ++made;
    previous_ = g_current;
    g_current = this;
    active_ = Scene{"Untitled", nextSceneHandle_++};
    Debug::SetSubjectDescriber(&DescribeObject);
}

Engine::~Engine() {
    shuttingDown_ = true;
    routines.StopEverything();
    tweens_->KillAll(false);
    std::vector<GameObject*> roots;
    for (const auto& g : objects_)
        if (g->alive() && !g->transform()->parent()) roots.push_back(g.get());
    destroyingMany_ = true;  // objects stay allocated until the end, so the raw roots stay valid
    for (GameObject* g : roots) DestroyNow(g);
    routines.StopEverything();
    tweens_->KillAll(false);
    destroys_.clear();
    loads_.clear();
    systems_.clear();
    roots_.clear();
    objects_.clear();
    tweens_.reset();
    g_current = previous_;
    // The last engine gone: the scene objects' memory goes back too (unless something still holds a component).
    if (!g_current) BlockPool::ReleaseIfUnused();
}

Engine& Engine::Current() {
    if (!g_current) {
        std::fprintf(stderr, "No Engine exists: create one before using scene objects, time or tweens\n");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

// ---------------------------------------------------------------- frames

void Engine::Frame(float dt) {
    if (inFrame_) {
        Debug::LogError("Engine::Frame called inside a frame; ignored");
        return;
    }
    inFrame_ = true;
    if (!(dt >= 0)) dt = 0;  // also NaN
    time.unscaledDeltaTime = std::min(dt, time.maximumDeltaTime);
    time.deltaTime = time.unscaledDeltaTime * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += time.unscaledDeltaTime;
    ++time.frameCount;

    RunSystems(FramePhase::Input);
    UpdatePass(false);
    RunSystems(FramePhase::AfterUpdate);
    routines.Resume(time.frameCount, time.time, time.unscaledTime);
    tweens_->Advance(time.deltaTime, time.unscaledDeltaTime);
    RunSystems(FramePhase::AfterTweens);
    UpdatePass(true);
    RunSystems(FramePhase::AfterLateUpdate);
    RunDestroys(false);
    AdvanceSceneLoads();
    RunSystems(FramePhase::EndOfFrame);
    Compact();
    inFrame_ = false;
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
}

void Engine::RunSeconds(float seconds) {
    double target = time.unscaledTime + seconds - 1e-6;
    while (time.unscaledTime < target) Step();
}

bool Engine::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

int Engine::AddSystem(FramePhase phase, std::string name, std::function<void()> fn) {
    int id = nextSystemId_++;
    systems_.push_back(System{id, phase, std::move(name), std::move(fn)});
    return id;
}

void Engine::RemoveSystem(int id) {
    for (auto& s : systems_)
        if (s.id == id) s.fn = nullptr;  // erased after the pass; a system may remove itself
}

void Engine::RunSystems(FramePhase phase) {
    for (size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].phase != phase || !systems_[i].fn) continue;
        // The list may grow inside, moving its entries: the handler keeps its own copies.
        auto fn = systems_[i].fn;
        std::string name = systems_[i].name;
        RunHandler(name, [&] { fn(); });
    }
}

void Engine::UpdatePass(bool late) {
    inUpdatePass_ = true;
    if (!late) {
        std::vector<Behaviour*> starts;
        starts.swap(startQueue_);
        for (Behaviour* b : starts) {
            if (b->started_ || !b->onEnableDelivered_) {
                if (!b->started_ && b->alive()) startQueue_.push_back(b);  // disabled before its Start
                continue;
            }
            b->started_ = true;
            if (b->updateIndex_ >= 0 && static_cast<size_t>(b->updateIndex_) < updateList_.size() &&
                updateList_[static_cast<size_t>(b->updateIndex_)] == b)
                updateSkips_[static_cast<size_t>(b->updateIndex_)] &= ~kNotStarted;
            RunHandler("Start", b, [b] { b->Start(); });
        }
    }
    const uint8_t skip = kNotStarted | (late ? kNoLateUpdate : kNoUpdate);
    auto runOne = [this, late](size_t i) {
        Behaviour* b = updateList_[i];
        if (!b) return;
        Behaviour::emptyCallbackRan_ = nullptr;
        if (late)
            RunHandler("LateUpdate", b, [b] { b->LateUpdate(); });
        else
            RunHandler("Update", b, [b] { b->Update(); });
        if (Behaviour::emptyCallbackRan_ != b) return;
        (late ? b->emptyLateUpdate_ : b->emptyUpdate_) = true;
        updateSkips_[i] |= late ? kNoLateUpdate : kNoUpdate;
    };
    // Behaviours enabled meanwhile go at the end of the list and wait for the next frame.
    const uint64_t lanes = 0x0101010101010101ull * skip;
    for (size_t block = 0, n = updateList_.size(); block < n; block += 8)
        for (uint64_t run = EightToRun(&updateSkips_[block], n - block, lanes); run; run &= run - 1)
            runOne(block + static_cast<size_t>(std::countr_zero(run)) / 8);
    inUpdatePass_ = false;
}

void Engine::Compact() {
    if (removedFromUpdate_) {
        size_t w = 0;
        for (size_t r = 0; r < updateList_.size(); ++r) {
            Behaviour* b = updateList_[r];
            if (!b) continue;
            b->updateIndex_ = static_cast<int>(w);
            updateSkips_[w] = updateSkips_[r];
            updateList_[w++] = b;
        }
        updateList_.resize(w);
        updateSkips_.resize(w);
        removedFromUpdate_ = false;
    }
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [](const System& s) { return !s.fn; }),
                   systems_.end());
    if (removedObjects_) {
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& g) { return !g->alive(); }),
                       objects_.end());
        removedObjects_ = false;
    }
}

// ---------------------------------------------------------------- objects and lifecycle

GameObject* Engine::NewObject(std::string name, Transform* parent, std::shared_ptr<Transform> transform) {
    if (parent && (!parent->alive() || !parent->gameObject()->alive())) parent = nullptr;
    std::unique_ptr<GameObject> g(new GameObject());
    GameObject* raw = g.get();
    raw->made_ = ++objectsMade_;
    raw->name = std::move(name);
    raw->scene_ = active_.handle;
    transform->owner_ = raw;
    raw->transform_ = transform.get();
    raw->components_.reserve(4);  // most objects carry a few components: the list is never moved while built
    raw->components_.push_back(std::move(transform));
    if (parent) raw->transform_->LinkParent(parent, -1);
    raw->activeInHierarchy_ = parent ? parent->gameObject()->activeInHierarchy_ : true;
    if (buildDepth_ > 0) {
        raw->building_ = true;
        builtObjects_.push_back(raw);
    }
    objects_.push_back(std::move(g));
    RootChanged(raw);
    LayoutChanged(raw, LayoutMark::kFollow | LayoutMark::kComponents);
    if (parent) parent->OnChildrenChanged();
    return raw;
}

void Engine::RootChanged(GameObject* g) {
    if (Transform* p = g->transform_->parent(); p && p->owner_ && p->owner_->inDestroyedTree_)
        destroyedTreeGrew_ = true;
    const bool root = g->transform_->parent() == nullptr;
    if (root == g->rootListed_) return;
    if (!root) return Unroot(g);
    g->rootListed_ = true;
    // Mostly a new object, which goes last; a root again takes its place by creation.
    auto at = std::upper_bound(roots_.begin(), roots_.end(), g->made_,
                               [](uint64_t made, const GameObject* r) { return made < r->made_; });
    roots_.insert(at, g);
}

void Engine::Unroot(GameObject* g) {
    if (!g->rootListed_) return;
    g->rootListed_ = false;
    auto at = std::lower_bound(roots_.begin(), roots_.end(), g->made_,
                               [](const GameObject* r, uint64_t made) { return r->made_ < made; });
    if (at != roots_.end() && *at == g) roots_.erase(at);
}

void Engine::LayoutChanged(GameObject* g, uint8_t marks) {
    ++layoutStamp_;
    if (!g || !marks) return;
    g->layoutMarks_ |= marks;
    // Up to the first object that knows already: the pass clears the marks on its way down.
    for (Transform* t = g->transform_ ? g->transform_->parent() : nullptr; t && t->owner_; t = t->parent()) {
        uint8_t& up = t->owner_->layoutMarks_;
        if (up & LayoutMark::kBelow) break;
        up |= LayoutMark::kBelow;
    }
}

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
    if (buildDepth_ <= 0 || --buildDepth_ > 0) return;
    std::vector<GameObject*> built;
    built.swap(builtObjects_);
    std::vector<Ref<GameObject>> refs;
    refs.reserve(built.size());
    for (GameObject* g : built) {
        g->building_ = false;
        refs.emplace_back(g);
    }
    for (auto& r : refs) {
        GameObject* g = r.get();
        if (!g || g->destroyPending_ || !g->activeInHierarchy_) continue;
        AwakenAndEnable(g);
    }
}

// Awake (once) and OnEnable for the behaviours of an object that just became live and active.
void Engine::AwakenAndEnable(GameObject* g) {
    for (auto& c : Snapshot(g)) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->alive() || c->owner_ != g) continue;
        if (!b->awoken_) Awaken(b);
        if (b->enabled_ && g->activeInHierarchy_ && b->alive()) Enable(b);
    }
}

void Engine::ComponentsChanged(GameObject* g) {
    if (g->inDestroyedTree_) destroyedTreeGrew_ = true;
}

void Engine::OnAttached(Component* c) {
    ComponentsChanged(c->owner_);
    LayoutChanged(c->owner_, LayoutMark::kComponents);
    auto* b = dynamic_cast<Behaviour*>(c);
    GameObject* g = c->owner_;
    if (!b || g->building_ || !g->activeInHierarchy_) return;
    Awaken(b);
    if (b->enabled_ && g->activeInHierarchy_ && b->alive()) Enable(b);
}

void Engine::Awaken(Behaviour* b) {
    if (b->awoken_) return;
    b->awoken_ = true;
    RunHandler("Awake", b, [b] { b->Awake(); });
}

void Engine::Enable(Behaviour* b) {
    if (b->onEnableDelivered_ || shuttingDown_) return;
    b->onEnableDelivered_ = true;
    b->updateIndex_ = static_cast<int>(updateList_.size());
    updateList_.push_back(b);
    updateSkips_.push_back(static_cast<uint8_t>((b->started_ ? 0 : kNotStarted) | (b->emptyUpdate_ ? kNoUpdate : 0) |
                                                (b->emptyLateUpdate_ ? kNoLateUpdate : 0)));
    if (!b->started_) startQueue_.push_back(b);
    RunHandler("OnEnable", b, [b] { b->OnEnable(); });
}

void Engine::Disable(Behaviour* b) {
    if (!b->onEnableDelivered_) return;
    b->onEnableDelivered_ = false;
    if (b->updateIndex_ >= 0 && b->updateIndex_ < static_cast<int>(updateList_.size()) &&
        updateList_[static_cast<size_t>(b->updateIndex_)] == b) {
        updateList_[static_cast<size_t>(b->updateIndex_)] = nullptr;
        removedFromUpdate_ = true;
    }
    b->updateIndex_ = -1;
    RunHandler("OnDisable", b, [b] { b->OnDisable(); });
}

void Engine::SetEnabled(Behaviour* b, bool on) {
    if (b->enabled_ != on)  // the same value again (game code often sets it every frame) changes nothing
        LayoutChanged(b->owner_, LayoutMark::kComponents);
    b->enabled_ = on;
    GameObject* g = b->owner_;
    if (!g || g->building_ || !g->activeInHierarchy_ || !b->awoken_) return;
    if (on)
        Enable(b);
    else
        Disable(b);
}

void Engine::SetActive(GameObject* g, bool on) {
    if (g->activeSelf_ == on) return;
    g->activeSelf_ = on;
    HierarchyChanged(g);
}

void Engine::HierarchyChanged(GameObject* g) {
    Transform* p = g->transform_->parent();
    bool now = g->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (now == g->activeInHierarchy_) return;
    if (now)
        Activate(g);
    else
        Deactivate(g);
}

std::vector<Ref<GameObject>> Engine::FlipActiveInHierarchy(GameObject* g, bool on) {
    // Flags first (a child turns active only when it is active itself), then the callers' callbacks. Shown
    // again, the subtree follows whatever its parents did while it was hidden.
    LayoutChanged(g, on ? LayoutMark::kFollow : 0);
    std::vector<Ref<GameObject>> changed;
    std::vector<GameObject*> stack{g};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->activeInHierarchy_ == on || (on && !o->activeSelf_)) continue;
        o->activeInHierarchy_ = on;
        changed.emplace_back(o);
        auto& ch = o->transform_->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    return changed;
}

void Engine::Activate(GameObject* g) {
    for (auto& r : FlipActiveInHierarchy(g, true)) {
        GameObject* o = r.get();
        if (!o || o->building_ || !o->activeInHierarchy_) continue;
        AwakenAndEnable(o);
    }
}

void Engine::Deactivate(GameObject* g) {
    std::unordered_set<uint64_t> hosts;
    for (auto& r : FlipActiveInHierarchy(g, false)) {
        GameObject* o = r.get();
        if (!o) continue;
        for (auto& c : Snapshot(o)) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b) continue;
            hosts.insert(b->id().Packed());
            if (!o->activeInHierarchy_ && b->alive()) Disable(b);
        }
    }
    if (!hosts.empty()) routines.StopAllOnHosts([&hosts](ObjectId host) { return hosts.count(host.Packed()) > 0; });
}

void Engine::RequestDestroy(GameObject* g, float delay) {
    if (!g || !g->alive() || g->destroyPending_) return;
    if (delay > 0) {
        destroys_.push_back(PendingDestroy{Ref<GameObject>(g), {}, time.time + delay});
        return;
    }
    // Outside a frame (set-up code, tests between frames) it waits for the next frame's end.
    g->destroyPending_ = true;
    LayoutChanged(g, 0);
    destroys_.push_back(PendingDestroy{Ref<GameObject>(g), {}, -1});
}

void Engine::RequestDestroy(Component* c, float delay) {
    if (!c || !c->alive() || c->destroyPending_) return;
    if (delay > 0) {
        destroys_.push_back(PendingDestroy{{}, Ref<Component>(c), time.time + delay});
        return;
    }
    c->destroyPending_ = true;
    LayoutChanged(c->owner_, 0);
    destroys_.push_back(PendingDestroy{{}, Ref<Component>(c), -1});
}

void Engine::RunDestroys(bool all) {
    // Destroys requested by OnDestroy handlers run in the same pass.
    for (int round = 0; round < 100; ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& d : destroys_) {
            if (all || d.at < 0 || d.at <= time.time + 1e-9)
                due.push_back(d);
            else
                later.push_back(d);
        }
        destroys_.swap(later);
        if (due.empty()) break;
        for (auto& d : due) {
            if (GameObject* g = d.object.get()) DestroyNow(g);
            if (Component* c = d.component.get()) DestroyComponentNow(c);
        }
    }
}

namespace {
constexpr uint64_t kRankOfComponent = 1ull << 63;
}

void Engine::SetDestroyRank(DestroyedTree& tree, ObjectId id, uint64_t rank) {
    if (id.index >= destroyRanks_.size())
        destroyRanks_.resize(std::max<size_t>(id.index + 1, destroyRanks_.size() * 2));
    destroyRanks_[id.index] = rank;
    tree.rankedSlots.push_back(id.index);
}

uint64_t Engine::DestroyRank(ObjectId id) const {
    if (id.index >= destroyRanks_.size() || !ObjectTable::IsLive(id)) return 0;
    return destroyRanks_[id.index];
}

void Engine::MarkTree(GameObject* g, DestroyedTree& tree) {
    if (!g->inDestroyedTree_) {
        g->inDestroyedTree_ = true;
        g->destroyPending_ = true;
        g->destroyedTreeIndex_ = static_cast<uint32_t>(tree.objects.size());
        tree.objects.push_back(g);
        tree.firstBehaviour.push_back(static_cast<uint32_t>(tree.behaviours.size()));
        const uint64_t place = static_cast<uint64_t>(g->destroyedTreeIndex_) << 32;
        const size_t n = g->components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = g->components_[i].get();
            SetDestroyRank(tree, c->id(), (place | i) + 1 + kRankOfComponent);
            if (i == 0) continue;  // the transform
            if (auto* b = ComponentCast<Behaviour>(c)) tree.behaviours.push_back(b);
        }
        SetDestroyRank(tree, g->id(), (place | n) + 1);  // the object after its components
    }
    for (Transform* c : g->transform_->children()) MarkTree(c->gameObject(), tree);
}

template <class F>
void Engine::EachDestroyedBehaviour(const DestroyedTree& tree, F&& fn) {
    const size_t marked = tree.firstBehaviour.size();
    for (size_t k = 0; k < marked; ++k) {
        if (!destroyedTreeGrew_) {
            const size_t end = k + 1 < marked ? tree.firstBehaviour[k + 1] : tree.behaviours.size();
            for (size_t i = tree.firstBehaviour[k]; i < end; ++i) fn(tree.behaviours[i]);
            continue;
        }
        // A handler added components: from here on each object's list as it is now, as the lists were never
        // copied. Those added to the object being called are left out, as they were never running.
        GameObject* o = tree.objects[k];
        if (!o->alive()) continue;
        for (size_t i = 1, n = o->components_.size(); i < n && i < o->components_.size(); ++i)
            if (auto* b = ComponentCast<Behaviour>(o->components_[i].get())) fn(b);
    }
}

void Engine::DestroyNow(GameObject* g) {
    if (!g->alive()) return;
    // A whole tree goes at once (a closing panel, a scene). Being part of it is a mark on each object, not a
    // set of ids; the callback passes read the behaviours listed as it was marked, not every object and its
    // components again: a big tree's cost keeps in line with its size.
    DestroyedTree tree;
    destroyedTreeGrew_ = false;
    MarkTree(g, tree);
    LayoutChanged(g, 0);
    // OnDisable for what was running, then OnDestroy for what woke.
    EachDestroyedBehaviour(tree, [this](Behaviour* b) {
        if (b->alive()) Disable(b);
    });
    EachDestroyedBehaviour(tree, [](Behaviour* b) {
        if (b->awoken_ && b->alive()) {
            std::shared_ptr<Component> keep = KeepComponentAlive(*b);
            b->awoken_ = false;  // OnDestroy once
            RunHandler("OnDestroy", b, [b] { b->OnDestroy(); });
        }
    });
    if (destroyedTreeGrew_ && g->alive()) MarkTree(g, tree);
    // The routines of the tree's behaviours stop, and its tweens die, in one pass over each for the whole tree.
    // While the tree is as it was marked, a host's or target's place in it is read from the flat table.
    routines.StopAllOnHosts([this](ObjectId host) {
        if (!destroyedTreeGrew_) return (DestroyRank(host) & kRankOfComponent) != 0;
        Object* o = ObjectTable::Resolve(host);
        GameObject* s = o ? o->sceneObject() : nullptr;
        return s && s != o && s->inDestroyedTree_;
    });
    // The tweens die object by object, components before the object itself, as if each were killed on its own.
    tweens_->KillTargets([this](ObjectId id, size_t& rank) {
        if (!destroyedTreeGrew_) {
            const uint64_t r = DestroyRank(id);
            if (r == 0) return false;
            rank = static_cast<size_t>((r & ~kRankOfComponent) - 1);
            return true;
        }
        Object* o = ObjectTable::Resolve(id);
        GameObject* s = o ? o->sceneObject() : nullptr;
        if (!s || !s->inDestroyedTree_) return false;
        size_t at = 0;
        while (at < s->components_.size() && s->components_[at].get() != o) ++at;  // the object: after them
        if (o != s && at == s->components_.size()) return false;
        rank = (static_cast<size_t>(s->destroyedTreeIndex_) << 32) | at;
        return true;
    });
    for (uint32_t slot : tree.rankedSlots) destroyRanks_[slot] = 0;
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(),
                                     [](Behaviour* b) { return b->owner_ && b->owner_->inDestroyedTree_; }),
                      startQueue_.end());
    Transform* parent = g->transform_->parent();
    g->transform_->Unlink();
    if (parent) parent->OnChildrenChanged();
    for (GameObject* o : tree.objects) {
        if (!o->alive()) continue;
        if (o != g) {
            // A child moved out during OnDestroy still goes; detach it from its new parent. (A parent in the tree
            // that this pass went by is already off its object.)
            Transform* p = o->transform_->parent();
            if (p && p->owner_ && !p->owner_->inDestroyedTree_) o->transform_->Unlink();
        }
        for (auto& c : o->components()) {
            if (auto* b = ComponentCast<Behaviour>(c.get()); b && b->onEnableDelivered_) {
                // Re-enabled by a handler: taken out without callbacks.
                b->onEnableDelivered_ = false;
                if (b->updateIndex_ >= 0 && static_cast<size_t>(b->updateIndex_) < updateList_.size() &&
                    updateList_[static_cast<size_t>(b->updateIndex_)] == b) {
                    updateList_[static_cast<size_t>(b->updateIndex_)] = nullptr;
                    removedFromUpdate_ = true;
                }
            }
            c->ReleaseSlot();
            c->owner_ = nullptr;  // frames of routines may still hold components; they must not reach their object
        }
        Unroot(o);
        o->ReleaseSlot();
    }
    removedObjects_ = true;
    if (!inFrame_ && !destroyingMany_) Compact();
}

void Engine::DestroyComponentNow(Component* c) {
    if (!c->alive() || !c->owner_) return;
    GameObject* g = c->owner_;
    Ref<Component> keep(c);
    LayoutChanged(g, LayoutMark::kComponents);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Disable(b);
        if (b->awoken_ && b->alive()) {
            b->awoken_ = false;
            RunHandler("OnDestroy", b, [b] { b->OnDestroy(); });
        }
        routines.StopAllOn(b->id());
        startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), b), startQueue_.end());
        if (b->onEnableDelivered_) {
            b->onEnableDelivered_ = false;
            if (b->updateIndex_ >= 0 && static_cast<size_t>(b->updateIndex_) < updateList_.size() &&
                updateList_[static_cast<size_t>(b->updateIndex_)] == b) {
                updateList_[static_cast<size_t>(b->updateIndex_)] = nullptr;
                removedFromUpdate_ = true;
            }
        }
    }
    if (!c->alive()) return;
    tweens_->KillTarget(c->id(), false);
    c->ReleaseSlot();
    auto& v = g->components_;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->get() == c) {
            std::shared_ptr<Component> hold = std::move(*it);  // freed after the list is consistent
            v.erase(it);
            g->kindsKnown_ = 0;
            hold->owner_ = nullptr;
            break;
        }
}

void Engine::KeepThroughLoads(GameObject* g) {
    GameObject* root = g->transform_->root()->gameObject();
    root->scene_ = kKeptScene;
}

Scene Engine::SceneOf(const GameObject* g) const {
    const GameObject* root = g->transform_->root()->gameObject();
    if (root->scene_ == kKeptScene) return Scene{kKeptSceneName, kKeptScene};
    return active_;
}

// ---------------------------------------------------------------- scenes

AsyncOperation Engine::LoadSceneAsync(std::string_view name, bool immediate) {
    AsyncOperation op;
    if (scene_detail::Builders().find(name) == scene_detail::Builders().end()) {
        Debug::LogError("Scene \"" + std::string(name) + "\" is not registered");
        op.state()->isDone = true;  // nothing will load; waits on it end at once
        return op;
    }
    if (immediate && !inFrame_) {
        SwitchScene(std::string(name));
        op.state()->progress = 1;
        op.state()->isDone = true;
        return op;
    }
    loads_.push_back(SceneLoad{std::string(name), op, 0, immediate});
    return op;
}

void Engine::AdvanceSceneLoads() {
    if (loads_.empty()) return;
    SceneLoad& l = loads_.front();
    auto& st = *l.op.state();
    if (l.immediate || (l.framesLoaded >= 3 && st.allowSceneActivation)) {
        std::string name = l.name;
        AsyncOperation op = l.op;
        loads_.erase(loads_.begin());
        SwitchScene(name);
        op.state()->progress = 1;
        op.state()->isDone = true;
        return;
    }
    if (l.framesLoaded < 3) {
        ++l.framesLoaded;
        st.progress = static_cast<float>(l.framesLoaded * 3) / 10.0f;
    }
}

void Engine::SwitchScene(const std::string& name) {
    std::vector<GameObject*> roots;
    for (const auto& g : objects_)
        if (g->alive() && !g->transform_->parent() && g->scene_ != kKeptScene) roots.push_back(g.get());
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    destroyingMany_ = true;  // one compaction for all the roots
    for (auto& r : refs)
        if (GameObject* g = r.get()) DestroyNow(g);
    destroyingMany_ = false;
    Compact();
    active_ = Scene{name, nextSceneHandle_++};
    auto it = scene_detail::Builders().find(name);
    BeginBuild();
    std::string label = "scene " + name;
    RunHandler(label, [&] { it->second(); });
    EndBuild();
}
