// The words the game's clue scan looks for in a word problem, letter case counting.
#pragma once

#include <QStringList>

namespace corvanta {

const QStringList& clue_words();

} // namespace corvanta
