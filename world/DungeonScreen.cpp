/*
 * Builds the dungeon view under the director's UiDUNGEON object and stores its parts in the
 * director's fields, through which other code reaches them. Taps come back the same way: the
 * arrow, exit and map buttons call methods of the director. The floor map's button and panel are
 * dressed up here, not created. The rest registers the effect templates that the build fetches by
 * name, so registration has to come before the build.
 */
#include "world/DungeonScreen.h"

#include "battle/BattleManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"
#include "world/RoomManager.h"
#include "world/SelectableUiManager.h"

namespace {

// Reuses an Image or Button the object already has, so a repeated call recolours the plate instead
// of stacking components. A null object gives back an empty Ref.
Ref<Button> Tappable(const Ref<GameObject>& g, Color plate) {
    if (!g) return {};
    Ref<Image> img = g->GetComponent<Image>();
    if (!img) img = g->AddComponent<Image>();
    img->color = plate;
    Ref<Button> b = g->GetComponent<Button>();
    return b ? b : g->AddComponent<Button>();
}

}  // namespace

void MakeDungeonScreen(BattleManager& bm, ObjectBuilder& canvas) {
    // The listeners below copy this Ref and test it at each tap, so a tap after the director has
    // gone does nothing.
    Ref<BattleManager> director(&bm);
    ObjectBuilder dungeon(bm.UiDUNGEON);
    dungeon.Add<CanvasGroup>();

    auto panel = UiKit::Box(dungeon, "UiMAPPANEL", {0, -555, 0}, {10, 10});
    panel.Add<CanvasGroup>();
    bm.UiMAPPANEL = panel.object();

    auto floor = UiKit::Box(dungeon, "UiFLOOR", {-400, -270, 0}, {200, 70});
    floor.Add<CanvasGroup>();
    bm.UiFLOORtext = UiKit::AddLabel(floor, "UiFLOORtext", "", 56, {0, 0, 0}, {200, 70});
    bm.UiFLOORtext->color = Palette::COLROR_Y;
    bm.UiFLOOR = floor.object();

    auto room = UiKit::Box(dungeon, "UiROOM", {-280, 540, 0}, {420, 60});
    room.Add<CanvasGroup>()->alpha = 0;
    UiKit::AddLabel(room, "Text", "", 36, {0, 0, 0}, {420, 60})->color = Palette::COLROR_Y;
    bm.UiROOM = room.object();

    // The room's touchable objects, one entry each, two to a row under the clock (beside it they would run over
    // its minutes), with the arrows that step through them.
    auto list = UiKit::Box(dungeon, "SELECTABLEUI", {0, -150, 0}, {620, 56});
    bm.SELECTABLEUI = list.object();
    auto arrow = [&](const char* name, const char* text, Vector3 at, void (BattleManager::*touch)()) {
        auto b = UiKit::Box(dungeon, name, at, {70, 56});
        UiKit::AddLabel(b, "Text", text, 30, {0, 0, 0}, {70, 56})->color = Palette::COLROR_Y;
        // Both values are captured by copy, as the listener outlives this function; touch picks
        // the director's method that the arrow calls.
        Tappable(b.object(), Palette::COLROR_DBA)->onClick.AddListener([director, touch] {
            if (director) ((*director).*touch)();
        });
        return b.object();
    };
    bm.BOBJSELECT_L = arrow("BOBJSELECT_L", "◀", {150, 40, 0}, &BattleManager::D_PREV);
    bm.BOBJSELECT_R = arrow("BOBJSELECT_R", "▶", {150, -22, 0}, &BattleManager::D_NEXT);
    auto selected = UiKit::Box(dungeon, "DSELECTEDICON", {340, 100, 0}, {300, 40});
    UiKit::AddLabel(selected, "Text", "", 30, {0, 0, 0}, {300, 40})->color = Palette::COLROR_Y;
    bm.DSELECTEDICON = selected.object();
    bm.OBJSELECTR = UiKit::Box(dungeon, "OBJSELECTR", {0, 0, 0}, {60, 60}).object();

    // The party's status strip: a header and one slot per member, narrow enough to stand between the room's
    // doors, whose names it would cover.
    const struct {
        const char* name;
        Vector3 at;
        Ref<GameObject> BattleManager::*field;
    } slots[] = {{"UiStatus01", {0, 560, 0}, &BattleManager::UiStatus01},
                 {"UiStatus02", {-265, 520, 0}, &BattleManager::UiStatus02},
                 {"UiStatus03", {0, 520, 0}, &BattleManager::UiStatus03},
                 {"UiStatus04", {265, 520, 0}, &BattleManager::UiStatus04}};
    // Centres 265 apart with boxes 250 wide leave 15 units between the three lower slots. A
    // further slot needs only a row in the table, since the member pointer says which field
    // receives it.
    for (const auto& s : slots) {
        auto b = UiKit::Box(dungeon, s.name, s.at, {250, 70});
        b.Add<Image>()->color = Palette::COLROR_DBA;
        b.Add<CanvasGroup>();
        bm.*s.field = b.object();
    }

    auto exit = UiKit::Box(dungeon, "UiFORCEEXIT", {440, -270, 0}, {160, 56});
    UiKit::AddLabel(exit, "Text", "EXIT", 30, {0, 0, 0}, {160, 56})->color = Palette::COLROR_Y;
    Tappable(exit.object(), Palette::COLROR_DBA)->onClick.AddListener([director] {
        if (director) director->TouchForceExit();
    });
    bm.UiFORCEEXIT = exit.object();

    // The floor map's button, its line and its panel.
    Tappable(bm.UiMAPALLBUTTON, Palette::COLROR_DBA)->onClick.AddListener([director] {
        if (director) director->TouchMAP();
    });
    if (bm.UiMAPALLBUTTON) {
        ObjectBuilder button(bm.UiMAPALLBUTTON);
        auto line = UiKit::Box(button, "UiMAPALLBUTTON_LINE", {0, -28, 0}, {200, 4});
        line.Add<Image>()->color = Palette::COLROR_Y;
        line.Add<CanvasGroup>();
        bm.UiMAPALLBUTTON_LINE = line.object();
    }
    if (bm.UiMAPALL) {
        if (auto rt = RectTransform::Of(bm.UiMAPALL.get())) rt->SetSize({250, 190});
        bm.UiMAPALL->transform()->localPosition = {0, 300, 0};
        // The panel is laid out at 250 by 190 and scaled by 4, so it covers 1000 by 760 and its
        // children grow with it.
        bm.UiMAPALL->transform()->localScale = {4, 4, 1};
        Ref<Image> plate = bm.UiMAPALL->AddComponent<Image>();
        plate->color = Color(0, 0, 0, 0.8f);
        // Taps go through the dark plate to what lies beneath.
        plate->raycastTarget = false;
    }

    bm.DMOVESE = AudioClip::Load("SE/dungeon_move");
    bm.KAIDANSE = AudioClip::Load("SE/stairs");
    bm.MoveSE = AudioClip::Load("SE/dungeon_move_sub");
    bm.OPENSE = AudioClip::Load("SE/open");
    bm.TRESURESE = AudioClip::Load("SE/treasure");
    // Fetched by names that RegisterDungeonTemplates sets up, so that has to run before this.
    bm.DTARGETFXPrefab = Template(kDungeonTargetFX);
    bm.SELECTABLEOBJFX = Template(kDungeonSelectableFX);
    bm.OpenFX = Template(kDungeonOpenFX);
    (void)canvas;
}

namespace {
// The room objects' effects, told apart by colour, size and rhythm: the marker circles steadily, the
// sparkle of an unopened chest is sparse and slow, the opening is one quick bright burst.
struct ObjectFxLook {
    const char* name;
    Color color;
    bool loop;
    float rate, size, speed, radius;
};
// With 1.2 s of life the marker keeps about 29 particles alive (24 x 1.2) and the sparkle about 5
// (4 x 1.2); the burst emits about 27 (90 x 0.3), each flying some 132 units (220 x 0.6).
constexpr ObjectFxLook kObjectFx[] = {
    {kDungeonTargetFX, Color(0.925f, 0.7f, 0, 0.9f), true, 24, 10, 20, 70},
    {kDungeonSelectableFX, Color(1, 1, 1, 0.7f), true, 4, 8, 30, 40},
    {kDungeonOpenFX, Color(1, 0.95f, 0.6f, 1), false, 90, 18, 220, 30},
};

Ref<GameObject> MakeObjectFx(const ObjectFxLook& look) {
    ObjectBuilder root(look.name);
    auto ps = root.Add<ParticleSystem>();
    ps->main.loop = look.loop;
    // Off, so that the effect stays still until something calls Play on it.
    ps->main.playOnAwake = false;
    ps->main.duration = look.loop ? 1.0f : 0.3f;
    ps->main.startColor = look.color;
    ps->main.startLifetime = look.loop ? 1.2f : 0.6f;
    ps->main.startSpeed = look.speed;
    ps->main.startSize = look.size;
    // The burst removes its own object when it ends; the looping ones have to be destroyed by
    // whoever placed them.
    if (!look.loop) ps->main.stopAction = ParticleStopAction::Destroy;
    ps->emission.rateOverTime = look.rate;
    ps->shape.radius = look.radius;
    return root.object();
}
}  // namespace

void RegisterDungeonTemplates() {
    RegisterRoomNodeTemplate();
    RegisterSelectableRoomObjectUITemplate();
    // Registers a builder for each look, not a finished object; the lambda holds its own copy of
    // the look.
    for (const ObjectFxLook& look : kObjectFx) Templates::Register(look.name, [look] { return MakeObjectFx(look); });
}
