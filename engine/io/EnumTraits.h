#pragma once
// Names and numbers of the enumerations that are stored in files.
// Specialise EnumTraits<E> with a static `Entries()` returning a span of {value, name} pairs:
//
//   template <> struct EnumTraits<ECOMPASS> {
//       static std::span<const EnumEntry<ECOMPASS>> Entries();
//   };
//
// Asset files store the name, save files the number; both are checked against the table on load.
//
// A stored enumeration writes each value once, in one list that gives both its number and its name, so the
// two can't drift apart:
//
//   #define SV_ECOMPASS_VALUES(X_) X_(NORTH, 0) X_(EAST, 1) X_(SOUTH, 2) X_(WEST, 3)
//   enum class ECOMPASS : int { SV_ECOMPASS_VALUES(SV_ENUM_VALUE) };
//   template <> struct EnumTraits<ECOMPASS> {
//       static std::span<const EnumEntry<ECOMPASS>> Entries() {
//           using E = ECOMPASS;
//           static constexpr EnumEntry<E> kEntries[] = {SV_ECOMPASS_VALUES(SV_ENUM_ENTRY)};
//           return kEntries;
//       }
//   };
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#define SV_ENUM_VALUE(name, number) name = number,
#define SV_ENUM_ENTRY(name, number) {E::name, #name},

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
struct EnumTraits;  // no generic definition: an enum without a table can't be stored

template <class E>
concept StoredEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::Entries();
};

template <StoredEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& e : EnumTraits<E>::Entries())
        if (e.name == name) return e.value;
    return std::nullopt;
}

template <StoredEnum E>
std::optional<E> EnumFromNumber(long long number) {
    for (const auto& e : EnumTraits<E>::Entries())
        if (static_cast<long long>(e.value) == number) return e.value;
    return std::nullopt;
}

// The name of a value, or "" for a number the table doesn't hold.
template <StoredEnum E>
std::string_view EnumName(E value) {
    for (const auto& e : EnumTraits<E>::Entries())
        if (e.value == value) return e.name;
    return {};
}

template <StoredEnum E>
bool EnumIsValid(E value) {
    return !EnumName(value).empty();
}

template <class E>
constexpr auto EnumNumber(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}
