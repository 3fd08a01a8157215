// The clue scan: which explanation texts fill the clue boxes for a word problem's text.
#include "core/numbers/clue_scan.h"
#include "core/numbers/clue_words.h"

#include <QTest>

using namespace corvanta;

// Feeds word problem texts to clue_scan and compares the list of explanation numbers it returns,
// in order and in full. One pair of slots ties each entry of clue_words to its number; the other
// gives whole texts, for order, repeats, overlapping words and the four-box limit. Each _data slot
// fills the table whose rows the slot of the same base name then runs through one by one, and the
// column names in both must agree.
class test_clue_scan : public QObject {
    Q_OBJECT

private slots:
    void each_word_gives_its_explanation_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("explanation");
        // This list runs parallel to clue_words(): entry i there must give number i here, so a
        // word added or moved there needs the same change here. The sizes are compared first
        // because at(i) must not go past the end of the words.
        const QList<int> explanations = {10, 6, 4, 12, 15, 7, 1, 9, 16, 11, 14, 2, 8, 3};
        QCOMPARE(clue_words().size(), explanations.size());
        for (qsizetype i = 0; i < explanations.size(); ++i)
            QTest::newRow(qPrintable(clue_words().at(i)))
                << clue_words().at(i) << explanations.at(i);
    }
    void each_word_gives_its_explanation() {
        QFETCH(QString, word);
        QFETCH(int, explanation);
        const QList<int> expected = {explanation};
        // The text after the word matters for odd, which is not found as the last three
        // characters. Comparing the whole list also catches an extra clue: "A non-prime one." must
        // give 9 without the 12 of the prime inside it.
        QCOMPARE(clue_scan(QStringLiteral("A ") + word + QStringLiteral(" one.")), expected);
    }

    void texts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("explanations");
        QTest::newRow("no clue word") << QStringLiteral("The sum of 3 and 4.") << QList<int>{};
        // Clues follow their place in the text, not the order of clue_words, where odd comes
        // before square: square 15, odd 10, prime 12.
        QTest::newRow("clues in the order of the text")
            << QStringLiteral("The square of the smallest odd prime.") << QList<int>{15, 10, 12};
        QTest::newRow("a word given twice gives one clue")
            << QStringLiteral("An odd number plus an odd number.") << QList<int>{10};
        QTest::newRow("letter case counts: Odd and Prime give nothing")
            << QStringLiteral("The Odd number that is Prime.") << QList<int>{};
        // The capital keeps non-prime from matching, so the prime inside the word is found by
        // itself and gives 12 instead of 9.
        QTest::newRow("Non-prime with a capital gives the prime clue")
            << QStringLiteral("A Non-prime number.") << QList<int>{12};
        QTest::newRow("non-prime alone gives only its own clue")
            << QStringLiteral("The smallest non-prime number.") << QList<int>{9};
        QTest::newRow("prime before non-prime gives both")
            << QStringLiteral("A prime times a non-prime.") << QList<int>{12, 9};
        // Compare the row above: a prime found first keeps its 12 beside the 9, but once the 9 is
        // there a later prime adds nothing.
        QTest::newRow("prime after non-prime is held back")
            << QStringLiteral("A non-prime times a prime.") << QList<int>{9};
        QTest::newRow("consecutive twice gives one clue")
            << QStringLiteral("Two consecutive odd or two consecutive even numbers.")
            << QList<int>{2, 10, 6};
        // Unlike the other repeated words here, this one is listed each time, and the consecutive
        // inside it never adds a 2.
        QTest::newRow("non-consecutive twice fills two boxes")
            << QStringLiteral("Two non-consecutive and two non-consecutive numbers.")
            << QList<int>{8, 8};
        QTest::newRow("consecutive, then non-consecutive")
            << QStringLiteral("Two consecutive and two non-consecutive numbers.")
            << QList<int>{2, 8};
        // The fifth word, square, would give 15, but the boxes are full by then.
        QTest::newRow("five clue words fill the four boxes with the first four")
            << QStringLiteral("An odd, even, cube, prime or square number.")
            << QList<int>{10, 6, 4, 12};
        // A word is found only where at least four characters are left from its first letter on:
        // "odd" at the end has three, while "odd?" and "even" have four.
        QTest::newRow("odd as the last three characters is not found")
            << QStringLiteral("Is the answer odd") << QList<int>{};
        QTest::newRow("the same text with a question mark added is")
            << QStringLiteral("Is the answer odd?") << QList<int>{10};
        QTest::newRow("a four-letter word ending the text is found")
            << QStringLiteral("It is even") << QList<int>{6};
        QTest::newRow("three characters are not scanned") << QStringLiteral("odd") << QList<int>{};
        QTest::newRow("words inside longer words: seven, factors")
            << QStringLiteral("The factors of seven.") << QList<int>{7, 6};
        // The capital in the first Squares hides it, so 15 comes last, from the lower-case squares
        // at the end.
        QTest::newRow("squares, cubed, primes, evenly")
            << QStringLiteral("Squares cubed: primes divide evenly into squares.")
            << QList<int>{4, 12, 6, 15};
        QTest::newRow("eleven holds even") << QStringLiteral("The eleventh.") << QList<int>{6};
        QTest::newRow("counting number, two-digit, one-digit, remainder")
            << QStringLiteral("The remainder of a two-digit counting number by a one-digit one.")
            << QList<int>{14, 16, 3, 11};
    }
    void texts() {
        QFETCH(QString, text);
        QFETCH(QList<int>, explanations);
        QCOMPARE(clue_scan(text), explanations);
    }
};

QTEST_GUILESS_MAIN(test_clue_scan)
#include "test_clue_scan.moc"
