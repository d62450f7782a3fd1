/*
 * Picks a battle bark in one pass: roll the chance, look the moment up in a table, find the
 * character's talk record, draw a line and set its timing. Each way out before the draw returns
 * the default BarkLine, whose empty line means silence.
 */
#include "cutscenes/rules/BarkLine.h"

#include <iterator>

using T = CUT::ETALKTIMING;

namespace {

enum class Delay { None, UpToHalf, UpToOne };

struct Moment {
    // A pointer to member, applied to the talk record with .*, so one table can name a different
    // pool for each moment.
    std::vector<std::string> BattleTalkLines::*list;  // none: the moment never speaks
    Delay delay;
    float fixedWait;
    float talkspan;
};

using L = BattleTalkLines;

// By moment, in the enumeration's order. The item moments have pools in the records but never bark.
const Moment kMoments[] = {
    {&L::TALK_BATTLE_READYs, Delay::UpToHalf, 0, 0.15f},
    {&L::TALK_BATTLE_READYBOSSs, Delay::UpToHalf, 0, 0.15f},
    {&L::TALK_BATTLE_ATTACKs, Delay::None, 0, 0.1f},
    {&L::TALK_BATTLE_SUPPORTs, Delay::None, 0, 0.15f},
    {&L::TALK_BATTLE_SUPPORTHXs, Delay::None, 0.4f, 0.15f},
    {&L::TALK_BATTLE_DAMAGEs, Delay::None, 0, 0.15f},
    {&L::TALK_BATTLE_DEATHs, Delay::None, 0.2f, 0.15f},
    {&L::TALK_BATTLE_FINISHs, Delay::None, 0.2f, 0.15f},
    {&L::TALK_BATTLE_WINs, Delay::UpToOne, 0, 0.5f},
    {&L::TALK_BATTLE_SELFs, Delay::None, 0, 0.15f},
    {&L::TALK_BATTLE_UNIONSTARTs, Delay::None, 0, 0.1f},
    {&L::TALK_ALTANATEs, Delay::None, 0, 0.1f},
    {&L::TALK_ALTANATE_RETURNs, Delay::None, 0, 0.1f},
    {nullptr, Delay::None, 0, 0.15f},
    {nullptr, Delay::None, 0, 0.15f},
    {nullptr, Delay::None, 0, 0.15f},
    {&L::TALK_BATTLE_LVUPs, Delay::UpToOne, 0, 0.2f},
    {&L::TALK_BATTLE_COOLs, Delay::None, 0, 0.1f},
    {&L::TALK_BATTLE_LINKs, Delay::None, 0.01f, 0.08f},
    {&L::TALK_BATTLE_LINKDs, Delay::None, 0.01f, 0.05f},
};

// The moment's number is the row index, so kMoments has to keep the enumeration's order. Null
// means silence, for a number outside the table or a row without a pool.
const Moment* MomentOf(T t) {
    const int i = static_cast<int>(t);
    if (i < 0 || i >= static_cast<int>(std::size(kMoments)) || !kMoments[i].list) return nullptr;
    return &kMoments[i];
}

}  // namespace

BarkLine PickBarkLine(const std::vector<CTALKDATA>& talks, ELANG lang, int id, T moment, float prob,
                      RandomSource& random) {
    BarkLine out;
    // The roll comes before any other test, so even a silent moment uses up one draw. A roll equal
    // to prob still speaks.
    if (random.value() > prob) return out;
    const Moment* m = MomentOf(moment);
    if (!m) return out;
    for (const auto& record : talks) {
        if (record.LANG != lang || record.ID != id) continue;
        const auto& lines = record.*(m->list);
        // The first matching record decides: if its pool is empty the search ends, and later
        // records aren't tried.
        if (lines.empty()) return out;
        // Relies on the integer Range leaving out its upper bound: with 3 lines the index must be
        // 0, 1 or 2.
        out.line = lines[static_cast<size_t>(random.Range(0, static_cast<int>(lines.size())))];
        out.wait = m->delay == Delay::UpToHalf  ? random.Range(0.0f, 0.5f)
                   : m->delay == Delay::UpToOne ? random.Range(0.0f, 1.0f)
                                                : m->fixedWait;
        out.talkspan = m->talkspan;
        return out;
    }
    return out;
}
