// The clue scan of a word problem: the clue words found in its text, in the order of the text,
// give up to four clue boxes, each filled from one explanation text.
#pragma once

#include <QList>
#include <QString>

namespace corvanta {

constexpr int clue_box_count = 4;

// The numbers of the explanation texts (1 to 16) that fill the clue boxes, first box first. Each
// clue is given once, except the non-consecutive one, given at every occurrence of its word; a
// prime or consecutive clue is not given after a non-prime or non-consecutive one. Words are found
// inside longer words too, from the first character up to the fourth from last, letter case
// counting.
QList<int> clue_scan(const QString& text);

} // namespace corvanta
