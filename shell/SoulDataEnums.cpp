/*
 * Gives the enumerators of the save record's enumerations their text names, one table per type,
 * for generic code that works through EnumTraits. The tables are static, so the returned spans
 * stay valid after the call. An enumerator added in the header needs its entry here too, since the
 * compiler doesn't report one that is left out.
 */
#include "shell/SoulDataEnums.h"

std::span<const EnumEntry<ESOUND>> EnumTraits<ESOUND>::Entries() {
    using E = ESOUND;
    // Must stay static: the span only points at the array, and a local one would be gone when the
    // function returns.
    static constexpr EnumEntry<E> k[] = {{E::MIN, "MIN"}, {E::MID, "MID"}, {E::MAX, "MAX"}};
    return k;
}

std::span<const EnumEntry<EGAMEMODE>> EnumTraits<EGAMEMODE>::Entries() {
    using E = EGAMEMODE;
    static constexpr EnumEntry<E> k[] = {
        {E::VERYEASY, "VERYEASY"}, {E::EASY, "EASY"}, {E::NORMAL, "NORMAL"},
        {E::HARD, "HARD"}, {E::VERYHARD, "VERYHARD"}, {E::ULTRAHARD, "ULTRAHARD"},
    };
    return k;
}

std::span<const EnumEntry<EBATTLEMODE>> EnumTraits<EBATTLEMODE>::Entries() {
    using E = EBATTLEMODE;
    static constexpr EnumEntry<E> k[] = {{E::NORMAL, "NORMAL"}, {E::FIRSTTOUCH, "FIRSTTOUCH"}, {E::RAPID, "RAPID"}};
    return k;
}

std::span<const EnumEntry<ETIMECATEGORY>> EnumTraits<ETIMECATEGORY>::Entries() {
    using E = ETIMECATEGORY;
    // NO is listed like the times of day, so the value 0 has a name as well.
    static constexpr EnumEntry<E> k[] = {
        {E::NO, "NO"}, {E::DAY, "DAY"}, {E::EVENING, "EVENING"},
        {E::NIGHT, "NIGHT"}, {E::MIDNIGHT, "MIDNIGHT"}, {E::EMORNING, "EMORNING"},
    };
    return k;
}

std::span<const EnumEntry<EWEATHER>> EnumTraits<EWEATHER>::Entries() {
    using E = EWEATHER;
    static constexpr EnumEntry<E> k[] = {{E::SUNNY, "SUNNY"}, {E::RAIN, "RAIN"}, {E::SNOW, "SNOW"}, {E::FOG, "FOG"}};
    return k;
}
