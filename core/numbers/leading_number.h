// How the game screen reads a text as a number: a typed answer, or an answer square's caption.
#pragma once

#include <QString>

namespace corvanta {

// Blanks, tabs and line feeds are dropped wherever they stand; then an optional sign, digits
// with at most one decimal point and an optional exponent (E or e, a sign, digits) are read from
// the start, up to the first character that does not fit. A text with no number at its start
// gives 0; a number too large for a double gives an infinity, which equals no answer.
double leading_number(const QString& text);

} // namespace corvanta
