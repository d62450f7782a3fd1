/*
 * Paints the stage backdrop in numbered layers and scrolls them. LayerOf turns a number into
 * pointers to that layer's object, twin, automatic flag and speed, and most changes go through it.
 * ChangeBG sets the picture and the motion; Update then moves the automatic layers by time, while
 * MoveBG shifts the others by one step per call. Only the layer object is moved, since its twin is
 * a child and follows. The last tints of the main back and front layers are remembered so that
 * LordBGColor can restore them. MakeBcManager builds the objects and connects them to the
 * component.
 */
#include "world/BcManager.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "world/rules/BackdropScroll.h"

namespace {
Ref<SpriteRenderer> RendererOf(const Ref<GameObject>& g) { return ComponentOf<SpriteRenderer>(g); }

// While the backdrops have no art, a missing picture stands in as a plain band at a strip's size (at a
// placeholder's default size it would be a small tile floating over the panels under the stage): the back
// layers fill the stage behind the actors, the front one is the ground under their feet. Both end just above
// the enemy panel, wide enough that a strip and its twin leave no gap at the screen's edges.
constexpr float kStageFloor = 24;  // the stage's lower edge above the backdrop's origin
constexpr Vector2 kBackBand{1100, 700}, kFrontBand{1100, 280};

void StageBand(Sprite& s, bool front) {
    const Vector2 band = front ? kFrontBand : kBackBand;
    // The sprite is altered in place, and the size shows that it has been done. Without this test,
    // setting the same picture again would darken it each time, the front one from 0.5 to 0.25 of
    // its colour.
    if (!s.placeholder() || (s.placeholderSize.x == band.x && s.placeholderSize.y == band.y)) return;
    s.placeholderSize = band;
    // A negative pivot lies below the picture, so the band starts above its origin: -24 / 280 of a
    // height of 280 is 24 units, and the back band comes out the same.
    s.pivot = {0.5f, -kStageFloor / band.y};
    const float shade = front ? 0.5f : 0.3f;  // dim enough that the actors and their names stand out
    s.placeholderColor =
        Color(s.placeholderColor.r * shade, s.placeholderColor.g * shade, s.placeholderColor.b * shade, 1);
    s.name.clear();  // a file name across the stage says nothing to a player
}

// A null sprite is allowed and empties the renderer while still setting the tint.
void Picture(const Ref<GameObject>& g, const std::shared_ptr<Sprite>& sprite, Color color, bool front = false) {
    if (sprite) StageBand(*sprite, front);
    if (auto sr = RendererOf(g)) {
        sr->sprite = sprite;
        sr->color = color;
    }
}

void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

void SetX(const Ref<GameObject>& g, float x) {
    if (g) g->transform()->localPosition.x = x;
}
}  // namespace

// The pointers lead to the manager's own fields, so writing through them changes the layer itself.
// Layer 8 has only an object, and a number outside 0 to 9 gives four nulls. The scroll loops read
// the flag and the speed without a test, so kScrollOrder must not contain 8.
BcManager::Layer BcManager::LayerOf(int n) {
    switch (n) {
        case 0:
            return {&BGB, &BGB_SUB, &BGB_AUTOMOVE, &BGB_MOVE};
        case 1:
            return {&BGB_1, &BGB_1_SUB, &BGB_1_AUTOMOVE, &BGB_1_MOVE};
        case 2:
            return {&BGB_2, &BGB_2_SUB, &BGB_2_AUTOMOVE, &BGB_2_MOVE};
        case 3:
            return {&BGB_3_01, &BGB_3_01SUB, &BGB_3_01_AUTOMOVE, &BGB_3_01_MOVE};
        case 4:
            return {&BGB_3_02, &BGB_3_02SUB, &BGB_3_02_AUTOMOVE, &BGB_3_02_MOVE};
        case 5:
            return {&BGB_3_03, &BGB_3_03SUB, &BGB_3_03_AUTOMOVE, &BGB_3_03_MOVE};
        case 6:
            return {&BGB_3_04, &BGB_3_04SUB, &BGB_3_04_AUTOMOVE, &BGB_3_04_MOVE};
        case 7:
            return {&BGB_4, &BGB_4_SUB, &BGB_4_AUTOMOVE, &BGB_4_MOVE};
        case 8:
            return {&BGB_5, nullptr, nullptr, nullptr};
        case 9:
            return {&BGF, &BGF_SUB, &BGF_AUTOMOVE, &BGF_MOVE};
        default:
            return {nullptr, nullptr, nullptr, nullptr};
    }
}

void BcManager::Awake() {
    // Hides layers 0 to 8 and leaves the front layer, 9, as it is.
    for (int n = 0; n <= 8; ++n) Show(*LayerOf(n).obj, false);
    Show(LIGHT, false);
    transform()->localScale = {1, 1, 1};
    ItemManager = GameObject::Find("ItemManager");
}

void BcManager::Update() {
    float dt = Time::deltaTime();
    for (int n : kScrollOrder) {
        Layer l = LayerOf(n);
        if (!*l.autoMove || *l.speed == 0 || !*l.obj) continue;
        Vector3& p = (*l.obj)->transform()->localPosition;
        // The speed is in units per second: -60 over a frame of 0.02 s moves the layer by -1.2
        // before the wrap.
        p.x = WrapLayerX(p.x + *l.speed * dt, *l.speed);
    }
}

// Only the layer gets a new x; the twin keeps its place relative to it. The unnamed flags have no
// effect here.
void BcManager::SetBG(Ref<GameObject> obj, Ref<GameObject> objsub, std::shared_ptr<Sprite> sprite, Color color,
                      float speed, bool first, bool, bool zeropos, bool, bool canceldiffuse) {
    float x = PlacedLayerX(obj ? obj->transform()->localPosition.x : 0, speed, zeropos, first);
    Show(obj, true);
    Show(objsub, true);
    SetX(obj, x);
    const bool front = obj == BGF;
    Picture(obj, sprite, color, front);
    Picture(objsub, sprite, color, front);
    for (const auto& g : {obj, objsub})
        if (auto sr = RendererOf(g)) sr->material = canceldiffuse ? M_Default : M_Difuse;
}

// Layer 8 takes only a picture and a tint. On layers 0, 1 and 9 owzero stops the motion and places
// the layer with speed 0. Otherwise the motion is always updated, and nochangebg merely keeps the
// picture, tint and position.
void BcManager::ChangeBG(int n, std::shared_ptr<Sprite> sprite, Color color, bool auto_, float speed, bool,
                         bool diffuseflg, bool bgbhideflg, bool nochangebg, bool owzero, bool) {
    Layer l = LayerOf(n);
    if (!l.obj) return;
    if (n == 8) {
        Show(BGB_5, true);
        Picture(BGB_5, sprite, color);
        return;
    }
    bool zeroable = n == 0 || n == 1 || n == 9;
    if (zeroable && owzero) {
        *l.autoMove = false;
        *l.speed = 0;
        SetBG(*l.obj, *l.sub, sprite, color, 0, false, diffuseflg, true, false, false);
    } else {
        *l.autoMove = auto_;
        *l.speed = speed;
        // The last argument picks the material: layers 0, 1 and 9 get M_Difuse, and the other
        // scrolling layers M_Default.
        if (!nochangebg) SetBG(*l.obj, *l.sub, sprite, color, speed, false, diffuseflg, false, false, !zeroable);
    }
    if (n == 0) {
        BGBcolor_BK = color;
        BGBHIDEFLG = bgbhideflg;
        LightFLG = diffuseflg;
    }
    if (n == 9) BGFcolor_BK = color;
}

void BcManager::ChangeBG(const std::vector<std::shared_ptr<Sprite>>& BGBs,
                         const std::vector<std::shared_ptr<Sprite>>& BGFs, Color EnvColor, bool) {
    // An empty list keeps its layer's picture and present tint, but both remembered tints below
    // still become the new colour.
    if (!BGBs.empty())
        Picture(BGB, BGBs[static_cast<size_t>(Random::Range(0, static_cast<int>(BGBs.size())))], EnvColor);
    if (!BGFs.empty())
        Picture(BGF, BGFs[static_cast<size_t>(Random::Range(0, static_cast<int>(BGFs.size())))], EnvColor, true);
    BGBcolor_BK = EnvColor;
    BGFcolor_BK = EnvColor;
}

void BcManager::ChangeBGB_Clear(int n) {
    Layer l = LayerOf(n);
    if (!l.obj) return;
    if (l.autoMove) {
        *l.autoMove = false;
        *l.speed = 0;
    }
    for (Ref<GameObject>* g : {l.obj, l.sub}) {
        // Tests the pointer, not the object: layer 8 has no twin field at all. The present tint is
        // kept while the picture is removed.
        if (!g) continue;
        Picture(*g, nullptr, RendererOf(*g) ? RendererOf(*g)->color : Color::white());
        Show(*g, false);
    }
}

// Swaps the picture alone, without the tint, the twin or the band sizing that Picture applies.
void BcManager::ChangeBGB(std::shared_ptr<Sprite> sprite) {
    if (auto sr = RendererOf(BGB)) sr->sprite = std::move(sprite);
}

void BcManager::ChangeBGF(std::shared_ptr<Sprite> sprite) {
    if (auto sr = RendererOf(BGF)) sr->sprite = std::move(sprite);
}

void BcManager::ChangeBGF(std::shared_ptr<Sprite> sprite, Color color) {
    Picture(BGF, sprite, color, true);
    BGFcolor_BK = color;
}

void BcManager::LordBGColor() {
    for (const auto& g : {BGB, BGB_SUB})
        if (auto sr = RendererOf(g)) sr->color = BGBcolor_BK;
    for (const auto& g : {BGF, BGF_SUB})
        if (auto sr = RendererOf(g)) sr->color = BGFcolor_BK;
}

void BcManager::ChangeMaterial(bool flg) {
    for (const auto& g : {BGF, BGF_SUB, BGB, BGB_SUB})
        if (auto sr = RendererOf(g)) sr->material = flg ? M_Difuse : M_Default;
}

// The counterpart of Update for layers that do not move by themselves. The whole speed is one
// step, independent of time and without a wrap: at speed 30, true moves the layer by -30 and false
// by 30.
void BcManager::MoveBG(bool absflg) {
    for (int n : kScrollOrder) {
        Layer l = LayerOf(n);
        if (*l.autoMove || *l.speed == 0 || !*l.obj) continue;
        (*l.obj)->transform()->localPosition.x += absflg ? -*l.speed : *l.speed;
    }
}

void BcManager::Stop(float wait) {
    stopflg = true;
    for (int n : kScrollOrder) {
        Layer l = LayerOf(n);
        if (*l.autoMove && *l.speed != 0) StartCoroutine(CoSlowDown(n, wait));
    }
}

Routine BcManager::CoSlowDown(int n, float wait) {
    ::SlowDown plan = PlanSlowDown(*LayerOf(n).speed, n == 7);
    for (float s : plan.speeds) {
        *LayerOf(n).speed = s;
        co_await Wait(wait);
    }
    Layer l = LayerOf(n);
    *l.autoMove = plan.autoAfter;
    *l.speed = plan.speedAfter;
}

void BcManager::Go(float wait) {
    duration = wait;
    stopflg = false;
}

void BcManager::SetExpress() {
    for (const auto& g : {BGF, BGF_SUB})
        if (auto sr = RendererOf(g)) sr->sortingOrder = 1;
    // Both layers take the x of BGB, so they line up with each other, 20 above and 20 below the
    // origin. Without BGB the x is 0.
    float x = BGB ? BGB->transform()->localPosition.x : 0;
    if (BGB) BGB->transform()->localPosition = {x, 20, 0};
    if (BGB_3_01) BGB_3_01->transform()->localPosition = {x, -20, 0};
}

void BcManager::ClearObject() {
    for (Transform* child : transform()->children())
        if (child->gameObject()->name == "New Game Object") {
            Destroy(child->gameObject());
            // Returning straight after the first match avoids walking the child list once it may
            // have changed, so one call removes one object.
            return;
        }
}

void BcManager::ChangeBGScrollA(std::shared_ptr<Material> material) {
    if (BGScrollA) BGScrollA->material = std::move(material);
}

void MakeBcManager(Ref<GameObject> root) {
    ObjectBuilder r(root);
    // Back to front: a more negative z draws in front; the twin continues the strip one period on.
    struct LayerPlan {
        int number;
        const char* name;
        const char* twin;
        float z;
        int order;
    };
    const LayerPlan plans[] = {
        {8, "BGB_5", nullptr, 9, -40},          {7, "BGB_4", "BGB_4_SUB", 8, -39},
        {0, "BGB", "BGB_SUB", 7, -38},          {1, "BGB_1", "BGB_1_SUB", 6, -37},
        {2, "BGB_2", "BGB_2_SUB", 5, -36},      {3, "BGB_3_01", "BGB_3_01SUB", 4, -35},
        {4, "BGB_3_02", "BGB_3_02SUB", 3, -34}, {5, "BGB_3_03", "BGB_3_03SUB", 2, -33},
        {6, "BGB_3_04", "BGB_3_04SUB", 1, -32}, {9, "BGF", "BGF_SUB", 0, -31},
    };
    Ref<GameObject> layers[BcManager::kLayers], twins[BcManager::kLayers];
    for (const LayerPlan& s : plans) {
        auto layer = r.Child(s.name).At({0, 0, s.z});
        auto sr = layer.Add<SpriteRenderer>();
        sr->sortingOrder = s.order;
        // The plans are listed in drawing order, so the layer number, not the place in the list,
        // has to choose the slot that LayerOf will match.
        layers[s.number] = layer.object();
        if (!s.twin) continue;
        // Being a child of its layer, the twin stays one period to the right however the layer
        // scrolls.
        auto twin = layer.Child(s.twin).At({kBackdropPeriod, 0, 0});
        auto tsr = twin.Add<SpriteRenderer>();
        tsr->sortingOrder = s.order;
        twins[s.number] = twin.object();
    }
    Ref<GameObject> light = r.Child("LIGHT").object();
    // Wired while the copy is inactive, so that outside a template build its creation sees the layers.
    bool active = root->activeSelf();
    root->SetActive(false);
    Ref<BcManager> bc = root->AddComponent<BcManager>();
    for (int n = 0; n < BcManager::kLayers; ++n) {
        BcManager::Layer l = bc->LayerOf(n);
        *l.obj = layers[n];
        if (l.sub) *l.sub = twins[n];
    }
    bc->LIGHT = light;
    bc->M_Difuse = Material::Create("BackdropLit", true);
    bc->M_Default = Material::Create("BackdropUnlit", false);
    root->SetActive(active);
}
