// Every kind the game gives an effect is met somewhere in the shipped story: each family below lists the kinds the
// content uses (printed, so a run shows what the story meets) and fails on a kind with an effect that nothing
// ships. A kind still waiting for its content stands in the family's short list with the reason; once content
// uses it, the list must lose it too, so the list never hides a kind that is met.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "app/GameData.h"
#include "cutscenes/records/CutSceneObject.h"
#include "dialogs/records/ECONFIRM.h"
#include "items/records/ItemObjects.h"
#include "world/records/DungeonObject.h"
#include "world/records/TownObject.h"

namespace {

using Names = std::set<std::string>;

template <class E>
Names AllOf() {
    Names out;
    for (const auto& e : EnumTraits<E>::Entries()) out.insert(std::string(e.name));
    return out;
}

template <class E>
std::string NameOf(E v) {
    return std::string(EnumName(v));
}

std::string Join(const Names& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

struct Family {
    const char* name;
    Names kinds;                               // every kind of the family
    Names withoutEffect;                       // kinds the game gives no effect of their own
    std::map<std::string, const char*> unmet;  // kinds with an effect that no content uses yet, and why
    Names used;                                // what the shipped content uses
};

GameData& Shipped() {
    static GameData data;
    static const bool loaded = [] {
        std::string error;
        const bool ok = GameData::Load(std::filesystem::path(SV_SOURCE_DIR) / "assets", data, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }();
    (void)loaded;
    return data;
}

template <class F>
void ForEachRoomObject(const GameData& data, F&& f) {
    for (const auto& d : data.dungeons->DGs) {
        for (const auto& o : d.DEFAULTROOMOBJs) f(o);
        for (const auto& r : d.ROOMs)
            for (const auto& o : r.ROOMOBJs) f(o);
    }
}

std::vector<Family> Families(const GameData& data) {
    std::vector<Family> out;

    Family cut{"cut steps", AllOf<CUT::EBHAVIORTYPE>(), {}, {}, {}};
    // Kinds the interpreter plays through without a handler of their own.
    cut.withoutEffect = {"BACKSCROLL", "PLAY",   "ROTATEL",     "GATE",          "FADEOUT",  "GACHA",
                         "GACHA_OPEN", "ENDING", "TALKSCRIPTS", "RESUME_ENDING", "BACKTITLE"};
    for (const auto& cs : data.cuts->CSs)
        for (const auto& b : cs.BEHAVIORs) cut.used.insert(NameOf(b.TYPE));
    out.push_back(cut);

    Family town{"town events", AllOf<EV::EVENTTYPE>(), {}, {}, {}};
    // The town runs these as a short input lock only: markers, rest spots, quests and shops open nothing.
    town.withoutEffect = {"MAIN",   "SUB",    "HEAL",   "HEAT",   "QUES_N", "QUES_R", "QUES_SR", "SHOP_A", "SHOP_B",
                          "SHOP_C", "SHOP_D", "SHOP_E", "SHOP_F", "SHOP_G", "BOSS_S", "BOSS_L",  "BOSS_LL"};
    for (const auto& m : data.town->MAPs)
        for (const auto& e : m.Events) town.used.insert(NameOf(e.TYPE));
    out.push_back(town);

    Family room{"room objects", AllOf<DUN::EEVENT>(), {"NOTHING"}, {}, {}};
    ForEachRoomObject(data, [&](const DUN::RoomObj& o) { room.used.insert(NameOf(o.EVENT)); });
    out.push_back(room);

    // The questions a room's talk can put to the player; the other dialog kinds belong to the screens.
    Family dialog{"question dialogs", {"Q_NO", "Q_QUICKHEAL", "Q_SUBMISSION"}, {}, {}, {}};
    ForEachRoomObject(data, [&](const DUN::RoomObj& o) {
        for (const auto& t : o.TalkScripts)
            for (const auto& s : t.STORY)
                if (s.STORY == DUN::ESTORYCATEGORY::QUESTION) dialog.used.insert(NameOf(s.eCONFIRM));
    });
    out.push_back(dialog);

    // SHOP is a list mode of the item screens, never an item's kind.
    Family items{"item kinds", AllOf<ITEM::EITEMTYPE>(), {"SHOP"}, {}, {}};
    Family abilities{"ability kinds", AllOf<ITEM::ESOULABITYPE>(), {}, {}, {}};
    // Kinds the battle and the menus never read: the ability window starts nothing for them (no cost, the window
    // stays), the soul flow fires nothing and a card marked with one is left as it is, so an ability of one of them
    // would do nothing.
    abilities.withoutEffect = {"SELECT",         "CHAIN",         "HEAL_SP",     "REMOVE_POISON", "REMOVE_YAKEDO",
                               "REMOVE_TOKETSU", "REMOVE_KANDEN", "REMOVE_WORM", "BRAKE",         "HEAL_SP_VALUE",
                               "FORCE",          "FILL",          "REMOVE_ALL"};
    // A card lowers or divides its level when it is marked with one of these, but no chooser marks a card so: the
    // ability window starts nothing for them and the soul flow powers cards up with LV, LVx and RANGE only.
    abilities.withoutEffect.insert({"LVD", "LVDx"});
    // The catalogue gives these a slot cost and nothing reads them further: the battle start passes them over,
    // the ability window lists them as active abilities whose second tap starts nothing.
    abilities.withoutEffect.insert({"PASSIVE_AP_STATUS", "PASSIVE_AP_DEBUFF_CLEAR"});
    for (const auto& entry : data.items->ALLITEMs) {
        if (!entry) continue;
        items.used.insert(NameOf(entry->item.TYPE));
        // Abilities, soul-flow abilities and arts carry a kind of their own; other items keep the default.
        const ITEM::EITEMTYPE t = entry->item.TYPE;
        if (t == ITEM::EITEMTYPE::SOULFUL || t == ITEM::EITEMTYPE::SOULABI || t == ITEM::EITEMTYPE::UNION)
            abilities.used.insert(NameOf(entry->item.SOULABILITY.ESOULABITYPE));
    }
    out.push_back(items);
    out.push_back(abilities);
    return out;
}

TEST(ContentCoverage, EveryKindWithAnEffectIsMetByTheShippedStory) {
    const GameData& data = Shipped();
    ASSERT_TRUE(data.cuts && data.town && data.dungeons && data.items);
    for (const Family& f : Families(data)) {
        Names met, missing, stale;
        for (const auto& k : f.kinds) {
            if (f.withoutEffect.contains(k)) continue;
            const bool used = f.used.contains(k), listed = f.unmet.contains(k);
            if (used) met.insert(k);
            if (!used && !listed) missing.insert(k);
            if (used && listed) stale.insert(k);
        }
        std::cout << f.name << " met: " << Join(met) << "\n";
        EXPECT_EQ(Join(missing), "") << f.name << " with an effect that no shipped content uses";
        EXPECT_EQ(Join(stale), "") << f.name << " still listed as unmet although the content uses them";
        for (const auto& [k, why] : f.unmet)
            EXPECT_TRUE(f.kinds.contains(k)) << f.name << ": " << k << " is no kind of the family (" << why << ")";
    }
}

}  // namespace
