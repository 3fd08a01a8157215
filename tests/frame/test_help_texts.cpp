// The help topics' texts as the program holds them: each says what its topic must say, with the
// quoted sentences as they stand, and separates its lines by CR LF; the clue boxes define each
// term in the glossary's own words.
#include "core/frame/help_topics.h"
#include "frame/help_texts.h"
#include "platform/design_table.h"

#include <QDir>
#include <QTest>

using namespace corvanta;

// Checks the help texts in three passes: the sentences each topic must hold, the way its lines are
// separated, and the wording it shares with the clue boxes. The topic number ties everything
// together: help_topic_text takes it, and the two digits in a clue file's name give it. Two of the
// checks run on tables, where Qt Test calls the slot ending in _data first and then runs its
// partner once for each row, which QFETCH reads back. The line check loops over help_topics()
// itself and needs no table.
class test_help_texts : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a topic number and the pieces of text that must stand somewhere in that
    // topic. The pieces are matched exactly, letter case, punctuation and blanks included, but
    // their order in the text is not checked. Rewording a topic means changing its row here too.
    void texts_hold_what_they_must_say_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("facts");
        QTest::newRow("composite numbers")
            << 1
            << QStringList{"counting numbers with more than 2 factors",
                           "divided evenly by a number other than themselves and 1",
                           "non-prime numbers except 1",
                           "from 4 to 35",
                           "4, 6, 8, 9, 10",
                           "32, 33, 34, 35"};
        QTest::newRow("consecutive numbers")
            << 2
            << QStringList{"next to each other in a series", "A series is", "2, 3 and 4",
                           "2, 4 and 6", "1, 4, 9 and 16"};
        QTest::newRow("counting numbers")
            << 3
            << QStringList{"start with 1 and continue to infinity", "Infinity means",
                           "1, 2, 3, 4, 5, 6, 7, 8, 9, 10"};
        QTest::newRow("cubes") << 4
                               << QStringList{"multiplied by itself twice", "2 x 2 x 2 = 8",
                                              "1, 8, 27 and 64"};
        QTest::newRow("distance") << 5
                                  << QStringList{"number of units",
                                                 "never negative",
                                                 "take the smaller number away from the larger",
                                                 "6 - 4 = 2",
                                                 "4 is a distance of 2 from 2 and from 6",
                                                 "between 5 and 5 is 0"};
        // The first fact is one sentence in two adjoining literals, which the language joins
        // because no comma stands between them. A comma there would make two shorter facts that
        // could match in separate places. The division sign needs this source file to stay in
        // UTF-8, as QString reads a plain literal that way.
        QTest::newRow("even numbers")
            << 6
            << QStringList{"Even numbers are numbers that can be evenly divided by the "
                           "number two.",
                           "8 ÷ 2 = 4", "from 2 to 52", "2, 4, 6", "48, 50, 52"};
        QTest::newRow("factors")
            << 7
            << QStringList{"counting numbers that divide a number evenly",
                           "nothing is left over",
                           "6 are 1, 2, 3 and 6",
                           "12 are 1, 2, 3, 4, 6 and 12",
                           "4 are 1, 2 and 4",
                           "Prime numbers have exactly two factors and composite numbers "
                           "have more than two factors."};
        QTest::newRow("non-consecutive numbers")
            << 8 << QStringList{"do not come next to each other", "1, 3 and 9", "2, 6 and 12"};
        QTest::newRow("non-prime numbers")
            << 9
            << QStringList{"not prime", "1 and all the composite numbers", "from 1 to 99",
                           "1, 4, 6, 8, 9", "95, 96, 98, 99"};
        QTest::newRow("odd numbers") << 10
                                     << QStringList{"cannot be evenly divided by 2", "from 1 to 49",
                                                    "1, 3, 5", "45, 47, 49"};
        QTest::newRow("one-digit counting numbers")
            << 11 << QStringList{"only 1 digit", "1, 2, 3, 4, 5, 6, 7, 8 and 9"};
        // The fact about 1 goes with the definition: 1 has a single factor, itself, so "exactly
        // two factors" leaves it out, while 2 with factors 1 and 2 is the first prime.
        QTest::newRow("prime numbers")
            << 12
            << QStringList{"Prime numbers are counting numbers that have exactly two "
                           "factors.",
                           "can only be divided evenly by itself and by 1",
                           "But 1 is not prime",
                           "up to 99",
                           "2, 3, 5, 7",
                           "83, 89, 97"};
        QTest::newRow("product") << 13
                                 << QStringList{"multiplying 2 numbers together", "3 x 4 = 12"};
        QTest::newRow("remainder") << 14
                                   << QStringList{"left over", "5 ÷ 2 = 2 with a remainder of 1",
                                                  "6 ÷ 2 = 3 with a remainder of 0"};
        QTest::newRow("square numbers") << 15
                                        << QStringList{"multiplied by itself", "2 x 2 = 4",
                                                       "1, 4, 9, 16, 25, 36, 49, 64 and 81"};
        QTest::newRow("two-digit numbers")
            << 16 << QStringList{"with exactly 2 digits", "from 10 to 99"};
        // The blank before the last full stop in the time bonus sentence belongs to the fact,
        // since the comparison is exact.
        QTest::newRow("scoring")
            << 17
            << QStringList{"at most 100 points plus the time bonus",
                           "cuts",
                           "in half",
                           "50",
                           "BONUSES",
                           "RANKS",
                           "On level nine, an incorrect solution gets a score of zero.",
                           "The TIME BONUS starts at about 25 and decreases until it "
                           "reaches zero, or you enter an incorrect solution .",
                           "a score of 1230 in a Ten Problem Game earns the rank 'Omnimath'",
                           "average",
                           "only the last 10"};
        QTest::newRow("why play") << 18
                                  << QStringList{"1. ",
                                                 "word problems",
                                                 "factors, primes, composites, squares",
                                                 "distance",
                                                 "fractions, percentages and algebra",
                                                 "3. ",
                                                 "SAT",
                                                 "4. ",
                                                 "enjoy numbers"};
        // The fact for 48 runs over a line break, so it also fixes the CR LF and the six blanks
        // that indent the factors on the next line. The ten factors listed are what the phrase
        // before them promises; 64 is 2 multiplied out six times.
        QTest::newRow("benchmark numbers")
            << 19
            << QStringList{"\"benchmark\"",
                           "again and again",
                           "1 - the first counting",
                           "7 - the largest one-digit prime",
                           "48 - the first number with 10 factors:\r\n"
                           "      1, 2, 3, 4, 6, 8, 12, 16, 24 and 48",
                           "64 - the first sixth power of a prime"};
        QTest::newRow("hints and strategies")
            << 20
            << QStringList{"Tip 9",
                           "instead of learning them by heart",
                           "ask for help",
                           "Level menu",
                           "Benchmark Numbers",
                           "taking turns",
                           "Options menu",
                           "everyday life",
                           "zip file",
                           "\"unique\"",
                           "\"The first sum of two counting numbers.\"",
                           "9. SAME NUMBERS"};
        QTest::newRow("Combat!")
            << 21
            << QStringList{"two-player head-to-head",
                           "Levels 4, 6, 8 and 9",
                           "\"Q Player\"",
                           "\"P Player\"",
                           "\"buzzing in\"",
                           "time limit",
                           "\"steal\"",
                           "\"Skip Problem\"",
                           "A correct answer is worth 1 point and an incorrect answer is "
                           "worth -1 point.",
                           "reach 5 points wins"};
    }
    // Runs once for each row. QVERIFY2 leaves the function at the first fact that is missing and
    // prints it, so later facts of the same row are reported only after that one is found.
    void texts_hold_what_they_must_say() {
        QFETCH(int, number);
        QFETCH(QStringList, facts);
        const QString text = help_topic_text(number);
        for (const QString& fact : facts)
            QVERIFY2(text.contains(fact), qPrintable(fact));
    }

    void texts_separate_their_lines_by_CR_LF() {
        // Goes through the program's own list of topics, so a topic added there is checked here
        // without a new row.
        for (const help_topic& topic : help_topics()) {
            const QString text = help_topic_text(topic.number);
            // The emptiness check comes first because an empty text would pass the counts below,
            // with 0 equal to 0.
            QVERIFY2(!text.isEmpty(), topic.title);
            // Together the two counts rule out a lone CR or a lone LF. In "a\r\nb\nc" there is one
            // CR, two LF and one pair: the first comparison holds and the second fails.
            QCOMPARE(text.count(QLatin1Char('\r')), text.count(QStringLiteral("\r\n")));
            QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
            QVERIFY2(!text.endsWith(QLatin1Char('\n')), topic.title);
        }
        // The Combat! instructions go in numbered steps; scoring has three paragraphs, two of them
        // under a heading.
        const QString combat = help_topic_text(21);
        // Each step number must follow an empty line. The full stop and blank after the number
        // keep step 1 from being found in the start of step 10.
        for (int step = 1; step <= 10; ++step)
            QVERIFY2(combat.contains(QStringLiteral("\r\n\r\n%1. ").arg(step)),
                     qPrintable(QString::number(step)));
        QVERIFY(help_topic_text(17).contains(QStringLiteral("\r\nBONUSES\r\nThe TIME BONUS")));
        QVERIFY(help_topic_text(17).contains(QStringLiteral("\r\n\r\nRANKS\r\nThe score")));
    }

    // A clue box and the glossary define a term in the same words: the clue's first sentence
    // stands in the glossary topic of the same number.
    void clues_define_each_term_as_the_glossary_does_data() {
        QTest::addColumn<int>("number");
        // The clue files are found by pattern among the program's resources, so each file that is
        // there gets a row of its own.
        const QStringList clues =
            QDir(QStringLiteral(":/texts"))
                .entryList({QStringLiteral("explanation_*.txt")}, QDir::Files);
        // Without this an empty or misnamed resource folder would leave a table with no rows
        // instead of a plain failure.
        QVERIFY(!clues.isEmpty());
        for (const QString& clue : clues) {
            // "explanation_" is 12 characters long, so the two digits start at index 12:
            // "explanation_07.txt" gives "07" and then 7. A name without digits there would give
            // 0.
            const int number = clue.mid(12, 2).toInt();
            QTest::newRow(help_topic_of(number).title) << number;
        }
    }
    void clues_define_each_term_as_the_glossary_does() {
        QFETCH(int, number);
        // Builds the file name back from the number, padded with a zero to two digits: 7 becomes
        // "07" and 12 stays "12". This must stay the reverse of the cut made in the data function.
        const QString clue = resource_text(
            QStringLiteral("explanation_%1.txt").arg(number, 2, 10, QLatin1Char('0')));
        const qsizetype end = clue.indexOf(QStringLiteral(". "));
        // With no full stop and blank in the clue, indexOf gives -1 and the definition would be
        // the empty string, which every text contains. The check stops the test before that can
        // count as a match.
        QVERIFY(end > 0);
        // The added 1 keeps the full stop and leaves out the blank after it, so the glossary's
        // sentence has to end where the clue's does.
        const QString definition = clue.left(end + 1);
        // A glossary sentence may be broken over several lines, so its line breaks become blanks
        // before the search. The clue gets no such treatment: its first sentence has to be in one
        // line.
        const QString glossary =
            help_topic_text(number).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        QVERIFY2(glossary.contains(definition), qPrintable(definition));
    }
};

// Starts the tests with a QCoreApplication, which is enough for texts and resources and needs no
// display.
QTEST_GUILESS_MAIN(test_help_texts)
#include "test_help_texts.moc"
