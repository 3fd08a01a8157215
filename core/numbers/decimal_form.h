// The one written form of a decimal number that the game reads: an optional sign, digits with at
// most one decimal point (at least one digit), and an optional exponent (E or e, an optional
// sign, digits). The score file takes a field only in this form; the game screen reads a typed
// answer up to the end of it.
#pragma once

#include <cstddef>
#include <string_view>

namespace corvanta {

constexpr bool is_decimal_digit(char c) {
    return c >= '0' && c <= '9';
}

struct decimal_prefix {
    std::size_t length = 0;       // 0 when the text does not start with a number
    std::size_t mantissa_end = 0; // where the exponent starts, when there is one
};

// The longest start of `text` in the form above. An "E" that no digit follows is not part of it.
decimal_prefix decimal_prefix_of(std::string_view text);

// Whether the whole text is in the form above.
bool is_decimal_form(std::string_view text);

} // namespace corvanta
