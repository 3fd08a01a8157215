/*
 * Turns a field's bytes into a number, giving nothing unless the whole field has the right form.
 */
#include "core/files/fields.h"

#include "core/numbers/decimal_form.h"

#include <QByteArray>

#include <algorithm>

namespace corvanta {

namespace {

bool is_sign(char c) {
    return c == '+' || c == '-';
}

} // namespace

std::optional<int> whole_number(QByteArrayView field) {
    qsizetype pos = 0;
    bool negative = false;
    if (pos < field.size() && is_sign(field.at(pos))) {
        negative = field.at(pos) == '-';
        ++pos;
    }
    if (pos == field.size())
        return std::nullopt;
    int value = 0;
    for (; pos < field.size(); ++pos) {
        const char c = field.at(pos);
        if (!is_decimal_digit(c))
            return std::nullopt;
        // No step overflows: at most 1,000,000 * 10 + 9 is formed before the cut. "1234567" gives
        // 1,000,000, and later characters are still checked.
        value = std::min(whole_number_bound, value * 10 + (c - '0'));
    }
    return negative ? -value : value;
}

std::optional<double> decimal_number(QByteArrayView field) {
    if (!is_decimal_form(std::string_view(field.data(), static_cast<std::size_t>(field.size()))))
        return std::nullopt;
    bool in_range = false;
    const double value = field.toByteArray().toDouble(&in_range);
    if (!in_range)
        return std::nullopt;
    return value;
}

} // namespace corvanta
