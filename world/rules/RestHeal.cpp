/*
 * Works out how long the party should rest and what a rest or quick heal gives back, with maxima
 * that include the HPX and SPX bonuses.
 */
#include "world/rules/RestHeal.h"

#include <algorithm>
#include <cmath>

#include "world/rules/GameClock.h"

int RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    int result = static_cast<int>(floor);
    // At exactly one half only an odd floor moves up; -1.5 has floor -2 and stays there.
    if (fraction > 0.5 || (fraction == 0.5 && (result % 2 != 0))) ++result;
    return result;
}

namespace {

// Hours for a member's missing share of one pool: ceil(10 x (max - now) / max) computed in integers.
int HoursFor(int now, int max) {
    // An empty pool asks for no rest and must not reach the division below.
    if (max <= 0) return 0;
    const long long missing = std::max<long long>(0, static_cast<long long>(max) - now);
    // The wider type keeps 10 x missing from overflowing; a member above the maximum counts as
    // missing nothing.
    return static_cast<int>((10 * missing + max - 1) / max);
}

}  // namespace

int SuggestedRestHours(const SoulDataRecord& soul) {
    int hours = 0;
    for (const auto& m : ClockPartyMembers(soul)) {
        hours = std::max(hours, HoursFor(m->HP, m->MAXHP + m->HPX));
        hours = std::max(hours, HoursFor(m->SP, m->MAXSP + m->SPX));
    }
    return std::max(hours, 1);
}

void RestHeal(CData& member, double healrate) {
    const int maxhp = member.MAXHP + member.HPX, maxsp = member.MAXSP + member.SPX;
    member.HP = std::min(maxhp, member.HP + RoundHalfToEven(healrate * maxhp));
    member.SP = std::min(maxsp, member.SP + RoundHalfToEven(healrate * maxsp));
}

void QuickHealFull(CData& member) {
    member.HP = member.MAXHP + member.HPX;
    member.SP = member.MAXSP + member.SPX;
}

std::optional<int> QuickHealCharge(int yen, int price) {
    // A price equal to the money is accepted and leaves 0, which differs from the empty result of
    // a refusal.
    if (price < 0 || price > yen) return std::nullopt;
    return yen - price;
}

bool RestOffered(const std::vector<CUT::ECUTID>& clearedCuts, bool directdungeon) {
    return !directdungeon && std::find(clearedCuts.begin(), clearedCuts.end(), CUT::ECUTID::IZUNA) != clearedCuts.end();
}
