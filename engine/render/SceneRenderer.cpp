/*
 * Turns the live scene into a draw list in two stages. Collecting lays out the UI, walks the
 * object tree from its roots and fills a snapshot of canvases, stage entries and sprite masks,
 * plus one sorted list of items that index into them. Building then goes through the items in
 * order and has each component emit its own commands through a shared context. The snapshot holds
 * plain pointers to scene components, so it must be used before the scene changes.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ChromaticAberration.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/OldTVFilter.h"
#include "engine/render/ParticleSparks.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/UiLayout.h"

namespace {

// What an object passes down to its children. It travels by value, so a change made in one branch
// does not reach its siblings.
struct WalkState {
    // An index, not a pointer, because the canvas list can reallocate as it grows; -1 means
    // outside any canvas.
    int canvas = -1;  // entry receiving graphics
    float alpha = 1;
    bool raycastable = true;
    ClipRect clip;
};

// The upright box around four corners. A rotated rectangle therefore clips to its enclosing box,
// which is larger than the rectangle itself.
ClipRect Bounds(const Vector2 c[4]) {
    ClipRect r;
    r.on = true;
    r.xMin = r.xMax = c[0].x;
    r.yMin = r.yMax = c[0].y;
    for (int i = 1; i < 4; ++i) {
        r.xMin = std::min(r.xMin, c[i].x);
        r.xMax = std::max(r.xMax, c[i].x);
        r.yMin = std::min(r.yMin, c[i].y);
        r.yMax = std::max(r.yMax, c[i].y);
    }
    return r;
}

// What a component is to the walk: its part in the structure (first pass over an object) and in what is
// drawn (second pass). Worked out once per component and kept on it: the walk meets the same components
// every frame, and testing each against every drawing class cost more than the rest of the walk.
enum class StructureRole : uint8_t { None, Canvas, Group, Mask };
// Values must stay below 16, and those of StructureRole below 8, to fit the byte packed in
// RolesOf.
enum class ContentRole : uint8_t { None, Graphic, Shine, Sprite, Line, Light, SpriteMask, Particles };

struct Roles {
    StructureRole structure = StructureRole::None;
    ContentRole content = ContentRole::None;
};

// The two chains are independent, so a component may have one structure role and one content role.
// Within a chain the first match wins.
Roles Classify(Component* c) {
    Roles r;
    // This also makes the walker's static casts to Behaviour valid, since anything else keeps both
    // roles at None.
    if (!dynamic_cast<Behaviour*>(c)) return r;  // every drawing class is one, switched by enabled()
    if (dynamic_cast<Canvas*>(c))
        r.structure = StructureRole::Canvas;
    else if (dynamic_cast<CanvasGroup*>(c))
        r.structure = StructureRole::Group;
    else if (dynamic_cast<Mask*>(c))
        r.structure = StructureRole::Mask;
    if (dynamic_cast<Graphic*>(c))
        r.content = ContentRole::Graphic;
    else if (dynamic_cast<ShineEffect*>(c))
        r.content = ContentRole::Shine;
    else if (dynamic_cast<SpriteRenderer*>(c))
        r.content = ContentRole::Sprite;
    else if (dynamic_cast<LineRenderer*>(c))
        r.content = ContentRole::Line;
    else if (dynamic_cast<Light*>(c))
        r.content = ContentRole::Light;
    else if (dynamic_cast<SpriteMask*>(c))
        r.content = ContentRole::SpriteMask;
    else if (dynamic_cast<ParticleSystem*>(c))
        r.content = ContentRole::Particles;
    return r;
}

Roles RolesOf(Component* c) {
    // Kept as 0x80 | structure << 4 | content.
    uint8_t& kept = c->walkRole(Component::Walk::Draw);
    // Zero means not classified yet. The 0x80 bit keeps the byte non-zero even for a component
    // with no role; a sprite renderer is kept as 0x83, which unpacks to structure 0 and content 3.
    if (kept == 0) {
        const Roles r = Classify(c);
        kept = uint8_t(0x80 | (uint8_t(r.structure) << 4) | uint8_t(r.content));
    }
    return {StructureRole((kept >> 4) & 7), ContentRole(kept & 15)};
}

class Walker {
public:
    explicit Walker(RenderSnapshot& s) : snap_(s) {}

    // Visits an object before its children, recording its structure, then its content, and finally
    // passing the resulting state down.
    void Walk(GameObject* g, WalkState st) {
        // Returning here leaves out the whole subtree, not just this object.
        if (!g->activeInHierarchy() || g->destroyPending()) return;
        // Numbers objects in visiting order, parents before children, to settle ties in the final
        // sort.
        const int seq = seq_++;
        Transform* t = g->transform();
        Mask* mask = nullptr;
        // Structure first: a canvas, groups and a mask on this object apply to its own graphic too
        // (the mask only to what is below).
        for (const auto& comp : g->components()) {
            Component* c = comp.get();
            switch (RolesOf(c).structure) {
                case StructureRole::Canvas: {
                    auto* cv = static_cast<Canvas*>(c);
                    if (!cv->enabled()) break;
                    // A nested canvas without its own sorting opens no entry, so its graphics join
                    // the enclosing canvas's list and sort with it.
                    if (st.canvas < 0 || cv->overrideSorting) {
                        CanvasEntry e;
                        e.canvas = cv;
                        // A nested canvas takes its kind from the enclosing one. An outermost
                        // canvas belongs to the stage if its object has a parent, and to the
                        // screen if it sits at the root.
                        bool stageCanvas =
                            st.canvas >= 0 ? !snap_.canvases[size_t(st.canvas)].screenSpace : t->parent() != nullptr;
                        e.screenSpace = !stageCanvas;
                        e.viewOffset = stageCanvas ? snap_.cameraPosition : Vector2();
                        snap_.canvases.push_back(std::move(e));
                        st.canvas = int(snap_.canvases.size()) - 1;
                        snap_.items.push_back({cv->sortingOrder, t->position().z, seq, true, st.canvas});
                    }
                    break;
                }
                case StructureRole::Group: {
                    auto* grp = static_cast<CanvasGroup*>(c);
                    if (!grp->enabled()) break;
                    // Ignoring the parents replaces what was inherited instead of combining with
                    // it: under a parent alpha of 0.5, a group at 0.5 gives 0.5 here and 0.25 in
                    // the other branch.
                    if (grp->ignoreParentGroups) {
                        st.alpha = grp->alpha;
                        st.raycastable = grp->blocksRaycasts;
                    } else {
                        st.alpha *= grp->alpha;
                        st.raycastable = st.raycastable && grp->blocksRaycasts;
                    }
                    break;
                }
                case StructureRole::Mask:
                    if (static_cast<Behaviour*>(c)->enabled()) mask = static_cast<Mask*>(c);
                    break;
                case StructureRole::None:
                    break;
            }
        }
        // Points into the canvas's graphics list, so it holds only until the next push there,
        // which is also when it is reassigned. A shine attaches to the graphic recorded before it
        // on the same object.
        UiGraphicEntry* last = nullptr;
        for (const auto& comp : g->components()) {
            Component* c = comp.get();
            const ContentRole role = RolesOf(c).content;
            if (role == ContentRole::None || !static_cast<Behaviour*>(c)->enabled()) continue;
            switch (role) {
                case ContentRole::Graphic: {
                    if (st.canvas < 0) break;
                    // The graphic is left out, but the mask still clips the children further down.
                    if (mask && !mask->showMaskGraphic) break;
                    auto& list = snap_.canvases[size_t(st.canvas)].graphics;
                    list.push_back({static_cast<Graphic*>(c), st.alpha, st.clip, st.raycastable, nullptr});
                    last = &list.back();
                    break;
                }
                case ContentRole::Shine:
                    if (last) last->shine = static_cast<ShineEffect*>(c);
                    break;
                case ContentRole::Sprite:
                    AddStage(StageKind::Sprite, c, static_cast<SpriteRenderer*>(c)->sortingOrder, t, seq);
                    break;
                case ContentRole::Line:
                    AddStage(StageKind::Line, c, static_cast<LineRenderer*>(c)->sortingOrder, t, seq);
                    break;
                case ContentRole::Light:
                    AddStage(StageKind::Light, c, static_cast<Light*>(c)->sortingOrder, t, seq);
                    break;
                case ContentRole::SpriteMask:
                    snap_.spriteMasks.push_back(static_cast<SpriteMask*>(c));
                    break;
                case ContentRole::Particles:
                    AddParticles(static_cast<ParticleSystem*>(c), st, seq);
                    break;
                case ContentRole::None:
                    break;
            }
        }
        // Done after this object's own graphic has been recorded with the old clip. The corners
        // are moved into the canvas's view units first, so that nested masks intersect in one
        // space.
        if (mask && st.canvas >= 0) {
            if (RectTransform* rt = RectTransform::Of(g)) {
                Vector3 wc[4];
                rt->GetWorldCorners(wc);
                Vector2 off = snap_.canvases[size_t(st.canvas)].viewOffset;
                Vector2 vc[4];
                for (int i = 0; i < 4; ++i) vc[i] = Vector2(wc[i].x, wc[i].y) - off;
                st.clip = st.clip.Intersect(Bounds(vc));
            }
        }
        for (Transform* ch : t->children()) Walk(ch->gameObject(), st);
    }

private:
    // Adds the entry and the item that refers to it by index. The offset, alpha and clip stay at
    // neutral values because Build sets its own for sprites, lines and lights.
    void AddStage(StageKind kind, Component* c, int order, Transform* t, int seq) {
        snap_.stage.push_back({kind, c, {}, 1, {}});
        snap_.items.push_back({order, t->position().z, seq, false, int(snap_.stage.size()) - 1});
    }
    // An effect inside a canvas shows over that canvas's graphics (its own order counts from the canvas's);
    // outside one it sorts with the stage like a sprite.
    void AddParticles(ParticleSystem* ps, const WalkState& st, int seq) {
        if (!ps->renderer.enabled || ps->particles().empty()) return;
        if (st.canvas < 0) {
            AddStage(StageKind::Particles, ps, ps->renderer.sortingOrder, ps->transform(), seq);
            // Build reads the offset of particles from their entry, so the neutral one from
            // AddStage has to be replaced.
            snap_.stage.back().viewOffset = snap_.cameraPosition;
            return;
        }
        const CanvasEntry& ce = snap_.canvases[size_t(st.canvas)];
        snap_.stage.push_back({StageKind::Particles, ps, ce.viewOffset, st.alpha, st.clip});
        // With canvas order 10 and effect order 1 the item sorts at 11. With effect order 0 it
        // ties with the canvas on order and z, and the later sequence number, or the stable sort
        // when both are on one object, puts it after the graphics.
        snap_.items.push_back({ce.canvas->sortingOrder + ps->renderer.sortingOrder,
                               ce.canvas->transform()->position().z, seq, false, int(snap_.stage.size()) - 1});
    }

    RenderSnapshot& snap_;
    int seq_ = 0;
};

}  // namespace

// The first usable scaler on a root canvas decides, in the engine's object order; then the main
// camera, then a fixed size. Sizes that are zero or negative are passed over.
Vector2 SceneRenderer::SceneViewSize() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return {1100, 2000};
    for (const auto& up : e->objects()) {
        GameObject* g = up.get();
        if (!g->activeInHierarchy() || g->destroyPending() || !g->HasComponentOfKind<CanvasScaler>()) continue;
        auto sc = g->GetComponent<CanvasScaler>();
        if (!sc || !sc->enabled()) continue;
        auto cv = g->GetComponent<Canvas>();
        if (cv && cv->enabled() && cv->isRootCanvas() && sc->referenceResolution.x > 0 && sc->referenceResolution.y > 0)
            return sc->referenceResolution;
    }
    if (Camera* cam = Camera::main(); cam && cam->viewSize.x > 0 && cam->viewSize.y > 0) return cam->viewSize;
    return {1100, 2000};
}

void SceneRenderer::Collect(RenderSnapshot& out) {
    out = RenderSnapshot();
    Engine* e = Engine::CurrentOrNull();
    if (!e) return;
    // Layout comes before the walk, which reads the world corners of masks.
    UiLayout::Run();
    out.camera = Camera::main();
    if (out.camera) {
        Vector3 p = out.camera->transform()->position();
        out.cameraPosition = Vector2(p.x, p.y);
    }
    out.viewSize = SceneViewSize();
    Walker w(out);
    for (const auto& up : e->objects()) {
        GameObject* g = up.get();
        // Only roots start a walk. Children are reached through their parents, and starting from
        // them too would record them twice.
        if (g->transform()->parent() == nullptr) w.Walk(g, WalkState());
    }
    // Items on one object can tie on all three keys, such as two sprites of equal order; the
    // stable sort then keeps them in component order.
    std::stable_sort(out.items.begin(), out.items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther (larger z) first
        return a.seq < b.seq;
    });
}

void SceneRenderer::Build(DrawList& list, float time) {
    RenderSnapshot snap;
    Collect(snap);
    Build(snap, list, time);
}

// Works from the snapshot's order alone, so the list can be rebuilt from the same snapshot while
// its components are alive.
void SceneRenderer::Build(const RenderSnapshot& snap, DrawList& list, float time) {
    list.Clear();
    list.filters.time = time;
    list.viewSize = snap.viewSize;
    if (snap.camera) {
        list.background = snap.camera->backgroundColor;
        GameObject* camObj = snap.camera->gameObject();
        if (auto tv = camObj->GetComponent<OldTVFilter>(); tv && tv->enabled()) {
            list.filters.oldTV = true;
            list.filters.oldTVStrength = tv->strength;
        }
        if (auto ca = camObj->GetComponent<ChromaticAberration>(); ca && ca->enabled())
            list.filters.chromaticAberration = std::clamp(ca->intensity, 0.0f, 1.0f);
    }
    // One context serves all items. Offset, alpha and clip are set again for each stage item and
    // each graphic, so nothing carries over from the previous one.
    UiDrawContext ctx;
    ctx.list = &list;
    ctx.time = time;
    for (const DrawItem& item : snap.items) {
        if (item.canvas) {
            const CanvasEntry& ce = snap.canvases[size_t(item.index)];
            ctx.viewOffset = ce.viewOffset;
            for (const UiGraphicEntry& ge : ce.graphics) {
                ctx.alpha = ge.alpha;
                ctx.clip = ge.clip;
                ge.graphic->Emit(ctx);
                if (ge.shine) ge.shine->Emit(ctx, *ge.graphic);
            }
            continue;
        }
        const StageEntry& se = snap.stage[size_t(item.index)];
        ctx.viewOffset = snap.cameraPosition;
        ctx.alpha = 1;
        ctx.clip = ClipRect();
        switch (se.kind) {
            case StageKind::Sprite: {
                auto* sr = static_cast<SpriteRenderer*>(se.component);
                if (sr->maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
                    // Masks were gathered during the whole walk, so one that comes later in the
                    // tree still counts. The first that covers this sorting order is used, and
                    // others are not combined with it.
                    const SpriteMask* mask = nullptr;
                    for (const SpriteMask* m : snap.spriteMasks)
                        if (m->Masks(sr->sortingOrder)) {
                            mask = m;
                            break;
                        }
                    // Leaves the switch before Emit, so the sprite is not drawn at all.
                    if (!mask) break;  // nothing to show through
                    Vector2 c[4];
                    mask->WorldCorners(c);
                    for (auto& p : c) p -= snap.cameraPosition;
                    ctx.clip = Bounds(c);
                }
                sr->Emit(ctx);
                break;
            }
            case StageKind::Line:
                static_cast<LineRenderer*>(se.component)->Emit(ctx);
                break;
            case StageKind::Light:
                static_cast<Light*>(se.component)->Emit(ctx, snap.viewSize);
                break;
            case StageKind::Particles:
                // Particles carry their own values because an effect inside a canvas follows that
                // canvas's offset, group alpha and mask clip instead of the stage defaults set
                // above.
                ctx.viewOffset = se.viewOffset;
                ctx.alpha = se.alpha;
                ctx.clip = se.clip;
                EmitSparks(*static_cast<ParticleSystem*>(se.component), ctx);
                break;
        }
    }
}
