// The whole road a new player walks, by taps on named objects: the title, the slot screen and a new game on
// NORMAL, the opening cut scene and its guided battle, the town, a story event and a town battle to its result,
// the town again with its automatic save, a save into slot 1 from the main menu, the options' way back to the
// title, and slot 1 loaded from the title to go on. Each screen is drawn at 540 x 1000 and held to a few pixel
// probes; the loaded record is held to the saved one field by field.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/BattlePlayer.h"
#include "battle/BattleManager.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/SaveSlotManager.h"
#include "dialogs/SlotManager.h"
#include "engine/io/SaveFile.h"
#include "engine/render/Viewport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "shell/records/SoulDataAssets.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/OpeningGuide.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/ScreenCheck.h"
#include "tests/scenarios/ScreenTexts.h"
#include "tests/scenarios/TownEvent.h"
#include "world/CityManager.h"

using LongLived::Director;

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
    int Max() const { return std::max({r, g, b}); }
};

// A screenshot read back for probing, at canvas points (y up, origin at the centre).
class Picture {
public:
    explicit Picture(const std::string& png) {
        if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
            surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
        if (surface_) {
            vp_.pixelWidth = surface_->w;
            vp_.pixelHeight = surface_->h;
        }
    }
    bool ok() const { return bool(surface_); }
    Rgb At(Vector2 units) const {
        if (!surface_) return {-1, -1, -1};
        const Vector2 p = vp_.ToPixels(units);
        const int x = std::clamp(int(p.x), 0, surface_->w - 1), y = std::clamp(int(p.y), 0, surface_->h - 1);
        const auto* px = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {px[0], px[1], px[2]};
    }
    Rgb At(const Ref<GameObject>& object, Vector2 offset = {}) const {
        const Vector3 at = object->transform()->position();
        return At(Vector2{at.x + offset.x, at.y + offset.y});
    }
    // Whether a row through the object's centre, `half` units either side, crosses the gold of the game's letters.
    bool GoldAlong(Vector2 centre, float half) const {
        for (float x = -half; x <= half; x += 2) {
            const Rgb c = At(Vector2{centre.x + x, centre.y});
            if (c.r > 180 && c.g > 110 && c.b < 80) return true;
        }
        return false;
    }
    bool GoldAlong(const Ref<GameObject>& object, float half) const {
        const Vector3 at = object->transform()->position();
        return GoldAlong(Vector2{at.x, at.y}, half);
    }
    // The share of a fine grid over the whole view that shows more than the night behind every screen.
    float Lit() const {
        int lit = 0, all = 0;
        for (int j = 0; j < 100; ++j)
            for (int i = 0; i < 55; ++i, ++all)
                lit += At(Vector2{-550.0f + 20 * i + 10, 1000.0f - 20 * j - 10}).Max() > 60;
        return float(lit) / float(all);
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
    Viewport vp_;
};

class WholeRoad : public Scenario {
protected:
    // The screen drawn at 540 x 1000 into the save folder (SV_KEEP_SCREENSHOTS names a folder that keeps a copy),
    // and held to not being dark: every screen shows more than its night. Every text on it fits its plate and the
    // screen, and none the word tables translate shows in Japanese in another language.
    Picture Shot(const std::string& name) {
        const std::string file = (saveDir() / name).string();
        std::string why;
        EXPECT_TRUE(play().Screenshot(file, why)) << why;
        if (const char* keep = std::getenv("SV_KEEP_SCREENSHOTS"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(screen_texts::Lines(screen_texts::Misfits(12)), "") << "on " << name;
        EXPECT_EQ(screen_check::Lines(screen_check::Unexplained(screen_check::Faults(), screen_check::KnownFaults())),
                  "")
            << "on " << name;
        if (gm && gm->LANG != ELANG::JAPANESE) {
            EXPECT_EQ(screen_texts::Lines(screen_texts::Untranslated(*gm, gm->LANG)), "") << "on " << name;
        }
        Picture picture(file);
        EXPECT_TRUE(picture.ok()) << name;
        EXPECT_GT(picture.Lit(), 0.015f) << name << " is dark";
        return picture;
    }

    OrderedJson SlotDocument(int slot) const {
        std::ifstream in(saveDir() / (GameManager::SlotKey(slot) + SaveFile::kExtension));
        if (!in) return {};
        OrderedJson doc = OrderedJson::parse(in, nullptr, false);
        return doc.is_discarded() ? OrderedJson() : doc.value(GameManager::SlotKey(slot), OrderedJson());
    }
    // The live record as a slot file holds it, written to a scratch slot.
    OrderedJson LiveRecord() {
        EXPECT_TRUE(gm->Save(5));
        OrderedJson doc = SlotDocument(5);
        std::filesystem::remove(saveDir() / (GameManager::SlotKey(5) + SaveFile::kExtension));
        return doc;
    }

    // A dialog of this kind is up; its button is tapped.
    void Answer(ECONFIRM kind, const char* button) {
        ASSERT_TRUE(play().IsActive("UiCONFIRM")) << "no dialog for " << button;
        ASSERT_EQ(dialog->eCONFIRM, kind);
        ASSERT_TRUE(play().Tap(button)) << button;
        play().RunSeconds(0.3f);
    }

    // Whether two objects' rectangles (unscaled, in canvas units) cover each other.
    static bool Overlap(const Ref<GameObject>& a, const Ref<GameObject>& b) {
        const Vector3 p = a->transform()->position(), q = b->transform()->position();
        const Vector2 s = RectTransform::Of(a.get())->size(), t = RectTransform::Of(b.get())->size();
        return std::abs(p.x - q.x) < (s.x + t.x) / 2 && std::abs(p.y - q.y) < (s.y + t.y) / 2;
    }

    // Whether the town's map is up and takes taps: no event running, the main menu back.
    bool InTown() const { return city && !city->BPrefab && TownEventIcon(4) && mm && mm->STATE == MENU::ESTATE::STORY; }

    // Taps the cut scene's tap area until `done`, or the time runs out.
    bool TapThrough(const std::function<bool()>& done, float seconds) { return TapThroughCut(play(), done, seconds); }

    Ref<GameManager> gm;
    Ref<MainManager> mm;
    Ref<CityManager> city;
    Ref<ConfirmManager> dialog;
    Ref<SaveSlotManager> slots;
};

TEST_F(WholeRoad, FromTheTitleThroughTheTownAndBackToTheTitleAndOn) {
    // A seed whose town battle the careful player wins (a member acting as the last enemy of a wave falls still
    // stalls the turn). The guided opening battle before it draws from the same source, so a longer opening
    // moves the town battle's rolls.
    options.seed = 4;
    options.seedGiven = true;
    Boot();
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 5));
    gm = LongLived::Shell();
    mm = LongLived::Menu();
    city = LongLived::Town();
    dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    slots = gm->UiSAVESLOT->GetComponent<SaveSlotManager>();
    play().RunSeconds(0.5f);
    {
        SCOPED_TRACE("the title");
        Picture title = Shot("road-01-title.png");
        EXPECT_TRUE(title.GoldAlong(Vector2{0, -520}, 300)) << "the start prompt's letters";
        EXPECT_TRUE(title.GoldAlong(Vector2{0, 425}, 480)) << "the title's letters";
    }

    // ---- a new game in slot 1 ----
    ASSERT_TRUE(play().Tap("UiStartButton"));
    play().RunSeconds(0.8f);
    ASSERT_TRUE(play().IsActive("UiSAVESLOT"));
    {
        SCOPED_TRACE("the slot screen");
        Picture screen = Shot("road-02-slots.png");
        const Rgb plate = screen.At(Ref<GameObject>(slots->Slot(1)->gameObject()), {200, -50});
        EXPECT_GT(plate.r, plate.b) << "slot 1's warm plate";
    }
    ASSERT_TRUE(play().Tap("SLOT1"));
    play().RunSeconds(0.3f);
    Answer(ECONFIRM::NEW, "UiOK");
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::GAMEMODE);
    {
        SCOPED_TRACE("the difficulty");
        Picture asked = Shot("road-03-difficulty.png");
        const Rgb ok = asked.At(dialog->UiOK);
        EXPECT_GT(ok.r, 180) << "the dialog's gold OK";
        EXPECT_GT(ok.g, 120);
        EXPECT_LT(ok.b, 60);
    }
    ASSERT_TRUE(play().Tap("UiOPT_GAMEMODE_NORMAL"));
    Answer(ECONFIRM::GAMEMODE, "UiOK");
    Answer(ECONFIRM::NOAUTOSAVE, "UiCLOSE");
    SoulData* record = gm->Record();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GAMEMODE, EGAMEMODE::NORMAL);

    // ---- the opening cut scene and its guided battle ----
    ASSERT_TRUE(play().RunUntil(
        [] {
            auto d = Director();
            return d && d->CUTOBJ && d->CutSceneFLG && d->BehaviorIndex > 0;
        },
        10))
        << "the opening never started";
    play().RunSeconds(2.0f);
    {
        SCOPED_TRACE("the opening");
        Shot("road-04-opening.png");
    }
    ASSERT_TRUE(TapThrough(
        [] {
            auto d = Director();
            return d && d->OpeningFLG_8 && !d->BCHARs.empty();
        },
        120))
        << "the opening's battle never came";
    play().RunSeconds(2.5f);  // the battle's set-up and its first page
    ASSERT_TRUE(play().RunUntil(
        [this] {
            if (play().IsActive("UiCONFIRM")) play().Tap("UiCLOSE");
            play().RunSeconds(0.3f);
            return !play().IsActive("UiCONFIRM");
        },
        10))
        << "the battle's pages never closed";
    play().RunSeconds(1.0f);
    {
        SCOPED_TRACE("the guided battle");
        Picture battle = Shot("road-05-guided-battle.png");
        EXPECT_TRUE(battle.GoldAlong(Director()->BACTION, 120)) << "the ACTION button's label";
    }
    OpeningGuide guide(play());
    ASSERT_TRUE(guide.WinByTaps()) << guide.why();

    // The cut goes on after the battle, to its end in the town; every frame of the hand-over shows something.
    ASSERT_TRUE(TapThrough([this] { return !city->BPrefab; }, 120)) << "the opening never ended";
    ASSERT_TRUE(play().RunUntil([this] { return InTown(); }, 10)) << "the town never came";
    play().RunSeconds(0.3f);
    {
        SCOPED_TRACE("the town as the opening hands over");  // no black cover left over the map
        Shot("road-06-handover.png");
    }
    EXPECT_EQ(mm->BACTIONtext->text, gm->ConvT_WORD("SAVE")) << "the battle inside the cut gave the bar back";
    play().RunSeconds(1.5f);
    EXPECT_NE(std::ranges::find(record->CLEAREVENTs, CUT::ECUTID::OPENING), record->CLEAREVENTs.end());
    {
        SCOPED_TRACE("the town");
        Picture town = Shot("road-06-town.png");
        const Rgb icon = town.At(Ref<GameObject>(TownEventIcon(4)->gameObject()), {34, -34});
        EXPECT_GT(icon.r, 170) << "the battle event's red icon";
        EXPECT_LT(icon.g, 60);
    }

    // ---- a story event ----
    const int storyMinutes = record->DAY * 1440 + record->HOUR * 60 + record->MIN;
    ASSERT_TRUE(RunTownEvent(play(), 2));
    ASSERT_TRUE(play().RunUntil([this] { return bool(city->BPrefab); }, 3)) << "the story made no director";
    play().RunSeconds(2.0f);
    {
        SCOPED_TRACE("the story");
        Shot("road-07-story.png");
    }
    // The story enters the station's dungeon; its exit node leads back to the town.
    ASSERT_TRUE(TapThrough([] { return bool(GameObject::Find("ROOM_1_EXIT")); }, 60))
        << "the story never reached its dungeon";
    play().RunSeconds(1.5f);
    ASSERT_TRUE(play().Tap("ROOM_1_EXIT"));
    play().RunSeconds(0.3f);
    ASSERT_TRUE(play().Tap("UiOK")) << "the exit asked nothing";
    ASSERT_TRUE(play().RunUntil([this] { return !city->BPrefab; }, 10)) << "the dungeon never ended";
    ASSERT_TRUE(play().RunUntil([this] { return InTown(); }, 10));
    play().RunSeconds(1.5f);
    EXPECT_NE(std::ranges::find(record->CLEAREVENTs, CUT::ECUTID::SOULCONTACT), record->CLEAREVENTs.end());
    EXPECT_GT(record->DAY * 1440 + record->HOUR * 60 + record->MIN, storyMinutes) << "the clock moved on";

    // ---- a town battle, played with care, to its result ----
    const int yen = record->YEN;
    std::filesystem::remove(saveDir() / (GameManager::SlotKey(9) + SaveFile::kExtension));
    ASSERT_TRUE(RunTownEvent(play(), 4));
    ASSERT_TRUE(play().RunUntil([] { return bool(Director()); }, 3)) << "the battle made no director";
    // A new player who minds the party's HP and the enemies' numbers wins it.
    BattlePlayer::Options careful;
    careful.cards = BattlePlayer::Cards::Careful;
    BattlePlayer player(play(), careful);
    ASSERT_TRUE(player.WaitForChoice(60 * 10)) << player.why();
    {
        SCOPED_TRACE("the town battle");
        Picture battle = Shot("road-08-battle.png");
        auto bm = Director();
        ASSERT_FALSE(bm->BCHARENEMYs.empty());
        EXPECT_TRUE(battle.GoldAlong(bm->BACTION, 120)) << "the ACTION button's label";
        // The battle's buttons keep clear of the main menu's, which stay up.
        for (const Ref<GameObject>& own : {bm->UiLOGBUTTON, bm->UiESCAPE})
            for (const Ref<GameObject>& menu : {mm->BOPTION, mm->UiMISSION_BUTTON})
                EXPECT_FALSE(Overlap(own, menu)) << own->name << " and " << menu->name;
    }
    ASSERT_EQ(player.Play(), BattlePlayer::Outcome::Won) << player.why();
    play().RunSeconds(2.0f);  // the result's rows count up
    {
        SCOPED_TRACE("the result");
        Picture result = Shot("road-09-result.png");
        EXPECT_TRUE(result.GoldAlong(Vector2{0, -26}, 150)) << "the result panel's title";
    }
    EXPECT_GT(record->YEN, yen) << "the battle paid";
    ASSERT_TRUE(play().Tap("ResulButton"));
    ASSERT_TRUE(play().RunUntil([this] { return InTown(); }, 10)) << "the result tap never reached the town";
    play().RunSeconds(1.5f);
    EXPECT_TRUE(std::filesystem::exists(saveDir() / (GameManager::SlotKey(9) + SaveFile::kExtension)))
        << "the town's automatic save";
    EXPECT_EQ(mm->BACTIONtext->text, gm->ConvT_WORD("SAVE")) << "the bar is the town's again";
    {
        SCOPED_TRACE("the town after the battle");
        Shot("road-10-town-again.png");
    }

    // ---- the main menu's save button: slot 1 ----
    ASSERT_TRUE(play().Tap("BACTION")) << "the town's SAVE button";
    play().RunSeconds(0.8f);
    ASSERT_TRUE(play().IsActive("UiSAVESLOT"));
    EXPECT_EQ(slots->UiSAVE_TEXT->text, "SAVE DATA");
    ASSERT_TRUE(play().Tap("SLOT1"));
    play().RunSeconds(0.3f);
    Answer(ECONFIRM::SAVE, "UiOK");
    ASSERT_TRUE(play().RunUntil([this] { return dialog->eCONFIRM == ECONFIRM::SAVEDE; }, 3)) << "never saved";
    OrderedJson saved = SlotDocument(1);
    ASSERT_FALSE(saved.is_null()) << "slot 1 was written";
    const int savedYen = record->YEN;
    const auto savedItems = record->itemDatas.size();
    {
        SCOPED_TRACE("saved");
        Shot("road-11-saved.png");
        EXPECT_EQ(slots->Slot(1)->UiYEN->text, std::to_string(savedYen));
    }
    Answer(ECONFIRM::SAVEDE, "UiCLOSE");
    ASSERT_TRUE(play().Tap("UiSAVECLOSE"));
    play().RunSeconds(0.5f);
    ASSERT_FALSE(play().IsActive("UiSAVESLOT"));

    // ---- the options' way back to the title ----
    ASSERT_TRUE(play().Tap("BOPTION"));
    play().RunSeconds(0.3f);
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::OPTION);
    {
        SCOPED_TRACE("the options");
        Shot("road-12-options.png");
    }
    ASSERT_TRUE(play().Tap("UiOPT_TITLE")) << "the options' return to the title";
    play().RunSeconds(0.3f);
    Answer(ECONFIRM::TILTE, "UiOK");
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 10)) << "the title never came back";
    play().RunSeconds(0.5f);
    EXPECT_TRUE(gm->TITLE_FLG);
    {
        SCOPED_TRACE("the title again");
        Shot("road-13-title-again.png");
    }

    // ---- slot 1 loaded from the title ----
    ASSERT_TRUE(play().Tap("UiStartButton"));
    play().RunSeconds(0.8f);
    ASSERT_TRUE(play().IsActive("UiSAVESLOT"));
    EXPECT_FALSE(slots->Slot(1)->EMPTY);
    EXPECT_EQ(slots->Slot(1)->UiYEN->text, std::to_string(savedYen));
    EXPECT_TRUE(play().IsActive("UiAUTOSAVE")) << "the continue entry of the automatic save";
    {
        SCOPED_TRACE("the slots to load");
        Shot("road-14-slots-saved.png");
    }
    ASSERT_TRUE(play().Tap("SLOT1"));
    play().RunSeconds(0.3f);
    Answer(ECONFIRM::LOAD, "UiOK");
    ASSERT_TRUE(play().RunUntil([this] { return !gm->TITLE_FLG && InTown(); }, 15)) << "slot 1 never entered play";
    play().RunSeconds(1.5f);
    {
        SCOPED_TRACE("the town loaded");
        Picture town = Shot("road-15-town-loaded.png");
        const Rgb icon = town.At(Ref<GameObject>(TownEventIcon(4)->gameObject()), {34, -34});
        EXPECT_GT(icon.r, 170) << "the battle event's icon, selected again after the load";
        EXPECT_LT(icon.b, 60);
    }

    // What the player would miss: the money, the clock, the district, the cleared story, the bag, the party.
    record = gm->Record();
    EXPECT_EQ(record->YEN, savedYen);
    EXPECT_EQ(record->itemDatas.size(), savedItems);
    EXPECT_EQ(record->GAMEMODE, EGAMEMODE::NORMAL);
    EXPECT_NE(std::ranges::find(record->CLEAREVENTs, CUT::ECUTID::SOULCONTACT), record->CLEAREVENTs.end());
    OrderedJson loaded = LiveRecord();
    // Where the stage put each character last is set again by the next battle.
    for (OrderedJson* doc : {&saved, &loaded})
        for (auto& c : (*doc)["CDats"]) c.erase("BATTLEPOS");
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        SCOPED_TRACE(it.key());
        ASSERT_TRUE(loaded.contains(it.key()));
        if (it.key() == "STOP_PLAYTIME_FLG") continue;  // the play-time counter's own switch
        if (it.key() == "PLAYTIME") {                   // counted on since entering play again
            EXPECT_GE(loaded[it.key()].get<int>(), it.value().get<int>());
            EXPECT_LE(loaded[it.key()].get<int>(), it.value().get<int>() + 30);
            continue;
        }
        EXPECT_TRUE(loaded[it.key()] == it.value()) << OrderedJson::diff(it.value(), loaded[it.key()]).dump();
    }

    // And on: the move to the second district.
    ASSERT_TRUE(RunTownEvent(play(), 5));
    play().RunSeconds(2.5f);
    EXPECT_EQ(record->aDRESS, EV::ADRESS::suzaku_1_2);
    EXPECT_TRUE(TownEventIcon(10)) << "the second district's map";
}

}  // namespace
