#pragma once
// The character enumerations and the small weakness records, shared by characters, enemies and items.
// The enumerations live inside CharaData rather than at namespace scope: `ESTATE`, `ECRUSH` and friends are
// names other classes use for enumerations of their own. CharaData itself holds nothing else, so including
// it costs nothing. Saves store the numbers, so the values are fixed.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

struct CharaData {
// clang-format off
#define SV_ERACETYPE_VALUES(X_)                                                        \
    X_(HUMAN, 0) X_(UTSUWA, 1) X_(SOUL, 2) X_(ENEMY, 3) X_(ENEMY_BOSS, 4)              \
    X_(ANIMAL, 5) X_(MOB, 6) X_(OTHER, 7) X_(ENEMY_BOSS_MID, 8) X_(ENEMY_BOSS_HIGH, 9)
    // clang-format on
    enum class ERACETYPE : std::int32_t { SV_ERACETYPE_VALUES(SV_ENUM_VALUE) };
// clang-format off
#define SV_EJOBTYPE_VALUES(X_)                                                                        \
    X_(ZERO, 0) X_(POLICE, 1) X_(FUNERAL, 2) X_(ARMY, 3) X_(HACKER, 4) X_(PSYKICKER, 5) X_(YAKUMO, 6) \
    X_(OTHER, 7)
    // clang-format on
    enum class EJOBTYPE : std::int32_t { SV_EJOBTYPE_VALUES(SV_ENUM_VALUE) };
// clang-format off
#define SV_EELEMNT_VALUES(X_)                                                                        \
    X_(NO, 0) X_(FLAME, 1) X_(ICE, 2) X_(VOLT, 3) X_(WIND, 4) X_(GROUND, 5) X_(LIGHT, 6) X_(DARK, 7) \
    X_(OTHER, 8) X_(HEAL, 9)
    // clang-format on
    enum class EELEMNT : std::int32_t { SV_EELEMNT_VALUES(SV_ENUM_VALUE) };
// clang-format off
#define SV_ECRUSH_VALUES(X_)                                                     \
    X_(NO, 0) X_(SLASH, 1) X_(THRUST, 2) X_(STRIKE, 3) X_(SHOT, 4) X_(SUBMIT, 5)
    // clang-format on
    enum class ECRUSH : std::int32_t { SV_ECRUSH_VALUES(SV_ENUM_VALUE) };
// clang-format off
#define SV_ESTATE_VALUES(X_)                                                                            \
    X_(CLEAR, 0) X_(POISON, 1) X_(PARALYZE, 2) X_(SLIP, 3) X_(SOULFUL, 4) X_(HUNGER, 5) X_(PSYBURST, 6)
    // clang-format on
    enum class ESTATE : std::int32_t { SV_ESTATE_VALUES(SV_ENUM_VALUE) };
// clang-format off
#define SV_EWEAK_VALUES(X_)                                                                 \
    X_(NO, 0) X_(REGIST, 1) X_(MID_REGIST, 2) X_(HIGH_REGIST, 3) X_(INVAILD, 4) X_(WEAK, 5) \
    X_(MID_WEAK, 6) X_(HIGH_WEAK, 7)
    // clang-format on
    enum class EWEAK : std::int32_t { SV_EWEAK_VALUES(SV_ENUM_VALUE) };
// clang-format off
#define SV_ESIZE_VALUES(X_)                                             \
    X_(SS, 0) X_(S, 1) X_(M, 2) X_(L, 3) X_(LL, 4) X_(XL, 5) X_(OBJ, 6)
    // clang-format on
    enum class ESIZE : std::int32_t { SV_ESIZE_VALUES(SV_ENUM_VALUE) };
// clang-format off
#define SV_ESOULFOOD_VALUES(X_)                                                          \
    X_(NONE, 0) X_(RAMEN, 1) X_(CURRY, 2) X_(BUGER, 3) X_(BREAD, 4) X_(TAIYAKI, 5)       \
    X_(ONIGIRI, 6) X_(UDON, 7) X_(SOBA, 8) X_(YAKITORI, 9) X_(PIZZA, 10) X_(NIKUMAN, 11)
    // clang-format on
    enum class ESOULFOOD : std::int32_t { SV_ESOULFOOD_VALUES(SV_ENUM_VALUE) };
// clang-format off
#define SV_EBUFFCATEGORY_VALUES(X_) \
    X_(BUFF, 0) X_(DEBUFF, 1)
    // clang-format on
    enum class EBUFFCATEGORY : std::int32_t { SV_EBUFFCATEGORY_VALUES(SV_ENUM_VALUE) };

    struct WeakElement {
        EWEAK eWEAK = EWEAK::NO;
        EELEMNT eELEMNT = EELEMNT::NO;
        template <class V>
        void Fields(V& v) {
            v("eWEAK", eWEAK);
            v("eELEMNT", eELEMNT);
        }
        bool operator==(const WeakElement&) const = default;
    };
    struct WeakCrush {
        EWEAK eWEAK = EWEAK::NO;
        ECRUSH eCRUSH = ECRUSH::NO;
        template <class V>
        void Fields(V& v) {
            v("eWEAK", eWEAK);
            v("eCRUSH", eCRUSH);
        }
        bool operator==(const WeakCrush&) const = default;
    };
    struct WeakState {
        EWEAK eWEAK = EWEAK::NO;
        ESTATE eSTATE = ESTATE::CLEAR;
        template <class V>
        void Fields(V& v) {
            v("eWEAK", eWEAK);
            v("eSTATE", eSTATE);
        }
        bool operator==(const WeakState&) const = default;
    };

    // Records that need other subsystems' types; each is defined in its own header.
    struct BUFFDEBUFF;  // battle/records/BUFFDEBUFF.h
    struct Skill;       // battle/records/CharaSkill.h
    struct LV_SKILL;    // battle/records/CharaSkill.h
    struct LIKEFOODS;   // battle/records/CharaSkill.h
};

#define SV_CHARA_ENUM_TRAITS(E)                                    \
    template <>                                                    \
    struct EnumTraits<CharaData::E> {                              \
        static std::span<const EnumEntry<CharaData::E>> Entries(); \
    };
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
