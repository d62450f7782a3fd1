// The wide view's template: the heading and sort buttons, the category row, the list, the details panel
// (name, cores, lock, descriptions, previews, the slot gauge, the level-up and conversion buttons, the
// enhancement panel) and the status sheet with the deck previews. It sits beside a card at x 130.
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiKit.h"
#include "items/LockManager.h"
#include "menu/StatusManager.h"
#include "menu/StatusWideViewManager.h"
#include "menu/SyncBonusManager.h"
#include "shell/Palette.h"

namespace {
// The parts are placed from the centre of an 800 by 1380 view. The list spans y -8 to 532 and the
// details -685 to -25, which leaves 17 units between them and puts the list's top edge right at
// the bottom of the category row (560 - 28 = 532). A change to one size or position has to be
// carried over to its neighbours.
constexpr Vector2 kSize{800, 1380};
constexpr Vector2 kListSize{780, 540};
constexpr Vector3 kListAt{0, 262, 0};
constexpr Vector2 kDetailsSize{780, 660};
constexpr Vector3 kDetailsAt{0, -355, 0};

Ref<Text> Words(ObjectBuilder& parent, const std::string& name, const std::string& text, Vector3 at, Vector2 size,
                int fontSize, TextAnchor anchor = TextAnchor::MiddleLeft, Color color = Palette::COLROR_Y) {
    return UiKit::Label(parent, name, text, at, size, fontSize, anchor, color);
}

// A plate with a caption that calls `touch`.
Ref<GameObject> TextButton(ObjectBuilder& parent, const std::string& name, const std::string& caption, Vector3 at,
                           Vector2 size, std::function<void()> touch, int fontSize = 30) {
    auto b = UiKit::Box(parent, name, at, size);
    b.Add<Image>()->color = Palette::COLROR_B;
    b.Add<CanvasGroup>();
    b.Add<Button>()->onClick.AddListener(std::move(touch));
    // The caption's box is 8 narrower and 4 lower than the plate: LOCK, at 110 by 44, gets 102 by
    // 40.
    Words(b, name + "text", caption, {0, 0, 0}, {size.x - 8, size.y - 4}, fontSize, TextAnchor::MiddleCenter);
    return b.object();
}

// A category button with its weapon icon, arts icon and caption children.
Ref<GameObject> CategoryButton(ObjectBuilder& row, const std::string& name, const std::string& letter, Vector3 at,
                               std::function<void()> touch) {
    // The three children share one centre and are all made active, so the weapon and arts icons
    // overlap until one is hidden. The caption starts empty.
    auto b = UiKit::Box(row, name, at, {140, 52});
    b.Add<Image>()->color = Palette::COLROR_B;
    b.Add<Button>()->onClick.AddListener(std::move(touch));
    auto weapon = UiKit::Box(b, name + "_WEAPON", {0, 0, 0}, {44, 44});
    Words(weapon, "Icon", letter, {0, 0, 0}, {44, 44}, 30, TextAnchor::MiddleCenter);
    auto arts = UiKit::Box(b, name + "_ARTSICON", {0, 0, 0}, {120, 44});
    Words(arts, "Icon", "ARTS " + letter, {0, 0, 0}, {120, 44}, 24, TextAnchor::MiddleCenter);
    Ref<Text> caption = Words(b, name + "_TEXT", "", {0, 0, 0}, {132, 48}, 30, TextAnchor::MiddleCenter);
    caption->resizeTextForBestFit = true;
    caption->resizeTextMinSize = 29;  // 14 pixels on the phone
    caption->resizeTextMaxSize = 30;
    return b.object();
}

Ref<GameObject> Group(ObjectBuilder& b) {
    b.Add<CanvasGroup>();
    return b.object();
}
}  // namespace

// Builds the whole view in one go. The manager is added to the root early, and the parts are then
// stored in its fields as they are made; the code that fills the list, the previews and the
// bonuses works through those fields. The order among siblings counts as well, because a later one
// is drawn over an earlier one where they overlap.
Ref<GameObject> MakeStatusWideView(Transform* parent) {
    // A function-local static is initialised once, so building a second view does not register the
    // row template again. The cast below just marks the variable as used.
    static const bool rowsRegistered = [] {
        Templates::Register(SyncBonusManager::kTemplateName, MakeSyncBonusRow);
        return true;
    }();
    (void)rowsRegistered;
    auto root = ObjectBuilder::With<RectTransform>(StatusWideViewManager::kTemplateName, parent);
    UiKit::SetSize(root, kSize);
    root.At({StatusWideViewManager::kClosedX, -60, 0});
    root.Add<CanvasGroup>();
    root.Add<Image>()->color = Palette::COLROR_DBA;
    root.Add<AudioSource>();
    Ref<StatusWideViewManager> v = root.Add<StatusWideViewManager>();
    v->CSOSE = AudioClip::Load("SE/sortclick");
    Ref<StatusWideViewManager> self = v;
    // Turns a parameterless member function into a touch handler. The handler keeps its own Ref
    // and tests it at the moment of the touch, so an empty one is not called through.
    auto call = [self](void (StatusWideViewManager::*f)()) {
        return [self, f] {
            if (self) ((*self).*f)();
        };
    };

    // ---- heading, sort buttons and the mode line ----
    auto line = UiKit::Box(root, "LINE", {0, 660, 0}, {780, 4});
    line.Add<Image>()->color = Palette::COLROR_Y;
    v->LINE = line.object();
    v->Text_Menu = Words(root, "Text_Menu", "SELECTED", {-250, 622, 0}, {260, 48}, 30);
    v->B_SORTKEY =
        TextButton(root, "B_SORTKEY", "NEW", {200, 622, 0}, {130, 52}, call(&StatusWideViewManager::TouchSortKey));
    v->B_ORDER =
        TextButton(root, "B_ORDER", "DESC", {335, 622, 0}, {130, 52}, call(&StatusWideViewManager::TouchOrder));

    // ---- the category row ----
    auto row = UiKit::Box(root, "UiCATEGORY", {0, 560, 0}, {780, 56});
    v->UiCATEGORY = row.object();
    // Five buttons of 140 at steps of 160 leave gaps of 20 and fill the row exactly: from -320 -
    // 70 = -390 to 390, its full 780. ALL has no weapon or arts icon and so does not come from
    // CategoryButton.
    auto all = UiKit::Box(row, "UiCATE_ALL", {-320, 0, 0}, {140, 52});
    all.Add<Image>()->color = Palette::COLROR_Y;
    all.Add<Button>()->onClick.AddListener(call(&StatusWideViewManager::SetCategoryAll));
    Words(all, "UiCATE_ALL_TEXT", "ALL", {0, 0, 0}, {132, 48}, 30, TextAnchor::MiddleCenter, Palette::COLROR_DB);
    v->UiCATE_ALL = all.object();
    v->UiCATE_BUTTON_A =
        CategoryButton(row, "UiCATE_BUTTON_A", "A", {-160, 0, 0}, call(&StatusWideViewManager::SetCategoryA));
    v->UiCATE_BUTTON_B =
        CategoryButton(row, "UiCATE_BUTTON_B", "B", {0, 0, 0}, call(&StatusWideViewManager::SetCategoryB));
    v->UiCATE_BUTTON_C =
        CategoryButton(row, "UiCATE_BUTTON_C", "C", {160, 0, 0}, call(&StatusWideViewManager::SetCategoryC));
    v->UiCATE_BUTTON_D =
        CategoryButton(row, "UiCATE_BUTTON_D", "D", {320, 0, 0}, call(&StatusWideViewManager::SetCategoryD));

    // ---- the list ----
    auto scroll = UiKit::Box(root, "ItemScrollView", kListAt, kListSize);
    scroll.Add<Image>()->color = Palette::COLROR_WDB;
    scroll.Add<CanvasGroup>();
    Ref<ScrollRect> list = scroll.Add<ScrollRect>();
    scroll.Add<Mask>();
    // The content hangs from the list's top edge: 540 / 2 = 270 above the centre, with the pivot
    // at its own top, so it grows downwards as entries come. Its height starts at 0 and is set by
    // the fitter below.
    auto content = scroll.Child<RectTransform>("ItemContent").At({0, kListSize.y / 2, 0});
    RectTransform* crt = RectTransform::Of(content.object().get());
    crt->SetSize({kListSize.x, 0});
    crt->SetPivot({0.5f, 1});
    auto column = content.Add<VerticalLayoutGroup>();
    // With this spacing and padding, three entries of height h need 8 + 3h + 2 * 6 + 8 = 3h + 28.
    column->spacing = 6;
    column->padding.top = 8;
    column->padding.bottom = 8;
    column->childAlignment = TextAnchor::UpperCenter;
    content.Add<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    list->content = Ref<RectTransform>(crt);
    v->ItemScrollView = scroll.object();
    v->ItemContent = content.object();
    // A child of the root, not of the content, so clearing or scrolling the list does not touch
    // it. It starts hidden, and AddItem shows it when no entry was made.
    v->textNODATA = Ref<GameObject>(
        Words(root, "textNODATA", "NO DATA", kListAt, {400, 60}, 36, TextAnchor::MiddleCenter)->gameObject());
    v->textNODATA->SetActive(false);

    // ---- the details ----
    auto details = UiKit::Box(root, "PanelDetails", kDetailsAt, kDetailsSize);
    details.Add<Image>()->color = Palette::COLROR_DB;
    v->PanelDetails = Group(details);
    auto icon = UiKit::Box(details, "ICON", {-330, 262, 0}, {80, 80});
    icon.Add<Image>()->color = Palette::COLROR_B;
    v->ICON = icon.object();
    v->txtNameLabel = Words(details, "txtNameLabel", "", {-120, 296, 0}, {340, 44}, 30);
    v->txtName = Words(details, "txtName", "", {-70, 246, 0}, {440, 52}, 34, TextAnchor::MiddleLeft, Color::white());
    // Long names shrink from 34 down to 20 at the least to stay within the 440 by 52 box.
    v->txtName->resizeTextForBestFit = true;
    v->txtName->resizeTextMinSize = 20;
    v->txtName->resizeTextMaxSize = 34;
    v->txtLVLabel = Words(details, "txtLVLabel", "", {250, 292, 0}, {160, 36}, 26);
    v->txtLV = Words(details, "txtLV", "", {330, 292, 0}, {80, 36}, 26);
    v->txtGradeLabel = Words(details, "txtGradeLabel", "GRADE", {210, 200, 0}, {120, 32}, 22);
    v->txtGradeLabel->SetEnabled(false);
    v->txtGrade = Words(details, "txtGrade", "", {300, 200, 0}, {60, 32}, 22);
    v->txtElement = Words(details, "txtElement", "", {300, 160, 0}, {120, 32}, 22);
    auto lockIcon = UiKit::Box(details, "LOCK_BICON", {250, 246, 0}, {28, 28}).Active(false);
    lockIcon.Add<Image>()->color = Palette::COLROR_Y;
    v->LOCK_BICON = lockIcon.object();
    v->LOCK =
        TextButton(details, "LOCK", "UNLOCK", {330, 246, 0}, {110, 44}, call(&StatusWideViewManager::TouchLock), 20);
    v->LOCK->AddComponent<AudioSource>();
    v->LOCK->AddComponent<LockManager>();
    auto unique = UiKit::Box(details, "UiUNIQUE", {330, 200, 0}, {110, 32});
    Words(unique, "UiUNIQUE_TEXT", "UNIQUE", {0, 0, 0}, {110, 32}, 20, TextAnchor::MiddleCenter, Palette::COLROR_ALERT);
    v->UiUNIQUE = unique.object();
    auto cores = UiKit::Box(details, "UiENHANCE", {-80, 186, 0}, {520, 60});
    // Fully transparent, but needed: AddItem finds this image through UiENHANCE and switches its
    // raycastTarget to let touches through or stop them.
    cores.Add<Image>()->color = Color(0, 0, 0, 0);
    v->UiENHANCE = cores.object();
    v->txtStatus1 = Words(details, "txtStatus1", "", {0, 112, 0}, {740, 76}, 24, TextAnchor::UpperLeft);
    v->txtStatus2 = Words(details, "txtStatus2", "", {0, 28, 0}, {740, 84}, 24, TextAnchor::UpperLeft);
    auto labels = UiKit::Box(details, "StatusLabelPanel", {0, -36, 0}, {740, 40});
    labels.Add<HorizontalLayoutGroup>()->spacing = 8;
    v->StatusLabelPanel = labels.object();
    v->SBDiscription = Words(details, "SBDiscription", "", {-160, -82, 0}, {420, 34}, 24);
    auto bits = UiKit::Box(details, "SBContent", {0, -170, 0}, {740, 130});
    auto bitRow = bits.Add<HorizontalLayoutGroup>();
    bitRow->spacing = 6;
    bitRow->childAlignment = TextAnchor::MiddleLeft;
    v->SBContent = bits.object();
    // A soul driver's rate with the shown character, and its bonuses in a list under it.
    auto driver = UiKit::Box(details, "UiSOULDRIVER", {0, -205, 0}, {760, 240}).Active(false);
    auto bar = UiKit::Box(driver, "SSRSlider", {-70, 96, 0}, {560, 14});
    bar.Add<Image>()->color = Color(0, 0, 0, 0.5f);
    auto fill = bar.Child<RectTransform>("SSRFill");
    UiKit::Stretch(fill);
    Ref<Image> fillImage = fill.Add<Image>();
    fillImage->color = Palette::COLROR_BLUE;
    fillImage->raycastTarget = false;
    Ref<Slider> rate = bar.Add<Slider>();
    // The slider shows its value by resizing this rect, from nothing at 0 to the full bar at 1. It
    // is not interactable because the rate is shown here, not chosen; the fill takes no touches
    // either.
    rate->fillRect = Ref<RectTransform>(RectTransform::Of(fill.object().get()));
    rate->interactable = false;
    v->SSRSlider = rate;
    v->UiSSRData = Words(driver, "UiSSRData", "", {310, 96, 0}, {140, 40}, 26, TextAnchor::MiddleRight, Color::white());
    constexpr Vector2 kBonusListSize{760, 186};
    // Two rows of 70 need 6 + 140 + 4 + 6 = 156 and fit the height of 186; a third brings it to
    // 230, and the list has to scroll.
    auto bonusScroll = UiKit::Box(driver, "UiSyncRateScroll", {0, -24, 0}, kBonusListSize);
    bonusScroll.Add<Image>()->color = Palette::COLROR_WDB;
    Ref<ScrollRect> bonusList = bonusScroll.Add<ScrollRect>();
    bonusScroll.Add<Mask>();
    auto bonusContent = bonusScroll.Child<RectTransform>("UiSyncRateBonusContent").At({0, kBonusListSize.y / 2, 0});
    RectTransform* bonusRect = RectTransform::Of(bonusContent.object().get());
    bonusRect->SetSize({kBonusListSize.x, 0});
    bonusRect->SetPivot({0.5f, 1});
    auto bonusColumn = bonusContent.Add<VerticalLayoutGroup>();
    bonusColumn->spacing = 4;
    bonusColumn->padding.top = 6;
    bonusColumn->padding.bottom = 6;
    bonusColumn->childAlignment = TextAnchor::UpperCenter;
    bonusContent.Add<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    bonusList->content = Ref<RectTransform>(bonusRect);
    v->UiSyncRateScroll = bonusScroll.object();
    v->UiSyncRateBonusContent = bonusContent.object();
    // This area takes up y -325 to -85 of the details, the same space as the previews and the
    // bottom row. It is made inactive, and CoOpenSyncBonus activates it.
    v->UiSOULDRIVER = driver.object();
    // The bottom row: slot gauge or level-up at the left, conversion at the right.
    auto slot = UiKit::Box(details, "UiSLOT", {-250, -280, 0}, {260, 56});
    slot.Add<Image>()->color = Palette::COLROR_B;
    Words(slot, "UiSLOTLABEL", "SLOT", {-70, 0, 0}, {100, 48}, 24, TextAnchor::MiddleCenter);
    v->UiSLOTDATA = Words(slot, "UiSLOTDATA", "", {50, 0, 0}, {140, 48}, 28, TextAnchor::MiddleCenter, Color::white());
    v->SLOTFX = UiKit::Box(slot, "SLOTFX", {0, 0, 0}, {260, 56}).Active(false).object();
    v->UiSLOT = slot.object();
    // Same place and size as UiSLOT, so the two are alternatives. The box itself draws nothing;
    // its button is the visible part.
    auto lvup = UiKit::Box(details, "UiLVUP", {-250, -280, 0}, {260, 56});
    v->UiLVUP = lvup.object();
    // No operation answers the arts level-up button's touch: it stays hidden rather than shown and dead.
    v->UiLVUP_BUTTON = TextButton(lvup, "UiLVUP_BUTTON", "LV UP", {0, 0, 0}, {260, 56}, [] {});
    // The field is still filled, because AddItem takes the Button from it and sets interactable
    // even while it is hidden.
    v->UiLVUP_BUTTON->SetActive(false);
    v->UiARTSTOABI = TextButton(details, "UiARTSTOABI", "CONVERT", {250, -280, 0}, {260, 56},
                                call(&StatusWideViewManager::TouchChangeArtsToAbi));
    v->UiSBBONUS = UiKit::Box(details, "UiSBBONUS", {0, -230, 0}, {740, 40}).object();
    v->UiEXPSLIDER = UiKit::Box(details, "UiEXPSLIDER", {0, 150, 0}, {300, 12}).object();
    // Spans the bottom row at the same height, so while shown it takes the place of the slot
    // gauge, level-up and conversion. It starts hidden.
    auto enhance = UiKit::Box(details, "UiENHANCEPANEL", {0, -280, 0}, {740, 56}).Active(false);
    Words(enhance, "UiENHANCEPANEL_TEXT", "ENHANCE", {-200, 0, 0}, {300, 48}, 28, TextAnchor::MiddleLeft,
          Palette::COLROR_BLUE);
    // The cast picks the overload without parameters, which is the only shape call accepts.
    TextButton(enhance, "BENHANCE_CANCEL", "CANCEL", {250, 0, 0}, {220, 52},
               call(static_cast<void (StatusWideViewManager::*)()>(&StatusWideViewManager::TouchEnhanceCANCEL)));
    v->UiENHANCEPANEL = enhance.object();

    // ---- the status sheet, scaled to the view, with the deck under it ----
    v->PanelStatus = MakeStatusSheet(root.transform());
    v->PanelStatus->transform()->localPosition = {0, 250, 0};
    v->PanelStatus->transform()->localScale = {0.8f, 0.8f, 1};
    // Left active (out of sight with the view) so the sheet sets itself up; opening a list hides it.
    Ref<CanvasGroup> sheetGroup = v->PanelStatus->AddComponent<CanvasGroup>();
    // Alpha 0 alone would just make the sheet invisible. It was added after the list and the
    // details and lies over them, so it must also stop taking touches, or they would not reach the
    // buttons below.
    sheetGroup->alpha = 0;
    sheetGroup->blocksRaycasts = false;
    auto deck = UiKit::Box(root, "STContent", {0, -420, 0}, {760, 400});
    auto grid = deck.Add<GridLayoutGroup>();
    // Eight columns need 8 * 90 + 7 * 5 = 755 of the 760 width, and three rows need 3 * 124 + 2 *
    // 6 = 384 of the 400 height, so 24 cards fit. Further rows would run out below, as nothing
    // here scrolls or clips them.
    grid->cellSize = {90, 124};
    grid->spacing = {5, 6};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 8;
    grid->childAlignment = TextAnchor::UpperCenter;
    v->STContent = deck.object();
    return root.object();
}
