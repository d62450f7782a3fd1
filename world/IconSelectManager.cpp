/*
 * Lays out and animates the marker on the selected icon. FitPlate measures the possible caption
 * plates for an event and stores them with the marker's scale; SetSide then picks one by index and
 * places line, plate and arrow on the chosen side. SetData comes after these, because it clears,
 * types the rows and starts the growth using whatever layout was set last. View units and marker
 * units differ by markerScale_, so sizes are divided by it on the way in.
 */
#include "world/IconSelectManager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "world/EventIconManager.h"

namespace {
// The line and the caption plate grow from their left end as a filled image (0 to 1), which takes no taps.
void SetSlider(const Ref<GameObject>& holder, float v) {
    if (Ref<Image> s = ComponentOf<Image>(holder)) s->fillAmount = v;
}

// Starts from the present fill rather than from 0. With no image on the holder the tween reads 0
// and writes nothing.
Tweener SlideTo(const Ref<GameObject>& holder, float to, float duration) {
    Ref<Image> s = ComponentOf<Image>(holder);
    return Tween::To<float>(
        Ref<Object>(s), [s] { return s ? s->fillAmount : 0.0f; },
        [s](const float& v) {
            if (s) s->fillAmount = v;
        },
        to, duration, "fill");
}

// Starts empty, so the bar is invisible until SlideTo fills it. SetSide may later turn the line's
// fill to vertical.
Ref<Image> FilledBar(ObjectBuilder& bar, Color color) {
    Ref<Image> image = bar.Add<Image>();
    image->color = color;
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillAmount = 0;
    image->raycastTarget = false;
    return image;
}

// The tween is tied to the text object, which is what lets Clear stop it by that object.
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

// A row's text laid out as the label lays it, unwrapped (`width` 0) or wrapped at `width`, never cut.
TextLayoutResult Measure(const Text& label, const std::string& text, float width) {
    // Copies the label's own settings, so a measured size holds only while the label's font size,
    // alignment and spacing stay as they were.
    TextSettings s;
    s.fontSize = label.fontSize;
    s.alignment = label.alignment;
    s.lineSpacing = label.lineSpacing;
    s.richText = label.supportRichText;
    s.horizontalOverflow = width > 0 ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.width = width > 0 ? width : 1e5f;
    s.height = 1e5f;
    TextLayoutResult out;
    TextLayout::Layout(text, s, out);
    return out;
}
}  // namespace

void IconSelectManager::Awake() {
    GameManager = GameObject::Find("GameManager");
    Clear();
}

// Returns the marker to its state before the animation. It keeps place, shapes_ and plate_, so a
// layout made by SetSide survives the Clear inside SetData.
void IconSelectManager::Clear() {
    for (const Ref<Text>& t : {UiNAME, UiADDRESS, UiDISCRIPTION})
        if (t) {
            // Stopped before the text is emptied, or a typing still under way would write the old
            // caption back.
            Tween::Kill(Ref<Object>(t));
            t->text.clear();
        }
    for (const Ref<GameObject>& bar : {UiLINE, UiDISCRIPTIONBASE}) {
        SetSlider(bar, 0);
        if (bar) bar->SetActive(false);
    }
    PlaceArrow(20);
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(UiALLOW)) group->alpha = 0;
    if (UiALLOW) UiALLOW->SetActive(false);
    // Description moves these two by 10 from where they stand, to 50 and -50. Without this reset
    // they would creep inwards with every selection.
    Place(UiUPALLOW, {-2.2f, 60, 0});
    Place(UiDOWNALLOW, {2.3f, -60, 0});
}

// Used both for measuring and for typing, so the plate is sized for exactly the text that appears.
IconSelectManager::Rows IconSelectManager::RowsOf(const EV::Event& ev) const {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    return {gm ? gm->ConvT_EVENT(ev.NAME) : ev.NAME, gm ? gm->ConvT_EVENT(ev.PLACE) : ev.PLACE,
            LongLived::Word(gm, "TAP TO ENTER")};
}

// A scale of zero or less counts as 1, as later code divides by it. If a label or the plate is
// missing, the result is empty and SetSide then keeps the plate it had.
std::vector<Vector2> IconSelectManager::FitPlate(const EV::Event& ev, float markerScale) {
    markerScale_ = markerScale > 0 ? markerScale : 1;
    shapes_.clear();
    if (!UiNAME || !UiADDRESS || !UiDISCRIPTION || !UiDISCRIPTIONBASE) return {};
    const Rows rows = RowsOf(ev);
    // Slack for rounding, so a row measured to fit is never wrapped or cut by its own rectangle.
    constexpr float kSlack = 2;
    // An empty row takes no width and no slack.
    auto wide = [](const Ref<Text>& t, const std::string& s) {
        return s.empty() ? 0.0f : Measure(*t, s, 0).preferredWidth + kSlack;
    };
    auto tall = [](const Ref<Text>& t, const std::string& s, float width) {
        return s.empty() ? 0.0f : Measure(*t, s, width).preferredHeight + kSlack;
    };
    const float nameWide = wide(UiNAME, rows.name), placeWide = wide(UiADDRESS, rows.place),
                tapWide = wide(UiDISCRIPTION, rows.tap);
    // Low and wide, the place and "TAP TO ENTER" side by side under the name, when they fit a row; then tall
    // and narrow, the three stacked.
    const float pair = placeWide > 0 ? placeWide + kRowGap + tapWide : tapWide;
    // Side by side comes first, so it is index 0 when it fits; otherwise the stacked shape is the
    // only one. Example: place 150 and tap 200 make 150 + 24 + 200 = 374, within 520, so both
    // shapes are offered.
    for (const bool shared : {true, false}) {
        if (shared && pair > kRowsMaxWidth) continue;
        // With a name 250 wide, the shared shape takes 374 and the stacked one 250. A name wider
        // than 520 is held to 520 and wraps.
        const float width =
            std::clamp(std::max(nameWide, shared ? pair : std::max(placeWide, tapWide)), kRowsMinWidth, kRowsMaxWidth);
        // Heights are measured after the width is settled, because wrapping at that width decides
        // the number of lines.
        const float nameHigh = tall(UiNAME, rows.name, width);
        const float placeHigh = tall(UiADDRESS, rows.place, shared ? placeWide : width);
        const float tapHigh = tall(UiDISCRIPTION, rows.tap, shared ? tapWide : width);
        // Side by side the taller row counts; stacked, the heights add up.
        const float rowsHigh = shared ? std::max(placeHigh, tapHigh) : placeHigh + tapHigh;
        PlateShape shape;
        shape.size = {width + 2 * kPlatePad, nameHigh + rowsHigh + 2 * kPlatePad};
        // Each row's rectangle by its top edge.
        const float top = shape.size.y / 2 - kPlatePad;
        // Positions are centres measured from the plate's middle, with y upwards. For a plate 100
        // high, top is 42, so a name 40 high sits at y 22. The lower limit of 1 keeps an empty
        // row's rectangle from having no size.
        auto row = [top](float x, float below, Vector2 size) {
            return RowBox{{x, top - below - size.y / 2}, {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}};
        };
        shape.name = row(0, 0, {width, nameHigh});
        if (shared) {
            // Puts the pair centred under the name. With the widths 150 and 200, the place is
            // centred at -112 and the tap row at 87, leaving the gap of 24 between them.
            shape.place = row(-pair / 2 + placeWide / 2, nameHigh, {placeWide, rowsHigh});
            shape.tap = row(pair / 2 - tapWide / 2, nameHigh, {tapWide, rowsHigh});
        } else {
            shape.place = row(0, nameHigh, {width, placeHigh});
            shape.tap = row(0, nameHigh + placeHigh, {width, tapHigh});
        }
        shapes_.push_back(shape);
    }
    // Same order as shapes_, since the index chosen from these sizes comes back as
    // CaptionPlace::shape.
    std::vector<Vector2> sizes;
    for (const PlateShape& shape : shapes_) sizes.push_back(shape.size);
    return sizes;
}

// Rows are placed relative to the plate, their parent, so they need no scaling of their own.
void IconSelectManager::LayPlate(const PlateShape& shape) {
    if (!UiNAME || !UiADDRESS || !UiDISCRIPTION || !UiDISCRIPTIONBASE) return;
    plate_ = shape.size;
    const std::pair<const Ref<Text>*, const RowBox*> rows[] = {
        {&UiNAME, &shape.name}, {&UiADDRESS, &shape.place}, {&UiDISCRIPTION, &shape.tap}};
    for (const auto& row : rows) {
        RectTransform::Of((*row.first)->gameObject())->SetSize(row.second->size);
        (*row.first)->transform()->localPosition = {row.second->at.x, row.second->at.y, 0};
    }
    RectTransform::Of(UiDISCRIPTIONBASE.get())->SetSize(plate_);
    // Cancels the marker's scale: at 0.5 the plate is scaled by 2, and its letters keep their size
    // in the view.
    UiDISCRIPTIONBASE->transform()->localScale = {1 / markerScale_, 1 / markerScale_, 1};
}

// Call it after FitPlate for the same event, as p.shape indexes the shapes stored there. An index
// out of range leaves the plate's size unchanged.
void IconSelectManager::SetSide(const CaptionPlace& p) {
    place = p;
    if (p.shape < shapes_.size()) LayPlate(shapes_[p.shape]);
    const Vector2 dir = Direction();
    // At scale 0.5 an extra of 30 becomes 60, so the line is 80 long, is centred at 100 and runs
    // from 60 to 140.
    const float length = kLineLength + p.extra / markerScale_;
    const float reach = kFrameEdge + length / 2;
    Place(UiLINE, {dir.x * reach, dir.y * reach, 0});
    if (RectTransform* line = UiLINE ? RectTransform::Of(UiLINE.get()) : nullptr)
        line->SetSize(dir.x != 0 ? Vector2{length, 6} : Vector2{6, length});
    // A converted copy, so that place itself stays in view units. The extra travels in this copy,
    // which is why the distance passed below is only the frame edge plus the basic line length.
    CaptionPlace inMarker = p;
    inMarker.slide /= markerScale_;
    inMarker.extra /= markerScale_;
    const Vector2 at = CaptionOffset(inMarker, kFrameEdge + kLineLength, plate_ / markerScale_);
    Place(UiDISCRIPTIONBASE, {at.x, at.y, 0});
    // The line grows away from the icon, the plate from its near end across.
    if (Ref<Image> image = ComponentOf<Image>(UiLINE)) {
        image->fillMethod = dir.x != 0 ? Image::FillMethod::Horizontal : Image::FillMethod::Vertical;
        // Towards the left or downwards the fill starts from the opposite end, so the line still
        // grows away from the icon.
        image->fillOrigin = dir.x < 0 || dir.y < 0 ? 1 : 0;
    }
    // The plate fills horizontally on every side, so only a caption on the left needs the other
    // origin.
    if (Ref<Image> image = ComponentOf<Image>(UiDISCRIPTIONBASE)) image->fillOrigin = dir.x < 0 ? 1 : 0;
    // The direction may have changed, so the arrow moves to the new side.
    PlaceArrow(20);
}

// The -0.6 is a fixed vertical shift; Description adds it to its vertical target too, so the arrow
// does not lose it on the way.
void IconSelectManager::PlaceArrow(float reach) {
    const Vector2 dir = Direction();
    Place(UiALLOW, {dir.x * reach, dir.y * reach - 0.6f, 0});
}

// The caller sets SELECTEVENT first, because Line reads it to restyle the icon. The three rows
// start typing together and end in turn, after 0.1, 0.2 and 0.3 seconds.
void IconSelectManager::SetData(const EV::Event& ev) {
    Clear();
    CurrentEV = ev;
    Rows rows = RowsOf(ev);
    TypeInto(UiNAME, std::move(rows.name), 0.1f, Easing::Default);
    TypeInto(UiADDRESS, std::move(rows.place), 0.2f, Easing::Default);
    TypeInto(UiDISCRIPTION, std::move(rows.tap), 0.3f, Ease::OutCubic);
    StartCoroutine(Line());
    StartCoroutine(Description());
}

// Has no waits: it starts the tween, restyles the icon and ends, while the tween runs on.
Routine IconSelectManager::Line() {
    if (UiLINE) UiLINE->SetActive(true);
    SlideTo(UiLINE, 1, 0.2f);
    if (Ref<EventIconManager> icon = ComponentOf<EventIconManager>(SELECTEVENT)) {
        // Blinking stops before the tint, so the selected icon shows a steady colour.
        icon->SetBlink(false);
        icon->SetTint(Palette::COLROR_Y);
    }
    co_return;
}

// Like Line it only starts tweens. The moves are relative to the current positions, so it relies
// on the Clear at the start of SetData.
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
        Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(UiALLOW);
        // Hidden and put back at 20 before the slide, so the arrow fades in while it travels to
        // 50.
        if (group) group->alpha = 0;
        PlaceArrow(20);
        // 30 further towards the caption.
        const Vector2 dir = Direction();
        Ref<Transform> arrow(UiALLOW->transform());
        // Only the axis of the caption's side moves. Downwards, for example, y goes from -20.6 to
        // -50.6.
        if (dir.x != 0)
            Tween::LocalMoveX(arrow, 50 * dir.x, 0.2f).SetEase(Ease::OutCirc);
        else
            Tween::LocalMoveY(arrow, 50 * dir.y - 0.6f, 0.2f).SetEase(Ease::OutCirc);
        if (group) LongLived::FadeGroup(group, 1.0f, 0.2f);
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
        // Bars 6 thick and 126 long, centred 60 from the middle, reach 63 each way, so they meet
        // at the corners without a notch.
        for (const Bar& b : {Bar{{0, 60, 0}, {126, 6}}, Bar{{0, -60, 0}, {126, 6}}, Bar{{-60, 0, 0}, {6, 126}},
                             Bar{{60, 0, 0}, {6, 126}}}) {
            auto bar = root.Child<RectTransform>("Frame").At(b.at);
            UiKit::SetSize(bar, b.size);
            bar.Add<Image>()->color = Palette::COLROR_Y;
        }

        // This bar and the lower one get no position here; Clear, called from Awake, places them.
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
        // Starts on the right, centred at 70 and running from 60 to 80, until SetSide moves it.
        auto line = root.Child<RectTransform>("UiLINE").At({kLineAt, 0, 0});
        UiKit::SetSize(line, {IconSelectManager::kLineLength, 6});
        FilledBar(line, Palette::COLROR_Y);
        marker->UiLINE = line.object();

        // Sized to its rows and drawn at the view's scale when an event is shown (FitPlate).
        auto base = root.Child<RectTransform>("UiDISCRIPTIONBASE");
        // The plate must use a filled image, because SlideTo and SetSide drive its fill.
        FilledBar(base, Palette::COLROR_DB);
        marker->UiDISCRIPTIONBASE = base.object();
        struct RowLook {
            const char* name;
            int size;
            Color color;
        };
        const RowLook looks[] = {{"UiNAME", IconSelectManager::kNameSize, Color::white()},
                                 {"UiADDRESS", IconSelectManager::kRowSize, Palette::COLROR_WY},
                                 {"UiDISCRIPTION", IconSelectManager::kRowSize, Palette::COLROR_Y}};
        // Must list the labels in the same order as looks, since the loop pairs them by index.
        Ref<Text>* rows[] = {&marker->UiNAME, &marker->UiADDRESS, &marker->UiDISCRIPTION};
        // The labels are children of the plate, so they move and scale with it. Their size here is
        // a placeholder that LayPlate replaces.
        for (size_t i = 0; i < 3; ++i) {
            *rows[i] = UiKit::AddLabel(base, looks[i].name, "", looks[i].size, {0, 0, 0},
                                       {IconSelectManager::kRowsMinWidth, float(looks[i].size)});
            (*rows[i])->color = looks[i].color;
        }

        auto arrow = root.Child<RectTransform>("UiALLOW");
        UiKit::SetSize(arrow, {24, 24});
        arrow.Add<Image>()->color = Palette::COLROR_Y;
        // Needed for the fade: Clear and Description look this group up on the arrow.
        arrow.Add<CanvasGroup>();
        marker->UiALLOW = arrow.object();

        auto fresh = root.Child<RectTransform>("UiNEW").At({33, 43, 0}).Active(false);
        UiKit::SetSize(fresh, {80, 34});
        fresh.Add<Image>()->color = Palette::COLROR_RED;
        UiKit::AddLabel(fresh, "UiNEWtext", "NEW", 26, {0, 0, 0}, {80, 34})->color = Color::white();
        marker->UiNEW = fresh.object();
        // Runs after the parts are added, so the frame, line and arrow let taps through to the
        // icon beneath. It reaches direct children only; an image placed deeper needs its own
        // setting.
        for (Transform* child : root.transform()->children())
            if (Ref<Image> image = child->gameObject()->GetComponent<Image>()) image->raycastTarget = false;
        return root.object();
    });
}
