// The storage screen's template "ItemStorage": the tabs across the top, the list at the left, the details
// pane at the right, the shop's and the box's tabs, the close and discard buttons, and the banner layer.
#include <functional>
#include <string>

#include "cutscenes/MessageManger.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "items/LockManager.h"
#include "shell/Palette.h"

namespace {

using UiKit::Box;
using UiKit::Label;

// Children are placed from the plate's centre, so it spans x -530 to 530 and y -550 to 550. A
// position or size changed below has to stay inside that.
constexpr Vector2 kPlate{1060, 1100};
// The party cards sit across the middle of the plate while the item screen is open (y 40 to -210): the list
// and the texts lie above them, the soul bits, slots and buttons below.
constexpr Vector3 kListAt{-345, 227, 0};
// With kListAt this gives x -510 to -180 and y 59.5 to 394.5, so the list ends just above the
// cards' upper edge at 40.
constexpr Vector2 kListSize{330, 335};
// Together with the width this spans x -164 to 520: 16 units clear of the list's right edge and 10
// short of the plate's.
constexpr float kPaneX = 178;      // the details pane's centre
constexpr float kPaneWidth = 684;  // and its width

// A label that starts empty and breaks its lines at the given width, for texts whose length
// depends on the item.
Ref<Text> Words(ObjectBuilder& parent, const char* name, Vector3 at, Vector2 size, int fontSize, TextAnchor anchor,
                Color color) {
    Ref<Text> t = Label(parent, name, "", at, size, fontSize, anchor, color);
    t->horizontalOverflow = HorizontalWrapMode::Wrap;
    return t;
}

// A tab or a button: a plate that takes taps, its label, and a canvas group for its on/off alpha.
ObjectBuilder Tab(ObjectBuilder& parent, const char* name, const char* label, Vector3 at, Vector2 size,
                  Ref<ItemStorageManager> storage, void (ItemStorageManager::*touch)(), Ref<Text>* text = nullptr) {
    // The canvas group added here is what SetGroupAlpha later dims, so a tab built without it
    // could not show its off state.
    auto b = Box(parent, name, at, size);
    b.Add<Image>()->color = Palette::COLROR_B;
    b.Add<CanvasGroup>();
    Ref<Button> button = b.Add<Button>();
    // A null touch gives a button that shows but does nothing when tapped.
    if (touch)
        button->onClick.AddListener([storage, touch] {
            // The listener keeps its own copy of the reference and tests it at the tap, not when
            // the tab is built, so an empty one is skipped.
            if (storage) (storage.get()->*touch)();
        });
    Ref<Text> t = Label(b, "Text", label, {0, 0, 0}, size, 30, TextAnchor::MiddleCenter, Palette::COLROR_Y);
    // Best fit may only move between 29 and 30, so a long word is hardly shrunk at all: a longer
    // label needs a wider tab instead.
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 29;  // 14 pixels on the phone
    t->resizeTextMaxSize = 30;
    // Hands the label back to callers that change the word later, as the shop and the box do with
    // BUY and SELL.
    if (text) *text = t;
    return b;
}

}  // namespace

// Builds the whole tree in one pass and stores each part the manager switches or fills in the
// manager's own fields. The manager is added to the root before the tabs, because every tab's
// listener captures the reference to it.
Ref<GameObject> MakeItemStorage() {
    auto root = ObjectBuilder::With<RectTransform>("ItemStorage");
    UiKit::SetSize(root, kPlate);
    root.Add<CanvasGroup>();
    // The plate lets taps through to the party cards that sit over its middle.
    Ref<Image> plate = root.Add<Image>();
    plate->color = Palette::COLROR_DBA;
    plate->raycastTarget = false;
    Ref<ItemStorageManager> s = root.Add<ItemStorageManager>();
    s->FIELD = true;
    using M = ItemStorageManager;

    // ---- tabs ----
    s->BUSE = Tab(root, "BUSE", "USE", {-440, 500, 0}, {150, 64}, s, &M::TouchUSE).object();
    // The row is packed by hand: USE covers x -515 to -365, GEAR -360 to -210, ARTS -205 to -55
    // and ENHANCE -50 to 140. Widening one tab means moving those after it, or the 5-unit gaps
    // close.
    s->BGEAR = Tab(root, "BGEAR", "GEAR", {-285, 500, 0}, {150, 64}, s, &M::TouchGEAR).object();
    s->BSKILL = Tab(root, "BSKILL", "ARTS", {-130, 500, 0}, {150, 64}, s, &M::TouchSKILL).object();
    // Wider than its neighbours: the longest of the four words in every language.
    s->BIMP = Tab(root, "BIMP", "ENHANCE", {45, 500, 0}, {190, 64}, s, &M::TouchIMP).object();
    // The label goes into BBUY_TEXT because this tab reads BUY in a shop and GEAR BOX in a box;
    // BSELL_TEXT serves the same way.
    s->BBUY = Tab(root, "BBUY", "BUY", {265, 500, 0}, {200, 64}, s, &M::TouchTab_BUY, &s->BBUY_TEXT).object();
    s->BSELL = Tab(root, "BSELL", "SELL", {440, 500, 0}, {140, 64}, s, &M::TouchTab_SELL, &s->BSELL_TEXT).object();
    // The plain storage screen has no use for this pair; TouchShopDefault and TouchBoxDefault
    // bring it up.
    for (const Ref<GameObject>& t : {s->BBUY, s->BSELL}) t->SetActive(false);
    // The tabs inside are placed from this panel's centre: WEAPON at -200 lies at -415 on the
    // plate.
    auto sub = Box(root, "GearSubCategoryPanel", {-215, 425, 0}, {600, 56}).Active(false);
    s->GearSubCategoryPanel = sub.object();
    s->BSUB_WEAPON = Tab(sub, "BSUB_WEAPON", "WEAPON", {-200, 0, 0}, {190, 52}, s, &M::TouchGEAR_WEAPON).object();
    s->BSUB_ARMOR = Tab(sub, "BSUB_ARMOR", "ARMOR", {0, 0, 0}, {190, 52}, s, &M::TouchGEAR_ARMOR).object();
    s->BSUB_ACCE = Tab(sub, "BSUB_ACCE", "ACCESSORY", {200, 0, 0}, {190, 52}, s, &M::TouchGEAR_ACCE).object();
    s->UiGEARSTORAGECAPATEXT = Label(root, "UiGEARSTORAGECAPATEXT", "", {180, 425, 0}, {160, 50}, 30,
                                     TextAnchor::MiddleLeft, Palette::COLROR_Y);
    auto line = Box(root, "LINE", {0, 462, 0}, {1020, 4});
    line.Add<Image>()->color = Palette::COLROR_Y;
    // Kept because SwitchEnhanceView tints this line to show whether the enhancement view is on.
    s->LINE = line.object();

    // ---- the list ----
    auto scroll = Box(root, "ItemScrollView", kListAt, kListSize);
    scroll.Add<Image>()->color = Palette::COLROR_WDB;
    s->ItemScrollView = scroll.Add<ScrollRect>();
    // Clips the entries to the list's rectangle; without it, scrolled rows would show over the
    // tabs and the cards.
    scroll.Add<Mask>();
    // Half the list's height above its centre is its top edge. With the pivot at the content's own
    // top, the content hangs from there and grows downwards as entries are added.
    auto content = scroll.Child<RectTransform>("ItemContent").At({0, kListSize.y / 2, 0});
    RectTransform* crt = RectTransform::Of(content.object().get());
    crt->SetSize({kListSize.x, 0});
    crt->SetPivot({0.5f, 1});
    auto layout = content.Add<VerticalLayoutGroup>();
    layout->spacing = 8;
    layout->padding.top = 8;
    layout->childAlignment = TextAnchor::UpperCenter;
    // The content starts with height 0 and takes its height from its rows, which gives the scroll
    // view something to scroll.
    content.Add<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    s->ItemScrollView->content = Ref<RectTransform>(crt);
    s->ItemContent = content.object();
    s->textNODATA = Label(root, "textNODATA", "NO DATA", kListAt + Vector3{0, 100, 0}, {300, 60}, 30,
                          TextAnchor::MiddleCenter, Palette::COLROR_WY)
                        ->gameObject();
    s->textNODATA->SetActive(false);
    // Has exactly the list's place and size, to darken it while the enhancement view is on.
    auto fade = Box(root, "UiENHANCEFADE", kListAt, kListSize).Active(false);
    fade.Add<Image>()->color = Color(0, 0, 0, 0.5f);
    s->UiENHANCEFADE = fade.object();

    // ---- the details pane ----
    s->NAME =
        Words(root, "NAME", {kPaneX - 60, 372, 0}, {kPaneWidth - 120, 64}, 36, TextAnchor::MiddleLeft, Color::white());
    s->NAME->resizeTextForBestFit = true;
    s->NAME->resizeTextMinSize = 18;
    s->NAME->resizeTextMaxSize = 36;
    s->GRADE = Label(root, "GRADE", "", {kPaneX - 60, 328, 0}, {kPaneWidth - 120, 40}, 29, TextAnchor::MiddleLeft,
                     Palette::COLROR_Y);
    auto lock = Box(root, "LOCK", {kPaneX + 295, 360, 0}, {90, 90}).Active(false);
    lock.Add<Image>()->color = Palette::COLROR_B;
    lock.Add<CanvasGroup>();
    // LockManager looks up its Image, Button and AudioSource on its own object, so all of them
    // belong on this box and not on the icon inside it.
    lock.Add<AudioSource>();
    Ref<LockManager> toggle = lock.Add<LockManager>();
    lock.Add<Button>()->onClick.AddListener([toggle] {
        if (toggle) toggle->Change();
    });
    s->LOCK = lock.object();
    auto lockIcon = Box(lock, "LOCK_BICON", {0, 0, 0}, {80, 80});
    Label(lockIcon, "Text", "LOCK", {0, 0, 0}, {80, 80}, 29, TextAnchor::MiddleCenter, Palette::COLROR_Y);
    s->LOCK_BICON = lockIcon.object();
    // Covers y 190 to 300, and the description below it 57 to 187, so both end above the party
    // cards.
    s->EFFECT = Words(root, "EFFECT", {kPaneX, 245, 0}, {kPaneWidth, 110}, 29, TextAnchor::UpperLeft, Color::white());
    s->DESCRIPTION =
        Words(root, "DESCRIPTION", {kPaneX, 122, 0}, {kPaneWidth, 130}, 26, TextAnchor::UpperLeft, Palette::COLROR_WY);
    // The stats and the skills start clear of the cards' lower edge.
    auto labels = Box(root, "StatusLabelPanel", {0, -270, 0}, {1000, 60});
    labels.Add<HorizontalLayoutGroup>()->spacing = 8;
    s->StatusLabelPanel = labels.object();
    // Shares the stats row's rectangle, y -240 to -300, so the two are meant to be filled in turn,
    // not together.
    auto skill = Box(root, "UiSKILL", {0, -270, 0}, {1000, 60});
    skill.Add<HorizontalLayoutGroup>()->spacing = 8;
    s->UiSKILL = skill.object();
    auto necessary = Box(root, "UiSKILLNEC", {0, -304, 0}, {1000, 30}).Active(false);
    s->UiSKILLNEC = necessary.object();
    auto arts = Box(root, "UiArts", {-440, -314, 0}, {120, 36}).Active(false);
    arts.Add<Image>()->color = Palette::COLROR_SKILLNEC;
    Label(arts, "Text", "ARTS", {0, 0, 0}, {120, 40}, 22, TextAnchor::MiddleCenter, Color::white());
    s->UiArts = arts.object();
    auto sbs = Box(root, "SBVIECONTANT", {0, -365, 0}, {1000, 110});
    auto row = sbs.Add<HorizontalLayoutGroup>();
    row->spacing = 6;
    row->childAlignment = TextAnchor::MiddleLeft;
    s->SBVIECONTANT = sbs.object();
    auto enhance = Box(root, "ENHANCE", {-430, -478, 0}, {160, 40}).Active(false);
    Label(enhance, "Text", "ENHANCE", {0, 0, 0}, {160, 40}, 29, TextAnchor::MiddleLeft, Palette::COLROR_BLUE);
    s->ENHANCE = enhance.object();
    auto slots = Box(root, "UiENHANCE", {-90, -478, 0}, {420, 70}).Active(false);
    slots.Add<HorizontalLayoutGroup>()->spacing = 8;
    s->UiENHANCE = slots.object();

    // ---- buttons ----
    s->UiDUST = Tab(root, "UiDUST", "DISCARD", {kPaneX + 250, -495, 0}, {170, 70}, s, &M::TouchDust).object();
    s->BSHOPCLOSE = Tab(root, "BSHOPCLOSE", "CLOSE", {kPaneX + 60, -495, 0}, {170, 70}, s, &M::TouchCloseShop).object();
    // The enhancement chooser's buttons.
    s->BENHANCE_OK = Tab(root, "BENHANCE_OK", "OK", {kPaneX - 120, -495, 0}, {170, 70}, s, &M::TouchEnhanceOK).object();
    // Sits at the same place as CLOSE. The cast selects the form of the method without arguments,
    // the only one Tab's touch parameter accepts.
    s->BENHANCE_CANCEL = Tab(root, "BENHANCE_CANCEL", "CANCEL", {kPaneX + 60, -495, 0}, {170, 70}, s,
                             static_cast<void (M::*)()>(&M::TouchEnhanceCANCEL))
                             .object();
    // Both wait for SwitchEnhanceView(true) and go away again with SwitchEnhanceView(false).
    for (const Ref<GameObject>& b : {s->BENHANCE_OK, s->BENHANCE_CANCEL}) b->SetActive(false);
    return root.object();
}

// Registers the function that builds a card, not a finished card. Both texts start empty and the
// mark inactive, so whoever makes a card fills them in.
void RegisterStorageSBCardTemplate() {
    Templates::Register("StorageSBCard", [] {
        auto card = ObjectBuilder::With<RectTransform>("StorageSBCard");
        UiKit::SetSize(card, {104, 104});
        card.Add<Image>()->color = Palette::COLROR_B;
        card.Add<CanvasGroup>();
        // 29-unit letters are 14 px at phone size: two lines of name over the level.
        Label(card, "UiSBNAME", "", {0, 16, 0}, {100, 70}, 29, TextAnchor::MiddleCenter, Color::white());
        // Covers y -51 to -17 inside a card that ends at -52, so a larger level text would leave
        // the card.
        Label(card, "UiLV", "", {0, -34, 0}, {100, 34}, 29, TextAnchor::MiddleCenter, Palette::COLROR_Y);
        auto mark = Box(card, "UiEN", {42, -34, 0}, {16, 16}).Active(false);
        mark.Add<Image>()->color = Palette::COLROR_BLUE;
        return card.object();
    });
}
