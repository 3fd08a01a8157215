/*
 * Reads a number from left to right in one pass: sign, mantissa, then exponent.
 */
#include "core/numbers/decimal_form.h"

namespace corvanta {

decimal_prefix decimal_prefix_of(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    std::size_t digits = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        if (is_decimal_digit(text[at]))
            ++digits;
        else if (text[at] == '.' && !point)
            point = true;
        else
            break;
    }
    // A sign or a point alone is no number, while "5." and ".5" both pass.
    if (digits == 0)
        return {};
    // Both ends start at the mantissa's end, so an incomplete exponent changes nothing: "3e+" has
    // length 1, "3e+2" length 4.
    decimal_prefix prefix{at, at};
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponent_digits = exponent;
        while (exponent < text.size() && is_decimal_digit(text[exponent]))
            ++exponent;
        if (exponent > exponent_digits)
            prefix.length = exponent;
    }
    return prefix;
}

bool is_decimal_form(std::string_view text) {
    // Empty text needs its own test, since its length 0 would equal its size.
    return !text.empty() && decimal_prefix_of(text).length == text.size();
}

} // namespace corvanta
