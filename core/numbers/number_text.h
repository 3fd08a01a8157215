// The two ways numbers are put into captions, and the rounding the game uses everywhere.
#pragma once

#include <QString>

namespace corvanta {

// One blank before zero and positive values, a minus sign before negative ones.
QString spaced_number(long long value);

// The digits alone, with a minus sign for negative values.
QString plain_number(long long value);

// The nearest integer, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
long long round_half_even(double value);

// The player's first name: its first word, that is the text after any leading blanks and before
// the next blank (character 32 only); all of it when it has no blank, and a name of blanks alone
// (or of nothing) is its own first name.
QString first_name_rule(const QString& full_name);

} // namespace corvanta
