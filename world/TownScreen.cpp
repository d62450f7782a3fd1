#include "world/TownScreen.h"

#include <string>

#include "battle/SelfDestruct.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiKit.h"
#include "menu/ButtonEffectManager.h"
#include "shell/MainCanvas.h"
#include "shell/Palette.h"
#include "world/CityManager.h"
#include "world/EventIconManager.h"
#include "world/EventManager.h"
#include "world/IconSelectManager.h"
#include "world/MapJoyStickManager.h"
#include "world/MapManager.h"
#include "world/SelectableUiManager.h"
#include "world/records/TownObject.h"

namespace {
// The layout, in the town panel's units (the panel rests 90 above the screen's centre). The menu's cards take
// the band from 105 above to 225 below the centre, the clock sits at 407 below it: the map goes above the
// cards, the panel, the rest button and the list below them.
constexpr Vector3 kMapViewAt{0, 395, 0};
constexpr Vector2 kMapViewSize{1060, 720};
constexpr Vector2 kMapSize{2800, 2400};  // wide enough for the pans: 800 each way past the view
constexpr Vector3 kPanelAt{0, -385, 0};
constexpr Vector2 kPanelSize{1060, 100};
constexpr Vector3 kListAt{0, -735, 0};
constexpr Vector2 kListSize{1060, 380};
constexpr Color kGround{0.16f, 0.14f, 0.2f, 1};
constexpr Color kStreet{0.26f, 0.23f, 0.3f, 1};

Ref<Image> Plate(ObjectBuilder& parent, const std::string& name, Vector3 at, Vector2 size, Color color) {
    auto plate = parent.Child<RectTransform>(name).At(at);
    UiKit::SetSize(plate, size);
    Ref<Image> image = plate.Add<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Ref<Button> AddButton(ObjectBuilder& parent, const std::string& name, Vector3 at, Vector2 size, const std::string& text,
                      int fontSize) {
    auto b = parent.Child<RectTransform>(name).At(at);
    UiKit::SetSize(b, size);
    b.Add<Image>()->color = Palette::COLROR_DBA;
    Ref<Button> button = b.Add<Button>();
    b.Add<ButtonEffectManager>();
    UiKit::AddLabel(b, name + "text", text, fontSize, {0, 0, 0}, size)->color = Palette::COLROR_Y;
    return button;
}

// A district's map: its ground with a few streets, and the hold-button pan.
Ref<GameObject> MakeDistrictMap(ObjectBuilder& mask, const EV::TownMap& authored) {
    auto map = mask.Child<RectTransform>("MAP_" + std::string(EnumName(authored.aDRESS))).Active(false);
    UiKit::SetSize(map, kMapSize);
    map.Add<MapManager>()->Set(authored);
    map.Add<MapJoyStickManager>();
    Plate(map, "Ground", {0, 0, 0}, kMapSize, kGround);
    Plate(map, "StreetA", {0, -20, 0}, {kMapSize.x, 70}, kStreet);
    Plate(map, "StreetB", {-150, 0, 0}, {70, kMapSize.y}, kStreet);
    Plate(map, "StreetC", {180, 150, 0}, {900, 50}, kStreet);
    return map.object();
}

// A hold button: its direction pans the current district's map while it is held.
void AddHoldButton(ObjectBuilder& parent, Ref<CityManager> city, const std::string& name, Vector3 at,
                   const std::string& arrow, void (MapJoyStickManager::*down)(), void (MapJoyStickManager::*up)()) {
    Ref<Button> b = AddButton(parent, name, at, {70, 70}, arrow, 40);
    city->MapCovers.push_back(Ref<GameObject>(b->gameObject()));
    auto stick = [city]() -> Ref<MapJoyStickManager> {
        return city ? ComponentOf<MapJoyStickManager>(city->MAP) : Ref<MapJoyStickManager>{};
    };
    b->onPointerDown.AddListener([stick, down] {
        if (Ref<MapJoyStickManager> s = stick()) (s.get()->*down)();
    });
    b->onPointerUp.AddListener([stick, up] {
        if (Ref<MapJoyStickManager> s = stick()) (s.get()->*up)();
    });
}

Ref<Image> PictureSlot(ObjectBuilder& parent, const std::string& name, Vector3 at) {
    Ref<Image> slot = Plate(parent, name, at, {100, 100}, Color::white());
    slot->gameObject()->SetActive(false);
    return slot;
}

void RegisterTreasureEffect() {
    Templates::Register("Event_Item_get", [] {
        auto root = ObjectBuilder::With<RectTransform>("Event_Item_get");
        UiKit::SetSize(root, {160, 160});
        Ref<Image> glow = root.Add<Image>();
        glow->color = Palette::COLROR_WY;
        glow->raycastTarget = false;
        root.Add<SelfDestruct>()->selfdestruct_in = 1.5f;
        return root.object();
    });
}
}  // namespace

void RegisterTownTemplates() {
    RegisterEventIconTemplates();
    RegisterSelectableEventUITemplate();
    RegisterEventSelectTemplate();
    RegisterTreasureEffect();
}

void MakeTownScreen(Ref<CityManager> city, const MainCanvas& game, const TownObject& town) {
    ObjectBuilder root(game.canvas);

    // ---- the canvas, under the menu's cards; hidden until the menu shows the town ----
    auto canvas = root.Child<RectTransform>("CityCanvas");
    UiKit::Stretch(canvas);
    Ref<CanvasGroup> group = canvas.Add<CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    canvas.object()->transform()->SetSiblingIndex(0);
    city->CityCanvas = canvas.object();
    auto panel = canvas.Child<RectTransform>("CityPanel").At({-2500, 90, 0});
    UiKit::SetSize(panel, {1100, 1800});
    city->CityPanel = panel.object();

    // ---- the maps in their masked view ----
    auto view = panel.Child<RectTransform>("CityMASK").At(kMapViewAt);
    UiKit::SetSize(view, kMapViewSize);
    Ref<Image> backing = view.Add<Image>();
    backing->color = Palette::COLROR_DB;
    view.Add<Mask>();
    city->CityMASK = view.object();
    for (const EV::TownMap& map : town.MAPs) city->MAPs.push_back(MakeDistrictMap(view, map));
    city->cityTile = view.Child<RectTransform>("cityTile").object();
    Plate(panel, "MapFrame", kMapViewAt + Vector3{0, kMapViewSize.y / 2 + 4, 0}, {kMapViewSize.x, 8},
          Palette::COLROR_Y);
    city->SELECTEVENTTEXT = UiKit::AddLabel(panel, "SELECTEVENTTEXT", "", 40,
                                            kMapViewAt + Vector3{-300, kMapViewSize.y / 2 - 40, 0}, {440, 60});
    city->SELECTEVENTTEXT->color = Palette::COLROR_Y;
    constexpr float kEdgeX = kMapViewSize.x / 2 - 45, kEdgeY = kMapViewSize.y / 2 - 45;
    AddHoldButton(panel, city, "TapOver", kMapViewAt + Vector3{0, kEdgeY, 0}, "▲", &MapJoyStickManager::TapOverDown,
                  &MapJoyStickManager::TapOverUp);
    AddHoldButton(panel, city, "TapUnder", kMapViewAt + Vector3{0, -kEdgeY, 0}, "▼", &MapJoyStickManager::TapUnderDown,
                  &MapJoyStickManager::TapUnderUp);
    AddHoldButton(panel, city, "TapLeft", kMapViewAt + Vector3{-kEdgeX, 0, 0}, "◀", &MapJoyStickManager::TapLeftDown,
                  &MapJoyStickManager::TapLeftlUp);
    AddHoldButton(panel, city, "TapRight", kMapViewAt + Vector3{kEdgeX, 0, 0}, "▶", &MapJoyStickManager::TapRightDown,
                  &MapJoyStickManager::TapRightUp);

    // ---- the event list ----
    auto scroll = panel.Child<RectTransform>("EventMenuScrollView").At(kListAt);
    UiKit::SetSize(scroll, kListSize);
    scroll.Add<Image>()->color = Palette::COLROR_WDB;
    Ref<ScrollRect> list = scroll.Add<ScrollRect>();
    scroll.Add<Mask>();
    auto content = scroll.Child<RectTransform>("EventMenuScrollContent").At({0, kListSize.y / 2, 0});
    RectTransform* crt = RectTransform::Of(content.object().get());
    crt->SetSize({kListSize.x, 0});
    crt->SetPivot({0.5f, 1});
    auto layout = content.Add<VerticalLayoutGroup>();
    layout->spacing = 8;
    layout->padding.top = 8;
    layout->childAlignment = TextAnchor::UpperCenter;
    content.Add<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    list->content = Ref<RectTransform>(crt);
    city->EventMenuScrollView = list;
    city->EventMenuScrollContent = content.object();

    // ---- the selected-event panel with its arrows, the pictures and the rest button ----
    ObjectBuilder events(game.events);
    events.object()->transform()->SetParent(panel.transform(), false);
    events.At(kPanelAt);
    UiKit::SetSize(events, kPanelSize);
    Plate(events, "EventPlate", {0, 0, 0}, kPanelSize, Palette::COLROR_DBA);
    Ref<EventManager> eventPanel = events.object()->GetComponent<EventManager>();
    eventPanel->Name = UiKit::AddLabel(events, "Name", "", 36, {0, 18, 0}, {760, 52});
    eventPanel->Name->color = Color::white();
    eventPanel->Category = UiKit::AddLabel(events, "Category", "", 30, {0, -27, 0}, {760, 40});
    eventPanel->Category->color = Palette::COLROR_WY;
    // Both stay 14 pixels tall at the phone's size.
    for (const Ref<Text>& t : {eventPanel->Name, eventPanel->Category}) {
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = 30;
        t->resizeTextMaxSize = t->fontSize;
    }
    eventPanel->audioSource = events.Add<AudioSource>();
    eventPanel->NPSE = AudioClip::Load("SE/town_step");
    Ref<EventManager> p = eventPanel;
    AddButton(events, "EventPrev", {-470, 0, 0}, {110, 100}, "◀", 44)->onClick.AddListener([p] {
        if (p) p->TouchPrev();
    });
    AddButton(events, "EventNext", {470, 0, 0}, {110, 100}, "▶", 44)->onClick.AddListener([p] {
        if (p) p->TouchNext();
    });
    city->EventData = events.object();

    // The selected event's small pictures and its six pictures sit along the foot of the map, the pictures
    // right of the down hold button so that it shows whole.
    constexpr float kFoot = kMapViewAt.y - kMapViewSize.y / 2 + 100;
    constexpr float kPictureX = 110, kPictureStep = 110;
    auto strip = panel.Child<RectTransform>("UiICONPANEL").At({-250, kFoot - 40, 0});
    UiKit::SetSize(strip, {440, 64});
    auto row = strip.Add<HorizontalLayoutGroup>();
    row->spacing = 8;
    row->childAlignment = TextAnchor::MiddleLeft;
    city->UiICONPANEL = strip.object();
    city->UiEVENTIMAGE_A = PictureSlot(panel, "UiEVENTIMAGE_A", {kPictureX, kFoot, 0});
    city->UiEVENTIMAGE_B = PictureSlot(panel, "UiEVENTIMAGE_B", {kPictureX + kPictureStep, kFoot, 0});
    city->UiEVENTIMAGE_C = PictureSlot(panel, "UiEVENTIMAGE_C", {kPictureX + 2 * kPictureStep, kFoot, 0});
    city->UiEVENTIMAGE_D = PictureSlot(panel, "UiEVENTIMAGE_D", {kPictureX + 3 * kPictureStep, kFoot, 0});
    city->UiEVENTIMAGE_E_L = PictureSlot(panel, "UiEVENTIMAGE_E_L", {kPictureX, kFoot + kPictureStep, 0});
    city->UiEVENTIMAGE_E_R =
        PictureSlot(panel, "UiEVENTIMAGE_E_R", {kPictureX + 3 * kPictureStep, kFoot + kPictureStep, 0});
    city->ContentDetail = UiKit::AddLabel(panel, "ContentDetail", "", 24, {-250, kFoot + 20, 0}, {440, 40});
    for (const Ref<Image>& slot : {city->UiEVENTIMAGE_A, city->UiEVENTIMAGE_B, city->UiEVENTIMAGE_C,
                                   city->UiEVENTIMAGE_D, city->UiEVENTIMAGE_E_L, city->UiEVENTIMAGE_E_R})
        city->MapCovers.push_back(Ref<GameObject>(slot->gameObject()));
    city->MapCovers.push_back(Ref<GameObject>(city->SELECTEVENTTEXT->gameObject()));

    auto rest = panel.Child<RectTransform>("UiREST").At({-420, -497, 0}).Active(false);
    UiKit::SetSize(rest, {200, 80});
    rest.Add<Image>()->color = Palette::COLROR_DBA;
    Ref<Button> restButton = rest.Add<Button>();
    rest.Add<ButtonEffectManager>();
    UiKit::AddLabel(rest, "UiRESTtext", "REST", 36, {0, 0, 0}, {200, 80})->color = Palette::COLROR_Y;
    Ref<CityManager> c = city;
    restButton->onClick.AddListener([c] {
        if (c) c->TouchBreak();
    });
    city->UiREST = rest.object();

    // ---- the clock's labels on the menu's clock panel ----
    ObjectBuilder clock(game.clock);
    city->txtDAY = UiKit::AddLabel(clock, "txtDAY", "", 34, {-170, 0, 0}, {180, 60});
    city->txtTIME_H = UiKit::AddLabel(clock, "txtTIME_H", "", 40, {-40, 0, 0}, {60, 60});
    UiKit::AddLabel(clock, "txtTIME_COLON", ":", 40, {0, 0, 0}, {20, 60});
    city->txtTIME_M = UiKit::AddLabel(clock, "txtTIME_M", "", 40, {40, 0, 0}, {60, 60});
    city->txtADRRES = UiKit::AddLabel(clock, "txtADRRES", "", 30, {200, 0, 0}, {260, 60});
    for (const Ref<Text>& t : {city->txtDAY, city->txtTIME_H, city->txtTIME_M, city->txtADRRES})
        t->color = Palette::COLROR_Y;

    // ---- the battle canvas an event's director is made under ----
    auto battle = root.Child<RectTransform>("canvas_b");
    UiKit::Stretch(battle);
    Ref<Canvas> battleCanvas = battle.Add<Canvas>();
    battleCanvas->overrideSorting = true;
    battleCanvas->sortingOrder = 20;
    city->canvas_b = battle.object();

    // ---- the town's sounds ----
    city->audioSource = city->gameObject()->AddComponent<AudioSource>();
    city->selectSE = AudioClip::Load("SE/town_select");
    city->SE_ITEM_N = AudioClip::Load("SE/town_item");
    city->SE_ENEMY_N = AudioClip::Load("SE/town_enemy");
    city->SE_GO_MOVE = AudioClip::Load("SE/town_move");
    city->healSE = AudioClip::Load("SE/town_heal");
}
