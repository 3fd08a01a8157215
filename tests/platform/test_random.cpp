// The platform's random generator as the game's rules use it.
#include "platform/random.h"

#include <QTest>

using namespace corvanta;

// Checks a seeded generator from three sides: equal seeds repeat a sequence, close seeds part at
// the first draw, and the draws fill their range. Each test makes its own generators and reseeds
// them before drawing.
class test_random : public QObject {
    Q_OBJECT

private slots:
    void reseeding_repeats_the_numbers_data() {
        QTest::addColumn<float>("seed");
        QTest::newRow("midnight") << 0.0f;
        QTest::newRow("ten in the morning") << 36000.0f;
        QTest::newRow("the last reading of the day") << 86399.99f;
    }
    void reseeding_repeats_the_numbers() {
        QFETCH(float, seed);
        standard_random first;
        standard_random second;
        first.reseed(seed);
        second.reseed(seed);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(first.next(), second.next());
    }

    // Problems started a fraction of a second apart must not get the same problem.
    void seeds_a_tick_apart_differ() {
        standard_random first;
        standard_random second;
        first.reseed(36000.0f);
        // Floats near 36000 are about 0.004 apart, so a tenth of a second survives as a different
        // seed.
        second.reseed(36000.1f);
        QVERIFY(first.next() != second.next());
    }

    void draws_cover_their_range_and_stay_below_1() {
        standard_random source;
        source.reseed(1234.5f);
        QList<int> seen(99, 0);
        for (int i = 0; i < 20000; ++i) {
            const float r = source.next();
            QVERIFY(r >= 0.0f && r < 1.0f);
            // 20000 draws over 99 values average about 202 each, so a value never drawn points to
            // a gap in the range.
            ++seen[draw_below(source, 99)];
        }
        QVERIFY(!seen.contains(0));
    }
};

QTEST_GUILESS_MAIN(test_random)
#include "test_random.moc"
