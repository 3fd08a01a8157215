// The ladder walk and blink tick by tick, the tick count on a screen left open for hours, and
// the promotion panel: when it is due, its texts and its ten-second pause.
#include "core/scores/promotion.h"
#include "core/scores/rank_ladder.h"
#include "core/scores/score_summary.h"

#include <QTest>

using namespace corvanta;

// Drives the ladder with next_ladder_tick and asks hidden_ladder_row which row is dark at each
// count. The promotion slots go from scores in a score_tally through summarize_scores to
// promotion_due, then check the panel's texts and its pause, whose running_time carries the time
// counted from one clock reading to the next. Some slots share their names with functions or types
// of the namespace, so the code inside the class writes corvanta:: to reach those; the bare name
// would find the slot.
class test_rank_ladder : public QObject {
    Q_OBJECT

private slots:
    void hidden_rows_per_tick_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<QList<int>>("hidden"); // after ticks 1 to 9; -1: every row lit
        QTest::newRow("NOVICE: no walk, the top row blinks")
            << 0 << QList<int>{-1, 0, -1, 0, -1, 0, -1, 0, -1};
        // For a target above 0, ticks 1 up to the target darken rows 0 up to the one before it.
        // After that the target row is dark on even ticks and lit on odd ones. Target 3 is thus
        // dark on tick 4, right after the walk, while target 2 has a lit tick 3 first.
        QTest::newRow("odd target 3: dark on tick 4")
            << 3 << QList<int>{0, 1, 2, 3, -1, 3, -1, 3, -1};
        QTest::newRow("even target 2: lit on tick 3, dark on tick 4")
            << 2 << QList<int>{0, 1, -1, 2, -1, 2, -1, 2, -1};
        QTest::newRow("target 7: walks over rows 0 to 6")
            << 7 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, -1};
    }
    void hidden_rows_per_tick() {
        QFETCH(int, target);
        QFETCH(QList<int>, hidden);
        // Tick 0 is the state before the first step, with no row dark yet.
        QCOMPARE(hidden_ladder_row(target, 0), std::nullopt);
        int tick = 0;
        for (int step = 0; step < hidden.size(); ++step) {
            tick = next_ladder_tick(tick);
            QCOMPARE(tick, step + 1);
            // Rows count from 0, so -1 is free to stand for an empty optional.
            QCOMPARE(hidden_ladder_row(target, tick).value_or(-1), hidden.at(step));
        }
    }

    // Two days of ticks at 500 ms: the count stays small and the rows go on blinking.
    void the_blink_goes_on_for_days() {
        int tick = 0;
        // Two days have 172800 seconds, and with two ticks a second that makes 345600 steps.
        for (int step = 1; step <= 2 * 24 * 3600 * 2; ++step) {
            tick = next_ladder_tick(tick);
            // The count may not grow past 10, so it has to fold back at some point. It must then
            // keep the odd or even of the step and stay beyond the walk, or the blink would miss a
            // beat or the walk would start again.
            QVERIFY(tick > 0 && tick <= 10);
            // By now the walk to row 5, which takes five ticks, is over, and both targets do
            // nothing but blink.
            if (step > 8) {
                QCOMPARE(hidden_ladder_row(5, tick).value_or(-1), step % 2 == 0 ? 5 : -1);
                QCOMPARE(hidden_ladder_row(0, tick).value_or(-1), step % 2 == 0 ? 0 : -1);
            }
        }
    }

    void promotion_due_data() {
        QTest::addColumn<double>("average");
        QTest::addColumn<int>("previous");
        QTest::addColumn<bool>("due");
        QTest::newRow("a new rank") << 1160.0 << 1140 << true;
        QTest::newRow("from LEARNER, read as player") << 905.0 << 890 << true;
        QTest::newRow("a rise within one rank") << 1149.0 << 1100 << false;
        QTest::newRow("an average equal to the previous one") << 1000.0 << 1000 << false;
        // The two rank names differ here as well; the lower average is what rules a promotion out.
        QTest::newRow("a fall to a lower rank") << 890.0 << 950 << false;
        // A previous average of 0 means there is none. Without that exception, 1240 against 0
        // would look like a rise over many ranks.
        QTest::newRow("ten games or fewer: no previous average") << 1240.0 << 0 << false;
        QTest::newRow("a rise of a fraction within the rank") << 1000.4 << 1000 << false;
    }
    void promotion_due() {
        QFETCH(double, average);
        QFETCH(int, previous);
        QFETCH(bool, due);
        score_summary summary;
        summary.last_games_average = average;
        summary.previous_average = previous;
        // Both names are looked up from the averages in the ten-problem table, so a row needs only
        // its two numbers and cannot name a rank that does not fit them.
        summary.new_rank_name = rank_name(rank_for_score(ten_problem_ranks(), average));
        summary.old_rank_name = rank_name(rank_for_score(ten_problem_ranks(), previous));
        QCOMPARE(corvanta::promotion_due(summary), due);
    }

    void a_series_that_earns_a_promotion() {
        shared_state state;
        set_start_values(state);
        state.player_full_name = QStringLiteral("Kim");
        state.last_game_score = 1240;
        score_tally tally;
        for (int game = 0; game < 10; ++game)
            tally.add(1140);
        // Ten games fill one average and leave nothing earlier to compare it with, so nothing is
        // due yet.
        QVERIFY(!corvanta::promotion_due(summarize_scores(tally, state)));
        // The eleventh game moves the window of ten: nine scores of 1140 and one of 1240 average
        // 1150, exactly the threshold of math whiz, against 1140 before, which is math pro. An
        // average over all eleven games would be about 1149.1 and earn nothing.
        tally.add(1240);
        const score_summary summary = summarize_scores(tally, state);
        QCOMPARE(summary.old_rank_name, QStringLiteral("math pro"));
        QCOMPARE(summary.new_rank_name, QStringLiteral("math whiz"));
        QVERIFY(corvanta::promotion_due(summary));
    }

    void promotion_texts() {
        const corvanta::promotion_texts texts = promotion_texts_for(
            QStringLiteral("Kim"), QStringLiteral("player"), QStringLiteral("Omnimath"));
        QCOMPARE(texts.congratulations.text(), QStringLiteral("Congratulations, Kim!!!!"));
        // Rank names are stored mostly in small letters and are put in capitals for the panel.
        QCOMPARE(texts.old_rank, QStringLiteral("Your old rank was PLAYER."));
        QCOMPARE(texts.new_rank, QStringLiteral("Your new rank is OMNIMATH."));
        QCOMPARE(
            promotion_texts_for(QString(), QStringLiteral("math pro"), QStringLiteral("math whiz"))
                .new_rank,
            QStringLiteral("Your new rank is MATH WHIZ."));
    }

    // A name of the score file may hold what is not text, or be blanks alone.
    void the_congratulations_show_the_name_data() {
        QTest::addColumn<QString>("first_name");
        QTest::addColumn<QString>("congratulations");
        QTest::newRow("a plain name") << "Kim"
                                      << "Congratulations, Kim!!!!";
        // The override character would make what follows it, the exclamation marks included, run
        // from right to left. It is replaced by one U+FFFD and the letters around it stay.
        QTest::newRow("a right-to-left override does not turn the marks round")
            << "Dan\u202Eexe"
            << "Congratulations, Dan\uFFFDexe!!!!";
        // Blanks would be invisible between the comma and the marks, so their number is spelled
        // out.
        QTest::newRow("a name of blanks alone") << "  "
                                                << "Congratulations, (2 spaces)!!!!";
    }
    void the_congratulations_show_the_name() {
        QFETCH(QString, first_name);
        QFETCH(QString, congratulations);
        QCOMPARE(promotion_texts_for(first_name, QStringLiteral("player"), QStringLiteral("pro"))
                     .congratulations.text(),
                 congratulations);
    }

    // The clock is looked at again and again while the pause runs; over after the last look?
    void the_pause_lasts_ten_seconds_data() {
        QTest::addColumn<float>("start");
        // Readings are seconds since midnight, so 36000 is ten in the morning. They are whole or
        // half seconds, which a float holds exactly at this size, so the limit of ten seconds can
        // be tested on the dot.
        QTest::addColumn<QList<float>>("readings");
        QTest::addColumn<bool>("over");
        QTest::newRow("just begun") << 36000.0f << QList<float>{36000.0f} << false;
        QTest::newRow("nine and a half seconds") << 36000.0f << QList<float>{36009.5f} << false;
        QTest::newRow("ten seconds") << 36000.0f << QList<float>{36010.0f} << true;
        // Five seconds up to midnight at 86400 and four after it make nine; the next row reaches
        // ten with one second more.
        QTest::newRow("before midnight, four seconds after it")
            << 86395.0f << QList<float>{4.0f} << false;
        QTest::newRow("before midnight, five seconds after it")
            << 86395.0f << QList<float>{86399.0f, 5.0f} << true;
        QTest::newRow("begun at midnight") << 0.0f << QList<float>{9.0f} << false;
        // Taken as a passage over midnight, this step back would count as 23 hours and end the
        // pause at once.
        QTest::newRow("set back one hour at once: not over")
            << 36000.0f << QList<float>{32400.0f} << false;
        // The 4 s before the change are kept, the step back adds nothing, and 5.5 s after it make
        // 9.5.
        QTest::newRow("set back one hour after 4 s: 5.5 s more are not enough")
            << 36000.0f << QList<float>{36004.0f, 32404.0f, 32409.5f} << false;
        QTest::newRow("set back one hour after 4 s: 6 s more end it")
            << 36000.0f << QList<float>{36004.0f, 32404.0f, 32410.0f} << true;
        // 86398 to 1 is 3 s over midnight. The clock then goes back to 82801, which adds nothing,
        // and on to 82808, which adds 7 and makes ten.
        QTest::newRow("set back one hour just after midnight: 10 s of going forward")
            << 86398.0f << QList<float>{1.0f, 1.0f - 3600 + 86400, 8.0f - 3600 + 86400} << true;
        QTest::newRow("a reading more than a day away does not end it")
            << 36000.0f << QList<float>{200000.0f} << false;
    }
    void the_pause_lasts_ten_seconds() {
        QFETCH(float, start);
        QFETCH(QList<float>, readings);
        QFETCH(bool, over);
        running_time pause;
        // The start must be set before the first reading, as time is counted onward from it; each
        // row gets a fresh running_time.
        pause.start(start);
        bool ended = false;
        for (float reading : readings)
            ended = promotion_pause_over(pause, reading);
        QCOMPARE(ended, over);
    }
};

QTEST_GUILESS_MAIN(test_rank_ladder)
#include "test_rank_ladder.moc"
