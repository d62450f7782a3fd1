#pragma once
// The character enumerations and the small weakness records, shared by characters, enemies and items.
// The enumerations live inside CharaData rather than at namespace scope: `ESTATE`, `ECRUSH` and friends are
// names other classes use for enumerations of their own. CharaData itself holds nothing else, so including
// it costs nothing. Saves store the numbers, so the values are fixed.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

struct CharaData {
    enum class ERACETYPE : std::int32_t {
        HUMAN = 0, UTSUWA = 1, SOUL = 2, ENEMY = 3, ENEMY_BOSS = 4,
        ANIMAL = 5, MOB = 6, OTHER = 7, ENEMY_BOSS_MID = 8, ENEMY_BOSS_HIGH = 9,
    };
    enum class EJOBTYPE : std::int32_t {
        ZERO = 0, POLICE = 1, FUNERAL = 2, ARMY = 3, HACKER = 4, PSYKICKER = 5, YAKUMO = 6, OTHER = 7,
    };
    enum class EELEMNT : std::int32_t {
        NO = 0, FLAME = 1, ICE = 2, VOLT = 3, WIND = 4, GROUND = 5, LIGHT = 6, DARK = 7, OTHER = 8, HEAL = 9,
    };
    enum class ECRUSH : std::int32_t { NO = 0, SLASH = 1, THRUST = 2, STRIKE = 3, SHOT = 4, SUBMIT = 5 };
    enum class ESTATE : std::int32_t {
        CLEAR = 0, POISON = 1, PARALYZE = 2, SLIP = 3, SOULFUL = 4, HUNGER = 5, PSYBURST = 6,
    };
    enum class EWEAK : std::int32_t {
        NO = 0, REGIST = 1, MID_REGIST = 2, HIGH_REGIST = 3, INVAILD = 4, WEAK = 5, MID_WEAK = 6, HIGH_WEAK = 7,
    };
    enum class ESIZE : std::int32_t { SS = 0, S = 1, M = 2, L = 3, LL = 4, XL = 5, OBJ = 6 };
    enum class ESOULFOOD : std::int32_t {
        NONE = 0, RAMEN = 1, CURRY = 2, BUGER = 3, BREAD = 4, TAIYAKI = 5,
        ONIGIRI = 6, UDON = 7, SOBA = 8, YAKITORI = 9, PIZZA = 10, NIKUMAN = 11,
    };
    enum class EBUFFCATEGORY : std::int32_t { BUFF = 0, DEBUFF = 1 };

    struct WeakElement {
        EWEAK eWEAK = EWEAK::NO;
        EELEMNT eELEMNT = EELEMNT::NO;
        template <class V>
        void Fields(V& v) { v("eWEAK", eWEAK); v("eELEMNT", eELEMNT); }
        bool operator==(const WeakElement&) const = default;
    };
    struct WeakCrush {
        EWEAK eWEAK = EWEAK::NO;
        ECRUSH eCRUSH = ECRUSH::NO;
        template <class V>
        void Fields(V& v) { v("eWEAK", eWEAK); v("eCRUSH", eCRUSH); }
        bool operator==(const WeakCrush&) const = default;
    };
    struct WeakState {
        EWEAK eWEAK = EWEAK::NO;
        ESTATE eSTATE = ESTATE::CLEAR;
        template <class V>
        void Fields(V& v) { v("eWEAK", eWEAK); v("eSTATE", eSTATE); }
        bool operator==(const WeakState&) const = default;
    };

    // Records that need other subsystems' types; each is defined in its own header.
    struct BUFFDEBUFF;   // battle/BUFFDEBUFF.h
    struct Skill;        // battle/CharaSkill.h
    struct LV_SKILL;     // battle/CharaSkill.h
    struct LIKEFOODS;    // battle/CharaSkill.h
};

#define SV_CHARA_ENUM_TRAITS(E) \
    template <>                 \
    struct EnumTraits<CharaData::E> { static std::span<const EnumEntry<CharaData::E>> Entries(); };
SV_CHARA_ENUM_TRAITS(ERACETYPE)
SV_CHARA_ENUM_TRAITS(EJOBTYPE)
SV_CHARA_ENUM_TRAITS(EELEMNT)
SV_CHARA_ENUM_TRAITS(ECRUSH)
SV_CHARA_ENUM_TRAITS(ESTATE)
SV_CHARA_ENUM_TRAITS(EWEAK)
SV_CHARA_ENUM_TRAITS(ESIZE)
SV_CHARA_ENUM_TRAITS(ESOULFOOD)
SV_CHARA_ENUM_TRAITS(EBUFFCATEGORY)
#undef SV_CHARA_ENUM_TRAITS
