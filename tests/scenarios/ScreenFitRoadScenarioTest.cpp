// The road's screens played in each of the ten languages besides Japanese, by taps from a new game or a loaded slot:
// the title, the slot screen and the new game's questions, the opening cut scene and its guided battle with its
// pages, the town, the item screen's tabs and their pages, the equipment and its wide view, the options, the navi
// window's reference pages, the station's story and its dungeon rooms with their scene, talk, questions, gear box
// and seller, the town's shop, the chase, the story's last chapters, the overpass with its guided battle of the
// other form, and the dawn's ending with its credits, its save screen and the title. No text a player sees on them, at
// the named screens or at any frame between, shows Japanese (in Chinese, kana), and in Korean, Hindi and Chinese every
// character of every text has its glyph in the loaded fonts. A screen is added as a row of its road: what it is called
// and the taps that reach it.
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/BattlePlayer.h"
#include "app/ChasePlayer.h"
#include "app/Game.h"
#include "app/ScriptRunner.h"
#include "battle/BattleManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "tests/ProcessLocale.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/LoadedSlot.h"
#include "tests/scenarios/OpeningGuide.h"
#include "tests/scenarios/ScreenTexts.h"
#include "tests/scenarios/StoryEvent.h"
#include "tests/scenarios/TownEvent.h"

using LongLived::Director;

namespace {

using Reached = ::testing::AssertionResult;
using Reach = std::function<Reached(Driver&)>;

struct Screen {
    const char* name;
    Reach reach;
};

struct Road {
    const char* name;
    // Null: a new game from the title, watched from the first frame; else the play a saved slot has behind it,
    // loaded by taps, watched from the town it loads into.
    std::function<void(SoulData&)> played;
    std::vector<Screen> screens;
};

// The taps and waits of a driver script.
Reach Script(std::string text) {
    return [text](Driver& play) -> Reached {
        std::ostringstream out, err;
        if (ScriptRunner::RunText(text, "road.txt", play, out, err) != 0)
            return ::testing::AssertionFailure() << err.str();
        return ::testing::AssertionSuccess();
    };
}

// The pages and questions that are up are closed.
Reached ClosePages(Driver& play) {
    for (int i = 0; i < 8 && play.IsActive("UiCONFIRM"); ++i) {
        play.Tap("UiCLOSE");
        play.RunSeconds(0.5f);
    }
    if (play.IsActive("UiCONFIRM")) return ::testing::AssertionFailure() << "a page stays up";
    return ::testing::AssertionSuccess();
}

// A tab that opens its first page over itself: the page is closed.
Reach Tab(std::string button) {
    return [button](Driver& play) -> Reached {
        if (!play.Tap(button)) return ::testing::AssertionFailure() << button << " took no tap";
        play.RunSeconds(0.5f);
        return ClosePages(play);
    };
}

// The dungeon's talk tapped on to its end; a question on the way is cancelled.
Reached ReadTalk(Driver& play) {
    const bool ended = play.RunUntil(
        [&] {
            auto bm = Director();
            if (!bm || !bm->DUNGEONTALK) return true;
            if (play.IsActive("UiCONFIRM"))
                play.Tap("UiCANCEL") || play.Tap("UiCLOSE");
            else if (play.IsActive("EventButton"))
                play.Tap("EventButton");
            play.RunSeconds(0.4f);
            return false;
        },
        30);
    play.RunSeconds(0.5f);
    if (!ended) return ::testing::AssertionFailure() << "the talk never ended";
    return ::testing::AssertionSuccess();
}

// An object of the room tapped; its first line or question is on the screen.
Reach Talk(std::string object) {
    return [object](Driver& play) -> Reached {
        if (!play.Tap(object)) return ::testing::AssertionFailure() << object << " took no tap";
        play.RunSeconds(0.6f);
        return ::testing::AssertionSuccess();
    };
}

// Tapped until it asks (the rooms take taps again a moment after a talk or a screen closes).
Reach Asks(std::string object) {
    return [object](Driver& play) -> Reached {
        const bool asked = play.RunUntil(
            [&] {
                play.Tap(object);
                play.RunSeconds(0.5f);
                return play.IsActive("UiCONFIRM");
            },
            5);
        if (!asked) return ::testing::AssertionFailure() << object << " never asked";
        return ::testing::AssertionSuccess();
    };
}

// One way after the other.
Reach Then(Reach first, Reach second) {
    return [first, second](Driver& play) -> Reached {
        if (auto done = first(play); !done) return done;
        return second(play);
    };
}

Reach AfterTalk(Reach next) { return Then(ReadTalk, next); }

// A neighbour node tapped, the next room released.
Reach Move(std::string node) {
    return AfterTalk([node](Driver& play) -> Reached {
        auto bm = Director();
        if (!bm) return ::testing::AssertionFailure() << "no dungeon";
        const auto from = bm->CURRENT_ROOMID;
        const bool moved = play.RunUntil(
            [&] {
                play.Tap(node);
                play.RunSeconds(0.5f);
                return bm && bm->CURRENT_ROOMID != from;
            },
            5);
        if (!moved) return ::testing::AssertionFailure() << node << " never moved the party";
        play.RunSeconds(2);
        return ::testing::AssertionSuccess();
    });
}

void Cleared(SoulData& r, std::initializer_list<CUT::ECUTID> ids) {
    for (CUT::ECUTID id : ids) r.CLEAREVENTs.push_back(id);
}

// The town's own screen, no event's director over it.
bool BackInTown() {
    auto city = LongLived::Town();
    auto mm = LongLived::Menu();
    return city && !city->BPrefab && mm && mm->STATE == MENU::ESTATE::STORY;
}

// A story event run from its icon: its scene read, each battle it starts won by the careful player, and the scene
// read on to the town.
Reached Chapter(Driver& play, int event, int battles) {
    if (auto won = PlayStoryEvent(play, event, battles); !won) return won;
    if (!TapThroughCut(play, BackInTown, 90))
        return ::testing::AssertionFailure() << "event " << event << "'s scene never ended";
    play.RunSeconds(1.5f);
    return ClosePages(play);
}

// A scene read on until `done`, then a moment for the screen to settle.
Reach ReadUntil(std::function<bool(Driver&)> done, float seconds, std::string what) {
    return [done, seconds, what](Driver& play) -> Reached {
        if (!TapThroughCut(
                play, [&] { return done(play); }, seconds))
            return ::testing::AssertionFailure() << what;
        play.RunSeconds(1.5f);
        return ::testing::AssertionSuccess();
    };
}

Reach InRoom(DUN::EROOMID room, std::string what) {
    return ReadUntil([room](Driver& play) { return InDungeonRoom(play, room); }, 90, std::move(what));
}

const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = {
        {"NewGame",
         nullptr,
         {
             {"the slot screen", Script("tap UiStartButton\nwait 0.8\n")},
             {"the new game's question", Script("tap SLOT1\nwait 0.3\n")},
             {"the difficulty", Script("tap UiOK\nwait 0.3\n")},
             {"the no-autosave notice", Script("tap UiOK\nwait 0.3\n")},
             {"the opening", Script("tap UiCLOSE\nwait 5\n")},
             {"the opening battle's first page",
              [](Driver& play) -> Reached {
                  auto page = [&play] {
                      auto bm = Director();
                      return bm && bm->OpeningFLG_8 && !bm->BCHARs.empty() && play.IsActive("UiCONFIRM");
                  };
                  if (!TapThroughCut(play, page, 120)) return ::testing::AssertionFailure() << "no battle page";
                  play.RunSeconds(0.5f);
                  return ::testing::AssertionSuccess();
              }},
             {"the opening battle", Then(ClosePages, Script("wait 1\n"))},
             {"the town the opening hands over",
              [](Driver& play) -> Reached {
                  OpeningGuide guide(play);
                  if (!guide.WinByTaps()) return ::testing::AssertionFailure() << guide.why();
                  auto town = [] { return LongLived::Town() && !LongLived::Town()->BPrefab && TownEventIcon(4); };
                  if (!TapThroughCut(play, town, 120)) return ::testing::AssertionFailure() << "no town";
                  play.RunSeconds(2);
                  return ::testing::AssertionSuccess();
              }},
         }},
        {"TownMenus",
         [](SoulData& r) { Cleared(r, {CUT::ECUTID::OPENING}); },
         {
             {"the town", ClosePages},
             {"the item screen", Script("tap BSTORAGE\nwait 1\n")},
             {"the gear tab's first page", Script("tap BGEAR\nwait 0.5\n")},
             {"the gear tab", ClosePages},
             {"the armour tab", Tab("BSUB_ARMOR")},
             {"the skill tab", Tab("BSKILL")},
             {"the important tab", Tab("BIMP")},
             {"the equipment", Script("back\nwait 1\ntap BEQUIPMENTSTORY\nwait 0.6\n")},
             {"the weapons' wide view", Script("tap B_WEAPON_M\nwait 0.3\n")},
             {"the options", Script("back\nwait 0.5\nback\nwait 0.5\ntap BOPTION\nwait 0.5\n")},
             {"the navi window", Script("tap UiCLOSE\nwait 0.5\ntap UiMISSION_BUTTON\nwait 0.3\n")},
             {"the reference", Script("tap UiREFERENCE_BUTTON\nwait 0.3\n")},
             {"a reference page", Script("tap TRCon(Clone)\nwait 0.3\n")},
             {"the missions", Script("tap UiCLOSE\nwait 0.3\ntap UiMISSION_BUTON\nwait 0.3\n")},
             {"the dictionary", Script("tap UiDICTIONARY_BUTON\nwait 0.3\n")},
             {"the return to the title's question",
              Script("tap NaviClose\nwait 0.3\ntap BOPTION\nwait 0.5\ntap UiOPT_TITLE\nwait 0.3\n")},
             {"the title again", Script("tap UiOK\nwait 3\n")},
             {"the slot screen with the saved slot", Script("tap UiStartButton\nwait 0.8\n")},
         }},
        {"StationDungeon",
         // The ramp's exit cleared: the station's floor map is open.
         [](SoulData& r) {
             Cleared(r, {CUT::ECUTID::OPENING, CUT::ECUTID::RAMP_EXIT});
         },
         {
             {"the station's story and the first room", [](Driver& play) { return EnterFirstDungeon(play); }},
             {"the next room", Move("ROOM_1_B")},
             {"the floor map", Script("tap UiMAPALLBUTTON\nwait 0.5\n")},
             {"the chest's find", Then(Script("tap UiMAPALLBUTTON\nwait 0.5\n"), Talk("OBJ_D001_BOX1"))},
             {"the first room again", Move("ROOM_1_A")},
             {"the sign's talk", Talk("OBJ_D001_SIGN1")},
             {"the medic's quick heal", AfterTalk(Asks("OBJ_D001_MEDIC"))},
             {"the dungeon's equipment", AfterTalk(Script("wait 1\ntap BEQUIPMENTSTORY\nwait 0.8\n"))},
             {"the dungeon's item screen", Script("tap BEQUIPMENTSTORY\nwait 0.8\ntap BSTORAGE\nwait 1\n")},
             {"the dungeon again", Script("tap BSTORAGE\nwait 1\n")},
             {"the exit's question", Then(AfterTalk(ClosePages), Asks("ROOM_1_EXIT"))},
             {"the town after the dungeon", Script("tap UiOK\nwait 5\n")},
         }},
        {"StationRooms",
         [](SoulData& r) { Cleared(r, {CUT::ECUTID::OPENING}); },
         {
             {"the station's story and the first room", [](Driver& play) { return EnterFirstDungeon(play); }},
             {"the concourse's scene",
              [](Driver& play) -> Reached {
                  auto bm = Director();
                  if (!bm || !play.Tap("ROOM_1_B")) return ::testing::AssertionFailure() << "no way to the concourse";
                  if (!play.RunUntil([&] { return bm && bm->CUTSUB_FLG; }, 4))
                      return ::testing::AssertionFailure() << "the concourse's scene never began";
                  play.RunSeconds(1);
                  return ::testing::AssertionSuccess();
              }},
             {"the concourse after its scene",
              [](Driver& play) -> Reached {
                  auto bm = Director();
                  if (!TapThroughCut(
                          play, [&] { return bm && !bm->CUTSUB_FLG; }, 30))
                      return ::testing::AssertionFailure() << "the concourse's scene never ended";
                  play.RunSeconds(2.5f);
                  return ::testing::AssertionSuccess();
              }},
             {"the old kiosk", Move("ROOM_1_C")},
             {"the locker's gear box", Then(Talk("OBJ_D001_LOCKER"), Script("tap EventButton\nwait 1\n"))},
             {"the gear box's carried gear", Script("tap BSELL\nwait 0.5\n")},
             {"the seller's shop", Then(Script("tap BSHOPCLOSE\nwait 1\n"),
                                        AfterTalk(Then(Talk("OBJ_D001_SELLER"), Script("tap EventButton\nwait 1\n"))))},
             {"the seller's buying", Script("tap BSELL\nwait 0.5\n")},
             {"the kiosk again", Script("tap BSHOPCLOSE\nwait 1\n")},
         }},
        {"Shop",
         [](SoulData& r) {
             Cleared(r, {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT});
         },
         {
             {"the second district",
              [](Driver& play) -> Reached {
                  if (auto closed = ClosePages(play); !closed) return closed;
                  if (auto ran = RunTownEvent(play, 5); !ran) return ran;
                  play.RunSeconds(3);
                  return ClosePages(play);
              }},
             {"the shop",
              [](Driver& play) -> Reached {
                  if (auto ran = RunTownEvent(play, 18); !ran) return ran;
                  play.RunSeconds(1);
                  return ::testing::AssertionSuccess();
              }},
             {"the shop's count", Script("tap Goods6001\nwait 0.3\n")},
             {"the sell tab", Script("tap UiCANCEL\nwait 0.3\ntap BSELL\nwait 0.5\n")},
             {"the town after the shop", Script("tap BSHOPCLOSE\nwait 1\n")},
         }},
        {"Chase",
         [](SoulData& r) {
             Cleared(r, {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT, CUT::ECUTID::IZUNA});
         },
         {
             {"the highway ramp's scene and the chase",
              [](Driver& play) -> Reached {
                  if (auto closed = ClosePages(play); !closed) return closed;
                  if (auto ran = RunTownEvent(play, 9); !ran) return ran;
                  if (!TapThroughCut(
                          play, [&play] { return play.IsActive("UiBIKE"); }, 30))
                      return ::testing::AssertionFailure() << "no chase";
                  play.RunSeconds(1);
                  return ::testing::AssertionSuccess();
              }},
             {"the chase's refused escape", Script("tap UiESCAPE\nwait 0.3\n")},
             {"the chase's result",
              [](Driver& play) -> Reached {
                  ChasePlayer player(play, {ChasePlayer::Style::Careful, 600});
                  if (player.Play() != ChasePlayer::Outcome::Won) return ::testing::AssertionFailure() << player.why();
                  play.RunSeconds(1.5f);
                  return ::testing::AssertionSuccess();
              }},
         }},
        {"Story",
         SavedAtTheCarPark,
         {
             {"Genzo's request, his joining and its battle",
              [](Driver& play) -> Reached {
                  if (auto closed = ClosePages(play); !closed) return closed;
                  return Chapter(play, 21, 1);
              }},
             {"the parting road, a leaving, a joining and its battle",
              [](Driver& play) -> Reached { return Chapter(play, 22, 1); }},
             {"the overpass's scene and its first room", Then([](Driver& play) { return RunTownEvent(play, 24); },
                                                              InRoom(DUN::EROOMID::A, "the overpass never came"))},
             {"the overpass's question before its battle", Asks("ROOM_1_B")},
             {"the overpass's battle", Then(Script("tap UiOK\n"),
                                            [](Driver& play) -> Reached {
                                                BattlePlayer probe(play);
                                                if (!TapThroughCut(
                                                        play, [&] { return probe.PartyMayChoose(); }, 60))
                                                    return ::testing::AssertionFailure()
                                                           << "the overpass's battle never came";
                                                return ::testing::AssertionSuccess();
                                            })},
             {"the overpass taken up again where its battle was",
              Then(
                  [](Driver& play) -> Reached {
                      bool guided = false;
                      if (auto won = PlayOtherFormBattle(play, guided); !won) return won;
                      if (!guided) return ::testing::AssertionFailure() << "the guide never asked for the other form";
                      return ::testing::AssertionSuccess();
                  },
                  InRoom(DUN::EROOMID::C, "the next event never took the overpass up"))},
             {"the far exit's question", Asks("ROOM_1_EXIT_DISCOVER")},
             {"the town after the overpass",
              Then(Script("tap UiOK\n"),
                   Then(ReadUntil([](Driver&) { return BackInTown(); }, 30, "the overpass never let go"), ClosePages))},
             {"the ending's credits and its save screen",
              Then([](Driver& play) { return PlayStoryEvent(play, 23, 0); },
                   ReadUntil([](Driver& play) { return play.IsActive("UiSAVESLOT"); }, 90,
                             "the ending never led to the save screen"))},
             {"the ending's save question", Script("tap SLOT3\nwait 0.3\n")},
             {"the ending's save done", Script("tap UiOK\nwait 2\n")},
             {"the title after the ending",
              [](Driver& play) -> Reached {
                  play.Tap("UiCLOSE");
                  play.RunSeconds(0.3f);
                  if (!play.Tap("UiSAVECLOSE")) return ::testing::AssertionFailure() << "the save screen took no close";
                  if (!play.RunUntilActive("UiStartButton", 15))
                      return ::testing::AssertionFailure() << "the title never came";
                  play.RunSeconds(0.5f);
                  return ::testing::AssertionSuccess();
              }},
         }},
    };
    return roads;
}

// The device's language, or (Hindi, which no device chooses) the radio of the slot screen's language panel.
struct Locale {
    const char* code;
    const char* name;
    ELANG lang;
    const char* radio;
};
constexpr Locale kLocales[] = {
    {"en_US.UTF-8", "English", ELANG::ENGLISH, nullptr},
    {"fr_FR.UTF-8", "French", ELANG::FRENCH, nullptr},
    {"zh_CN.UTF-8", "ChineseS", ELANG::CHINES_S, nullptr},
    {"zh_TW.UTF-8", "ChineseT", ELANG::CHINES_T, nullptr},
    {"ko_KR.UTF-8", "Korean", ELANG::KOREAN, nullptr},
    {"de_DE.UTF-8", "German", ELANG::DEUTSCH, nullptr},
    {"pt_BR.UTF-8", "Brazilian", ELANG::BRAZILIAN, nullptr},
    {"es_ES.UTF-8", "Spanish", ELANG::SPAINISH, nullptr},
    {"hi_IN.UTF-8", "Hindi", ELANG::HINDI, "\u0939\u093F\u0928\u094D\u0926\u0940"},
    {"it_IT.UTF-8", "Italian", ELANG::ITALIAN, nullptr},
};

bool NeedsOwnScript(ELANG lang) {
    return lang == ELANG::KOREAN || lang == ELANG::HINDI || lang == ELANG::CHINES_S || lang == ELANG::CHINES_T;
}

// What a player of `lang` can't read on the screen now: Japanese, and (in the languages of their own scripts)
// characters without a glyph.
std::vector<std::string> Unreadable(ELANG lang) {
    std::vector<std::string> out = screen_texts::ShownJapanese(lang);
    if (NeedsOwnScript(lang))
        for (const std::string& line : screen_texts::MissingGlyphs()) out.push_back(line);
    return out;
}

class LanguageRoad : public LoadedSlot, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    const Road& road() const { return Roads()[std::get<0>(GetParam())]; }
    const Locale& locale() const { return kLocales[std::get<1>(GetParam())]; }

    // Every few frames, the texts not seen before are read; what can't be read is kept with the screen before.
    void Watch() {
        game().engine().AddSystem(FramePhase::AfterLateUpdate, "LanguageRoadWatch", [this] {
            if (++frames_ % 4 || !gm) return;
            for (const std::string& line : Unreadable(locale().lang))
                if (seen_.insert(line).second) between_.push_back(line + " (after " + last_ + ")");
        });
    }

    // `chosen`: the language has been chosen (the title shows the device's before its start is tapped).
    void ExpectReadable(const std::string& screen, bool chosen = true) {
        last_ = screen;
        ASSERT_TRUE(gm);
        if (chosen) {
            EXPECT_EQ(gm->LANG, locale().lang) << "on " << screen;
        }
        EXPECT_EQ(screen_texts::Lines(Unreadable(locale().lang)), "") << "on " << screen;
    }

    std::vector<std::string> between_;

private:
    int frames_ = 0;
    std::set<std::string> seen_;
    std::string last_ = "the start";
};

TEST_P(LanguageRoad, ShowsNoTextThePlayerCantRead) {
    ProcessLocale device(locale().code);
    // A seed on which the guide's opening battle is won.
    options.seed = 4;
    options.seedGiven = true;
    if (locale().radio) languageRadio = locale().radio;
    if (road().played) {
        ASSERT_NO_FATAL_FAILURE(BootIntoSlot(road().played));
        Watch();
        ExpectReadable("the loaded slot's town");
    } else {
        ASSERT_NO_FATAL_FAILURE(BootToTitle());
        Watch();
        play().RunSeconds(0.5f);
        ExpectReadable("the title", false);
        if (locale().radio) {
            ASSERT_NO_FATAL_FAILURE(ChooseLanguage());
            ExpectReadable("the title in the chosen language", false);
        }
    }
    for (const Screen& s : road().screens) {
        ASSERT_TRUE(s.reach(play())) << "reaching " << s.name;
        ExpectReadable(s.name);
    }
    EXPECT_EQ(screen_texts::Lines(between_), "") << "between the screens";
}

INSTANTIATE_TEST_SUITE_P(Roads, LanguageRoad,
                         ::testing::Combine(::testing::Range(0, int(Roads().size())),
                                            ::testing::Range(0, int(std::size(kLocales)))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(Roads()[std::get<0>(info.param)].name) +
                                    kLocales[std::get<1>(info.param)].name;
                         });

// The checks themselves, on the title of a game played in English and in Korean: a Japanese text left untranslated
// and a character no font draws are both found.
class PlantedText : public LoadedSlot {};

TEST_F(PlantedText, AnUntranslatedTextAndAMissingGlyphAreFound) {
    const struct {
        int locale;  // of kLocales
        const char* planted;
        const char* found;
    } cases[] = {
        {0, "ポーション", "shown in Japanese"},
        {4, "ポーション", "shown in Japanese"},
        {4, "물약 \xF0\x93\x80\x80", "no glyph for U+13000"},                // a hieroglyph
        {8, "\xE0\xA4\x94\xE2\x80\x8D\xEA\xAF\x80", "no glyph for U+ABC0"},  // a Meetei letter after a joiner
        {2, "药水", ""},  // kanji shared with Chinese, drawn by the CJK face
    };
    for (const auto& c : cases) {
        const Locale& l = kLocales[c.locale];
        SCOPED_TRACE(std::string(l.name) + " " + c.planted);
        ProcessLocale device(l.code);
        ASSERT_NO_FATAL_FAILURE(BootToTitle());
        if (l.radio) {
            languageRadio = l.radio;
            ASSERT_NO_FATAL_FAILURE(ChooseLanguage());
        }
        ASSERT_TRUE(play().Tap("UiStartButton"));
        play().RunSeconds(0.8f);
        ASSERT_EQ(gm->LANG, l.lang);
        EXPECT_EQ(screen_texts::Lines(Unreadable(l.lang)), "") << "the slot screen as shipped";
        Ref<Text> slot = GameObject::Find("UiSAVE_TEXT")->GetComponent<Text>();
        slot->text = c.planted;
        const std::string found = screen_texts::Lines(Unreadable(l.lang));
        if (*c.found)
            EXPECT_NE(found.find(std::string("UiSAVE_TEXT \"") + c.planted + "\": " + c.found), std::string::npos)
                << found;
        else
            EXPECT_EQ(found, "");
        ShutDown();
    }
}

}  // namespace
