// The five answer choices: where the right answer stands, the step between choices, and the
// draws rejected while the fifth choice would reach 100.
#include "core/game/answer_choices.h"
#include "core_doubles.h"

#include <QTest>

using namespace corvanta;

// Feeds scripted draws to answer_choices and checks the five numbers, the square of the right
// answer and how many draws were used. A last test leaves the script empty, to show that the
// search for a square ends even when no draw is acceptable.
class test_answer_choices : public QObject {
    Q_OBJECT

private slots:
    // The expected step is the answer divided by 20, rounded down, plus 1: 19 gives 1, 20 gives 2,
    // 79 gives 4.
    void choices_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("positions"); // the drawn squares, 1 to 5, in order
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<int>("right_square");
        QTest::newRow("0 in square 1") << 0 << QList<int>{1} << QList<int>{0, 1, 2, 3, 4} << 1;
        // Square 4 would make the first choice 0 - 3 = -3, so the answer moves to square 1.
        QTest::newRow("0 drawn for square 4 stands in square 1")
            << 0 << QList<int>{4} << QList<int>{0, 1, 2, 3, 4} << 1;
        QTest::newRow("1 in square 1") << 1 << QList<int>{1} << QList<int>{1, 2, 3, 4, 5} << 1;
        QTest::newRow("1 in square 2") << 1 << QList<int>{2} << QList<int>{0, 1, 2, 3, 4} << 2;
        QTest::newRow("1 drawn for square 3 stands in square 1")
            << 1 << QList<int>{3} << QList<int>{1, 2, 3, 4, 5} << 1;
        QTest::newRow("19 rises by 1")
            << 19 << QList<int>{5} << QList<int>{15, 16, 17, 18, 19} << 5;
        QTest::newRow("20 in square 3 rises by 2")
            << 20 << QList<int>{3} << QList<int>{16, 18, 20, 22, 24} << 3;
        QTest::newRow("79 in square 1 rises by 4")
            << 79 << QList<int>{1} << QList<int>{79, 83, 87, 91, 95} << 1;
        // The step is 5. From square 1 the fifth choice would be 80 + 20 = 100, so a second draw
        // is made; square 2 gives 75 to 95.
        QTest::newRow("80: square 1 would reach 100, square 2 does not")
            << 80 << QList<int>{1, 2} << QList<int>{75, 80, 85, 90, 95} << 2;
        QTest::newRow("99 only in square 5")
            << 99 << QList<int>{1, 2, 3, 4, 5} << QList<int>{79, 84, 89, 94, 99} << 5;
        QTest::newRow("100 from a damaged bank: the first draw stands")
            << 100 << QList<int>{3} << QList<int>{88, 94, 100, 106, 112} << 3;
    }
    void choices() {
        QFETCH(int, answer);
        QFETCH(QList<int>, positions);
        QFETCH(QList<int>, choices);
        QFETCH(int, right_square);
        scripted_chance source;
        for (int position : positions)
            source.script.enqueue(scripted_chance::giving(position - 1, 5));
        const answer_choice_set set = answer_choices(source, answer);
        QCOMPARE(QList<int>(set.choices.begin(), set.choices.end()), choices);
        QCOMPARE(set.right_square, right_square);
        QCOMPARE(set.choices[static_cast<std::size_t>(right_square - 1)], answer);
        // An unused draw means that a square was accepted too early.
        QVERIFY(source.script.isEmpty());
    }

    // A source stuck on square 1 must not hold up a problem whose answer fits only in square 5.
    void a_stuck_source_ends_in_square_5() {
        scripted_chance source;
        // Zero is the draw for square 1, where 99 would lead to a fifth choice of 119, so no draw
        // from this source can be accepted.
        source.after_script = 0.0f;
        QCOMPARE(answer_choices(source, 99).right_square, 5);
    }
};

QTEST_GUILESS_MAIN(test_answer_choices)
#include "test_answer_choices.moc"
