// How long each town event type locks the town, when it counts as over and which hand-over it starts.
#include <gtest/gtest.h>

#include "world/rules/EventRun.h"

namespace {

using T = EV::EVENTTYPE;
using A = EventAction;

// Pins for each event type how long it locks the town, after how many seconds it counts as over
// and which action follows. The two times are independent: an ITEM_N event is over after 1 second
// while its lock lasts 2, and HEAL uses 3 for both.
TEST(EventRunTest, EachTypeLocksEndsAndHandsOverByItsRow) {
    struct Row {
        T type;
        float lock, end;
        A action;
    } const rows[] = {
        {T::MAIN, 0, 1, A::Nothing},         {T::SUB, 0, 1, A::Nothing},
        {T::ITEM_N, 2, 1, A::Treasure},      {T::ITEM_UR, 2, 1, A::Treasure},
        {T::ENEMY_N, 2, 1.5f, A::Battle},    {T::ENEMY_UR, 2, 1.5f, A::Battle},
        {T::Move_R, 1, 1, A::Move},          {T::Move_D, 1, 1, A::Move},
        {T::Move_AIR, 1, 1, A::Move},        {T::HEAL, 3, 3, A::Nothing},
        {T::HEAT, 2, 1, A::Nothing},         {T::QUES_SR, 2, 1, A::Nothing},
        {T::SHOP_A, 2, 1, A::Shop},          {T::SHOP_G, 2, 1, A::Shop},
        {T::CUTSECEN, 2, 1.5f, A::CutScene}, {T::FORCECUTSECEN, 2, 1.5f, A::ForcedCutScene},
    };
    for (const Row& r : rows) {
        const EventRun run = RunOfEvent(r.type);
        EXPECT_FLOAT_EQ(run.lockSeconds, r.lock) << EnumName(r.type);
        EXPECT_FLOAT_EQ(run.endSeconds, r.end) << EnumName(r.type);
        EXPECT_EQ(run.action, r.action) << EnumName(r.type);
    }
}

// Bosses have no hand-over to start, so they report Unrunnable with an end time of 0; a later end
// would keep the town waiting for something that never runs.
TEST(EventRunTest, ABossEndsAtOnceSoTheTownIsNotLeftBusy) {
    for (T boss : {T::BOSS_S, T::BOSS_L, T::BOSS_LL}) {
        const EventRun run = RunOfEvent(boss);
        EXPECT_EQ(run.action, A::Unrunnable);
        EXPECT_FLOAT_EQ(run.endSeconds, 0);
    }
}

}  // namespace
