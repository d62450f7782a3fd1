/*
 * Fixes the number and the 32-bit storage type of each enumerator, and declares the EnumTraits
 * specialisations through which generic code gets at their names.
 */
#pragma once
// Enumerations of the save record (SoulData::ESOUND and friends). Saves store the numbers.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// In all five enumerations a number already in use must keep its meaning. If HARD moved from 3 to
// 4, a save holding 3 would no longer load as HARD.
enum class ESOUND : std::int32_t { MIN = 0, MID = 1, MAX = 2 };
enum class EGAMEMODE : std::int32_t { VERYEASY = 0, EASY = 1, NORMAL = 2, HARD = 3, VERYHARD = 4, ULTRAHARD = 5 };
enum class EBATTLEMODE : std::int32_t { NORMAL = 0, FIRSTTOUCH = 1, RAPID = 2 };
enum class ETIMECATEGORY : std::int32_t { NO = 0, DAY = 1, EVENING = 2, NIGHT = 3, MIDNIGHT = 4, EMORNING = 5 };
enum class EWEATHER : std::int32_t { SUNNY = 0, RAIN = 1, SNOW = 2, FOG = 3 };

// The specialisations stand beside the types so that code including this header sees them before
// it first uses EnumTraits for one of them.
template <>
struct EnumTraits<ESOUND> { static std::span<const EnumEntry<ESOUND>> Entries(); };
template <>
struct EnumTraits<EGAMEMODE> { static std::span<const EnumEntry<EGAMEMODE>> Entries(); };
template <>
struct EnumTraits<EBATTLEMODE> { static std::span<const EnumEntry<EBATTLEMODE>> Entries(); };
template <>
struct EnumTraits<ETIMECATEGORY> { static std::span<const EnumEntry<ETIMECATEGORY>> Entries(); };
template <>
struct EnumTraits<EWEATHER> { static std::span<const EnumEntry<EWEATHER>> Entries(); };
