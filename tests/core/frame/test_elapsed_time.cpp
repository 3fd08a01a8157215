// The time between two readings of the clock of seconds since midnight, within a day and across
// midnight, and what readings that no clock of one day gives come to.
#include "core/frame/elapsed_time.h"

#include <QTest>

using namespace corvanta;

class test_elapsed_time : public QObject {
    Q_OBJECT

private slots:
    void elapsed_data() {
        QTest::addColumn<float>("from");
        QTest::addColumn<float>("to");
        QTest::addColumn<double>("seconds");
        QTest::newRow("within the day") << 36000.0f << 36002.5f << 2.5;
        QTest::newRow("the same reading") << 500.0f << 500.0f << 0.0;
        QTest::newRow("across midnight") << 86399.5f << 0.5f << 1.0;
        QTest::newRow("just after midnight") << 86390.0f << 0.0f << 10.0;
        QTest::newRow("a whole day back gives 0") << 86400.0f << 0.0f << 0.0;
        QTest::newRow("more than a day back is taken within one day")
            << 90000.0f << 0.0f << 82800.0;
    }
    void elapsed() {
        QFETCH(float, from);
        QFETCH(float, to);
        QFETCH(double, seconds);
        QCOMPARE(elapsed_seconds(from, to), seconds);
    }
};

QTEST_GUILESS_MAIN(test_elapsed_time)
#include "test_elapsed_time.moc"
