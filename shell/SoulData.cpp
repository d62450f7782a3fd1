/*
 * Counts play time in whole seconds; the flag is tested before each wait, so a second already
 * being waited for is still added after the flag is set.
 */
#include "shell/SoulData.h"

#include "engine/time/Wait.h"

Routine SoulData::StartPlayTime() {
    for (;;) {
        if (STOP_PLAYTIME_FLG) co_return;
        co_await Wait(1.0f);
        PLAYTIME += 1;
    }
}
