// What the shipped story, town and battles name beyond what start-up already checks: the figures a cut scene
// talks through are on its stage and have character records, every shown line and name has its English
// word and a text in every other language a player can choose, every wave's enemies stand on slots of their own on the
// enemy side and on the stage, a district's icons don't cover each other, and the cards aim where they act: an attack
// at the other side, a support card at its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "app/GameData.h"
#include "battle/records/Enemy.h"
#include "battle/records/Pos.h"
#include "battle/rules/EnemyHome.h"
#include "battle/rules/EnemyRectSize.h"
#include "cards/records/SoulPanelObject.h"
#include "cards/rules/TutorialGuide.h"
#include "cutscenes/records/CutSceneObject.h"
#include "items/records/ItemMonoObject.h"
#include "items/records/ItemObjects.h"
#include "shell/ShellAssets.h"
#include "shell/WordLookup.h"
#include "shell/records/CTALKDATA.h"
#include "shell/records/SoulDataAssets.h"
#include "shell/records/SoulDataText.h"
#include "world/records/Dungeon.h"
#include "world/records/DungeonObject.h"
#include "world/records/TownObject.h"

namespace {

using CUT::Behavior;
using CUT::EBHAVIORTYPE;

class ShippedContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        data = new GameData;
        std::string error;
        ok = GameData::Load(std::filesystem::path(SV_SOURCE_DIR) / "assets", *data, error);
        loadError = error;
    }
    static void TearDownTestSuite() {
        delete data;
        data = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(ok) << loadError; }

    // The cut scenes the town starts; sub cuts over a dungeon play on the dungeon's stage instead.
    static std::vector<const CUT::CutScene*> TownCuts() {
        std::vector<const CUT::CutScene*> out;
        for (const auto& m : data->town->MAPs)
            for (const auto& e : m.Events)
                if (const CUT::CutScene* cs = data->cuts->Find(e.ECUTID)) out.push_back(cs);
        return out;
    }

    static inline GameData* data = nullptr;
    static inline bool ok = false;
    static inline std::string loadError;
};

// Who a step places or addresses: characters (the main one as its id), props, effects, enemies.
enum class Figure { Chara, Prop, Effect, Enemy };
using FigureKey = std::tuple<Figure, int>;

FigureKey KeyOf(const Behavior& b, int mainId) {
    if (b.CHARAFLG) return {Figure::Chara, b.MainCharaFLG ? mainId : b.CHARAID};
    if (b.OBJFLG) return {Figure::Prop, b.CHARAID};
    if (b.FXFLG) return {Figure::Effect, b.CHARAID};
    return {Figure::Enemy, static_cast<int>(b.ENEMYID)};
}

// Steps that act on a placed figure; a talk without a speaker is narration.
bool Addresses(const Behavior& b) {
    using K = EBHAVIORTYPE;
    switch (b.TYPE) {
        case K::TALK:
            return b.CHARAFLG || b.ENEMYID != ENEMYID::NONE;
        case K::ANIMATE:
        case K::SHAKE:
        case K::MOVE:
        case K::FLIP:
        case K::FADE:
        case K::STOP:
        case K::SETPOS:
        case K::ANIMATE_CHANGE:
            return true;
        default:
            return false;
    }
}

// A card that acts on the other side: damage, damage with a debuff, or a debuff not turned on its user.
bool Offensive(const SoulPanel& sp) {
    if (sp.SPID == ESPID::END) return false;
    return sp.KIND == KIND::DMG || sp.KIND == KIND::DMG_DEBUFF || (sp.KIND == KIND::DEBUFF && !sp.Self);
}

// The languages a player can choose besides Japanese.
constexpr ELANG kChosenLanguages[] = {ELANG::ENGLISH, ELANG::FRENCH,  ELANG::CHINES_S,  ELANG::CHINES_T,
                                      ELANG::KOREAN,  ELANG::DEUTSCH, ELANG::BRAZILIAN, ELANG::SPAINISH,
                                      ELANG::HINDI,   ELANG::ITALIAN};

bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Kana or kanji: a word lookup of a text in Latin letters without a row shows it as written, readable anywhere.
bool HasJapanese(const std::string& s) {
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead >= 0xE3 && lead <= 0xE9) return true;  // U+3000 .. U+9FFF
    }
    return false;
}

// Whether the rows of one text hold a text that isn't blank in `lang`.
template <class Row>
bool HasText(const std::vector<Row>& rows, ELANG lang, std::string Row::*text) {
    return std::ranges::any_of(rows, [&](const Row& r) { return r.LANG == lang && !Blank(r.*text); });
}

// The row the word lookup takes for `base` (the first, backslashes ignored) has a word in `lang`.
bool HasWord(const std::vector<CCHANGE>& table, ELANG lang, const std::string& base) {
    for (const CCHANGE& row : table) {
        std::string key = row.BASEWORD;
        std::erase(key, '\\');
        if (key == base) return HasText(row.WORDs, lang, &CWORD::WORD);
    }
    return false;
}

// The battle talk's pools by name, with how many lines each holds.
struct PoolSizes {
    std::map<std::string, size_t> sizes;
    void operator()(const char* name, std::vector<std::string>& pool) { sizes[name] = pool.size(); }
};
std::map<std::string, size_t> Pools(const CTALKDATA& talk) {
    PoolSizes v;
    BattleTalkLines lines = talk;
    lines.Fields(v);
    return v.sizes;
}

}  // namespace

TEST_F(ShippedContent, EveryFigureATownCutTalksThroughIsOnItsStageFirst) {
    const int mainId = data->records->newGame.MAINCHARAID;
    for (const CUT::CutScene* cs : TownCuts()) {
        std::set<FigureKey> placed;
        for (size_t s = 0; s < cs->BEHAVIORs.size(); ++s) {
            const Behavior& b = cs->BEHAVIORs[s];
            if (b.TYPE == EBHAVIORTYPE::INSTANTIATE) placed.insert(KeyOf(b, mainId));
            if (Addresses(b)) {
                EXPECT_TRUE(placed.count(KeyOf(b, mainId)))
                    << EnumName(cs->CID) << " step " << s << " (" << EnumName(b.TYPE) << ") addresses figure "
                    << b.CHARAID << "/" << EnumName(b.ENEMYID) << " before any step places it";
            }
        }
    }
}

TEST_F(ShippedContent, EveryCharacterACutPlacesOrSeatsHasItsRecords) {
    std::set<int> templateParty;
    for (const auto& c : data->records->newGame.CDats)
        if (c) templateParty.insert(c->ID);
    for (const auto& cs : data->cuts->CSs)
        for (size_t s = 0; s < cs.BEHAVIORs.size(); ++s) {
            const Behavior& b = cs.BEHAVIORs[s];
            const bool party = b.TYPE == EBHAVIORTYPE::ADD_PARTY || b.TYPE == EBHAVIORTYPE::DEL_PARTY;
            if (party || (b.CHARAFLG && !b.MainCharaFLG)) {
                EXPECT_TRUE(data->records->charas.Find(b.CHARAID))
                    << EnumName(cs.CID) << " step " << s << ": character " << b.CHARAID << " has no character record";
                EXPECT_TRUE(templateParty.count(b.CHARAID)) << EnumName(cs.CID) << " step " << s << ": character "
                                                            << b.CHARAID << " is not in the new game's roster";
            }
        }
}

TEST_F(ShippedContent, EveryShownLineAndNameHasItsEnglishWord) {
    const WordTables& words = data->shell->words;
    auto english = [](const std::vector<CCHANGE>& table, const std::string& text) {
        return WordLookup::Word(table, ELANG::ENGLISH, text) != text;
    };
    for (const auto& cs : data->cuts->CSs)
        for (const Behavior& b : cs.BEHAVIORs)
            if (b.TYPE == EBHAVIORTYPE::TALK) {
                EXPECT_TRUE(english(words.CCUTTALKs, b.TALKSCRIPT)) << EnumName(cs.CID) << ": " << b.TALKSCRIPT;
            }
    for (const auto& m : data->town->MAPs) {
        EXPECT_TRUE(english(words.CEVENTSs, m.NAME)) << m.NAME;
        for (const auto& e : m.Events) {
            if (e.FORCEEVENT != EV::EFORCEEVENT::NO) continue;  // never listed
            EXPECT_TRUE(english(words.CEVENTSs, e.NAME)) << "event " << e.EVENTID << " " << e.NAME;
            if (!e.PLACE.empty()) {
                EXPECT_TRUE(english(words.CEVENTSs, e.PLACE)) << "event " << e.EVENTID << " " << e.PLACE;
            }
        }
    }
    // The list's category words under each entry's name and the marker's line.
    for (const char* word : {"メインイベント", "サブイベント", "TREASURE", "ENEMY", "MOVE", "REST", "QUEST", "SHOP"})
        EXPECT_NE(WordLookup::Word(words.CCHANGEs, ELANG::FRENCH, word), word) << word;
    EXPECT_EQ(WordLookup::Word(words.CCHANGEs, ELANG::ENGLISH, "メインイベント"), "MAIN EVENT");
    EXPECT_EQ(WordLookup::Word(words.CCHANGEs, ELANG::ENGLISH, "TAP TO ENTER"), "TAP TO ENTER");
    // The guided opening battle's step banner.
    for (int step : {1, 2, 3, 4, kAlternateFormStep})
        if (auto text = TutorialStepOf(step)) {
            EXPECT_TRUE(english(words.CCHANGEs, text->message)) << "step " << step << ": " << text->message;
        }
}

// Every name and text a player can be shown, in every language a player can choose: a missing one would show
// Japanese (or, for items, nothing). Each entry left without its text is named.
TEST_F(ShippedContent, EveryShownNameAndTextHasATextInEveryChosenLanguage) {
    const WordTables& words = data->shell->words;
    std::vector<std::string> missing;
    for (ELANG lang : kChosenLanguages) {
        const std::string in = std::string(" in ") + std::string(EnumName(lang));
        auto need = [&](bool has, const std::string& what) {
            if (!has) missing.push_back(what + in);
        };
        auto needWord = [&](const std::vector<CCHANGE>& table, const char* tableName, const std::string& base,
                            const std::string& where) {
            if (HasJapanese(base)) need(HasWord(table, lang, base), where + " \"" + base + "\" (" + tableName + ")");
        };
        for (const auto& mono : data->items->ALLITEMs) {
            const ITEM::Item& it = mono->item;
            const std::string id = "item " + std::to_string(it.ITEMID);
            if (!Blank(it.NAME)) need(HasText(it.NAMEs, lang, &ITEM::CNAME::NAME), id + " name");
            if (!Blank(it.DESCRIPTION))
                need(HasText(it.DESCRIPTION_As, lang, &ITEM::CDESCRIPTION::DESC), id + " description");
            if (!Blank(it.DESCRIPTION_E))
                need(HasText(it.DESCRIPTION_Bs, lang, &ITEM::CDESCRIPTION::DESC), id + " effect text");
            // The cards it deals or carries, whose names the card faces and the item screens show.
            for (const auto& sp : it.SPDATAs)
                if (const SoulPanel* card = data->cards->Find(sp.ESPID))
                    need(HasText(card->NAMEs, lang, &SoulPanel::CNAME::NAME),
                         id + " card " + std::string(EnumName(sp.ESPID)));
        }
        for (const Enemy& e : data->records->enemies.ENEMYs)
            need(HasText(e.ENAMEs, lang, &Enemy::CENAME::NAME), "enemy " + std::string(EnumName(e.ID)));
        for (const auto& t : words.Tutorial)
            if (!Blank(t.Title))
                need(HasText(t.Titles, lang, &SoulDataRecord::CTITLE::Title),
                     "tutorial " + std::string(EnumName(t.TutorialID)));
        for (const auto* list : {&words.Mission, &words.Dictionary})
            for (const auto& m : *list) {
                const std::string id = std::string(list == &words.Mission ? "mission " : "dictionary entry ") +
                                       std::to_string(m.ID) + "/" + std::to_string(m.SUB_ID);
                if (!Blank(m.TITLE))
                    need(HasText(m.TITLEs, lang, &SoulDataRecord::CMISSION_TITLE::TITLE), id + " title");
                if (!Blank(m.STORY))
                    need(HasText(m.STORIEs, lang, &SoulDataRecord::CMISSION_STORY::STORY), id + " story");
            }
        // Every row of every word table, whatever looks it up.
        const std::pair<const char*, const std::vector<CCHANGE>*> tables[] = {{"CCHANGEs", &words.CCHANGEs},
                                                                              {"CEVENTSs", &words.CEVENTSs},
                                                                              {"CMATEIRALs", &words.CMATEIRALs},
                                                                              {"CCUTTALKs", &words.CCUTTALKs},
                                                                              {"COBJTALKs", &words.COBJTALKs}};
        for (const auto& [name, table] : tables)
            for (const CCHANGE& row : *table)
                need(HasText(row.WORDs, lang, &CWORD::WORD), std::string(name) + " \"" + row.BASEWORD + "\"");
        for (const auto& m : data->town->MAPs) {
            needWord(words.CEVENTSs, "CEVENTSs", m.NAME, "district");
            for (const auto& e : m.Events) {
                if (e.FORCEEVENT != EV::EFORCEEVENT::NO) continue;  // never listed
                const std::string id = "event " + std::to_string(e.EVENTID);
                needWord(words.CEVENTSs, "CEVENTSs", e.NAME, id);
                needWord(words.CEVENTSs, "CEVENTSs", e.PLACE, id + " place");
            }
        }
        for (const auto& dg : data->dungeons->DGs) {
            const std::string id = "dungeon " + std::string(EnumName(dg.DUNGEONID));
            needWord(words.CEVENTSs, "CEVENTSs", dg.NAME, id);
            auto objects = [&](const std::vector<DUN::RoomObj>& objs) {
                for (const auto& o : objs)
                    for (const auto& script : o.TalkScripts)
                        for (const auto& line : script.STORY)
                            needWord(words.COBJTALKs, "COBJTALKs", line.text, id + " talk");
            };
            objects(dg.DEFAULTROOMOBJs);
            for (const auto& room : dg.ROOMs) {
                const std::string rid = id + " room " + std::string(EnumName(room.ROOMID));
                needWord(words.CEVENTSs, "CEVENTSs", room.NAME, rid);
                objects(room.ROOMOBJs);
                for (const auto& way : room.CONNECTROOMs)
                    for (const std::string* msg :
                         {&way.LOCK_CLEAR_CUTID_MSG, &way.LOCK_NOT_CLEAR_CUTID_MSG, &way.LOCK_TIMECATE_MSG})
                        needWord(words.CCHANGEs, "CCHANGEs", *msg, rid + " locked way");
            }
        }
        for (const auto& cs : data->cuts->CSs) {
            const std::string id = "cut " + std::string(EnumName(cs.CID));
            needWord(words.CEVENTSs, "CEVENTSs", cs.PLACE, id + " place");
            for (const Behavior& b : cs.BEHAVIORs) {
                if (b.TYPE == EBHAVIORTYPE::TALK) needWord(words.CCUTTALKs, "CCUTTALKs", b.TALKSCRIPT, id);
                for (const auto& caption : b.SCRIPTS)
                    for (const std::string* text : {&caption.title, &caption.text})
                        needWord(words.CCHANGEs, "CCHANGEs", *text, id + " caption");
            }
        }
        // Each speaker's battle talk: every moment that has lines in Japanese has lines in the language.
        for (const CTALKDATA& base : words.CTALKS) {
            if (base.LANG != ELANG::JAPANESE) continue;
            const auto own = std::ranges::find_if(
                words.CTALKS, [&](const CTALKDATA& t) { return t.ID == base.ID && t.LANG == lang; });
            const std::string id = "battle talk of character " + std::to_string(base.ID);
            if (own == words.CTALKS.end()) {
                need(false, id);
                continue;
            }
            const auto theirs = Pools(*own);
            for (const auto& [moment, lines] : Pools(base))
                if (lines > 0) need(theirs.at(moment) > 0, id + " " + moment);
        }
    }
    std::string list;
    for (const std::string& m : missing) list += m + "\n";
    EXPECT_EQ(list, "");
}

TEST_F(ShippedContent, EveryWavePutsEachEnemyOnASlotOfItsOwnOnTheEnemySide) {
    const Pos pos;
    // A chase's enemies fly from the chase's own rows of slots; every other wave stands on the enemy side.
    auto check = [&](const std::vector<EV::ENEMYIDPOSGROUP>& waves, const std::string& where, bool chase = false) {
        for (size_t w = 0; w < waves.size(); ++w) {
            std::set<EPOS> slots;
            for (const auto& e : waves[w].ENEMYs) {
                EXPECT_TRUE(slots.insert(e.ePOS).second)
                    << where << " wave " << w << ": two enemies on " << EnumName(e.ePOS);
                if (chase) {
                    EXPECT_TRUE(EnumName(e.ePOS).starts_with("SHOT_"))
                        << where << " wave " << w << ": " << EnumName(e.ePOS) << " is not a chase slot";
                } else {
                    EXPECT_LT(pos.GetPOS(e.ePOS, false).x, 0)
                        << where << " wave " << w << ": " << EnumName(e.ePOS) << " is not an enemy slot";
                }
                EXPECT_GE(e.LV, 1) << where;
            }
        }
    };
    for (const auto& m : data->town->MAPs)
        for (const auto& e : m.Events) check(e.ENMEYGROUPs, "town event " + std::to_string(e.EVENTID));
    for (const auto& cs : data->cuts->CSs)
        for (const Behavior& b : cs.BEHAVIORs)
            check(b.ENMEYGROUPs, std::string("cut scene ") + std::string(EnumName(cs.CID)),
                  b.TYPE == EBHAVIORTYPE::MOBILESHOOTING);
    for (const auto& d : data->dungeons->DGs) {
        check(d.BASEENEMYGROUPs, std::string("dungeon ") + std::string(EnumName(d.DUNGEONID)));
        for (const auto& r : d.ROOMs)
            check(r.OW_ENMEYGROUPs, std::string("a room of ") + std::string(EnumName(d.DUNGEONID)));
    }
}

TEST_F(ShippedContent, EveryEnemyOfEveryWaveStandsOnTheStage) {
    // The stage: the screen's width, from the top of the party's cards up to the battle's top buttons.
    constexpr float kLeft = -540, kRight = 540, kBottom = -225, kTop = 775;
    const Pos pos;
    const Vector2 actor{150, 150};  // the battle actor's rectangle before its size class
    auto check = [&](const std::vector<EV::ENEMYIDPOSGROUP>& waves, const std::string& where) {
        for (size_t w = 0; w < waves.size(); ++w)
            for (const auto& e : waves[w].ENEMYs) {
                const Enemy* row = data->records->enemies.Find(e.ENEMYID);
                ASSERT_TRUE(row) << where;
                const Vector2 body = EnemyRectSize(row->SIZE, actor);
                for (bool compact : {false, true}) {
                    const Vector3 home = EnemyHome(pos.GetPOS(e.ePOS, compact), body.y, row->POSADJUSTY);
                    EXPECT_TRUE(home.x - body.x / 2 >= kLeft && home.x + body.x / 2 <= kRight &&
                                home.y - body.y / 2 >= kBottom && home.y + body.y / 2 <= kTop)
                        << where << " wave " << w << ": " << EnumName(e.ENEMYID) << " on " << EnumName(e.ePOS)
                        << " stands at (" << home.x << ", " << home.y << "), " << body.x << " x " << body.y;
                }
            }
    };
    for (const auto& m : data->town->MAPs)
        for (const auto& e : m.Events) check(e.ENMEYGROUPs, "town event " + std::to_string(e.EVENTID));
    for (const auto& cs : data->cuts->CSs)
        for (const Behavior& b : cs.BEHAVIORs)
            if (b.TYPE != EBHAVIORTYPE::MOBILESHOOTING)  // the chase's riders fly on rows of their own
                check(b.ENMEYGROUPs, std::string("cut scene ") + std::string(EnumName(cs.CID)));
    for (const auto& d : data->dungeons->DGs) {
        check(d.BASEENEMYGROUPs, std::string("dungeon ") + std::string(EnumName(d.DUNGEONID)));
        for (const auto& r : d.ROOMs)
            check(r.OW_ENMEYGROUPs, std::string("a room of ") + std::string(EnumName(d.DUNGEONID)));
    }
}

TEST_F(ShippedContent, NoTwoIconsOfADistrictCoverEachOther) {
    constexpr float kIcon = 96;  // the icon's side on the map
    for (const auto& m : data->town->MAPs)
        for (size_t i = 0; i < m.Events.size(); ++i)
            for (size_t k = i + 1; k < m.Events.size(); ++k) {
                const EV::Event& a = m.Events[i];
                const EV::Event& b = m.Events[k];
                if (a.FORCEEVENT != EV::EFORCEEVENT::NO || b.FORCEEVENT != EV::EFORCEEVENT::NO) continue;
                const bool apart = std::abs(a.POS.x - b.POS.x) >= kIcon || std::abs(a.POS.y - b.POS.y) >= kIcon;
                EXPECT_TRUE(apart) << EnumName(m.aDRESS) << ": events " << a.EVENTID << " and " << b.EVENTID;
            }
}

// An enemy's card aims where its forced target sends it (an unforced card takes the player's cursor, which
// stands on the enemies): without the flag an enemy strikes its own side and never hurts the party.
TEST_F(ShippedContent, EveryAttackAnEnemyDealsAimsAtTheParty) {
    for (const auto& enemy : data->records->enemies.ENEMYs) {
        if (!enemy.WEAPON_M) continue;
        for (const auto& entry : enemy.WEAPON_M->item.SPDATAs) {
            const SoulPanel* card = data->cards->Find(entry.ESPID);
            ASSERT_TRUE(card) << EnumName(enemy.ID) << ": no card " << EnumName(entry.ESPID);
            if (!Offensive(*card)) continue;
            // A later forced target wins over the party one.
            EXPECT_TRUE(card->FORCEENEMYTARGET && !card->FORCEPARTYTARGET && !card->FORCESELFTARGET)
                << EnumName(enemy.ID) << " deals " << EnumName(card->SPID) << ", which does not aim at the party";
        }
    }
}

TEST_F(ShippedContent, EveryCardIsForcedToTheSideItActsOn) {
    for (const SoulPanel& sp : data->cards->SPs) {
        if (sp.SPID == ESPID::END) continue;
        const std::string name(EnumName(sp.SPID));
        if (Offensive(sp)) {
            EXPECT_TRUE(sp.FORCEENEMYTARGET) << name << " attacks without aiming at the other side";
            EXPECT_FALSE(sp.FORCEPARTYTARGET || sp.FORCESELFTARGET) << name << " attacks its own side";
        } else {
            EXPECT_FALSE(sp.FORCEENEMYTARGET) << name << " supports the other side";
            // A support card left to the cursor lands on an enemy whenever the cursor stands there.
            EXPECT_TRUE(sp.Self ? sp.FORCESELFTARGET : sp.FORCEPARTYTARGET) << name << " does not aim at its side";
        }
    }
}
