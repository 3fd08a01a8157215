// The property boxes of levels one and two, on the rules alone: right, last right and wrong
// ticks, and the Clicks that the program raises when it changes a tick.
#include "session_driver.h"

#include <QTest>

using namespace corvanta;

// The tables below have columns of QList<property_box>, and QTest::addColumn() needs a type known
// to Qt's meta-type system. The macro has to stand outside any namespace and ahead of the first
// such column.
Q_DECLARE_METATYPE(property_box)

using enum property_box;

// The slots play level code -1 and script the number whose properties are asked for, so the right
// boxes follow from arithmetic: 4 is even, composite and square, which makes three right ticks.
// Sounds are compared in order, because a Click raised by the program is noticed here by its extra
// beep.
class test_game_session_boxes : public QObject {
    Q_OBJECT

private slots:
    void property_boxes_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<property_box>>("clicks");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<QList<property_box>>("greyed"); // disabled at the end
        QTest::addColumn<int>("score");
        // 1 is neither prime nor composite, so three ticks complete it. Each right tick but the
        // last sounds "tada", and the last sounds "correct". 131 is the full 100 points plus the
        // time bonus.
        QTest::newRow("1: odd, square, cube")
            << 1 << QList<property_box>{odd, square, cube}
            << QStringList{QStringLiteral("tada"), QStringLiteral("tada"),
                           QStringLiteral("correct")}
            << QList<property_box>{even, prime, composite} << 131;
        // A wrong box sounds twice: the error, then the beep of the Click raised when its tick is
        // taken away again. Two errors halve 100 to 50 and 25 and cost the time bonus. EVEN was
        // not clicked, yet it ends up greyed with the two wrong boxes.
        QTest::newRow("1: prime and composite are both wrong")
            << 1 << QList<property_box>{prime, composite, odd, square, cube}
            << QStringList{QStringLiteral("error"),  QStringLiteral("beep"),
                           QStringLiteral("error"),  QStringLiteral("beep"),
                           QStringLiteral("tada"),   QStringLiteral("tada"),
                           QStringLiteral("correct")}
            << QList<property_box>{prime, composite, even} << 25;
        QTest::newRow("2: four wrong boxes first, then even and prime score 6")
            << 2 << QList<property_box>{odd, composite, square, cube, even, prime}
            << QStringList{QStringLiteral("error"), QStringLiteral("beep"),
                           QStringLiteral("error"), QStringLiteral("beep"),
                           QStringLiteral("error"), QStringLiteral("beep"),
                           QStringLiteral("error"), QStringLiteral("beep"),
                           QStringLiteral("tada"),  QStringLiteral("correct")}
            << QList<property_box>{odd, composite, square, cube} << 6;
        QTest::newRow("4 completed by even: the others are greyed")
            << 4 << QList<property_box>{composite, square, even}
            << QStringList{QStringLiteral("tada"), QStringLiteral("tada"),
                           QStringLiteral("correct")}
            << QList<property_box>{odd, prime, cube} << 131;
        // The same three right boxes as in the row above, but with COMPOSITE last. The sounds and
        // the score are equal; the difference is that ODD, PRIME and CUBE stay enabled, so the
        // order of the clicks matters to the final state.
        QTest::newRow("4 completed by composite: none is greyed")
            << 4 << QList<property_box>{even, square, composite}
            << QStringList{QStringLiteral("tada"), QStringLiteral("tada"),
                           QStringLiteral("correct")}
            << QList<property_box>{} << 131;
        // 64 is both 8 * 8 and 4 * 4 * 4, so four boxes are right and "tada" is heard three times
        // before "correct".
        QTest::newRow("64: even, composite, square, cube")
            << 64 << QList<property_box>{cube, square, composite, even}
            << QStringList{QStringLiteral("tada"), QStringLiteral("tada"), QStringLiteral("tada"),
                           QStringLiteral("correct")}
            << QList<property_box>{odd, prime} << 131;
    }
    void property_boxes() {
        QFETCH(int, number);
        QFETCH(QList<property_box>, clicks);
        QFETCH(QStringList, heard);
        QFETCH(QList<property_box>, greyed);
        QFETCH(int, score);
        session_driver game(-1);
        game.script_problem(number);
        game.start();
        game.reveal();
        // The sounds of the start and the reveal are dropped, so that the list holds just what the
        // clicks return.
        game.heard.clear();
        QStringList scores;
        for (property_box box : clicks) {
            game.heard += names(game.game().property_box_click(box));
            // A box turns red on a wrong click, so the list gets one score per error and the right
            // ticks add nothing to it.
            if (game.view().box(box).red)
                scores.append(game.view().score.caption);
        }
        QCOMPARE(game.heard, heard);
        QCOMPARE(game.game().right_ticks(), game.game().problem().properties.count());
        for (property_box box : all_property_boxes) {
            const box_view& shown = game.view().box(box);
            QVERIFY(!game.view().box(box).available);
            // Greyed and red are separate states. In the first row EVEN is greyed without being
            // red, because it was not clicked; a red box was clicked and is wrong for the number.
            QCOMPARE(shown.enabled, !greyed.contains(box));
            QCOMPARE(shown.ticked, game.has(box));
            QCOMPARE(shown.red, !game.has(box) && clicks.contains(box));
        }
        QVERIFY(game.view().correct_shown);
        QVERIFY(!game.view().instruction_two_shown);
        QCOMPARE(game.view().instruction.caption,
                 QStringLiteral("Please click on next problem button."));
        if (number == 2)
            QCOMPARE(scores,
                     (QStringList{QStringLiteral("Score  50"), QStringLiteral("Score  25"),
                                  QStringLiteral("Score  12"), QStringLiteral("Score  6")}));
        game.tick();
        QCOMPARE(game.game().total_score(), score);
    }

    // A second click on a ticked right box takes its tick away, and a third puts it back, each
    // with the message and a beep; nothing is counted.
    void a_used_box_clicked_again() {
        session_driver game(-1);
        game.script_problem(4);
        game.start();
        game.reveal();
        game.game().property_box_click(even);
        QCOMPARE(names(game.game().property_box_click(even)), QStringList{QStringLiteral("beep")});
        QVERIFY(!game.view().box(even).ticked);
        QCOMPARE(game.view().instruction.caption,
                 QStringLiteral("Please click on another checkbox."));
        // The tick is gone from the box but still counted, and the maximum stays at 100 because
        // this is no error.
        QCOMPARE(game.game().right_ticks(), 1);
        QCOMPARE(game.game().problem_max_score(), 100);
        game.game().property_box_click(even);
        QVERIFY(game.view().box(even).ticked);
        // With EVEN counted once, these two bring the count to the three that 4 needs, and the
        // problem closes.
        game.game().property_box_click(composite);
        game.game().property_box_click(square);
        QVERIFY(!game.game().problem_open());
    }

    // A never-clicked box left enabled after COMPOSITE completes ticks, and only explains.
    void a_box_left_enabled_after_composite() {
        session_driver game(-1);
        game.script_problem(4);
        game.start();
        game.reveal();
        for (property_box box : {even, square, composite})
            game.game().property_box_click(box);
        // The problem is already complete, so ODD is not judged: it gets no red mark and no error
        // sound, and the total keeps its 131 points.
        QCOMPARE(names(game.game().property_box_click(odd)), QStringList{QStringLiteral("beep")});
        QVERIFY(game.view().box(odd).ticked);
        QVERIFY(!game.view().box(odd).red);
        game.tick();
        QCOMPARE(game.game().total_score(), 131);
    }

    // Every box left ticked runs its Click as the next problem start unticks it: one beep each.
    void the_next_start_beeps_for_each_box_left_ticked_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<property_box>>("clicks");
        QTest::addColumn<int>("beeps");
        QTest::newRow("2: even and prime") << 2 << QList<property_box>{even, prime} << 2;
        // ODD is wrong for 4 and has lost its tick by the time of the next start, so three beeps
        // are expected from four clicks.
        QTest::newRow("4: three right boxes")
            << 4 << QList<property_box>{odd, even, composite, square} << 3;
        QTest::newRow("4 after composite, with odd ticked later")
            << 4 << QList<property_box>{even, square, composite, odd} << 4;
    }
    void the_next_start_beeps_for_each_box_left_ticked() {
        QFETCH(int, number);
        QFETCH(QList<property_box>, clicks);
        QFETCH(int, beeps);
        session_driver game(-1);
        game.script_problem(number);
        game.start();
        game.reveal();
        for (property_box box : clicks)
            game.game().property_box_click(box);
        game.tick();
        // Clearing here leaves the sounds of the second start alone in the list: its own click,
        // then one beep per box that was still ticked.
        game.heard.clear();
        game.start();
        QCOMPARE(game.heard,
                 QStringList{QStringLiteral("click")} + QStringList(beeps, QStringLiteral("beep")));
        for (property_box box : all_property_boxes) {
            // A box_view{} comparison covers all fields at once, so a leftover tick, red mark or
            // disabled state from the last problem would fail.
            QCOMPARE(game.view().box(box), (box_view{}));
            QVERIFY(!game.view().boxes_shown);
        }
        // Unticking a box by hand shows a message along with the beep. The same Clicks raised by
        // the start must not leave that message on screen.
        QVERIFY(!game.view().instruction.shown);
    }
};

QTEST_GUILESS_MAIN(test_game_session_boxes)
#include "test_game_session_boxes.moc"
