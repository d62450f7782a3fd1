// The town map in the real game: a saved play-through arrives in its district, the map lists the district's
// events as icons and entries, a first tap arms an icon and pans the map to it, a second asks through the
// dialog, and OK runs the event: a town battle hands over to a new director, a district move wipes to the other
// district's map. Each district's map is drawn and held to pixel probes at its icons. Whichever event is
// selected, every icon shows whole and neither the caption beside it nor its pictures cover the others.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "battle/CharaManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/render/Viewport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/TownEvent.h"
#include "world/CityManager.h"
#include "world/EventIconManager.h"
#include "world/EventManager.h"
#include "world/IconSelectManager.h"
#include "world/SelectableUiManager.h"

namespace {

Ref<EventIconManager> Icon(int id) { return TownEventIcon(id); }

// A colour of -1 in each channel stands for a picture that could not be loaded.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

class Town : public Scenario {
protected:
    // A saved play-through past the opening enters play in its district.
    void EnterTown() {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
        gm = LongLived::Shell();
        mm = LongLived::Menu();
        city = LongLived::Town();
        record = gm->Record();
        ASSERT_TRUE(gm && mm && city && record);
        record->ITEM_INIT = true;
        record->CLEAREVENTs.push_back(CUT::ECUTID::OPENING);
        ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName))->SetSoulDatas();
        // The coroutine that leads into play is started directly, so no slot is tapped; the record
        // must be filled in before it, and the seconds after it let the map be built and its first
        // icon armed.
        gm->StartCoroutine(gm->WaitMain());
        play().RunSeconds(2.5f);
    }

    // Arms the icon unless it is armed, taps it again and answers the question with OK.
    void RunEvent(int id) { ASSERT_TRUE(RunTownEvent(play(), id)); }

    // The screenshot's colour at an object's place (plus an offset in canvas units).
    Rgb PixelAt(const std::string& png, const Ref<GameObject>& object, Vector2 offset) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        // No real pixel is negative, so this colour fails the red checks in ExpectMapDrawn and an
        // unreadable picture cannot pass for a drawn map.
        if (!loaded) return {-1, -1, -1};
        // SDL_PIXELFORMAT_RGBA32 fixes the order of the bytes in memory as red, green, blue, alpha
        // on every platform, whatever format the PNG loaded in. That is why the channels can be
        // read as px[0] to px[2] below.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const Vector3 at = object->transform()->position();
        Viewport vp;  // the canvas's reference size drawn into the picture's pixels
        vp.pixelWidth = s->w;
        vp.pixelHeight = s->h;
        const Vector2 p = vp.ToPixels({at.x + offset.x, at.y + offset.y});
        const int x = std::clamp(int(p.x), 0, s->w - 1), y = std::clamp(int(p.y), 0, s->h - 1);
        // The pitch is added to a byte pointer here, so it is used whole, and a pixel is four
        // bytes wide.
        const auto* px = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        Rgb c{px[0], px[1], px[2]};
        SDL_FreeSurface(s);
        return c;
    }

    std::string Shot(const std::string& name) {
        const auto dir = std::filesystem::path(SV_BINARY_DIR) / "scenario-shots";
        std::filesystem::create_directories(dir);
        const std::string file = (dir / name).string();
        std::string why;
        // A function that returns a value cannot use ASSERT_TRUE, which returns without one, so a
        // failed screenshot is reported and the path is still returned.
        EXPECT_TRUE(play().Screenshot(file, why)) << why;
        return file;
    }

    // Whether a point (canvas units) shows inside the object's rectangle, `margin` units in from its edges.
    static bool Inside(const Ref<GameObject>& frame, Vector3 at, float margin) {
        // The object's position is taken as the centre of its rectangle, and its size is used
        // without its scale. A larger margin narrows the area: with 48, a point must be more than
        // 48 units in from every edge.
        const Vector3 c = frame->transform()->position();
        const Vector2 size = RectTransform::Of(frame.get())->size();
        return std::abs(at.x - c.x) < size.x / 2 - margin && std::abs(at.y - c.y) < size.y / 2 - margin;
    }

    // The caption plate's size as drawn, in canvas units.
    static Vector2 DrawnSize(const Ref<GameObject>& plate) {
        // The rectangle's size is in the plate's own units; lossyScale carries the scales of the
        // plate and its parents, so the product is what the canvas shows.
        const Vector3 scale = plate->transform()->lossyScale();
        const Vector2 size = RectTransform::Of(plate.get())->size();
        return {size.x * scale.x, size.y * scale.y};
    }

    // Whether the point lies under the selection marker's caption plate.
    bool UnderCaption(Vector3 at) const {
        Ref<IconSelectManager> marker = city->SelectFX->GetComponent<IconSelectManager>();
        const Vector3 c = marker->UiDISCRIPTIONBASE->transform()->position();
        const Vector2 size = DrawnSize(marker->UiDISCRIPTIONBASE);
        // The margin is added here, where Inside takes it away: a point up to 10 units outside the
        // plate still counts as covered, which keeps the probes off its rim.
        return std::abs(at.x - c.x) < size.x / 2 + 10 && std::abs(at.y - c.y) < size.y / 2 + 10;
    }

    // The selected icon shows gold, every other icon in view the alert red, each entry in view its warm plate.
    void ExpectMapDrawn(const std::string& png, int selected) {
        int seen = 0;
        for (const Ref<GameObject>& object : city->EventIconPrefabs) {
            Ref<EventIconManager> icon = object->GetComponent<EventIconManager>();
            // The probe sits 34 units right of and 34 below the icon's centre. The same offset is
            // used for the visibility tests and for the pixel, so the point judged to be in view
            // is the point read.
            const Vector2 probe{34, -34};
            const Vector3 at = object->transform()->position() + Vector3{probe.x, probe.y, 0};
            if (!Inside(city->CityMASK, at, 100)) continue;  // clipped, or under a hold button
            // The pixel here would be the caption's and not the icon's.
            if (UnderCaption(at)) continue;
            ++seen;
            const Rgb c = PixelAt(png, object, probe);
            if (icon->EVdata.EVENTID == selected) {
                // Green tells the two states apart: the selected icon needs more than 120 and an
                // alert icon less than 60, so no colour can pass for both. Blue is checked just
                // for the gold.
                EXPECT_GT(c.r, 180) << "selected icon " << selected;
                EXPECT_GT(c.g, 120) << "selected icon " << selected;
                EXPECT_LT(c.b, 60) << "selected icon " << selected;
            } else {
                EXPECT_GT(c.r, 170) << "icon " << icon->EVdata.EVENTID;
                EXPECT_LT(c.g, 60) << "icon " << icon->EVdata.EVENTID;
            }
        }
        // Skipped icons fail nothing, so without this count a map with its icons out of view would
        // pass.
        EXPECT_GE(seen, 2) << "the selected icon and one beside it at least";
        Ref<GameObject> list = city->EventMenuScrollView->gameObject();
        int entries = 0;
        for (const Ref<GameObject>& entry : city->SelectableEventUIs) {
            const Vector3 at = entry->transform()->position() + Vector3{210, -30, 0};
            // The list scrolls, so an entry whose probe point is outside the scroll view, or
            // within 5 units of its edge, is not drawn there to be read. The count below makes
            // sure at least three were.
            if (!Inside(list, at, 5)) continue;
            ++entries;
            const Rgb c = PixelAt(png, entry, {210, -30});
            EXPECT_GT(c.r, c.b) << entry->name << ": the entry's warm plate";
            EXPECT_LT(c.r, 120) << entry->name;
        }
        EXPECT_GE(entries, 3);
    }

    Ref<GameManager> gm;
    Ref<MainManager> mm;
    Ref<CityManager> city;
    SoulData* record = nullptr;
};

TEST_F(Town, TheDistrictListsItsEventsByTheirCutsWithTheNewMark) {
    EnterTown();
    ASSERT_EQ(record->aDRESS, EV::ADRESS::suzaku_1_1);
    EXPECT_EQ(city->MapName, "朱雀一丁目");
    EXPECT_FALSE(Icon(1)) << "the forced opening is never listed";
    for (int id : {2, 3, 4, 5, 6, 7}) EXPECT_TRUE(Icon(id)) << id;
    ASSERT_EQ(city->SelectableEventUIs.size(), 6u);
    // The list keeps the authored order, the icons go left to right.
    auto first = city->SelectableEventUIs.front()->GetComponent<SelectableUiManager>();
    EXPECT_EQ(first->INDEX, 1);
    EXPECT_EQ(first->UiNAME->text, gm->ConvT_EVENT("廃駅へ"));
    EXPECT_TRUE(first->NEW_FLG) << "its cut is cleared and its story not shown yet";
    EXPECT_TRUE(Icon(2)->NEWFX->activeSelf());
    EXPECT_FALSE(Icon(3)->NEWFX->activeSelf()) << "an event without a cut is never new";
    // The arrows step through the icons from left to right, so this order matters beyond the
    // drawing. Neighbours are compared from the second icon on, and two icons may share an x.
    for (size_t i = 1; i < city->EventIconPrefabs.size(); ++i)
        EXPECT_LE(city->EventIconPrefabs[i - 1]->GetComponent<EventIconManager>()->EVdata.POS.x,
                  city->EventIconPrefabs[i]->GetComponent<EventIconManager>()->EVdata.POS.x);
    // Nothing was run here before: the first listed event is selected and armed.
    EXPECT_TRUE(Icon(2)->READY_FLG);
    // The armed icon and the event the panel shows are separate state, checked one after the
    // other; stepping with the arrows moves them apart.
    EXPECT_EQ(city->EventData->GetComponent<EventManager>()->EventID, 2);
    EXPECT_EQ(play().TextOf("txtDAY").value_or(""), "DAY " + std::to_string(record->DAY));

    const std::string png = Shot("town-suzaku_1_1.png");
    ExpectMapDrawn(png, 2);
}

TEST_F(Town, AFirstTapArmsAndPansASecondAsksAndOkStartsTheTownBattle) {
    EnterTown();
    ASSERT_TRUE(play().Tap("EventIcon4"));
    play().RunSeconds(0.5f);
    EXPECT_TRUE(Icon(4)->READY_FLG);
    EXPECT_FALSE(Icon(2)->READY_FLG) << "one icon is armed at a time";
    // The map moves under a fixed view, so its position is the icon's with the sign turned: icon 4
    // at x 120 puts the map at -120.
    const Vector3 map = city->MAP->transform()->localPosition;
    EXPECT_FLOAT_EQ(map.x, -Icon(4)->EVdata.POS.x) << "the map is centred on the icon";
    EXPECT_FLOAT_EQ(map.y, -Icon(4)->EVdata.POS.y);
    EXPECT_EQ(play().TextOf("Name").value_or(""), gm->ConvT_EVENT("さまよう影"));
    EXPECT_FALSE(play().IsActive("UiCONFIRM"));

    ASSERT_TRUE(play().Tap("EventIcon4"));
    play().RunSeconds(0.3f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    auto dialog = ComponentOf<ConfirmManager>(GameObject::Find("UiCONFIRM"));
    EXPECT_EQ(dialog->eCONFIRM, ECONFIRM::EVENT);
    EXPECT_EQ(dialog->UiCONFIRM_TEXT->text, gm->ConvT_WORD("@Aへむかいますか？", gm->ConvT_EVENT("さまよう影")));

    // Minutes of the day keep the difference right when the hour carries: 9:50 is 590 and 10:05 is
    // 605, which is 15 apart.
    const int minutes = record->HOUR * 60 + record->MIN;
    ASSERT_TRUE(play().Tap("UiOK"));
    EXPECT_TRUE(city->ExeFLG);
    EXPECT_EQ(record->CURRENT_EVENTID, 4);
    // The director is waited for and not timed, and the checks after it catch the hand-over
    // midway: the canvas already shown, the panel already away, and the flag, the clock and the
    // battle's UI left for after the next wait.
    ASSERT_TRUE(play().RunUntil([this] { return bool(city->BPrefab); }, 2)) << "the director is made";
    EXPECT_FALSE(mm->CutSceneFLG) << "a battle, not a cut scene";
    EXPECT_FLOAT_EQ(city->CityCanvas->GetComponent<CanvasGroup>()->alpha, 1) << "the director shows the canvas";
    EXPECT_LT(city->CityPanel->transform()->position().x, -2000) << "the town panel is away";
    play().RunSeconds(1.5f);
    EXPECT_FALSE(city->ExeFLG);
    EXPECT_EQ(record->HOUR * 60 + record->MIN, minutes + 15) << "the event's cost in 5-minute steps";
    EXPECT_TRUE(play().IsActive("BcUi(Clone)")) << "the battle set itself up";
}

TEST_F(Town, CancelRearmsTheIconAndASecondAskWhileAnEventRunsIsIgnored) {
    EnterTown();
    ASSERT_TRUE(play().Tap("EventIcon2"));  // armed by the build: this is the second tap
    play().RunSeconds(0.3f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    // Asking disarms the icon. Cancel has to arm it again, or the next tap would count as a first
    // one and only select.
    EXPECT_FALSE(Icon(2)->READY_FLG);
    ASSERT_TRUE(play().Tap("UiCANCEL"));
    play().RunSeconds(0.3f);
    EXPECT_TRUE(Icon(2)->READY_FLG) << "the next tap asks again";

    // The flag is set by hand in place of a running event. The icon has just been seen armed, so
    // this tap would open the dialog if the flag were not minded.
    city->ExeFLG = true;
    ASSERT_TRUE(play().Tap("EventIcon2"));
    play().RunSeconds(0.3f);
    EXPECT_FALSE(play().IsActive("UiCONFIRM"));
}

TEST_F(Town, ADistrictMoveWipesToTheOtherDistrictsMap) {
    EnterTown();
    const int minutes = record->HOUR * 60 + record->MIN;
    RunEvent(5);
    // The times count from the OK tap. At 0.45 seconds the screen is covered and the address is
    // still the old one; at 0.85 it has changed under the cover; the 1.5 seconds after that let
    // the cover clear.
    play().RunSeconds(0.45f);
    EXPECT_GT(mm->UiFADE->alpha, 0.8f) << "the wipe covers the change";
    EXPECT_EQ(record->aDRESS, EV::ADRESS::suzaku_1_1);
    play().RunSeconds(0.4f);
    EXPECT_EQ(record->aDRESS, EV::ADRESS::suzaku_1_2);
    EXPECT_EQ(city->PrevAdress, EV::ADRESS::suzaku_1_1);
    play().RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(mm->UiFADE->alpha, 0);
    EXPECT_EQ(city->MapName, "朱雀二丁目");
    EXPECT_EQ(play().TextOf("SELECTEVENTTEXT").value_or(""), "朱雀二丁目");
    EXPECT_FALSE(Icon(5)) << "the old district's icons are gone";
    // Event 5 was the last one run, and it is not among these icons, so the build has no icon to
    // select again and falls back to the first listed.
    for (int id : {10, 11, 12, 14, 15}) EXPECT_TRUE(Icon(id)) << id;
    EXPECT_FALSE(Icon(13)) << "its cut is not cleared";
    EXPECT_TRUE(Icon(10)->READY_FLG) << "no event 5 here: the first listed is selected";
    EXPECT_EQ(record->HOUR * 60 + record->MIN, minutes + 10);
    EXPECT_FALSE(city->ExeFLG);

    const std::string png = Shot("town-suzaku_1_2.png");
    ExpectMapDrawn(png, 10);

    // And back: the move event is not on that map, so the first listed event is selected again.
    RunEvent(10);
    // One wait spans the whole wipe, whose steps above took 0.45, 0.4 and 1.5 seconds, 2.35 in
    // all.
    play().RunSeconds(2.5f);
    EXPECT_EQ(record->aDRESS, EV::ADRESS::suzaku_1_1);
    EXPECT_EQ(record->CURRENT_EVENTID, 10);
    EXPECT_TRUE(Icon(2)->READY_FLG);
}

TEST_F(Town, TheDistrictCaptionAndAddressShowTheDistrictInThePlayersLanguage) {
    EnterTown();
    struct Case {
        ELANG lang;
        const char* shown;
    };
    for (const Case& c : {Case{ELANG::JAPANESE, "朱雀一丁目"}, Case{ELANG::ENGLISH, "Suzaku District 1"}}) {
        gm->LANG = c.lang;
        // Changing the language redraws nothing by itself here: the two calls write the caption
        // and the address anew. MapName stays in Japanese in both cases, so it must not be used as
        // the text to show.
        city->InitInfo();
        city->UpdateInfo(0);
        EXPECT_EQ(play().TextOf("SELECTEVENTTEXT").value_or(""), c.shown);
        EXPECT_EQ(city->txtADRRES->text, c.shown);
        EXPECT_EQ(city->MapName, "朱雀一丁目") << "the key stays";
    }
}

TEST_F(Town, TreasureIsTakenOnceItsIconGoesAndTheSelectionStepsOn) {
    EnterTown();
    // The count is taken before the event, since the starting items are in the record already.
    const size_t owned = record->itemDatas.size();
    RunEvent(3);
    play().RunSeconds(1.0f);
    EXPECT_GT(record->itemDatas.size(), owned) << "the treasure's item";
    EXPECT_FALSE(Icon(3)) << "a one-time treasure leaves the map";
    EXPECT_EQ(city->SelectableEventUIs.size(), 6u) << "its list entry stays until the next build";
    // The step goes by place and not by number or list order: event 3 stands at x -60, and the
    // next icon to its right is event 6 at 40.
    EXPECT_EQ(city->EventData->GetComponent<EventManager>()->EventID, 6) << "the icon to its right";
    play().RunSeconds(1.0f);
    // A rebuild makes the icons afresh, so an icon that had only been hidden or removed would come
    // back here; staying away shows that the taking was recorded.
    city->MakeEvent(false);
    play().RunSeconds(0.5f);
    EXPECT_FALSE(Icon(3)) << "taken for good";
}

}  // namespace

namespace {

TEST_F(Town, AStoryEventLosesItsNewMarkAndHandsItsCutSceneToANewDirector) {
    EnterTown();
    const int minutes = record->HOUR * 60 + record->MIN;
    RunEvent(2);
    // These are read before the wipe is given any time: the OK itself sets the scene going, names
    // the cut and records the event as shown. The director comes only later, under the cover.
    EXPECT_TRUE(mm->CutSceneFLG);
    EXPECT_EQ(record->eCUTID, CUT::ECUTID::SOULCONTACT);
    // The event's id in this list is what ends its new mark; its cut was cleared from the start.
    EXPECT_NE(std::ranges::find(record->SHOWMAPEVENTSs, 2), record->SHOWMAPEVENTSs.end()) << "no longer new";
    play().RunSeconds(0.45f);
    EXPECT_GT(mm->UiFADE->alpha, 0.8f) << "the wipe covers the hand-over";
    ASSERT_TRUE(play().RunUntil([this] { return bool(city->BPrefab); }, 2));
    EXPECT_TRUE(play().LogContains("Awakeカットシーン開始")) << "the director plays the story";
    play().RunSeconds(1.0f);
    // Six steps of five minutes, where the town battle costs three.
    EXPECT_EQ(record->HOUR * 60 + record->MIN, minutes + 30) << "the event's half hour";
}

TEST_F(Town, TheArrowsStepLeftToRightWrappingAndTheHoldButtonsPanTheMap) {
    EnterTown();
    auto panel = city->EventData->GetComponent<EventManager>();
    ASSERT_EQ(panel->EventID, 2);
    // Left to right: 7 (-260), 2 (-220), 3 (-60), 6 (40), 4 (120), 5 (300).
    ASSERT_TRUE(play().Tap("EventPrev"));
    play().RunSeconds(0.5f);
    EXPECT_EQ(panel->EventID, 7);
    ASSERT_TRUE(play().Tap("EventPrev"));
    play().RunSeconds(0.5f);
    EXPECT_EQ(panel->EventID, 5) << "from the first to the last";
    ASSERT_TRUE(play().Tap("EventNext"));
    play().RunSeconds(0.5f);
    EXPECT_EQ(panel->EventID, 7) << "from the last to the first";
    EXPECT_FALSE(Icon(7)->READY_FLG) << "stepping arms nothing";
    EXPECT_TRUE(Icon(2)->READY_FLG) << "and leaves the armed icon armed";
    // The armed icon's tap asks about the event the panel shows.
    ASSERT_TRUE(play().Tap("EventIcon2"));
    play().RunSeconds(0.3f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    // Icon 2 is tapped and yet the question is about 7: the tap needs an armed icon, but the event
    // asked about comes from the panel, where the arrows left it.
    EXPECT_EQ(ComponentOf<ConfirmManager>(GameObject::Find("UiCONFIRM"))->eventdata->EVENTID, 7);
    ASSERT_TRUE(play().Tap("UiCANCEL"));
    play().RunSeconds(0.3f);

    const float x = city->MAP->transform()->localPosition.x;
    ASSERT_TRUE(play().Press("TapRight"));
    // The press's own frame moves the map too, so the hold lasts 11 frames, and 11 times 30 is the
    // 330 below.
    play().RunFrames(10);
    ASSERT_TRUE(play().Release("TapRight"));  // held over the press's frame and these ten
    EXPECT_FLOAT_EQ(city->MAP->transform()->localPosition.x, x - 330) << "30 a frame while held";
    EXPECT_FLOAT_EQ(city->MAPposBK.x, x - 330) << "the map rests where it was left";
    // A hold that outlived its release would move the map another 150 in these five frames.
    play().RunFrames(5);
    EXPECT_FLOAT_EQ(city->MAP->transform()->localPosition.x, x - 330);
}

TEST_F(Town, EverySelectionKeepsTheIconsInViewAndItsCaptionOffTheOtherIcons) {
    // The events the sample districts were laid out with (others may be added closer together).
    const std::set<std::string> kAuthored = {"EventIcon2",  "EventIcon3",  "EventIcon4",  "EventIcon5",
                                             "EventIcon6",  "EventIcon7",  "EventIcon10", "EventIcon11",
                                             "EventIcon12", "EventIcon14", "EventIcon15"};
    EnterTown();
    for (int district = 0; district < 2; ++district) {
        // The ids are kept and not the objects, so each icon is looked up by its name when its
        // turn comes.
        std::vector<int> ids;
        for (const Ref<GameObject>& object : city->EventIconPrefabs)
            ids.push_back(object->GetComponent<EventIconManager>()->EVdata.EVENTID);
        ASSERT_GE(ids.size(), 5u);
        // Every icon can show at once when the district's icons span less than the view leaves them.
        float loX = 1e9f, hiX = -1e9f, loY = 1e9f, hiY = -1e9f;
        for (const Ref<GameObject>& object : city->EventIconPrefabs) {
            const Vector3 at = object->GetComponent<EventIconManager>()->EVdata.POS;
            loX = std::min(loX, at.x), hiX = std::max(hiX, at.x), loY = std::min(loY, at.y), hiY = std::max(hiY, at.y);
        }
        // The spans are between icon centres. The first district reaches from x -260 to 300, which
        // is 560 and within the 800. A district that spans more in either direction is excused
        // from showing every icon whole, but not from the caption checks.
        const bool fits = hiX - loX <= 800 && hiY - loY <= 480;
        for (int id : ids) {
            SCOPED_TRACE("event " + std::to_string(id));
            // The build arms one icon by itself, and that one must not be tapped here: the dialog
            // would open and stand over the map for the rest of the loop.
            if (!Icon(id)->READY_FLG) {  // a second tap would ask
                ASSERT_TRUE(play().Tap("EventIcon" + std::to_string(id)));
                play().RunSeconds(0.6f);
            }
            ASSERT_TRUE(Icon(id)->READY_FLG);
            Ref<IconSelectManager> marker = city->SelectFX->GetComponent<IconSelectManager>();
            const Ref<GameObject> plate = marker->UiDISCRIPTIONBASE;
            const Vector3 p = plate->transform()->position();
            const Vector2 half = DrawnSize(plate) / 2;
            // Both the plate and the view are upright rectangles, so two opposite corners inside
            // mean the whole plate is inside.
            for (const Vector3& corner : {p + Vector3{-half.x, -half.y, 0}, p + Vector3{half.x, half.y, 0}})
                EXPECT_TRUE(Inside(city->CityMASK, corner, 0)) << "the caption stays in the view";
            for (const Ref<GameObject>& object : city->EventIconPrefabs) {
                const Vector3 at = object->transform()->position();
                if (fits) {
                    EXPECT_TRUE(Inside(city->CityMASK, at, 48)) << object->name << " shows whole";
                }
                // The selected icon is left out because the caption and the pictures belong to it
                // and may lie close by.
                if (object == marker->SELECTEVENT || !kAuthored.contains(object->name)) continue;
                // An icon counts as reaching 48 units from its centre on each side, and it is
                // covered only when it overlaps on both axes. With a plate 200 wide, an icon
                // centred 140 to the side still overlaps across, as 140 is less than 100 + 48.
                const bool covered = std::abs(at.x - p.x) < half.x + 48 && std::abs(at.y - p.y) < half.y + 48;
                EXPECT_FALSE(covered) << object->name << " is under the caption";
                for (const Ref<Image>& slot : {city->UiEVENTIMAGE_A, city->UiEVENTIMAGE_B, city->UiEVENTIMAGE_C,
                                               city->UiEVENTIMAGE_D, city->UiEVENTIMAGE_E_L, city->UiEVENTIMAGE_E_R}) {
                    // A slot that is switched off, itself or through a parent, draws nothing and
                    // so can cover nothing.
                    if (!slot->gameObject()->activeInHierarchy()) continue;
                    const Vector3 q = slot->transform()->position();
                    const Vector2 s = RectTransform::Of(slot->gameObject())->size() / 2;
                    EXPECT_FALSE(std::abs(at.x - q.x) < s.x + 48 && std::abs(at.y - q.y) < s.y + 48)
                        << object->name << " is under the picture " << slot->gameObject()->name;
                }
            }
        }
        // The move is made after the first pass only, so the second pass reads the other
        // district's icons. Its ids are collected anew at the top of the loop, once the wipe has
        // had its time to end.
        if (district == 0) {
            RunEvent(5);  // the move to the second district
            play().RunSeconds(3);
        }
    }
}

}  // namespace
