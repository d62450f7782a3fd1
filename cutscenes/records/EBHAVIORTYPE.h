/*
 * Lists the step kinds once and expands the list twice, into the enumeration and into the name
 * table behind the reading and the error messages of the cut-scene asset. A step's TYPE is read by
 * name, so the spelling of an entry, ENDIING_8 and SET_ALTANATE_RECASTSET included, is part of the
 * asset format. A new kind is taken as complete by ValidateCutSceneObject until MissingField gets
 * a case for the field it depends on.
 */
#pragma once
// Cut-scene step kinds.
#include "engine/io/EnumTraits.h"

namespace CUT {

// clang-format off
#define SV_EBHAVIORTYPE_VALUES(X_)                                                                    \
    X_(INSTANTIATE, 0) X_(BACKGROUND, 1) X_(BACKSCROLL, 2) X_(FADEIN, 3) X_(WAIT, 4)                  \
    X_(PLAY, 5) X_(STOP, 6) X_(AUDIO, 7) X_(TALK, 8) X_(SHAKE, 9)                                     \
    X_(CAMERASHAKE, 10) X_(ANIMATE, 11) X_(MOVE, 12) X_(ROTATEL, 13) X_(FLIP, 14)                     \
    X_(GATE, 15) X_(BATTLE, 16) X_(FADEOUT, 17) X_(TERMINATE, 18) X_(SHOOTING, 19)                    \
    X_(GACHA, 20) X_(GACHA_OPEN, 21) X_(DUNGEON, 22) X_(TAPWAIT, 23) X_(OPENING_8, 24)                \
    X_(ENDING, 25) X_(POSADJUST, 26) X_(TITLESWITCH, 27) X_(CUTINFOSWITCH, 28) X_(BACKGROUNDGO, 29)   \
    X_(BACKGROUNDSTOP, 30) X_(TALKSCRIPTS, 31) X_(FADE, 32) X_(ANTEN, 33) X_(PAN, 34)                 \
    X_(MOBILESHOOTING, 35) X_(PASSAGEOFTIME, 36) X_(RAIN, 37) X_(RAIN_STOP, 38) X_(RAIN_MOBILE, 39)   \
    X_(MOBILE_START, 40) X_(MOBILE_STOP, 41) X_(MISSION, 42) X_(READYMOTION, 43)                      \
    X_(ANTEN_NOBEHAVIOR, 44)                                                                          \
    X_(CUTSUBPOS, 45) X_(ADD_PARTY, 46) X_(DEL_PARTY, 47) X_(SETPOS, 48) X_(HPSPHEAL, 49)             \
    X_(AUDIO_DEFAULT, 50) X_(ANIMATE_CHANGE, 51) X_(SET_ALTANATE_RECASTSET, 52) X_(PPS, 53)           \
    X_(ENVFX, 54)                                                                                     \
    X_(GETITEM, 55) X_(WEATHER, 56) X_(TERMINATE_RESUME, 57) X_(MEITEN, 58) X_(MEITEN_NOBEHAVIOR, 59) \
    X_(RESUME_ENDING, 60) X_(ENDIING_8, 61) X_(BACKTITLE, 62) X_(END_TO_TITLE, 63) X_(ADD_GENZO, 64)
// clang-format on
enum class EBHAVIORTYPE : int { SV_EBHAVIORTYPE_VALUES(SV_ENUM_VALUE) };

}  // namespace CUT

template <>
struct EnumTraits<CUT::EBHAVIORTYPE> {
    static std::span<const EnumEntry<CUT::EBHAVIORTYPE>> Entries() {
        using E = CUT::EBHAVIORTYPE;
        // Values run from 0 to 64 without a gap and in list order, so entry 22 is DUNGEON, whose
        // value is 22.
        static constexpr EnumEntry<E> kEntries[] = {SV_EBHAVIORTYPE_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
