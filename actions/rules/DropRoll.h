#pragma once
// What a fallen enemy throws out: the drop roll and its slot, the coin icons for its money and the
// soul-fragment icons.
class RandomSource;

namespace DropRoll {

enum class Slot { NONE, N, R, SR, UR };

// The roll's lower bound: the director's DROP_UP, 200 higher for a battle entered through a strange gate.
int LowerBound(int dropUp, bool strangeGate);
// One roll, a whole number in [lower bound, 1000).
int Roll(RandomSource& random, int dropUp, bool strangeGate);
Slot SlotOf(int r);

// Coin icons for an amount of money: their number and look (N 0, R 1, SR 2, UR 3); always at least one.
struct Coins {
    int count = 1;
    int look = 0;
};
Coins CoinsFor(int yen);
// Soul-fragment icons for an amount: one each, at most 60.
int SoulFragmentIcons(int sf);

}  // namespace DropRoll
