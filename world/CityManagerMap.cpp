// Building the district's map: its icons and list entries by the listing rules, the selection with its pan,
// next and previous.
#include <algorithm>
#include <limits>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"
#include "world/EventIconManager.h"
#include "world/EventManager.h"
#include "world/IconSelectManager.h"
#include "world/MapManager.h"
#include "world/SelectableUiManager.h"
#include "world/rules/EventListing.h"
#include "world/rules/EventPan.h"

namespace {
// The per-type word under an entry's name.
std::string CategoryWord(EV::EVENTTYPE type) {
    using T = EV::EVENTTYPE;
    const int t = static_cast<int>(type);
    // Compares positions in the enum, so a type inserted between the first and last of a group
    // joins that group.
    auto in = [t](T first, T last) { return t >= static_cast<int>(first) && t <= static_cast<int>(last); };
    if (type == T::MAIN) return "メインイベント";
    if (type == T::SUB) return "サブイベント";
    if (in(T::ITEM_N, T::ITEM_UR)) return "TREASURE";
    if (in(T::ENEMY_N, T::ENEMY_UR)) return "ENEMY";
    if (in(T::Move_R, T::Move_D)) return "MOVE";
    if (type == T::HEAL) return "REST";
    if (in(T::QUES_N, T::QUES_SR)) return "QUEST";
    if (in(T::SHOP_A, T::SHOP_G)) return "SHOP";
    // Empty tells MakeEvent that there is no word to translate.
    return "";
}
}  // namespace

// Rebuilds the town from the save record. The marker must exist before the icons, since step 4
// sets its badge, and the icons before the reselection, since SelectEvent hangs the marker on one
// of them.
void CityManager::MakeEvent(bool selectseflg) {
    // 1. The old marker, icons and entries go, last first.
    if (SelectFX) Destroy(SelectFX);
    // Emptied here so that the early return below leaves no reference to the destroyed marker.
    SelectFX = {};
    for (auto it = EventIconPrefabs.rbegin(); it != EventIconPrefabs.rend(); ++it)
        if (*it) Destroy(*it);
    for (auto it = SelectableEventUIs.rbegin(); it != SelectableEventUIs.rend(); ++it)
        if (*it) Destroy(*it);
    EventIconPrefabs.clear();
    SelectableEventUIs.clear();

    SoulData* record = LongLived::Record().get();
    if (!record) {
        Debug::LogError("CityManager.MakeEvent: no save record");
        return;
    }
    // 2. The district's map.
    MAP = {};
    // Runs through the whole list even after a match, because the maps of the other districts have
    // to be switched off.
    for (const Ref<GameObject>& m : MAPs) {
        Ref<MapManager> map = ComponentOf<MapManager>(m);
        if (!map) continue;
        const bool here = map->aDRESS == record->aDRESS;
        m->SetActive(here);
        if (!here) continue;
        MAP = m;
        Events = map->Events;
        MapName = map->NAME;
        DefaultEventID = map->DefaultEventID;
        // The paths below are appended, so without clearing, the backdrops of the former district
        // would remain in front.
        BGBs.clear();
        BGFs.clear();
        for (const std::string& path : map->BG_Bs) BGBs.push_back(Sprite::Load(path));
        for (const std::string& path : map->BG_Fs) BGFs.push_back(Sprite::Load(path));
    }
    // The treasure effect is placed in the map's own units, so it rides on the map.
    if (cityTile && MAP) {
        cityTile->transform()->SetParent(MAP->transform(), false);
        cityTile->transform()->localPosition = {0, 0, 0};
    }
    if (!MAP) {
        Debug::LogWarning("CityManager.MakeEvent: district " + std::string(EnumName(record->aDRESS)) + " has no map");
        // Keeps the former district's events from being listed in a district without a map. The
        // marker and the caption are still set up.
        Events.clear();
        MapName.clear();
    }
    // 3. A new marker.
    SelectFX = Instantiate(EventSelectPrefab, CityMASK ? CityMASK->transform() : nullptr);
    EventCount = 0;

    // 4. An entry and an icon per listed event.
    Ref<::GameManager> gm = LongLived::Shell(GameManager);
    const bool choiceOpen = std::ranges::find(record->CLEAREVENTs, CUT::ECUTID::CHOICE) != record->CLEAREVENTs.end();
    for (const EventListing& listed :
         ListTownEvents(Events, record->CLEAREVENTs, record->SHOWMAPEVENTSs, record->TREASURE_EVENTIDs)) {
        const EV::Event& ev = *listed.event;
        // Counted before the entry is checked, so INDEX is the place in the listing from 1 on: if
        // the second of three entries cannot be made, the others keep 1 and 3.
        ++EventCount;
        Ref<GameObject> entryObject = Instantiate(
            SelectableEventUIPrefab, EventMenuScrollContent ? EventMenuScrollContent->transform() : nullptr);
        Ref<SelectableUiManager> entry = ComponentOf<SelectableUiManager>(entryObject);
        if (!entry) continue;
        entryObject->name = "EventEntry" + std::to_string(ev.EVENTID);
        SelectableEventUIs.push_back(entryObject);
        entry->SetNew(listed.isNew);
        // The badge takes the state of one listed event after another here; SelectEvent later sets
        // it from the selected icon's own flag.
        if (Ref<IconSelectManager> marker = ComponentOf<IconSelectManager>(SelectFX); marker && marker->UiNEW)
            marker->UiNEW->SetActive(listed.isNew);

        Ref<GameObject> iconObject = Instantiate(Template(listed.iconTemplate), MAP ? MAP->transform() : nullptr);
        Ref<EventIconManager> icon = ComponentOf<EventIconManager>(iconObject);
        if (!icon) continue;
        iconObject->name = "EventIcon" + std::to_string(ev.EVENTID);
        EventIconPrefabs.push_back(iconObject);
        if (entry->UiTITLE) {
            entry->UiTITLE->text = listed.title;
            if (listed.redTitle) entry->UiTITLE->color = Color(1, 0, 0, 1);
        }

        entry->INDEX = EventCount;
        if (Ref<CanvasGroup> group = entryObject->GetComponent<CanvasGroup>()) LongLived::FadeGroup(group, 1, 0.4f);
        // Entry and icon are linked both ways, so either one leads to the other.
        entry->OBJCTSTORY = iconObject;
        icon->SELECTABLEUI = entryObject;
        if (listed.isNew) icon->NEW_FLG = true;
        icon->SetEvent(ev);
        if (entry->UiNAME) entry->UiNAME->text = gm ? gm->ConvT_EVENT(ev.NAME) : ev.NAME;
        // The per-type word, or "SHOP" for the events that are shops in all but type.
        const bool shopLike =
            ev.EVENTID == 50 || ev.EVENTID == 51 || ev.EVENTID == 302 || (ev.EVENTID == 30 && !choiceOpen);
        // Event 30 reads as a shop until CHOICE is among the cleared events; from then on its type
        // gives the word.
        const std::string word = shopLike ? "SHOP" : CategoryWord(ev.TYPE);
        if (entry->UiCATEGORY) entry->UiCATEGORY->text = word.empty() || !gm ? word : gm->ConvT_WORD(word);

        iconObject->transform()->localScale = {1, 1, 0};
        iconObject->transform()->localPosition = ev.POS;
        if (entry->ICON) {
            if (Ref<Selectable> b = entry->ICON->GetComponent<Selectable>()) b->SetEnabled(false);
            if (entry->UiTITLE) entry->ICON->transform()->SetParent(entry->UiTITLE->transform(), false);
            // Set after the move under the title, since a local position counts from the parent.
            entry->ICON->transform()->localPosition = {0, 0, 0};
        }
    }

    // 5. The reselection: the event last run here, else the first listed.
    if (!EventIconPrefabs.empty()) {
        // With a former district on hand the record's current event is wanted, otherwise
        // PrevEventID. If that is 12 and no icon carries 12, the fallback below applies.
        const int wanted = PrevAdress != EV::ADRESS::Unspecified ? record->CURRENT_EVENTID : PrevEventID;
        std::vector<Ref<GameObject>> chosen;
        for (const Ref<GameObject>& icon : EventIconPrefabs)
            if (Ref<EventIconManager> m = ComponentOf<EventIconManager>(icon); m && m->EVdata.EVENTID == wanted)
                chosen.push_back(icon);
        // The icons are still in listing order here, as the left-to-right sort comes later, so the
        // front one is the first listed and not the leftmost.
        if (chosen.empty()) chosen.push_back(EventIconPrefabs.front());
        for (const Ref<GameObject>& icon : chosen) {
            // Not tested for null: step 4 put just those icons in the list that had this
            // component.
            Ref<EventIconManager> m = ComponentOf<EventIconManager>(icon);
            SelectEvent(m->EVdata);
            if (Ref<EventManager> panel = ComponentOf<EventManager>(EventData)) panel->SetData(m->EVdata, icon);
            StartCoroutine(CoSelect(icon, selectseflg));
        }
        // 6. Next and previous go left to right.
        std::stable_sort(EventIconPrefabs.begin(), EventIconPrefabs.end(),
                         [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
                             // The sort is stable, so icons at the same x keep their listing
                             // order. IconIndexOf and the next and previous steps count in this
                             // sorted order.
                             return a->transform()->localPosition.x < b->transform()->localPosition.x;
                         });
    }
    // 7.
    EnvColor = record->ENVCOLOR;
    // Needs the MapName chosen in step 2, which becomes the caption.
    InitInfo();
}

Routine CityManager::CoSelect(Ref<GameObject> icon, bool selectseflg) {
    co_await Wait(0.1f);
    // Looked up after the wait, because another rebuild may have destroyed the icon in the
    // meantime.
    if (Ref<EventIconManager> m = ComponentOf<EventIconManager>(icon)) m->TouchEvent(false, selectseflg);
}

// Makes one icon the selected one and resets the others in the same pass, then starts the pan. It
// works by EVENTID, so an event without an icon leaves the whole map unselected and starts no pan.
void CityManager::SelectEvent(const EV::Event& ev) {
    // Back to the last place a pan finished at, so that a selection made in the middle of a pan
    // starts from a settled map.
    if (MAP) MAP->transform()->localPosition = MAPposBK;
    Ref<IconSelectManager> marker = ComponentOf<IconSelectManager>(SelectFX);
    for (const Ref<GameObject>& object : EventIconPrefabs) {
        Ref<EventIconManager> icon = ComponentOf<EventIconManager>(object);
        if (!icon) continue;
        if (MAP) object->transform()->SetParent(MAP->transform(), false);
        object->transform()->localScale = {1, 1, 0};
        if (icon->EVdata.EVENTID == ev.EVENTID) {
            object->transform()->SetAsLastSibling();  // it and its marker draw over the other icons
            icon->ActiveFlg = true;
            // PlaceCaption and its measuring depend on this reference, so it is set before the pan
            // starts.
            if (marker) marker->SELECTEVENT = object;
            icon->SetTint(Palette::COLROR_Y);
            icon->SetBlink(true);
            const Vector3 pan = PanFor(ev);
            StartCoroutine(CoMoveMap(pan.x, pan.y, ev));
            if (SelectFX) SelectFX->transform()->SetParent(object->transform(), false);
            if (marker && marker->UiNEW) marker->UiNEW->SetActive(icon->NEW_FLG);
        } else {
            icon->SetBlink(false);
            icon->SetTint(Palette::COLROR_ALERT);
            // Off just for the length of the pan: CoMoveMap raises the flag again on the whole
            // list.
            icon->ActiveFlg = false;
        }
    }
    if (SelectFX) {
        // PlaceCaption reads this scale back to size the caption, so a change here carries over to
        // the layout.
        SelectFX->transform()->localScale = {1.2f, 1.2f, 0};
        SelectFX->transform()->localPosition = {0, 0, 0};
    }
}

// `ev` is taken by value because the routine outlives the call: a reference into an icon or the
// event list could dangle across the waits.
Routine CityManager::CoMoveMap(float x, float y, EV::Event ev) {
    // Stays raised for about 0.36 s, the two waits of 0.26 and 0.1 together.
    MapMoveFLG = true;
    if (Ref<IconSelectManager> marker = ComponentOf<IconSelectManager>(SelectFX)) marker->Clear();
    if (MAP) Tween::LocalMove(Ref<Transform>(MAP->transform()), {x, y, 0}, 0.25f).SetEase(Ease::OutCirc);
    // A little longer than the 0.25 s move, so the map is at rest when PlaceCaption measures
    // positions on it.
    co_await Wait(0.26f);
    PlaceCaption(ev);
    if (Ref<IconSelectManager> marker = ComponentOf<IconSelectManager>(SelectFX)) marker->SetData(ev);
    co_await Wait(0.1f);
    for (const Ref<GameObject>& object : EventIconPrefabs)
        if (Ref<EventIconManager> icon = ComponentOf<EventIconManager>(object)) icon->ActiveFlg = true;
    MapMoveFLG = false;
    // Remembers the place reached as the starting point of the next SelectEvent.
    if (MAP) MAPposBK = MAP->transform()->localPosition;
}

namespace {
// An icon's centre stays this far inside the view's edges: the icon clear of the hold buttons along the sides
// and of the district's name across the top.
constexpr Vector2 kEdgeRoom{130, 120};
constexpr float kIconClear = 58;  // half an icon and a little

// Gives the box relative to `origin`, so icons, pictures and covers under different parents can be
// compared. An object without a RectTransform counts as a point of no size.
CaptionBox BoxOf(const Ref<GameObject>& object, Vector3 origin) {
    const Vector3 at = object->transform()->position() - origin;
    RectTransform* rt = RectTransform::Of(object.get());
    return {{at.x, at.y}, rt ? rt->size() : Vector2{}};
}
}  // namespace

Vector3 CityManager::PanFor(const EV::Event& ev) const {
    RectTransform* view = CityMASK ? RectTransform::Of(CityMASK.get()) : nullptr;
    // Without a view there are no edges to respect, and the event is simply centred: one at (300,
    // -40) gives a pan of (-300, 40).
    if (!view) return {-ev.POS.x, -ev.POS.y, 0};
    std::vector<Vector3> places;
    // Takes the places from the events' own data and not from the screen, so a map still in motion
    // does not disturb the result.
    for (const Ref<GameObject>& object : EventIconPrefabs)
        if (Ref<EventIconManager> icon = ComponentOf<EventIconManager>(object)) places.push_back(icon->EVdata.POS);
    // The selected event's pictures along the view's foot: the icons keep above them when they can.
    const Vector3 origin = CityMASK->transform()->position();
    // Minus infinity means no lower limit, which holds when no picture is shown.
    float floor = -std::numeric_limits<float>::infinity();
    auto keepAbove = [&](GameObject* shown) {
        if (!shown || !shown->activeInHierarchy()) return;
        const CaptionBox b = BoxOf(Ref<GameObject>(shown), origin);
        // The highest picture decides. One centred at -250 with a height of 100 ends at -200, and
        // with the 58 of clearance the floor becomes -142.
        floor = std::max(floor, b.centre.y + b.size.y / 2 + kIconClear);
    };
    for (const Ref<Image>& slot :
         {UiEVENTIMAGE_A, UiEVENTIMAGE_B, UiEVENTIMAGE_C, UiEVENTIMAGE_D, UiEVENTIMAGE_E_L, UiEVENTIMAGE_E_R})
        if (slot) keepAbove(slot->gameObject());
    if (UiICONPANEL)
        for (Transform* picture : UiICONPANEL->transform()->children()) keepAbove(picture->gameObject());
    const Vector2 size = view->size();
    // Half the view less the edge room: a view of 1000 by 700 leaves 500 - 130 = 370 sideways and
    // 350 - 120 = 230 up and down.
    return EventPan(ev.POS, places, {size.x / 2 - kEdgeRoom.x, size.y / 2 - kEdgeRoom.y}, floor);
}

// Collects boxes around the view's origin and leaves the choice of side to PickCaptionPlace.
// Positions are read from the screen, so the map must have stopped and the marker must already sit
// on its icon.
void CityManager::PlaceCaption(const EV::Event& ev) {
    Ref<IconSelectManager> marker = ComponentOf<IconSelectManager>(SelectFX);
    RectTransform* view = CityMASK ? RectTransform::Of(CityMASK.get()) : nullptr;
    if (!marker || !marker->SELECTEVENT || !view) return;
    const Vector3 origin = CityMASK->transform()->position();
    const float scale = SelectFX->transform()->localScale.x;
    CaptionLayout layout;
    const CaptionBox selected = BoxOf(marker->SELECTEVENT, origin);
    layout.icon = selected.centre;
    // Frame and line are drawn at the marker's scale, so the gap grows with it: at 1.2 an unscaled
    // 50 becomes 60.
    layout.gap = (IconSelectManager::kFrameEdge + IconSelectManager::kLineLength) * scale;
    layout.plates = marker->FitPlate(ev, scale);
    layout.view = view->size();
    // The selected icon is left out, since the caption starts from it and would otherwise be
    // blocked by its own icon.
    for (const Ref<GameObject>& object : EventIconPrefabs)
        if (object && object != marker->SELECTEVENT) layout.obstacles.push_back(BoxOf(object, origin));
    // A hidden cover takes no room and is no obstacle.
    for (const Ref<GameObject>& cover : MapCovers)
        if (cover && cover->activeInHierarchy()) layout.obstacles.push_back(BoxOf(cover, origin));
    marker->SetSide(PickCaptionPlace(layout));
}

// Panel and selection are separate states and have to be set for the same event, or the panel
// would describe another icon than the marked one.
void CityManager::SetEventPanel(const EV::Event& ev, Ref<GameObject> icon) {
    if (Ref<EventManager> panel = ComponentOf<EventManager>(EventData)) panel->SetData(ev, icon);
    SelectEvent(ev);
}

// Gives the place in the sorted icon list, or -1 when the event has no icon. The loop runs to the
// end, so of several icons with one id the last counts.
int CityManager::IconIndexOf(int eventId) const {
    int found = -1;
    for (size_t i = 0; i < EventIconPrefabs.size(); ++i)
        if (Ref<EventIconManager> icon = ComponentOf<EventIconManager>(EventIconPrefabs[i]);
            icon && icon->EVdata.EVENTID == eventId)
            found = static_cast<int>(i);
    return found;
}

void CityManager::SetNextEvent(const EV::Event& ev) {
    const int count = static_cast<int>(EventIconPrefabs.size());
    if (count == 0) return;
    const int at = IconIndexOf(ev.EVENTID);
    // An event without an icon starts the walk at the leftmost icon.
    const int next = at < 0 ? 0 : SteppedIconIndex(count, at, +1);
    Ref<EventIconManager> icon = ComponentOf<EventIconManager>(EventIconPrefabs[next]);
    if (!icon) return;
    // A copy, so panel and selection get the same event even if the icon's data changes in
    // between.
    const EV::Event chosen = icon->EVdata;
    if (Ref<EventManager> panel = ComponentOf<EventManager>(EventData)) panel->SetData(chosen, EventIconPrefabs[next]);
    SelectEvent(chosen);
}

void CityManager::SetPrevEvent(const EV::Event& ev) {
    const int count = static_cast<int>(EventIconPrefabs.size());
    if (count == 0) return;
    const int at = IconIndexOf(ev.EVENTID);
    // Mirrors SetNextEvent: with five icons an event not found goes to index 4, the rightmost.
    const int prev = at < 0 ? count - 1 : SteppedIconIndex(count, at, -1);
    Ref<EventIconManager> icon = ComponentOf<EventIconManager>(EventIconPrefabs[prev]);
    if (!icon) return;
    const EV::Event chosen = icon->EVdata;
    if (Ref<EventManager> panel = ComponentOf<EventManager>(EventData)) panel->SetData(chosen, EventIconPrefabs[prev]);
    SelectEvent(chosen);
}

std::string CityManager::OpenEvent(const EV::Event& ev) {
    // Started before the test below, so the input lock runs even while another event is under way.
    StartCoroutine(WaitEvent(0.1f));
    // While an event runs the neutral verb is given, whatever the type.
    if (ExeFLG) return "ACTION";
    using T = EV::EVENTTYPE;
    const int t = static_cast<int>(ev.TYPE);
    auto in = [t](T first, T last) { return t >= static_cast<int>(first) && t <= static_cast<int>(last); };
    if (in(T::MAIN, T::SUB) || in(T::QUES_N, T::QUES_SR)) return "CHECK";
    if (in(T::ITEM_N, T::ITEM_UR)) return "OPEN";
    if (in(T::ENEMY_N, T::ENEMY_UR)) return "ATTACK";
    if (in(T::Move_R, T::Move_D)) return "GO";
    if (ev.TYPE == T::HEAL || in(T::SHOP_A, T::SHOP_G)) return "ENTER";
    return "ACTION";
}

void CityManager::SEPlaySelect() {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    // PRESSMODE overrides the mute. When silent, the clip is still played, at volume 0.
    const bool silent = gm && gm->MUTEFLG && !gm->PRESSMODE;
    if (audioSource && selectSE) audioSource->PlayOneShot(selectSE, silent ? 0.0f : 1.0f);
}

void CityManager::ClearContentDetail() {
    if (ContentDetail) ContentDetail->text.clear();
}

Routine CityManager::TypeText(Ref<Text> text, std::string msg, float) {
    if (text) text->text = msg;
    // The text is already there in full; the pause comes from PrevWait, which starts at 0, and not
    // from the ignored argument.
    co_await Wait(PrevWait);
}

// Writes a log line that tells whether a marker exists, and changes nothing.
void CityManager::UpdateCollapse() {
    Debug::Log(SelectFX ? "Update ALL Collapse Data!" : "SelectFx Faild And Not Successful Collapse");
}

// Discards what it is given, so a call leaves no entry behind.
void CityManager::AddLog(const std::string&, bool) {}
