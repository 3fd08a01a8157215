// Fuzzes the reading of a typed answer as a number: any text, against the C library's reading
// of the same number once the blanks are out.
#include "core/numbers/leading_number.h"
#include "fuzz_check.h"

#include <QString>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace corvanta;
using corvanta::fuzz::check;

namespace {

// The text without blanks, tabs and line feeds, cut where a number cannot go on, so that strtod
// (which also reads hexadecimal numbers, infinities and NaN) sees only the decimal form.
std::string decimal_prefix(const QString& text) {
    std::string kept;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            continue;
        const char16_t u = c.unicode();
        const bool may_belong =
            (u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.' || u == 'e' || u == 'E';
        if (!may_belong)
            break;
        kept.push_back(static_cast<char>(u));
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool c_locale = std::setlocale(LC_NUMERIC, "C") != nullptr;
    check(c_locale, "the C locale reads decimal points");
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double value = leading_number(text);
    check(!std::isnan(value), "a text never reads as NaN");

    const std::string prefix = decimal_prefix(text);
    const double expected = std::strtod(prefix.c_str(), nullptr);
    // strtod gives the nearest double, as from_chars does; a value too small for a double may
    // come out as 0 or the smallest subnormal.
    const bool tiny = std::fabs(expected) < 1e-300 && std::fabs(value) < 1e-300;
    check(value == expected || tiny, "the number read is the C library's");
    return 0;
}
