// The help topics' texts as the program holds them: each says what its topic must say, with the
// quoted sentences as they stand, and separates its lines by CR LF.
#include "core/frame/help_topics.h"
#include "frame/help_texts.h"

#include <QTest>

using namespace corvanta;

class test_help_texts : public QObject {
    Q_OBJECT

private slots:
    void texts_hold_what_they_must_say_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("facts");
        QTest::newRow("composite numbers")
            << 1
            << QStringList{"divided evenly by a number other than themselves and one",
                           "non-prime numbers except one", "4, 6, 8, 9, 10", "32, 33, 34, 35"};
        QTest::newRow("consecutive numbers")
            << 2
            << QStringList{"next to each other in a series", "2, 3 and 4", "2, 4 and 6",
                           "1, 4, 9 and 16"};
        QTest::newRow("counting numbers")
            << 3
            << QStringList{"starts with one and continues to infinity",
                           "1, 2, 3, 4, 5, 6, 7, 8, 9, 10"};
        QTest::newRow("cubes") << 4
                               << QStringList{"multiplied by itself twice", "2 x 2 x 2 = 8",
                                              "1, 8, 27 and 64"};
        QTest::newRow("distance") << 5
                                  << QStringList{"number of units", "always positive",
                                                 "distance of two from two", "from six"};
        QTest::newRow("even numbers")
            << 6
            << QStringList{"Even numbers are numbers that can be evenly divided by the "
                           "number two.",
                           "2, 4, 6", "48, 50, 52"};
        QTest::newRow("factors")
            << 7
            << QStringList{"integers",
                           "divide a number evenly",
                           "6 are 1, 2, 3 and 6",
                           "12 are 1, 2, 3, 4, 6 and 12",
                           "4 are 1, 2 and 4",
                           "Prime numbers have exactly two factors and composite numbers "
                           "have more than two factors."};
        QTest::newRow("non-consecutive numbers")
            << 8 << QStringList{"do not come next to each other", "1, 3 and 9", "2, 6 and 12"};
        QTest::newRow("non-prime numbers")
            << 9
            << QStringList{"not prime", "one and all the composite numbers", "1, 4, 6, 8, 9",
                           "95, 96, 98, 99"};
        QTest::newRow("odd numbers")
            << 10 << QStringList{"cannot be evenly divided by two", "1, 3, 5", "45, 47, 49"};
        QTest::newRow("one-digit counting numbers")
            << 11 << QStringList{"only one digit", "1, 2, 3, 4, 5, 6, 7, 8 and 9"};
        QTest::newRow("prime numbers")
            << 12
            << QStringList{"Prime numbers are counting numbers that have exactly two "
                           "factors.",
                           "With the exception of one", "divided evenly by themselves and one",
                           "2, 3, 5, 7", "83, 89, 97"};
        QTest::newRow("product") << 13 << QStringList{"multiplying two numbers together"};
        QTest::newRow("remainder") << 14
                                   << QStringList{"left over", "5 / 2 = 2 with a remainder of 1",
                                                  "6 / 2 = 3 with a remainder of 0"};
        QTest::newRow("square numbers") << 15
                                        << QStringList{"multiplied by itself", "2 x 2 = 4",
                                                       "1, 4, 9, 16, 25, 36, 49, 64 and 81"};
        QTest::newRow("two-digit numbers")
            << 16 << QStringList{"more than one digit", "from 10 to 99"};
        QTest::newRow("scoring")
            << 17
            << QStringList{"at most 100 points plus the time bonus",
                           "cuts",
                           "in half",
                           "50",
                           "BONUSES",
                           "RANKS",
                           "On level seven, an incorrect solution gets a score of zero.",
                           "The TIME BONUS starts at about 25 and decreases until it "
                           "reaches zero, or you enter an incorrect solution .",
                           "1230 on Level 3",
                           "'Omnimath.'",
                           "average",
                           "only the last 10"};
        QTest::newRow("why play")
            << 18 << QStringList{"1. ",        "word problems", "percentages and algebra", "3. ",
                                 "SAT scores", "4. ",           "appreciation of numbers"};
        QTest::newRow("benchmark numbers")
            << 19
            << QStringList{"\"benchmark\"",
                           "again and again",
                           "1 - the first counting",
                           "7 - the largest single-digit prime",
                           "48 - the first number with 10 factors:\r\n"
                           "      1, 2, 3, 4, 6, 8, 12, 16, 24 and 48",
                           "64 - the first sixth power of a prime"};
        QTest::newRow("hints and strategies")
            << 20
            << QStringList{"memoriz",
                           "ask for help",
                           "Level menu",
                           "Benchmark Numbers",
                           "taking turns",
                           "Options menu",
                           "everyday life",
                           "zip file",
                           "\"unique\"",
                           "\"The first sum of two counting numbers.\"",
                           "9. "};
        QTest::newRow("Combat!")
            << 21
            << QStringList{"two-player head-to-head",
                           "Levels 4, 6, 8 and 9",
                           "\"Q Player\"",
                           "\"P Player\"",
                           "buzz",
                           "time limit",
                           "\"steal\"",
                           "\"Skip Problem\"",
                           "A correct answer is worth 1 point and an incorrect answer is "
                           "worth -1 point.",
                           "5 points wins"};
    }
    void texts_hold_what_they_must_say() {
        QFETCH(int, number);
        QFETCH(QStringList, facts);
        const QString text = help_topic_text(number);
        for (const QString& fact : facts)
            QVERIFY2(text.contains(fact), qPrintable(fact));
    }

    void texts_separate_their_lines_by_CR_LF() {
        for (const help_topic& topic : help_topics()) {
            const QString text = help_topic_text(topic.number);
            QVERIFY2(!text.isEmpty(), topic.title);
            QCOMPARE(text.count(QLatin1Char('\r')), text.count(QStringLiteral("\r\n")));
            QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
            QVERIFY2(!text.endsWith(QLatin1Char('\n')), topic.title);
        }
        // The Combat! instructions are one paragraph, scoring has three under two headings.
        QVERIFY(!help_topic_text(21).contains(QLatin1Char('\r')));
        QVERIFY(help_topic_text(17).contains(QStringLiteral("\r\nBONUSES\r\nThe TIME BONUS")));
    }
};

QTEST_GUILESS_MAIN(test_help_texts)
#include "test_help_texts.moc"
