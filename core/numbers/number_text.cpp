#include "core/numbers/number_text.h"

#include <cmath>

namespace corvanta {

QString spaced_number(long long value) {
    const QString digits = QString::number(value);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString plain_number(long long value) {
    return QString::number(value);
}

long long round_half_even(double value) {
    // nearbyint follows the default rounding mode, which is to nearest, ties to even.
    return static_cast<long long>(std::nearbyint(value));
}

QString first_name_rule(const QString& full_name) {
    // A new name never begins with a blank, but one of the score file may.
    qsizetype start = 0;
    while (start < full_name.size() && full_name.at(start) == QLatin1Char(' '))
        ++start;
    if (start == full_name.size())
        return full_name;
    const qsizetype blank = full_name.indexOf(QLatin1Char(' '), start);
    return full_name.sliced(start, (blank < 0 ? full_name.size() : blank) - start);
}

} // namespace corvanta
