#pragma once
// Names and numbers of the enumerations that are stored in files.
// Specialise EnumTraits<E> with a static `Entries()` returning a span of {value, name} pairs:
//
//   template <> struct EnumTraits<EWAY> {
//       static std::span<const EnumEntry<EWAY>> Entries();
//   };
//
// Asset files store the name, save files the number; both are checked against the table on load.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
struct EnumTraits;  // no generic definition: an enum without a table can't be stored

template <class E>
concept StoredEnum = std::is_enum_v<E> && requires { EnumTraits<E>::Entries(); };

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
