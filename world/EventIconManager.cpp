/*
 * Builds the town map's event icons and handles their taps. RegisterEventIconTemplates stores one
 * factory per look, and MakeIcon assembles the object and routes its button to TouchEvent.
 * SetEvent must give the icon its event before a tap can show anything useful. The first accepted
 * tap fills the shared CityManager widgets from that event and sets READY_FLG; a tap while
 * READY_FLG is set goes to the EventManager on "EventData" instead. Arming one icon disarms the
 * others in the city's list.
 */
#include "world/EventIconManager.h"

#include <string>

#include "battle/Blinker.h"
#include "battle/ScrollRectExtension.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "world/CityManager.h"
#include "world/EventManager.h"
#include "world/SelectableUiManager.h"

namespace {
// An empty path hides the slot, so a picture from the previously selected event does not stay on
// screen.
void ShowPicture(const Ref<Image>& slot, const std::string& path) {
    if (!slot) return;
    slot->gameObject()->SetActive(!path.empty());
    if (!path.empty()) slot->sprite = Sprite::Load(path);
}
}  // namespace

// The leading :: is needed because the member CityManager hides the class of the same name inside
// this class.
void EventIconManager::Awake() {
    CityManager = GameObject::Find(::CityManager::kObjectName);
    EventData = GameObject::Find("EventData");
}

// NEW_FLG is read only here, so set it before the call; changing it later does not move the mark.
void EventIconManager::SetEvent(const EV::Event& ev) {
    EVdata = ev;
    if (NEWFX) NEWFX->SetActive(NEW_FLG);
}

void EventIconManager::SetTint(const Color& color) {
    if (IconImage) IconImage->color = color;
}

// Switching off also puts alpha back to 1, since a blink stopped midway could otherwise leave the
// icon half transparent.
void EventIconManager::SetBlink(bool on) {
    if (blinker) blinker->SetEnabled(on);
    if (!on && IconImage) IconImage->color.a = 1;
}

// The select sound plays before the checks, so even an ignored tap is heard. ScrollTouch true
// means the tap came from the list, which then keeps its scroll position; selectseflg adds the
// city's own selection sound at the end.
void EventIconManager::TouchEvent(bool ScrollTouch, bool selectseflg) {
    Ref<GameManager> gm = LongLived::Shell();
    if (gm) gm->PlaySE(GameManager::ESE::SELECT, 1, true);
    Ref<::CityManager> city = ComponentOf<::CityManager>(CityManager);
    if (!city) return;
    // Tested before ActiveFlg, so an armed icon still runs its event while first taps are switched
    // off.
    if (READY_FLG) {
        if (Ref<EventManager> panel = ComponentOf<EventManager>(EventData)) panel->TouchEvent();
        return;
    }
    if (!ActiveFlg) return;

    // 1. The strip of small pictures.
    if (city->UiICONPANEL) {
        // The strip is shared by the icons, so the last event's pictures go before this event's
        // are added.
        for (Transform* child : city->UiICONPANEL->transform()->children())
            Destroy(Ref<GameObject>(child->gameObject()));
        for (const std::string& path : EVdata.ICONIMAGEs) {
            auto picture = ObjectBuilder::With<RectTransform>("IconImage", city->UiICONPANEL->transform());
            UiKit::SetSize(picture, {60, 60});
            Ref<Image> image = picture.Add<Image>();
            image->sprite = Sprite::Load(path);
            image->color = Palette::COLROR_ALERT;
            // The pictures are display only and must not catch taps.
            image->raycastTarget = false;
        }
    }
    // 2., 3. The detail text, the entries and the other icons' arming.
    city->ClearContentDetail();
    // Disarms the icons in the list, this one included if it is there, and unselects their
    // entries. That is why this icon's entry is selected and its READY_FLG set only after the
    // loop.
    for (const Ref<GameObject>& other : city->EventIconPrefabs) {
        Ref<EventIconManager> icon = ComponentOf<EventIconManager>(other);
        if (!icon) continue;
        if (Ref<SelectableUiManager> entry = ComponentOf<SelectableUiManager>(icon->SELECTABLEUI)) entry->Select(false);
        icon->READY_FLG = false;
    }
    if (Ref<SelectableUiManager> entry = ComponentOf<SelectableUiManager>(SELECTABLEUI)) entry->Select(true);
    // 4. The six picture slots.
    ShowPicture(city->UiEVENTIMAGE_A, EVdata.EVENT_IMAGE_A);
    ShowPicture(city->UiEVENTIMAGE_B, EVdata.EVENT_IMAGE_B);
    ShowPicture(city->UiEVENTIMAGE_C, EVdata.EVENT_IMAGE_C);
    ShowPicture(city->UiEVENTIMAGE_D, EVdata.EVENT_IMAGE_D);
    ShowPicture(city->UiEVENTIMAGE_E_L, EVdata.EVENT_IMAGE_E_L);
    ShowPicture(city->UiEVENTIMAGE_E_R, EVdata.EVENT_IMAGE_E_R);
    // 5. The list shows the entry at its top.
    if (!ScrollTouch && city->EventMenuScrollView && SELECTABLEUI)
        ScrollRectExtension::ScrollToBeTop(city->EventMenuScrollView, SELECTABLEUI);
    // 6. Armed; the panel and the selection follow.
    READY_FLG = true;
    // The city gets the id first, then the event together with this object, which the panel needs
    // to reach the icon again.
    city->OLDEVID = EVdata.EVENTID;
    city->SetEventPanel(EVdata, gameObject());
    // 7.
    if (selectseflg) city->SEPlaySelect();
}

namespace {

// Holds bare pointers, so name and mark must outlive the registered factories; the string literals
// in kLooks do.
struct IconLook {
    const char* name;
    const char* mark;
    Color color;
};

// Wires the component's references by hand, as SetTint, SetBlink and SetEvent silently do nothing
// for a part left null.
Ref<GameObject> MakeIcon(const IconLook& look) {
    auto root = ObjectBuilder::With<RectTransform>(look.name);
    UiKit::SetSize(root, {96, 96});
    Ref<EventIconManager> icon = root.Add<EventIconManager>();
    Ref<Image> image = root.Add<Image>();
    image->color = look.color;
    icon->IconImage = image;
    Ref<Button> button = root.Add<Button>();
    icon->BUTTON = root.object();
    Ref<Blinker> blink = root.Add<Blinker>();
    blink->thisObjType = Blinker::ObjType::IMAGE;
    blink->image = image;
    blink->speed = 2;
    // Starts steady; SetBlink turns it on.
    blink->SetEnabled(false);
    icon->blinker = blink;
    UiKit::AddLabel(root, "Mark", look.mark, 54, {0, 0, 0}, {96, 96})->color = Palette::COLROR_DB;
    // Hidden until SetEvent finds NEW_FLG set.
    auto fresh = root.Child<RectTransform>("NEWFX").At({40, 54, 0}).Active(false);
    UiKit::SetSize(fresh, {84, 38});
    Ref<Image> plate = fresh.Add<Image>();
    plate->color = Palette::COLROR_RED;
    plate->raycastTarget = false;
    UiKit::AddLabel(fresh, "NEWtext", "NEW", 30, {0, 0, 0}, {84, 38})->color = Color::white();
    icon->NEWFX = fresh.object();
    Ref<EventIconManager> self = icon;
    button->onClick.AddListener([self] {
        if (self) self->TouchEvent(false, true);
    });
    return root.object();
}

}  // namespace

void RegisterEventIconTemplates() {
    static const IconLook kLooks[] = {
        {"Event_Ex", "!", {0.95f, 0.8f, 0.3f, 1}},       {"Event_Qes", "?", {0.6f, 0.85f, 0.5f, 1}},
        {"Event_Enemy", "E", {0.9f, 0.35f, 0.35f, 1}},   {"Event_Item", "I", {0.4f, 0.75f, 0.95f, 1}},
        {"Event_Move_R", "→", {0.85f, 0.85f, 0.85f, 1}}, {"Event_Move_L", "←", {0.85f, 0.85f, 0.85f, 1}},
        {"Event_Move_U", "↑", {0.85f, 0.85f, 0.85f, 1}}, {"Event_Move_D", "↓", {0.85f, 0.85f, 0.85f, 1}},
        {"Event_Heal", "R", {0.5f, 0.9f, 0.75f, 1}},     {"Event_Heat", "♥", {0.95f, 0.55f, 0.75f, 1}},
        {"Event_Shop", "S", {0.8f, 0.6f, 0.95f, 1}},
    };
    for (const IconLook& look : kLooks) {
        // The factory runs long after this loop, so it captures its own copy of the look rather
        // than a reference.
        const IconLook copy = look;
        Templates::Register(look.name, [copy] { return MakeIcon(copy); });
    }
}
