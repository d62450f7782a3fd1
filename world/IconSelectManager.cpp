#include "world/IconSelectManager.h"

#include <string>

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"
#include "shell/Palette.h"
#include "world/EventIconManager.h"

namespace {
template <class T>
Ref<T> On(const Ref<GameObject>& object) {
    return ComponentOf<T>(object);
}

// The line and the caption plate grow from their left end as a filled image (0 to 1), which takes no taps.
void SetSlider(const Ref<GameObject>& holder, float v) {
    if (Ref<Image> s = On<Image>(holder)) s->fillAmount = v;
}

Tweener SlideTo(const Ref<GameObject>& holder, float to, float duration) {
    Ref<Image> s = On<Image>(holder);
    return Tween::To<float>(
        Ref<Object>(s), [s] { return s ? s->fillAmount : 0.0f; },
        [s](const float& v) {
            if (s) s->fillAmount = v;
        },
        to, duration, "fill");
}

Ref<Image> FilledBar(ObjectBuilder& bar, Color color) {
    Ref<Image> image = bar.Add<Image>();
    image->color = color;
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillAmount = 0;
    image->raycastTarget = false;
    return image;
}

void TypeInto(const Ref<Text>& text, std::string msg, float duration, Ease ease) {
    if (!text) return;
    Ref<Text> t = text;
    Tween::Typing(
        Ref<Object>(t), [t] { return t ? t->text : std::string(); },
        [t](const std::string& s) {
            if (t) t->text = s;
        },
        std::move(msg), duration, true)
        .SetEase(ease);
}

void Place(const Ref<GameObject>& object, Vector3 at) {
    if (object) object->transform()->localPosition = at;
}
}  // namespace

void IconSelectManager::Awake() {
    GameManager = GameObject::Find("GameManager");
    Clear();
}

void IconSelectManager::Clear() {
    for (const Ref<Text>& t : {UiNAME, UiADDRESS, UiDISCRIPTION})
        if (t) {
            Tween::Kill(Ref<Object>(t));
            t->text.clear();
        }
    for (const Ref<GameObject>& bar : {UiLINE, UiDISCRIPTIONBASE}) {
        SetSlider(bar, 0);
        if (bar) bar->SetActive(false);
    }
    PlaceArrow(20);
    if (Ref<CanvasGroup> group = On<CanvasGroup>(UiALLOW)) group->alpha = 0;
    if (UiALLOW) UiALLOW->SetActive(false);
    Place(UiUPALLOW, {-2.2f, 60, 0});
    Place(UiDOWNALLOW, {2.3f, -60, 0});
}

void IconSelectManager::SetSide(CaptionSide s) {
    side = s;
    const Vector2 dir = Direction();
    const float reach = kFrameEdge + kLineLength / 2;
    Place(UiLINE, {dir.x * reach, dir.y * reach, 0});
    if (RectTransform* line = UiLINE ? RectTransform::Of(UiLINE.get()) : nullptr)
        line->SetSize(dir.x != 0 ? Vector2{kLineLength, 6} : Vector2{6, kLineLength});
    const Vector2 at = CaptionOffset(s, kFrameEdge + kLineLength, kPlate);
    Place(UiDISCRIPTIONBASE, {at.x, at.y, 0});
    // The line grows away from the icon, the plate from its near end across.
    if (Ref<Image> image = On<Image>(UiLINE)) {
        image->fillMethod = dir.x != 0 ? Image::FillMethod::Horizontal : Image::FillMethod::Vertical;
        image->fillOrigin = dir.x < 0 || dir.y < 0 ? 1 : 0;
    }
    if (Ref<Image> image = On<Image>(UiDISCRIPTIONBASE)) image->fillOrigin = dir.x < 0 ? 1 : 0;
    PlaceArrow(20);
}

void IconSelectManager::PlaceArrow(float reach) {
    const Vector2 dir = Direction();
    Place(UiALLOW, {dir.x * reach, dir.y * reach - 0.6f, 0});
}

void IconSelectManager::SetData(const EV::Event& ev) {
    Clear();
    CurrentEV = ev;
    Ref<::GameManager> gm = On<::GameManager>(GameManager);
    TypeInto(UiNAME, gm ? gm->ConvT_EVENT(ev.NAME) : ev.NAME, 0.1f, Easing::Default);
    TypeInto(UiADDRESS, gm ? gm->ConvT_EVENT(ev.PLACE) : ev.PLACE, 0.2f, Easing::Default);
    TypeInto(UiDISCRIPTION, gm ? gm->ConvT_WORD("TAP TO ENTER") : std::string("TAP TO ENTER"), 0.3f, Ease::OutCubic);
    StartCoroutine(Line());
    StartCoroutine(Description());
}

Routine IconSelectManager::Line() {
    if (UiLINE) UiLINE->SetActive(true);
    SlideTo(UiLINE, 1, 0.2f);
    if (Ref<EventIconManager> icon = On<EventIconManager>(SELECTEVENT)) {
        icon->SetBlink(false);
        icon->SetTint(Palette::COLROR_Y);
    }
    co_return;
}

Routine IconSelectManager::Description() {
    if (UiDISCRIPTIONBASE) UiDISCRIPTIONBASE->SetActive(true);
    if (UiUPALLOW)
        Tween::LocalMoveY(Ref<Transform>(UiUPALLOW->transform()), UiUPALLOW->transform()->localPosition.y - 10, 0.2f)
            .SetEase(Ease::OutCirc);
    if (UiDOWNALLOW)
        Tween::LocalMoveY(Ref<Transform>(UiDOWNALLOW->transform()), UiDOWNALLOW->transform()->localPosition.y + 10,
                          0.2f)
            .SetEase(Ease::OutCirc);
    SlideTo(UiDISCRIPTIONBASE, 1, 0.1f);
    if (UiALLOW) {
        UiALLOW->SetActive(true);
        Ref<CanvasGroup> group = On<CanvasGroup>(UiALLOW);
        if (group) group->alpha = 0;
        PlaceArrow(20);
        // 30 further towards the caption.
        const Vector2 dir = Direction();
        Ref<Transform> arrow(UiALLOW->transform());
        if (dir.x != 0)
            Tween::LocalMoveX(arrow, 50 * dir.x, 0.2f).SetEase(Ease::OutCirc);
        else
            Tween::LocalMoveY(arrow, 50 * dir.y - 0.6f, 0.2f).SetEase(Ease::OutCirc);
        if (group)
            Tween::To<float>(
                Ref<Object>(group), [group] { return group ? group->alpha : 0.0f; },
                [group](const float& a) {
                    if (group) group->alpha = a;
                },
                1.0f, 0.2f, "alpha");
    }
    co_return;
}

void RegisterEventSelectTemplate() {
    Templates::Register("EventSelect", [] {
        auto root = ObjectBuilder::With<RectTransform>("EventSelect");
        UiKit::SetSize(root, {120, 120});
        Ref<IconSelectManager> marker = root.Add<IconSelectManager>();
        // A frame round the icon, open in the middle so the icon shows through.
        struct Bar {
            Vector3 at;
            Vector2 size;
        };
        for (const Bar& b : {Bar{{0, 60, 0}, {126, 6}}, Bar{{0, -60, 0}, {126, 6}}, Bar{{-60, 0, 0}, {6, 126}},
                             Bar{{60, 0, 0}, {6, 126}}}) {
            auto bar = root.Child<RectTransform>("Frame").At(b.at);
            UiKit::SetSize(bar, b.size);
            bar.Add<Image>()->color = Palette::COLROR_Y;
        }

        auto up = root.Child<RectTransform>("UiUPALLOW");
        UiKit::SetSize(up, {30, 14});
        up.Add<Image>()->color = Palette::COLROR_Y;
        auto down = root.Child<RectTransform>("UiDOWNALLOW");
        UiKit::SetSize(down, {30, 14});
        down.Add<Image>()->color = Palette::COLROR_Y;
        marker->UiUPALLOW = up.object();
        marker->UiDOWNALLOW = down.object();

        // The line from the icon to the caption, and the caption's plate.
        constexpr float kLineAt = IconSelectManager::kFrameEdge + IconSelectManager::kLineLength / 2;
        auto line = root.Child<RectTransform>("UiLINE").At({kLineAt, 0, 0});
        UiKit::SetSize(line, {IconSelectManager::kLineLength, 6});
        FilledBar(line, Palette::COLROR_Y);
        marker->UiLINE = line.object();

        constexpr Vector2 kPlate = IconSelectManager::kPlate;
        constexpr float kPlateAt = IconSelectManager::kFrameEdge + IconSelectManager::kLineLength + kPlate.x / 2;
        auto base = root.Child<RectTransform>("UiDISCRIPTIONBASE").At({kPlateAt, 0, 0});
        UiKit::SetSize(base, kPlate);
        FilledBar(base, Palette::COLROR_DB);
        marker->UiDISCRIPTIONBASE = base.object();
        // A long name takes two lines and a smaller size rather than running out of the plate.
        const float inner = kPlate.x - 16;
        marker->UiNAME = UiKit::AddLabel(base, "UiNAME", "", 28, {0, 24, 0}, {inner, 50});
        marker->UiNAME->color = Color::white();
        marker->UiNAME->resizeTextForBestFit = true;
        marker->UiNAME->resizeTextMinSize = 12;
        marker->UiNAME->resizeTextMaxSize = 28;
        marker->UiADDRESS = UiKit::AddLabel(base, "UiADDRESS", "", 20, {0, -12, 0}, {inner, 26});
        marker->UiADDRESS->color = Palette::COLROR_WY;
        marker->UiDISCRIPTION = UiKit::AddLabel(base, "UiDISCRIPTION", "", 20, {0, -38, 0}, {inner, 26});
        marker->UiDISCRIPTION->color = Palette::COLROR_Y;
        for (const Ref<Text>& t : {marker->UiADDRESS, marker->UiDISCRIPTION}) {
            t->resizeTextForBestFit = true;
            t->resizeTextMinSize = 12;
            t->resizeTextMaxSize = 20;
        }

        auto arrow = root.Child<RectTransform>("UiALLOW");
        UiKit::SetSize(arrow, {24, 24});
        arrow.Add<Image>()->color = Palette::COLROR_Y;
        arrow.Add<CanvasGroup>();
        marker->UiALLOW = arrow.object();

        auto fresh = root.Child<RectTransform>("UiNEW").At({33, 43, 0}).Active(false);
        UiKit::SetSize(fresh, {80, 34});
        fresh.Add<Image>()->color = Palette::COLROR_RED;
        UiKit::AddLabel(fresh, "UiNEWtext", "NEW", 26, {0, 0, 0}, {80, 34})->color = Color::white();
        marker->UiNEW = fresh.object();
        for (Transform* child : root.transform()->children())
            if (Ref<Image> image = child->gameObject()->GetComponent<Image>()) image->raycastTarget = false;
        return root.object();
    });
}
