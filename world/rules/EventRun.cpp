#include "world/rules/EventRun.h"

EventRun RunOfEvent(EV::EVENTTYPE type) {
    using T = EV::EVENTTYPE;
    using A = EventAction;
    const int t = static_cast<int>(type);
    auto in = [t](T first, T last) { return t >= static_cast<int>(first) && t <= static_cast<int>(last); };
    if (in(T::MAIN, T::SUB)) return {0, 1, A::Nothing};
    if (in(T::ITEM_N, T::ITEM_UR)) return {2, 1, A::Treasure};
    if (in(T::ENEMY_N, T::ENEMY_UR)) return {2, 1.5f, A::Battle};
    if (in(T::Move_R, T::Move_AIR)) return {1, 1, A::Move};
    if (type == T::HEAL) return {3, 3, A::Nothing};
    if (type == T::HEAT || in(T::QUES_N, T::QUES_SR)) return {2, 1, A::Nothing};
    // The shop would give the menu buttons back when it closes; since a town shop event opens nothing, the
    // event's own end gives them back instead of leaving the bottom bar locked for good.
    if (in(T::SHOP_A, T::SHOP_G)) return {2, 1, A::Shop};
    if (type == T::CUTSECEN) return {2, 1.5f, A::CutScene};
    if (type == T::FORCECUTSECEN) return {2, 1.5f, A::ForcedCutScene};
    // A boss has no run in the town; it ends at once rather than leaving the town busy for ever.
    return {0, 0, A::Unrunnable};
}
