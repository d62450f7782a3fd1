#include "battle/records/CharaData.h"

using CD = CharaData;

std::span<const EnumEntry<CD::ERACETYPE>> EnumTraits<CD::ERACETYPE>::Entries() {
    using E = CD::ERACETYPE;
    static constexpr EnumEntry<E> k[] = {
        {E::HUMAN, "HUMAN"}, {E::UTSUWA, "UTSUWA"}, {E::SOUL, "SOUL"}, {E::ENEMY, "ENEMY"},
        {E::ENEMY_BOSS, "ENEMY_BOSS"}, {E::ANIMAL, "ANIMAL"}, {E::MOB, "MOB"}, {E::OTHER, "OTHER"},
        {E::ENEMY_BOSS_MID, "ENEMY_BOSS_MID"}, {E::ENEMY_BOSS_HIGH, "ENEMY_BOSS_HIGH"},
    };
    return k;
}

std::span<const EnumEntry<CD::EJOBTYPE>> EnumTraits<CD::EJOBTYPE>::Entries() {
    using E = CD::EJOBTYPE;
    static constexpr EnumEntry<E> k[] = {
        {E::ZERO, "ZERO"}, {E::POLICE, "POLICE"}, {E::FUNERAL, "FUNERAL"}, {E::ARMY, "ARMY"},
        {E::HACKER, "HACKER"}, {E::PSYKICKER, "PSYKICKER"}, {E::YAKUMO, "YAKUMO"}, {E::OTHER, "OTHER"},
    };
    return k;
}

std::span<const EnumEntry<CD::EELEMNT>> EnumTraits<CD::EELEMNT>::Entries() {
    using E = CD::EELEMNT;
    static constexpr EnumEntry<E> k[] = {
        {E::NO, "NO"}, {E::FLAME, "FLAME"}, {E::ICE, "ICE"}, {E::VOLT, "VOLT"}, {E::WIND, "WIND"},
        {E::GROUND, "GROUND"}, {E::LIGHT, "LIGHT"}, {E::DARK, "DARK"}, {E::OTHER, "OTHER"}, {E::HEAL, "HEAL"},
    };
    return k;
}

std::span<const EnumEntry<CD::ECRUSH>> EnumTraits<CD::ECRUSH>::Entries() {
    using E = CD::ECRUSH;
    static constexpr EnumEntry<E> k[] = {
        {E::NO, "NO"}, {E::SLASH, "SLASH"}, {E::THRUST, "THRUST"},
        {E::STRIKE, "STRIKE"}, {E::SHOT, "SHOT"}, {E::SUBMIT, "SUBMIT"},
    };
    return k;
}

std::span<const EnumEntry<CD::ESTATE>> EnumTraits<CD::ESTATE>::Entries() {
    using E = CD::ESTATE;
    static constexpr EnumEntry<E> k[] = {
        {E::CLEAR, "CLEAR"}, {E::POISON, "POISON"}, {E::PARALYZE, "PARALYZE"}, {E::SLIP, "SLIP"},
        {E::SOULFUL, "SOULFUL"}, {E::HUNGER, "HUNGER"}, {E::PSYBURST, "PSYBURST"},
    };
    return k;
}

std::span<const EnumEntry<CD::EWEAK>> EnumTraits<CD::EWEAK>::Entries() {
    using E = CD::EWEAK;
    static constexpr EnumEntry<E> k[] = {
        {E::NO, "NO"}, {E::REGIST, "REGIST"}, {E::MID_REGIST, "MID_REGIST"}, {E::HIGH_REGIST, "HIGH_REGIST"},
        {E::INVAILD, "INVAILD"}, {E::WEAK, "WEAK"}, {E::MID_WEAK, "MID_WEAK"}, {E::HIGH_WEAK, "HIGH_WEAK"},
    };
    return k;
}

std::span<const EnumEntry<CD::ESIZE>> EnumTraits<CD::ESIZE>::Entries() {
    using E = CD::ESIZE;
    static constexpr EnumEntry<E> k[] = {
        {E::SS, "SS"}, {E::S, "S"}, {E::M, "M"}, {E::L, "L"}, {E::LL, "LL"}, {E::XL, "XL"}, {E::OBJ, "OBJ"},
    };
    return k;
}

std::span<const EnumEntry<CD::ESOULFOOD>> EnumTraits<CD::ESOULFOOD>::Entries() {
    using E = CD::ESOULFOOD;
    static constexpr EnumEntry<E> k[] = {
        {E::NONE, "NONE"}, {E::RAMEN, "RAMEN"}, {E::CURRY, "CURRY"}, {E::BUGER, "BUGER"},
        {E::BREAD, "BREAD"}, {E::TAIYAKI, "TAIYAKI"}, {E::ONIGIRI, "ONIGIRI"}, {E::UDON, "UDON"},
        {E::SOBA, "SOBA"}, {E::YAKITORI, "YAKITORI"}, {E::PIZZA, "PIZZA"}, {E::NIKUMAN, "NIKUMAN"},
    };
    return k;
}

std::span<const EnumEntry<CD::EBUFFCATEGORY>> EnumTraits<CD::EBUFFCATEGORY>::Entries() {
    using E = CD::EBUFFCATEGORY;
    static constexpr EnumEntry<E> k[] = {{E::BUFF, "BUFF"}, {E::DEBUFF, "DEBUFF"}};
    return k;
}
