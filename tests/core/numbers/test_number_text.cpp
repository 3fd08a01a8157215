// The number-to-text rules and the rounding that captions and scores rely on.
#include "core/numbers/number_text.h"

#include <QTest>

using namespace corvanta;

// Covers three separate rules: writing a number with or without a leading blank, rounding halves
// to the even neighbour, and taking the first name out of a full name. Each has its own table of
// inputs and expected results. One more slot feeds round_half_even its own results over and over,
// as a score that is halved again and again would.
class test_number_text : public QObject {
    Q_OBJECT

private slots:
    void captions_data() {
        QTest::addColumn<long long>("value");
        QTest::addColumn<QString>("spaced");
        QTest::addColumn<QString>("plain");
        QTest::newRow("zero takes a blank when spaced") << 0LL << " 0"
                                                        << "0";
        QTest::newRow("a level number") << 3LL << " 3"
                                        << "3";
        QTest::newRow("a four-digit score") << 1180LL << " 1180"
                                            << "1180";
        // The sign fills the place of the blank, so both forms are the same for a negative number.
        QTest::newRow("negative: the sign in place of the blank") << -1LL << "-1"
                                                                  << "-1";
        QTest::newRow("large negative") << -32768LL << "-32768"
                                        << "-32768";
    }
    void captions() {
        QFETCH(long long, value);
        QFETCH(QString, spaced);
        QFETCH(QString, plain);
        QCOMPARE(spaced_number(value), spaced);
        QCOMPARE(plain_number(value), plain);
        // The blank stays when the number is joined to a word: "Score " and 3 make two blanks in a
        // row, while -1 has one blank before its sign.
        QCOMPARE(QStringLiteral("Score ") + spaced_number(value),
                 QStringLiteral("Score ") + spaced);
    }

    void halves_go_to_even_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<long long>("rounded");
        // Numbers ending in .5 are exact in binary, so these rows are true ties and not values
        // slightly to one side.
        QTest::newRow("half of 25 goes down to 12") << 12.5 << 12LL;
        QTest::newRow("half of 3 goes up to 2") << 1.5 << 2LL;
        QTest::newRow("half of 1 goes down to 0") << 0.5 << 0LL;
        QTest::newRow("2.5 goes to 2") << 2.5 << 2LL;
        QTest::newRow("3.5 goes to 4") << 3.5 << 4LL;
        QTest::newRow("not a half rounds to nearest") << 6.51 << 7LL;
        // The even neighbour of -2.5 is -2; rounding halves away from zero would give -3.
        QTest::newRow("negative half to even") << -2.5 << -2LL;
        QTest::newRow("negative below half") << -0.4 << 0LL;
        QTest::newRow("whole numbers stay") << 100.0 << 100LL;
    }
    void halves_go_to_even() {
        QFETCH(double, value);
        QFETCH(long long, rounded);
        QCOMPARE(round_half_even(value), rounded);
    }

    void halving_sequence_of_a_problem_score() {
        // Ties decide the course three times: 12.5 gives 12, 1.5 gives 2 and 0.5 gives 0. With
        // halves rounded up, 25 would lead to 13 and the score would stick at 1, since half of 1
        // would round back to 1.
        const QList<long long> expected = {100, 50, 25, 12, 6, 3, 2, 1, 0};
        QList<long long> seen;
        long long score = 100;
        for (int i = 0; i < expected.size(); ++i) {
            // The score is noted before it is halved, so the list begins with the full 100.
            seen.append(score);
            score = round_half_even(static_cast<double>(score) / 2.0);
        }
        QCOMPARE(seen, expected);
    }

    void first_names_data() {
        QTest::addColumn<QString>("full_name");
        QTest::addColumn<QString>("first_name");
        QTest::newRow("three words") << "Anna Maria Lopez"
                                     << "Anna";
        QTest::newRow("no blank") << "Sam"
                                  << "Sam";
        // A name of the score file may begin with blanks; a new name never does.
        QTest::newRow("leading blanks are passed over") << "  Sam Lee"
                                                        << "Sam";
        QTest::newRow("empty stays empty") << ""
                                           << "";
        // Passing over the blanks would leave nothing here, so the name comes back unchanged.
        QTest::newRow("only blanks: the whole name, so that it shows") << "   "
                                                                       << "   ";
        // Only the blank separates names; the tab stays inside the first name, which runs on to
        // the blank before Lee.
        QTest::newRow("a tab is not a blank") << "Jo\tAnn Lee"
                                              << "Jo\tAnn";
        QTest::newRow("two blanks") << "Lee  Chan"
                                    << "Lee";
        // The literals become QStrings by way of UTF-8, so this source must stay saved in UTF-8.
        QTest::newRow("accented letters") << "Zoë Ødegård"
                                          << "Zoë";
    }
    void first_names() {
        QFETCH(QString, full_name);
        QFETCH(QString, first_name);
        QCOMPARE(first_name_rule(full_name), first_name);
    }
};

QTEST_GUILESS_MAIN(test_number_text)
#include "test_number_text.moc"
