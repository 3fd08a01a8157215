// The time between two readings of the clock of seconds since midnight: within a day, across
// midnight, with the clock set back, and for readings that no clock of one day gives; and a clock
// that runs on through such readings, one tick after another.
#include "core/frame/elapsed_time.h"

#include <QTest>

#include <limits>

using namespace corvanta;

namespace {

// NaN compares false with everything, itself included, so a range test written the wrong way round
// would let it through. The rows with this reading expect 0 on either side of the subtraction.
constexpr float no_number = std::numeric_limits<float>::quiet_NaN();
constexpr float endless = std::numeric_limits<float>::infinity();
constexpr float hour = 3600;

} // namespace

// Data rows pin down the rule for two readings. A rise of up to 12 h counts as it is, a fall of
// more than 12 h but less than a day is midnight passing, and other changes give 0. The running
// clock is then tested as a sum of such steps.
class test_elapsed_time : public QObject {
    Q_OBJECT

private slots:
    void elapsed_data() {
        QTest::addColumn<float>("from");
        QTest::addColumn<float>("to");
        QTest::addColumn<double>("seconds");
        QTest::newRow("within the day") << 36000.0f << 36002.5f << 2.5;
        QTest::newRow("the same reading") << 500.0f << 500.0f << 0.0;
        // The plain difference is 0.5 - 86399.5 = -86399; adding the 86400 seconds of a day gives
        // 1.
        QTest::newRow("across midnight") << 86399.5f << 0.5f << 1.0;
        QTest::newRow("just after midnight") << 86390.0f << 0.0f << 10.0;
        QTest::newRow("from 23:00 to 01:00") << 23 * hour << 1 * hour << 7200.0;
        QTest::newRow("set back 1 s") << 36000.0f << 35999.0f << 0.0;
        QTest::newRow("set back 1 h") << 36000.0f << 32400.0f << 0.0;
        // The reading rises by 82800 s, or 23 h. Less a day that is -3600, a clock set back one
        // hour, so nothing has elapsed.
        QTest::newRow("set back 1 h just after midnight") << 1800.0f << 84600.0f << 0.0;
        QTest::newRow("set back 11 h 59 min") << 50000.0f << 50000.0f - 43140 << 0.0;
        // The limit itself belongs to the clock set back: a fall of exactly 43200 gives 0, and the
        // next row falls 43260 and gives 86400 - 43260 = 43140.
        QTest::newRow("set back 12 h") << 50000.0f << 50000.0f - 43200 << 0.0;
        QTest::newRow("a fall of 12 h 1 min is a new day")
            << 50000.0f << 50000.0f - 43260 << 43140.0;
        QTest::newRow("on 12 h") << 0.0f << 12 * hour << 43200.0;
        // The mirror of the fall: a rise of exactly 43200 still counts in full, while 43260 is
        // read as a step back over midnight.
        QTest::newRow("a rise of 12 h 1 min is the clock set back across midnight")
            << 0.0f << 12 * hour + 60 << 0.0;
        // Adding a day to this fall also gives 0, so the result agrees with the rows beyond a day,
        // where the sum would be negative.
        QTest::newRow("a whole day back gives 0") << 86400.0f << 0.0f << 0.0;
        QTest::newRow("more than a day back") << 90000.0f << 0.0f << 0.0;
        QTest::newRow("more than a day on") << 0.0f << 90000.0f << 0.0;
        QTest::newRow("from no number") << no_number << 100.0f << 0.0;
        QTest::newRow("to no number") << 100.0f << no_number << 0.0;
        QTest::newRow("to an endless reading") << 100.0f << endless << 0.0;
        QTest::newRow("from an endless reading back") << endless << 100.0f << 0.0;
    }
    void elapsed() {
        QFETCH(float, from);
        QFETCH(float, to);
        QFETCH(double, seconds);
        QCOMPARE(elapsed_seconds(from, to), seconds);
    }

    // The run after each reading in turn.
    void a_running_clock_data() {
        // The fractions in these rows are halves and quarters, which float holds exactly at this
        // size, so the expected sums need no allowance for rounding.
        QTest::addColumn<float>("start");
        QTest::addColumn<QList<float>>("readings");
        QTest::addColumn<QList<double>>("run");
        QTest::newRow("in the morning") << 36000.0f << QList<float>{36000.5f, 36002.5f, 36002.5f}
                                        << QList<double>{0.5, 2.5, 2.5};
        // The step back adds nothing but becomes the new base: 2, then 2 + 0, then 2 + 3 = 5.
        QTest::newRow("set back one hour: the seconds before and after count")
            << 36000.0f << QList<float>{36002.0f, 36002.0f - hour, 36005.0f - hour}
            << QList<double>{2, 2, 5};
        QTest::newRow("set back one hour just after midnight")
            << 86399.0f << QList<float>{0.5f, 0.5f - hour + 86400, 2.5f - hour + 86400}
            << QList<double>{1.5, 1.5, 3.5};
        QTest::newRow("tick by tick across midnight")
            << 86399.5f << QList<float>{86399.75f, 0.0f, 0.25f, 1.5f}
            << QList<double>{0.25, 0.5, 0.75, 2.0};
        // Unlike a step back, this reading must not become the base. 36003 is measured from 36001,
        // which gives 1 + 2 = 3.
        QTest::newRow("a reading that is no number is passed over")
            << 36000.0f << QList<float>{36001.0f, no_number, 36003.0f} << QList<double>{1, 1, 3};
        // The jump to 200000 adds nothing, yet later readings are measured from it: 200001 adds 1,
        // and the run goes from 1 to 2.
        QTest::newRow("readings more than a day apart add nothing")
            << 36000.0f << QList<float>{36001.0f, 200000.0f, 200001.0f} << QList<double>{1, 1, 2};
    }
    void a_running_clock() {
        QFETCH(float, start);
        QFETCH(QList<float>, readings);
        QFETCH(QList<double>, run);
        // One clock takes all the readings of a row, because each result depends on the readings
        // before it.
        running_time clock;
        clock.start(start);
        QList<double> seen;
        for (float reading : readings)
            seen.append(clock.seconds_at(reading));
        QCOMPARE(seen, run);
    }

    void a_fresh_start_forgets_the_run() {
        running_time clock;
        clock.start(100);
        QCOMPARE(clock.seconds_at(160), 60.0);
        // The second start must reset both the sum and the last reading. With the old sum kept,
        // the next result would be 70 or more instead of 10.
        clock.start(32400);
        QCOMPARE(clock.seconds_at(32410), 10.0);
    }
};

QTEST_GUILESS_MAIN(test_elapsed_time)
#include "test_elapsed_time.moc"
