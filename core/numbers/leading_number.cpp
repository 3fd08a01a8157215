#include "core/numbers/leading_number.h"

#include "core/numbers/decimal_form.h"

#include <charconv>
#include <limits>
#include <string>

namespace corvanta {

namespace {

// Whether a number that a double cannot hold is too large (rather than too close to 0): the
// power of ten of its first significant digit, plus its exponent, is above 0.
bool is_too_large(const std::string& s, const decimal_prefix& shape) {
    long long power = 0;
    bool point = false;
    bool significant = false;
    for (std::size_t at = 0; at < shape.mantissa_end; ++at) {
        if (s[at] == '.') {
            point = true;
        } else if (is_decimal_digit(s[at])) {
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
        else if (is_decimal_digit(s[at]) && exponent < 1'000'000)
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
    const decimal_prefix shape = decimal_prefix_of(kept);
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
