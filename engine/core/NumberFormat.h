#pragma once
// Number texts as the game writes them (invariant culture: '.' decimal point, ',' thousands).
//
// Custom patterns (Custom): '0' digit or zero, '#' digit if significant, '.' decimal point, ',' between
// digit placeholders for thousands groups, '%' multiplies by 100, '\'' quoted literals, other characters
// literal. Halves round away from zero on the decimal digits ("000" of 2.5 is "003", "0.00" of 1.005f is
// "1.01"); a float is first taken to 7 significant digits and a double to 15, as the game's numbers
// print. Examples: "0.00", "##0.00" (12.3 -> "12.30", 0.5 -> "0.50"), "000" (5 -> "005"), "#,0".
//
// Standard formats (Standard): "D3" (at least 3 digits), "N0"/"N2" (thousands groups, n decimals),
// "F2" (n decimals), "G"/"G7" (general), "0.00"-style patterns fall through to Custom.
//
// Composite: "{0:00}", "{0}:{1:D3}", "{1}{0}" with arguments of any arithmetic type or text.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

class NumberFormat {
public:
    using Arg = std::variant<long long, unsigned long long, float, double, std::string>;

    static std::string Custom(double value, std::string_view pattern);
    static std::string Custom(float value, std::string_view pattern);
    static std::string Custom(long long value, std::string_view pattern);
    static std::string Custom(int value, std::string_view pattern) {
        return Custom(static_cast<long long>(value), pattern);
    }

    static std::string Standard(long long value, std::string_view format);
    static std::string Standard(double value, std::string_view format);
    static std::string Standard(float value, std::string_view format);

    // The default text of a number: whole numbers plainly; a float with at most 7 significant digits
    // and a double with 15, trailing zeros dropped (2.5f -> "2.5", 1.0f -> "1", 1e-7f -> "1E-07").
    static std::string Text(float value);
    static std::string Text(double value);
    static std::string Text(long long value) { return std::to_string(value); }
    static std::string Text(int value) { return std::to_string(value); }

    // 1234567 -> "1,234,567".
    static std::string Thousands(long long value);

    static std::string Composite(std::string_view format, std::initializer_list<Arg> args);

    // Reads back a number written by the formats above ("12.30" -> 12.3); nullopt-like false on failure.
    static bool TryParse(std::string_view text, double& out);
    static bool TryParse(std::string_view text, float& out);
    static bool TryParse(std::string_view text, int& out);
};
