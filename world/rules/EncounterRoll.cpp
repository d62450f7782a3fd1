/*
 * Filters enemy groups by their conditions and turns random draws into encounter decisions.
 * RollEncounterDice yields the bounds that EncounterStarts compares with the step count, while
 * SetEGs and RollStrangeGate pick from group lists. Some draws are skipped depending on the data,
 * so reordering a test or a draw changes every later result from the same random sequence.
 */
#include "world/rules/EncounterRoll.h"

#include <algorithm>

using CUT::ECUTID;
using EV::ENEMYIDPOSGROUP;

namespace {
void Log(std::vector<std::string>* log, std::string line) {
    if (log) log->push_back(std::move(line));
}
constexpr int kSilenceBoots = 3063;
constexpr int kAlertRing = 3003;
}  // namespace

ENEMYIDPOSGROUP SetEGs(const std::vector<ENEMYIDPOSGROUP>& EGs, int floor, const std::function<bool(ECUTID)>& cleared,
                       RandomSource& rng, std::vector<std::string>* log) {
    std::vector<int> eligible;
    for (int i = 0; i < static_cast<int>(EGs.size()); ++i) {
        const ENEMYIDPOSGROUP& g = EGs[static_cast<size_t>(i)];
        const bool floorOk = g.CON_FLOOR == 0 || g.CON_FLOOR == floor;
        // A rate of 1 uses no draw; any other rate draws even when the floor has already ruled the
        // group out.
        const bool rateOk = g.CON_SPONE_RATE == 1.0f || rng.Range(0.0f, 0.99f) <= g.CON_SPONE_RATE;
        const bool cutOk = g.CON_CLEARE_CUT == ECUTID::NONE || cleared(g.CON_CLEARE_CUT);
        Log(log, "エネミーグループ" + std::to_string(i) + (floorOk && rateOk && cutOk ? ": 出現可" : ": 出現不可"));
        if (floorOk && rateOk && cutOk) eligible.push_back(i);
    }
    ENEMYIDPOSGROUP out;
    if (eligible.empty()) return out;
    // The integer Range leaves out its upper end, so the size is a valid bound. One draw is used
    // even for a single candidate.
    const ENEMYIDPOSGROUP& chosen =
        EGs[static_cast<size_t>(eligible[static_cast<size_t>(rng.Range(0, static_cast<int>(eligible.size())))])];
    for (const auto& e : chosen.ENEMYs) {
        EV::ENEMYIDPOS copy;
        copy.ENEMYID = e.ENEMYID;
        copy.ePOS = e.ePOS;
        copy.LINK_DEATH_FLG = e.LINK_DEATH_FLG;
        copy.LV = 1;
        out.ENEMYs.push_back(copy);
    }
    return out;
}

EncounterDice RollEncounterDice(DUN::EDUNGEONID dungeon, const std::vector<int>& accessories, RandomSource& rng,
                                std::vector<std::string>* log) {
    EncounterDice d;
    d.r = rng.Range(0.0f, 1.0f);
    d.v = rng.Range(8, 17);
    d.D = 25;
    // Raising r, v or D makes battles rarer. Here v runs from 12 to 20 instead of 8 to 16.
    if (dungeon == DUN::EDUNGEONID::D5_4_STATION) {
        d.v += 4;
        d.D = 32;
        d.r += 0.04f;
    } else if (dungeon == DUN::EDUNGEONID::D5_URBANAREA) {
        d.v += 2;
        d.D = 30;
        d.r += 0.02f;
    }
    // Effects stack per accessory and depend on list order: with r at 0.35, boots then ring give
    // 0.43 and then 0.33, while ring then boots leave 0.35 and then give 0.43.
    for (int item : accessories) {
        if (item == kSilenceBoots) {
            Log(log, "サイレンスブーツによるエンカウント低下!");
            d.r += 0.08f;
            d.v += 8;
            d.D += 12;
        } else if (item == kAlertRing) {
            Log(log, "アラートリングによるエンカウント上昇!");
            if (d.r > 0.4f) d.r -= 0.1f;
            d.v -= 2;
            d.D -= 5;
        }
    }
    Log(log, "//DENGER//エンカウント確率:" + std::to_string(d.r));
    return d;
}

bool EncounterStarts(int STEPCOUNT, const EncounterDice& d) {
    // With v 10, D 25 and r 0.3 a battle starts at step 11; with r 0.6 it waits for step 26.
    return STEPCOUNT > d.D || (STEPCOUNT > d.v && d.r < 0.4f);
}

std::optional<std::vector<int>> RollStrangeGate(const std::vector<ENEMYIDPOSGROUP>& groups, int D, int totalstep,
                                                bool pressmode, const std::function<bool(ECUTID)>& cleared,
                                                RandomSource& rng, std::vector<std::string>* log) {
    Log(log, "何もないのでストレンジゲート抽選開始!" + std::to_string(totalstep));
    const bool far = D + rng.Range(0, 15) < totalstep;
    // The second draw happens only when the distance test passed, and then even in pressmode.
    if (!far || !(rng.Range(0, 100) > 93 || pressmode)) {
        Log(log, "何もないのでストレンジゲート抽選失敗!");
        return std::nullopt;
    }
    const int cap = std::min(12, rng.Range(1, static_cast<int>(groups.size())));
    Log(log, std::to_string(cap) + "件がマックスのストレンジゲート!");
    std::vector<int> joined;
    for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
        const ENEMYIDPOSGROUP& g = groups[static_cast<size_t>(i)];
        if (g.CON_CLEARE_CUT != ECUTID::NONE && !cleared(g.CON_CLEARE_CUT)) continue;
        if (joined.empty()) {
            joined.push_back(i);
            continue;
        }
        // Over 95 leaves 4 draws in 100, over 60 leaves 39.
        const int threshold = g.CON_SPONE_RATE < 0.25f ? 95 : 60;
        if (rng.Range(0, 100) > threshold) joined.push_back(i);
        // Tested after joining, so a cap of 3 stops the walk with 4 groups.
        if (static_cast<int>(joined.size()) > cap) break;
    }
    Log(log, std::to_string(joined.size()) + "WAVEのストレンジゲートができちゃったよ!");
    return joined;
}
