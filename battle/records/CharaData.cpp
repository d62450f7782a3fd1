/*
 * Supplies the entry tables behind EnumTraits for the nine enumerations nested in CharaData. Each
 * Entries() expands the same SV_..._VALUES list that CharaData.h expands into the enumerators, so
 * a value added to a list there reaches the enum and its table together. The functions share no
 * state and can be called in any order.
 */
#include "battle/records/CharaData.h"

using CD = CharaData;

std::span<const EnumEntry<CD::ERACETYPE>> EnumTraits<CD::ERACETYPE>::Entries() {
    using E = CD::ERACETYPE;
    // The table has static storage, so the returned span stays valid after the call; with a plain
    // local array it would dangle. The same holds for the other eight tables.
    static constexpr EnumEntry<E> k[] = {SV_ERACETYPE_VALUES(SV_ENUM_ENTRY)};
    return k;
}

std::span<const EnumEntry<CD::EJOBTYPE>> EnumTraits<CD::EJOBTYPE>::Entries() {
    using E = CD::EJOBTYPE;
    static constexpr EnumEntry<E> k[] = {SV_EJOBTYPE_VALUES(SV_ENUM_ENTRY)};
    return k;
}

std::span<const EnumEntry<CD::EELEMNT>> EnumTraits<CD::EELEMNT>::Entries() {
    using E = CD::EELEMNT;
    static constexpr EnumEntry<E> k[] = {SV_EELEMNT_VALUES(SV_ENUM_ENTRY)};
    return k;
}

std::span<const EnumEntry<CD::ECRUSH>> EnumTraits<CD::ECRUSH>::Entries() {
    using E = CD::ECRUSH;
    static constexpr EnumEntry<E> k[] = {SV_ECRUSH_VALUES(SV_ENUM_ENTRY)};
    return k;
}

std::span<const EnumEntry<CD::ESTATE>> EnumTraits<CD::ESTATE>::Entries() {
    using E = CD::ESTATE;
    static constexpr EnumEntry<E> k[] = {SV_ESTATE_VALUES(SV_ENUM_ENTRY)};
    return k;
}

std::span<const EnumEntry<CD::EWEAK>> EnumTraits<CD::EWEAK>::Entries() {
    using E = CD::EWEAK;
    static constexpr EnumEntry<E> k[] = {SV_EWEAK_VALUES(SV_ENUM_ENTRY)};
    return k;
}

std::span<const EnumEntry<CD::ESIZE>> EnumTraits<CD::ESIZE>::Entries() {
    using E = CD::ESIZE;
    static constexpr EnumEntry<E> k[] = {SV_ESIZE_VALUES(SV_ENUM_ENTRY)};
    return k;
}

std::span<const EnumEntry<CD::ESOULFOOD>> EnumTraits<CD::ESOULFOOD>::Entries() {
    using E = CD::ESOULFOOD;
    static constexpr EnumEntry<E> k[] = {SV_ESOULFOOD_VALUES(SV_ENUM_ENTRY)};
    return k;
}

std::span<const EnumEntry<CD::EBUFFCATEGORY>> EnumTraits<CD::EBUFFCATEGORY>::Entries() {
    using E = CD::EBUFFCATEGORY;
    static constexpr EnumEntry<E> k[] = {SV_EBUFFCATEGORY_VALUES(SV_ENUM_ENTRY)};
    return k;
}
