#pragma once
// What a room object does when tapped.
#include "engine/io/EnumTraits.h"

namespace DUN {

enum class EEVENT : int {
    NOTHING = 0, KAIDAN_UP = 1, KAIDAN_DOWN = 2, ELEVATOR = 3,
    NUMBER_DOOR = 4, BOSS = 5, EXIT = 6, ROOMNAME = 7,
    OTHER = 8, LOCK_DOOR = 9, SHOP = 10, OBJECT = 11,
    EVENTOBJ = 12, TALK = 13, CHECK = 14, CHECK_ITEM = 15,
    GATE = 16, CHECK_CUTSUB = 17, FX = 18, CHECK_CUTSUB_CONFIRM = 19,
    CHECK_CUTSUB_CONFIRM_RESUME = 20, EXIT_DISCOVER = 21, CHECK_SWITCH = 22, CHECK_TR = 23,
    CHECK_MI = 24, CHECK_LI = 25, SGATE = 26, WGATE = 27,
};

}  // namespace DUN

template <>
struct EnumTraits<DUN::EEVENT> {
    static std::span<const EnumEntry<DUN::EEVENT>> Entries() {
        using E = DUN::EEVENT;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::NOTHING, "NOTHING"}, {E::KAIDAN_UP, "KAIDAN_UP"}, {E::KAIDAN_DOWN, "KAIDAN_DOWN"},
            {E::ELEVATOR, "ELEVATOR"}, {E::NUMBER_DOOR, "NUMBER_DOOR"}, {E::BOSS, "BOSS"},
            {E::EXIT, "EXIT"}, {E::ROOMNAME, "ROOMNAME"}, {E::OTHER, "OTHER"},
            {E::LOCK_DOOR, "LOCK_DOOR"}, {E::SHOP, "SHOP"}, {E::OBJECT, "OBJECT"},
            {E::EVENTOBJ, "EVENTOBJ"}, {E::TALK, "TALK"}, {E::CHECK, "CHECK"},
            {E::CHECK_ITEM, "CHECK_ITEM"}, {E::GATE, "GATE"}, {E::CHECK_CUTSUB, "CHECK_CUTSUB"},
            {E::FX, "FX"}, {E::CHECK_CUTSUB_CONFIRM, "CHECK_CUTSUB_CONFIRM"}, {E::CHECK_CUTSUB_CONFIRM_RESUME, "CHECK_CUTSUB_CONFIRM_RESUME"},
            {E::EXIT_DISCOVER, "EXIT_DISCOVER"}, {E::CHECK_SWITCH, "CHECK_SWITCH"}, {E::CHECK_TR, "CHECK_TR"},
            {E::CHECK_MI, "CHECK_MI"}, {E::CHECK_LI, "CHECK_LI"}, {E::SGATE, "SGATE"},
            {E::WGATE, "WGATE"},
        };
        return kEntries;
    }
};
