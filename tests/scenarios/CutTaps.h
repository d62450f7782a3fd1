#pragma once
// A cut scene read through as a player reads it: its question pages are closed and its tap area is tapped,
// until `done`, or the time runs out.
#include <functional>

#include "app/Driver.h"

inline bool TapThroughCut(Driver& play, const std::function<bool()>& done, float seconds) {
    return play.RunUntil(
        [&] {
            if (done()) return true;
            if (play.IsActive("UiCONFIRM"))
                play.Tap("UiCLOSE");
            else if (play.IsActive("UiNEXTCUT"))
                play.Tap("UiNEXTCUT");
            play.RunSeconds(0.3f);
            return done();
        },
        seconds);
}
