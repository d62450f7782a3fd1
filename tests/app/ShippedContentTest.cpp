// What the shipped story, town and battles name beyond what start-up already checks: the figures a cut scene
// talks through are on its stage and have character records, every shown line and name has its English
// word, every wave's enemies stand on slots of their own on the enemy side and on the stage, a district's icons don't
// cover each other, and the cards aim where they act: an attack at the other side, a support card at its own.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "app/GameData.h"
#include "battle/records/Pos.h"
#include "battle/rules/EnemyHome.h"
#include "battle/rules/EnemyRectSize.h"
#include "cards/records/SoulPanelObject.h"
#include "cards/rules/TutorialGuide.h"
#include "cutscenes/records/CutSceneObject.h"
#include "items/records/ItemObjects.h"
#include "shell/ShellAssets.h"
#include "shell/WordLookup.h"
#include "shell/records/SoulDataAssets.h"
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
