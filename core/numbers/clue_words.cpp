/*
 * Supplies one fixed word list, built on the first call and shared by reference afterwards.
 */
#include "core/numbers/clue_words.h"

namespace corvanta {

const QStringList& clue_words() {
    // The order is binding: clue_scan pairs each word with the rule at the same index, so both
    // lists must change together.
    static const QStringList words = {
        QStringLiteral("odd"),
        QStringLiteral("even"),
        QStringLiteral("cube"),
        QStringLiteral("prime"),
        QStringLiteral("square"),
        QStringLiteral("factor"),
        QStringLiteral("composite"),
        QStringLiteral("non-prime"),
        QStringLiteral("two-digit"),
        QStringLiteral("one-digit"),
        QStringLiteral("remainder"),
        QStringLiteral("consecutive"),
        QStringLiteral("non-consecutive"),
        QStringLiteral("counting number"),
    };
    return words;
}

} // namespace corvanta
