/*
 * Computes what a victory pays and hands out its drops. Money and soul fragments are multiplied in
 * double and brought back to int by ToInt; AddCapped then applies whatever ceiling the caller
 * passes. PayDrops settles each drop's enhancement itself but leaves the limit check and the
 * making of the item to its two callbacks.
 */
#include "battle/rules/VictoryRewards.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "items/records/ItemMonoObject.h"

namespace VictoryRewards {
namespace {
int ToInt(double v) {
    constexpr double top = std::numeric_limits<int>::max();
    constexpr double bottom = std::numeric_limits<int>::min();
    // Clamped before the cast, because converting a double outside the int range is undefined; 3e9
    // comes out as 2147483647.
    return static_cast<int>(std::fmin(std::fmax(v, bottom), top));
}
}  // namespace

int Money(int total, bool gateBattle, bool cutSubBattle, bool dropMax) {
    double yen = total;
    if (gateBattle)
        yen = std::nearbyint(yen * 1.2);  // the default rounding mode sends halves to the even neighbour
    else if (cutSubBattle)
        yen *= 2;
    // Comes after the gate rounding, so a total of 3 goes to 3.6, then 4, then 400 rather than
    // 360.
    if (dropMax) yen *= 100;
    return ToInt(yen);
}

int SoulFragments(int total, int livingMembers, bool strangeGate, bool dropMax) {
    double sf = static_cast<double>(total) * livingMembers;
    if (strangeGate) sf *= 2;
    if (dropMax) sf *= 100;
    return ToInt(sf);
}

int AddCapped(int owned, int gain, int cap) {
    // Summed in 64 bits so two large ints cannot overflow before the comparison. Only the upper
    // side is capped.
    std::int64_t sum = static_cast<std::int64_t>(owned) + gain;
    return sum > cap ? cap : static_cast<int>(sum);
}

int DropEnhancement(float r) {
    // The bounds are strict: a draw of exactly 90 gives 2.
    if (r > 90) return 3;
    if (r > 70) return 2;
    if (r > 50) return 1;
    return 0;
}

int RollDropEnhancement(RandomSource& random) { return DropEnhancement(random.Range(0.0f, 100.0f)); }

std::vector<int> PayDrops(const std::vector<ITEM::DROPITEM>& drops, bool markRandom, RandomSource& random,
                          const std::function<bool(const ITEM::Item&)>& isFull,
                          const std::function<void(const ITEM::Item&, DropMake)>& make) {
    std::vector<int> over;
    for (size_t index = 0; index < drops.size(); ++index) {
        const ITEM::DROPITEM& drop = drops[index];
        if (!drop.dropitem) continue;
        const ITEM::Item& item = drop.dropitem->item;
        // Asked inside the loop, so an item made earlier in the same list can count towards the
        // limit of a later one.
        if (isFull(item)) {
            over.push_back(static_cast<int>(index));
            continue;
        }
        DropMake how;
        // A forced drop takes no draw from random, and its dropflg stays false even with
        // markRandom.
        if (drop.ForceDrop) {
            how.enhance = drop.en;
            Debug::Log("FORCE DROPのためenは" + std::to_string(drop.en));
        } else {
            how.enhance = RollDropEnhancement(random);
            how.dropflg = markRandom;
        }
        make(item, how);
    }
    return over;
}

float MeanSyncGain(float total, int counted) {
    // Keeps the division below away from zero.
    if (counted <= 0) return 0;
    float mean = total / static_cast<float>(counted);
    float back = 0;
    // Formatting and parsing back leaves the value that two decimals show; if the text does not
    // parse, the unrounded mean is returned.
    return NumberFormat::TryParse(NumberFormat::Custom(mean, "0.00"), back) ? back : mean;
}
}  // namespace VictoryRewards
