/*
 * Compares the gear count on the destination side with CMAXGEAR and names the first reason for
 * refusal.
 */
#include "items/rules/GearBoxMove.h"

#include "items/rules/StorageListing.h"

namespace ITEM {

BoxMove CheckInBox(const ItemData& item, const std::vector<ItemData>& owned, int CMAXGEAR) {
    // Counts the arriving piece too: with CMAXGEAR 201, 199 pieces accept one more, and 200 refuse
    // it.
    if (GearCount(owned, true) + 1 >= CMAXGEAR) return BoxMove::BoxFull;
    return item.EQUIPID != 0 ? BoxMove::Worn : BoxMove::Moved;
}

BoxMove CheckOutBox(const std::vector<ItemData>& owned, int CMAXGEAR) {
    return GearCount(owned, false) + 1 < CMAXGEAR ? BoxMove::Moved : BoxMove::CarryFull;
}

// The line break inside the worn message is part of the lookup text.
const char* BoxMoveRefusal(BoxMove m) {
    switch (m) {
        case BoxMove::Worn:
            return "そうびちゅうのためギアボックスに\nおさめることができません";
        case BoxMove::BoxFull:
            return "ボックスがいっぱいです";
        case BoxMove::CarryFull:
            return "これいじょうもてません";
        default:
            return "";
    }
}

}  // namespace ITEM
