/*
 * One list supplies both the event enum and its name table. Some values bring duties for the data:
 * ValidateDungeonObject demands an existing target room for KAIDAN_UP and KAIDAN_DOWN, and a talk
 * script for TALK.
 */
#pragma once
// What a room object does when tapped.
#include "engine/io/EnumTraits.h"

namespace DUN {

// clang-format off
#define SV_EEVENT_VALUES(X_)                                                                        \
    X_(NOTHING, 0) X_(KAIDAN_UP, 1) X_(KAIDAN_DOWN, 2) X_(ELEVATOR, 3)                              \
    X_(NUMBER_DOOR, 4) X_(BOSS, 5) X_(EXIT, 6) X_(ROOMNAME, 7)                                      \
    X_(OTHER, 8) X_(LOCK_DOOR, 9) X_(SHOP, 10) X_(OBJECT, 11)                                       \
    X_(EVENTOBJ, 12) X_(TALK, 13) X_(CHECK, 14) X_(CHECK_ITEM, 15)                                  \
    X_(GATE, 16) X_(CHECK_CUTSUB, 17) X_(FX, 18) X_(CHECK_CUTSUB_CONFIRM, 19)                       \
    X_(CHECK_CUTSUB_CONFIRM_RESUME, 20) X_(EXIT_DISCOVER, 21) X_(CHECK_SWITCH, 22) X_(CHECK_TR, 23) \
    X_(CHECK_MI, 24) X_(CHECK_LI, 25) X_(SGATE, 26) X_(WGATE, 27)
// clang-format on
enum class EEVENT : int { SV_EEVENT_VALUES(SV_ENUM_VALUE) };

}  // namespace DUN

// EXIT and EXIT_DISCOVER also exist in EROOMID with other numbers (6 and 21 here, 27 and 184
// there), so the two enums must not be cast into each other.
template <>
struct EnumTraits<DUN::EEVENT> {
    static std::span<const EnumEntry<DUN::EEVENT>> Entries() {
        using E = DUN::EEVENT;
        static constexpr EnumEntry<E> kEntries[] = {SV_EEVENT_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
