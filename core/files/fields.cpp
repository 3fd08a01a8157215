#include "core/files/fields.h"

#include <QByteArray>

#include <algorithm>

namespace corvanta {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_sign(char c) {
    return c == '+' || c == '-';
}

bool is_decimal_form(QByteArrayView field) {
    qsizetype at = 0;
    const auto digits_from = [&] {
        const qsizetype first = at;
        while (at < field.size() && is_digit(field[at]))
            ++at;
        return at - first;
    };
    if (at < field.size() && is_sign(field[at]))
        ++at;
    qsizetype digits = digits_from();
    if (at < field.size() && field[at] == '.') {
        ++at;
        digits += digits_from();
    }
    if (digits == 0)
        return false;
    if (at < field.size() && (field[at] == 'e' || field[at] == 'E')) {
        ++at;
        if (at < field.size() && is_sign(field[at]))
            ++at;
        if (digits_from() == 0)
            return false;
    }
    return at == field.size();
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
        if (!is_digit(c))
            return std::nullopt;
        value = std::min(whole_number_bound, value * 10 + (c - '0'));
    }
    return negative ? -value : value;
}

std::optional<double> decimal_number(QByteArrayView field) {
    if (!is_decimal_form(field))
        return std::nullopt;
    bool in_range = false;
    const double value = field.toByteArray().toDouble(&in_range);
    if (!in_range)
        return std::nullopt;
    return value;
}

} // namespace corvanta
