/*
 * Shows one hit counter and removes it again. ShowHit writes the texts, fades and slides the parts
 * in, and starts HideHit, which waits and then starts SelfDestruct to slide them out and destroy
 * the object. The slides and the shift of the total label are relative to the current positions,
 * so a counter is meant for one ShowHit. MakeHitCounter builds the object with its parts
 * transparent.
 */
#include "battle/HitManager.h"

#include <string>

#include "battle/rules/HitRateStyle.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/Palette.h"

namespace {
Ref<Text> TextOf(const Ref<GameObject>& g) { return ComponentOf<Text>(g); }

void FadeGroup(const Ref<GameObject>& g, float to, float duration) {
    Ref<CanvasGroup> c = ComponentOf<CanvasGroup>(g);
    if (!c) return;
    // The tween may outlive the counter, for instance after Fade, so both callbacks test the group
    // before using it.
    Tween::To<float>(
        Ref<Object>(c), [c] { return c ? c->alpha : 0.0f; },
        [c](const float& a) {
            if (c) c->alpha = a;
        },
        to, duration, "alpha");
}

// The target is worked out from the position at the time of the call; a second call during a slide
// would start from wherever the part is then.
void MoveY(const Ref<GameObject>& g, float by, float duration, Ease ease) {
    if (!g) return;
    Transform* t = g->transform();
    Tween::LocalMoveY(Ref<Transform>(t), t->localPosition.y + by, duration).SetEase(ease);
}

void MoveX(const Ref<GameObject>& g, float by, float duration, Ease ease) {
    if (!g) return;
    Transform* t = g->transform();
    Tween::LocalMoveX(Ref<Transform>(t), t->localPosition.x + by, duration).SetEase(ease);
}
}  // namespace

void HitManager::Awake() {
    if (Link) Link->SetActive(false);
    GameManager = GameObject::Find("GameManager");
}

void HitManager::ShowHit(int hit, int dmg, bool last, float math, bool link) {
    (void)last;
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    // Translates through the GameManager, or keeps the given word when there is none.
    auto word = [&gm](const char* s) { return gm ? gm->ConvT_WORD(s) : std::string(s); };
    Ref<Text> math_ = TextOf(Math), total = TextOf(Total), damage = TextOf(Dmg), hits = TextOf(Hit),
              linkText = TextOf(Link);
    if (math_) math_->text = link ? word("LINK") : "";
    if (total) total->text = link ? word("LINK TOTAL") : word("TOTAL");
    if (damage) damage->text = std::to_string(dmg);
    if (hits) hits->text = std::to_string(hit);
    // Set directly, before the slides start: MoveY changes only the height, and the later MoveX
    // adds to this shifted x.
    if (Total) Total->transform()->localPosition.x += HitTotalShift(dmg);
    // Without a style for this rate, the size and colour from MakeHitCounter stay.
    if (auto style = HitRateStyleFor(math)) {
        for (const auto& t : {math_, linkText}) {
            if (!t) continue;
            t->fontSize = style->fontSize;
            t->color = style->color;
        }
    }
    // Appended to the text set above, so a link shows its word directly followed by the
    // percentage.
    if (math_) math_->text += std::to_string(HitRatePercent(math)) + "%";

    FadeGroup(Total, 1, 0.1f);
    FadeGroup(Dmg, 1, 0.1f);
    FadeGroup(Hit, 1, 0.2f);
    FadeGroup(Math, 1, 0.2f);
    // With the heights from MakeHitCounter, Total rises from -50 to -5, Hit from 30 to 52, Dmg
    // from -50 to -20 and Math from -100 to -85.
    MoveY(Total, 45, 0.1f, Ease::OutCirc);
    MoveY(Hit, 22, 0.3f, Ease::OutCirc);
    MoveY(Dmg, 30, 0.1f, Ease::OutCirc);
    MoveY(Math, 15, 0.3f, Ease::OutCirc);
    StartCoroutine(HideHit());
}

void HitManager::Fade() { Destroy(Ref<GameObject>(gameObject())); }

// The longest slide in takes 0.3 s, so the counter rests for about half a second before it leaves.
Routine HitManager::HideHit() {
    co_await Wait(0.8f);
    StartCoroutine(SelfDestruct());
}

Routine HitManager::SelfDestruct() {
    // Math is not moved, it only fades.
    for (const auto& g : {Hit, Dmg, Total}) MoveX(g, 20, 0.2f, Ease::InCirc);
    for (const auto& g : {Total, Hit, Dmg, Math}) FadeGroup(g, 0, 0.2f);
    // Longer than the 0.2 s tweens, so they end before the object goes, about 1.1 s after ShowHit.
    co_await Wait(0.3f);
    // The object may have been removed during the wait.
    if (GameObject* self = gameObjectOrNull()) Destroy(Ref<GameObject>(self));
}

Ref<GameObject> MakeHitCounter() {
    auto root = ObjectBuilder::With<RectTransform>(HitManager::kTemplateName);
    // Awake hides Link and so needs it assigned.
    root.Active(false);  // its creation runs once every part is wired
    RectTransform::Of(root.object().get())->SetSize({420, 200});
    auto hm = root.Add<HitManager>();
    auto part = [&root](const char* name, Vector3 at, int size, TextAnchor anchor) {
        auto b = root.Child<RectTransform>(name).At(at);
        RectTransform::Of(b.object().get())->SetSize({300, static_cast<float>(size) * 1.5f});
        auto t = b.Add<Text>();
        t->fontSize = size;
        t->alignment = anchor;
        t->color = Color::white();
        t->raycastTarget = false;
        // Starts transparent; ShowHit fades in the four parts it uses.
        b.Add<CanvasGroup>()->alpha = 0;
        return b.object();
    };
    // Right-aligned in a column; the total label moves left by the damage's digits.
    hm->Hit = part("Hit", {-20, 30, 0}, 64, TextAnchor::MiddleRight);
    hm->Total = part("Total", {20, -50, 0}, 24, TextAnchor::MiddleRight);
    hm->Dmg = part("Dmg", {40, -50, 0}, 40, TextAnchor::MiddleRight);
    hm->Math = part("Math", {40, -100, 0}, 28, TextAnchor::MiddleRight);
    hm->Link = part("Link", {40, 90, 0}, 28, TextAnchor::MiddleRight);
    if (auto t = hm->Hit->GetComponent<Text>()) t->color = Palette::COLROR_Y;
    root.Active(true);
    return root.object();
}
