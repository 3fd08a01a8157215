#include "core/numbers/leading_number.h"

#include <charconv>
#include <limits>
#include <string>

namespace corvanta {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The number at the start of a text: where its parts are, or a length of 0 when there is none.
struct number_shape {
    std::size_t length = 0;
    std::size_t mantissa_end = 0; // the exponent, when there is one, starts here
};

number_shape shape_of(const std::string& s) {
    std::size_t at = 0;
    if (at < s.size() && (s[at] == '+' || s[at] == '-'))
        ++at;
    std::size_t digits = 0;
    bool point = false;
    for (; at < s.size(); ++at) {
        if (is_digit(s[at]))
            ++digits;
        else if (s[at] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return {};
    number_shape shape{at, at};
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < s.size() && (s[exponent] == '+' || s[exponent] == '-'))
            ++exponent;
        const std::size_t exponent_digits = exponent;
        while (exponent < s.size() && is_digit(s[exponent]))
            ++exponent;
        if (exponent > exponent_digits)
            shape.length = exponent;
    }
    return shape;
}

// Whether a number that a double cannot hold is too large (rather than too close to 0): the
// power of ten of its first significant digit, plus its exponent, is above 0.
bool is_too_large(const std::string& s, const number_shape& shape) {
    long long power = 0;
    bool point = false;
    bool significant = false;
    for (std::size_t at = 0; at < shape.mantissa_end; ++at) {
        if (s[at] == '.') {
            point = true;
        } else if (is_digit(s[at])) {
            significant = significant || s[at] != '0';
            if (significant && !point)
                ++power;
            else if (!significant && point)
                --power;
        }
    }
    long long exponent = 0;
    bool negative = false;
    for (std::size_t at = shape.mantissa_end + 1; at < shape.length; ++at) {
        if (s[at] == '-')
            negative = true;
        else if (is_digit(s[at]) && exponent < 1'000'000)
            exponent = exponent * 10 + (s[at] - '0');
    }
    return power + (negative ? -exponent : exponent) > 0;
}

} // namespace

double leading_number(const QString& text) {
    std::string kept;
    kept.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            continue;
        // Only ASCII can belong to a number; anything else ends it.
        kept.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f');
    }
    const number_shape shape = shape_of(kept);
    if (shape.length == 0)
        return 0;
    // from_chars reads this form whatever the locale, but takes no plus sign.
    const bool negative = kept[0] == '-';
    const std::size_t start = kept[0] == '+' || negative ? 1 : 0;
    double value = 0;
    const auto result = std::from_chars(kept.data() + start, kept.data() + shape.length, value);
    if (result.ec == std::errc::result_out_of_range)
        value = is_too_large(kept, shape) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

} // namespace corvanta
