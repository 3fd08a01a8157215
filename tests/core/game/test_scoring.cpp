// The scoring pieces: the time bonus by level group, the time left, the halving, a problem's
// score, the bounded total, the average and the exact captions.
#include "core/game/scoring.h"

#include <QTest>

using namespace corvanta;

// Most of the rows sit on a rounding tie or on a limit, since the rounding differs between the
// functions: bonus and halving send a half to the even neighbour, while the average drops it.
class test_scoring : public QObject {
    Q_OBJECT

private slots:
    void time_bonus_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<double>("t");
        QTest::addColumn<int>("points"); // -1: none, the limit is reached
        // The first two levels fit (25 - t) * 1.25, so 0.4 gives 24.6 * 1.25 = 30.75, or 31. The
        // tie 30.5 goes down to the even 30.
        QTest::newRow("levels one and two at 0: 31.25") << -1 << 0.0 << 31;
        QTest::newRow("levels one and two at 0.4: 30.75") << 0 << 0.4 << 31;
        QTest::newRow("levels one and two at 0.6: 30.5 goes to 30") << 0 << 0.6 << 30;
        QTest::newRow("levels one and two at 24.6: 0.5 goes to 0") << -1 << 24.6 << 0;
        QTest::newRow("levels one and two at 25: none") << -1 << 25.0 << -1;
        // Levels three to eight fit (22 - t) * 1.25. The tie 27.5 goes up to the even 28, but 26.5
        // goes down to 26.
        QTest::newRow("levels three to eight at 0: 27.5 goes to 28") << 1 << 0.0 << 28;
        QTest::newRow("levels three to eight just after 0") << 6 << 0.01 << 27;
        QTest::newRow("levels three to eight at 0.8: 26.5 goes to 26") << 3 << 0.8 << 26;
        QTest::newRow("levels three to eight at 21.99") << 1 << 21.99 << 0;
        QTest::newRow("levels three to eight at 22: none") << 6 << 22.0 << -1;
        // Level nine fits (60 - t) * 0.45, so 2.2 gives 57.8 * 0.45 = 26.01.
        QTest::newRow("level nine at 0: 27") << 7 << 0.0 << 27;
        QTest::newRow("level nine at 2.2: 26.01") << 7 << 2.2 << 26;
        QTest::newRow("level nine at 58.9: 0.495") << 7 << 58.9 << 0;
        QTest::newRow("level nine at 60: none") << 7 << 60.0 << -1;
    }
    void time_bonus() {
        QFETCH(int, level_code);
        QFETCH(double, t);
        QFETCH(int, points);
        // A bonus of 0 and no bonus at all are different results: at 24.6 seconds there is still a
        // bonus, worth 0, and at 25 there is none. As no bonus is negative, -1 can stand for none.
        QCOMPARE(time_bonus_points(level_of(level_code).answered_by, t).value_or(-1), points);
    }

    void time_left_data() {
        QTest::addColumn<int>("used");
        QTest::addColumn<double>("t");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("caption");
        QTest::newRow("a fresh trial") << 0 << 0.0 << 30 << QStringLiteral("Time Left 30");
        // The fraction is dropped from the seconds and not from the result: 30 - 25 - 4 = 1,
        // although only 0.1 seconds remain.
        QTest::newRow("fractions are dropped") << 25 << 4.9 << 1 << QStringLiteral("Time Left 1");
        QTest::newRow("the time is up") << 25 << 5.0 << 0 << QStringLiteral("Time Left 0");
        // The value itself may go below zero, here 30 - 28 - 9 = -7. Only the caption stops at 0.
        QTest::newRow("past the limit still reads 0")
            << 28 << 9.5 << -7 << QStringLiteral("Time Left 0");
    }
    void time_left() {
        QFETCH(int, used);
        QFETCH(double, t);
        QFETCH(int, left);
        QFETCH(QString, caption);
        QCOMPARE(corvanta::time_left(30, used, t), left);
        QCOMPARE(time_left_caption(left), caption);
    }

    void halving_runs_down_to_0_and_stays() {
        QList<int> seen;
        // Each step halves the previous result. Ties go to the even number, so 25 gives 12, 3
        // gives 2, and 1 gives 0, where it stays.
        for (int max = 100, step = 0; step < 9; ++step)
            seen.append(max = halved(max));
        QCOMPARE(seen, (QList<int>{50, 25, 12, 6, 3, 2, 1, 0, 0}));
    }

    void problem_scores() {
        // With the flag false the bonus is added to the maximum, 28 + 100 = 128. With it true the
        // bonus is ignored and only the maximum counts.
        QCOMPARE(problem_score(false, 28, 100), 128);
        QCOMPARE(problem_score(false, 0, 100), 100);
        QCOMPARE(problem_score(true, 28, 12), 12);
        QCOMPARE(problem_score(true, 31, 0), 0);
    }

    void totals_stay_within_16_bits() {
        QCOMPARE(add_to_total(0, 131), 131);
        // 32700 + 131 = 32831 would pass the 16-bit limit, so the total stops at 32767 instead of
        // wrapping to a negative number.
        QCOMPARE(add_to_total(32700, 131), 32767);
        QCOMPARE(add_to_total(32767, 0), 32767);
    }

    void average_is_rounded_down() {
        // 255 / 2 = 127.5 becomes 127. Rounding to even, as for the bonus, would give 128.
        QCOMPARE(average_score(255, 2), 127);
        QCOMPARE(average_score(1310, 10), 131);
        QCOMPARE(average_score(0, 1), 0);
    }

    // The blanks are part of the expected text: two before a computed bonus, a score or a total,
    // but one in the starting and frozen bonus and in the average.
    void captions() {
        QCOMPARE(problem_number_caption(1, false), QStringLiteral("Problem  1 of 10"));
        QCOMPARE(problem_number_caption(10, false), QStringLiteral("Problem  10 of 10"));
        QCOMPARE(problem_number_caption(3, true), QStringLiteral("Problem  3"));
        QCOMPARE(time_bonus_caption(31), QStringLiteral("Time Bonus  31"));
        QCOMPARE(time_bonus_start_caption(), QStringLiteral("Time Bonus 25"));
        QCOMPARE(time_bonus_frozen_caption(), QStringLiteral("Time Bonus 0"));
        QCOMPARE(score_caption(131), QStringLiteral("Score  131"));
        QCOMPARE(score_caption(0), QStringLiteral("Score  0"));
        QCOMPARE(average_caption(127), QStringLiteral("Average Score 127"));
        QCOMPARE(total_score_caption(255), QStringLiteral("Total Score  255"));
    }
};

QTEST_GUILESS_MAIN(test_scoring)
#include "test_scoring.moc"
