// The praise draw: reseeded from the clock, never the cue played last.
#include "core/game/game_effects.h"
#include "core_doubles.h"

#include <QTest>

using namespace corvanta;

// Checks the draw of a praise number from 1 to 5 and its translation into a cue. Scripted numbers
// show when a draw is repeated, a stuck source shows that the repeating ends, and a seeded run of
// 500 draws looks at range, repeats and spread. The declaration lets game_cue be used as a test
// table column.
Q_DECLARE_METATYPE(game_cue)

class test_game_effects : public QObject {
    Q_OBJECT

private slots:
    void praise_draws_data() {
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("draws"); // 1 to 5, in order
        QTest::addColumn<int>("played");
        QTest::newRow("the first praise of a run may be any") << 0 << QList<int>{3} << 3;
        QTest::newRow("the one played last is drawn again") << 3 << QList<int>{3, 3, 5} << 5;
        QTest::newRow("a different one at once") << 5 << QList<int>{1} << 1;
    }
    void praise_draws() {
        QFETCH(int, last);
        QFETCH(QList<int>, draws);
        QFETCH(int, played);
        scripted_chance source;
        // giving() takes the choice counted from 0, so a praise of 3 goes in as 2 out of 5.
        for (int draw : draws)
            source.script.enqueue(scripted_chance::giving(draw - 1, 5));
        QCOMPARE(draw_praise(source, 4321.5f, last), played);
        // One seed for the whole call: redrawing after a repeat must not reseed.
        QCOMPARE(source.seeds, QList<float>{4321.5f});
        // An empty script proves that the repeats were drawn and turned down, 3, 3 and then 5.
        QVERIFY(source.script.isEmpty());
    }

    void a_stuck_source_still_gives_another_cue() {
        scripted_chance source;
        source.after_script = 0.0f; // always 1
        // A draw that simply repeated until it differed would never return here.
        QCOMPARE(draw_praise(source, 0.0f, 1), 2);
    }

    void never_twice_in_a_row() {
        seeded_chance source;
        int last = 0;
        // Indexed by the praise number itself, so entry 0 stays unused.
        QList<int> seen(6, 0);
        for (int i = 0; i < 500; ++i) {
            const int drawn = draw_praise(source, static_cast<float>(i), last);
            QVERIFY(drawn >= 1 && drawn <= 5);
            QVERIFY(drawn != last);
            ++seen[drawn];
            last = drawn;
        }
        for (int cue = 1; cue <= 5; ++cue)
            QVERIFY(seen[cue] > 50);
    }

    void praise_cues_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<game_cue>("cue");
        QTest::newRow("1 tada") << 1 << game_cue::tada;
        QTest::newRow("2 good") << 2 << game_cue::good;
        QTest::newRow("3 excellent") << 3 << game_cue::excellent;
        QTest::newRow("4 yes") << 4 << game_cue::yes;
        QTest::newRow("5 great job") << 5 << game_cue::great_job;
    }
    void praise_cues() {
        QFETCH(int, draw);
        QFETCH(game_cue, cue);
        QCOMPARE(praise_cue(draw), cue);
    }
};

QTEST_GUILESS_MAIN(test_game_effects)
#include "test_game_effects.moc"
