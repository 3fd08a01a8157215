// Whole games on the rules alone: ten-problem games on every kind of level, time trials, the
// time bonus as the answering seconds pass, the record of a finished game and the cheer.
#include "session_driver.h"

#include "core/files/score_file.h"

#include <QTest>

using namespace corvanta;

namespace {

// The record a finished game asked for, dated as the window dates it.
QByteArray recorded_line(const game_effects& effects) {
    for (const game_effect& effect : effects) {
        if (effect.what == game_effect::kind::record_score) {
            // A copy, because the effects are const and the record arrives without the date the
            // line needs. A fixed date keeps the expected lines constant.
            score_record record = effect.record;
            record.game_date = QStringLiteral("03-05-2000");
            return format_score_record(record);
        }
    }
    // With no record among the effects the result is empty, which no expected line matches.
    return {};
}

} // namespace

// Plays games through session_driver, which holds the session, a clock set by hand and a log of
// the effects heard. A problem runs start, reveal, wait, answer and then a tick; play_problem()
// does it in one call, and tests that need to look in between make the calls themselves. The score
// is counted at the tick after the answer, not at the answer, so a total read before that tick is
// still the old one.
class test_game_session : public QObject {
    Q_OBJECT

private slots:
    void ten_problem_games_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<QList<int>>("wrong_tries"); // per problem
        QTest::addColumn<double>("seconds");         // of thinking on every problem
        QTest::addColumn<int>("total");
        // A quick right answer is scored at the next tick, 0.1 s into the answering.
        QTest::newRow("level one, ten quick right answers: 10 x 131")
            << -1 << QList<int>(10, 0) << 0.0 << 1310;
        // The level code in these rows is the level less 2, so level one is -1 and level nine is
        // 7.
        QTest::newRow("level two, two seconds each: 10 x 129")
            << 0 << QList<int>(10, 0) << 2.0 << 1290;
        // Each wrong try halves the 100 points and the bonus is lost: 100, 50, 25. The total is 25
        // + 1143 = 1168.
        QTest::newRow("level three, wrong, wrong, right scores 25, then 9 x 127")
            << 1 << QList<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0.0 << 25 + 9 * 127;
        QTest::newRow("level eight, one wrong try on every problem: 10 x 50")
            << 6 << QList<int>(10, 1) << 0.0 << 500;
        // On level nine a single wrong answer costs the whole problem, where level eight still
        // gives 50.
        QTest::newRow("level nine, a wrong typed answer scores 0, then 9 x 127")
            << 7 << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0.0 << 9 * 127;
        QTest::newRow("level four, answered after the bonus ran out: 10 x 100")
            << 2 << QList<int>(10, 0) << 30.0 << 1000;
    }
    void ten_problem_games() {
        QFETCH(int, level_code);
        QFETCH(QList<int>, wrong_tries);
        QFETCH(double, seconds);
        QFETCH(int, total);
        session_driver game(level_code);
        for (int problem = 0; problem < 10; ++problem) {
            // The start button has to be back before each problem, as play_problem() begins by
            // using it.
            QVERIFY(game.view().start_shown);
            game.play_problem(wrong_tries.at(problem), seconds);
            QCOMPARE(game.view().problem_number.caption,
                     QStringLiteral("Problem  %1 of 10").arg(problem + 1));
        }
        QCOMPARE(game.game().total_score(), total);
        QCOMPARE(game.view().total.caption, QStringLiteral("Total Score  %1").arg(total));
        // Whole-number division, so the 1168 of the level three row shows an average of 116.
        QCOMPARE(game.view().average.caption, QStringLiteral("Average Score %1").arg(total / 10));
        // The filter keeps every record entry heard, so this also proves that the score was
        // recorded exactly once.
        QCOMPARE(game.heard.filter(QStringLiteral("record")),
                 QStringList{QStringLiteral("record %1").arg(total)});
        QVERIFY(game.view().game_over_shown);
        QVERIFY(game.view().chalk_board_shown);
        QCOMPARE(game.view().start_caption, QStringLiteral("show scores"));
        QVERIFY(game.view().start_small_font);
        QCOMPARE(game.view().instruction.caption,
                 QStringLiteral("Now click on the show scores button to see your results."));
        QVERIFY(!game.view().boxes_shown);
        QVERIFY(!game.view().answer_box_shown);
        QCOMPARE(game.view().clues_shown, 0);
        QCOMPARE(game.game().phase(), game_phase::over);

        // "show scores" leads to the scores screen, after the click cue.
        const game_effects effects = game.game().start_click(game.clock.now());
        QCOMPARE(effects.front(), play(game_cue::click));
        QCOMPARE(effects.back(), open_scores_screen());
    }

    void the_record_of_a_finished_game_data() {
        QTest::addColumn<int>("game_kind");
        QTest::addColumn<QByteArray>("line");
        // The third field is the level code given to the driver, the fourth tells a time trial
        // from a ten-problem game, and the last is the total, here 10 x 127. The line ends in CR
        // LF.
        QTest::newRow("ten-problem game on level five")
            << int(ten_problem_game)
            << QByteArray("\"Ada Lovelace\",\"03-05-2000\",3,#FALSE#,1270\r\n");
        QTest::newRow("time trial on level five")
            << int(time_trial_game)
            << QByteArray("\"Ada Lovelace\",\"03-05-2000\",3,#TRUE#,300\r\n");
    }
    void the_record_of_a_finished_game() {
        QFETCH(int, game_kind);
        QFETCH(QByteArray, line);
        session_driver game(3, game_kind);
        game_effects last;
        // The game-over check ends the time trial after its third problem; the ten-problem game
        // uses all ten turns.
        for (int problem = 0; problem < 10 && !game.view().game_over_shown; ++problem) {
            game.start();
            game.reveal();
            // Forty seconds each: the time trial's 120 are used up after three problems, each
            // worth 100 once the bonus has run out.
            game.wait(game_kind == time_trial_game ? 40.0 : 0.0);
            game.answer_right();
            // Ticks the session directly instead of through the driver, because the returned
            // effects are needed. The record comes with the tick that ends the game, so the last
            // value kept is the right one.
            game.clock.advance(0.1);
            last = game.session->tick(game.clock.now());
        }
        QCOMPARE(recorded_line(last), line);
    }

    void time_trials_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<QList<double>>("seconds"); // of thinking, problem by problem
        QTest::addColumn<int>("problems");          // played when the game ends
        QTest::addColumn<int>("time_used");
        // Thinking time counts in whole seconds, rounded down for each problem: 9.5 adds 9. That
        // leaves 29 of 30 used, so a fourth problem starts and its one second ends the game; the
        // fifth entry is never played.
        QTest::newRow("level one: 10 + 10 + 9 leaves one second, the fourth problem ends it")
            << -1 << QList<double>{10, 10, 9.5, 1, 5} << 4 << 30;
        // The limit is checked when a problem is finished, not during it. 20 + 25 = 45 is kept in
        // full, with no cut at 30.
        QTest::newRow("level one: a last problem that runs past the limit")
            << -1 << QList<double>{20, 25, 5} << 2 << 45;
        QTest::newRow("level one: answers within the first second add nothing")
            << 0 << QList<double>{0.5, 0.5, 0.5, 29.5, 1} << 5 << 29 + 1;
        // After 59 + 59 + 0 = 118 seconds the trial is still open; the fourth problem takes it to
        // 123, past the 120.
        QTest::newRow("level six: 120 seconds")
            << 4 << QList<double>{59.5, 59.5, 0.5, 5} << 4 << 59 + 59 + 0 + 5;
    }
    void time_trials() {
        QFETCH(int, level_code);
        QFETCH(QList<double>, seconds);
        QFETCH(int, problems);
        QFETCH(int, time_used);
        session_driver game(level_code, time_trial_game);
        for (double s : seconds) {
            // Entries beyond the end of the game are left out, so problem_number() tells how many
            // were really played.
            if (game.view().game_over_shown)
                break;
            game.play_problem(0, s);
        }
        QCOMPARE(game.game().problem_number(), problems);
        QCOMPARE(game.game().time_used(), time_used);
        QVERIFY(game.view().game_over_shown);
        // A time trial keeps the average label shown but empty.
        QCOMPARE(game.view().average.caption, QString());
        QVERIFY(game.view().average.shown);
        // The display stops at 0 even when the time used has passed the limit, as with 45 of 30.
        QCOMPARE(game.view().problem_number.caption, QStringLiteral("Time Left 0"));
    }

    void the_bonus_falls_as_the_seconds_pass_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<double>("seconds"); // after the problem became answerable
        QTest::addColumn<int>("bonus");
        // The level one rows fit a fall of 1.25 a second from 31: 0.8 s costs 1 and leaves 30, 12
        // s cost 15 and leave 16. After 30 s the fall would be 37.5, more than there is, and the
        // bonus stays at 0.
        QTest::newRow("level one at once") << -1 << 0.0 << 31;
        QTest::newRow("level one after 0.8 s") << -1 << 0.8 << 30;
        QTest::newRow("level one after 12 s") << -1 << 12.0 << 16;
        QTest::newRow("level one after 30 s: 0 and no more") << -1 << 30.0 << 0;
        QTest::newRow("level three at once") << 1 << 0.0 << 28;
        QTest::newRow("level three after 0.1 s") << 1 << 0.1 << 27;
        QTest::newRow("level eight after 30 s") << 6 << 30.0 << 0;
        QTest::newRow("level nine at once") << 7 << 0.0 << 27;
        QTest::newRow("level nine after 2.2 s") << 7 << 2.2 << 26;
        // Level nine falls far more slowly and still has 9 left after 40 s, when level one has
        // long reached 0.
        QTest::newRow("level nine after 40 s") << 7 << 40.0 << 9;
    }
    void the_bonus_falls_as_the_seconds_pass() {
        QFETCH(int, level_code);
        QFETCH(double, seconds);
        QFETCH(int, bonus);
        session_driver game(level_code);
        game.start();
        game.reveal();
        game.wait(seconds);
        QCOMPARE(game.view().time_bonus.caption, QStringLiteral("Time Bonus  %1").arg(bonus));
        // The score on show already includes the running bonus before any answer is given.
        QCOMPARE(game.view().score.caption, QStringLiteral("Score  %1").arg(100 + bonus));
        QCOMPARE(game.game().time_bonus_points(), bonus);
    }

    void a_wrong_answer_stops_the_bonus() {
        session_driver game(5);
        game.start();
        game.reveal();
        game.wait(1.0);
        game.answer_wrong();
        game.wait(3.0);
        // The caption set by a wrong answer has one blank before the 0, while the running bonus is
        // written with two. The comparison is exact, so both forms matter.
        QCOMPARE(game.view().time_bonus.caption, QStringLiteral("Time Bonus 0"));
        QCOMPARE(game.view().score.caption, QStringLiteral("Score  50"));
        QVERIFY(game.game().bonus_frozen());
        game.answer_right();
        game.tick();
        // The 50 points stand: neither the three seconds of waiting nor the right answer brings
        // any bonus back.
        QCOMPARE(game.game().total_score(), 50);
    }

    // 131 and 124: the average is rounded down, and shows from the second problem on.
    void the_average_after_two_problems() {
        session_driver game(-1);
        game.play_problem();
        QCOMPARE(game.view().average, (caption_view{QStringLiteral("Average Score 131"), true}));
        game.start();
        game.reveal();
        QVERIFY(game.view().average.shown);
        // After 5.5 s the bonus is down to 24, so the problem gives 124. 131 + 124 = 255, and half
        // of that, 127.5, shows as 127.
        game.wait(5.5);
        game.answer_right();
        game.tick();
        QCOMPARE(game.game().total_score(), 255);
        QCOMPARE(game.view().average.caption, QStringLiteral("Average Score 127"));
        QCOMPARE(game.view().total.caption, QStringLiteral("Total Score  255"));
    }

    // The reading falls back by a day at midnight; the problem scores as any other.
    void a_problem_answered_across_midnight() {
        session_driver game(-1, time_trial_game);
        // One second before midnight, so the wait of 2.5 s ends about 1.5 s into the new day.
        game.clock.seconds = 86399.0;
        game.start();
        game.reveal();
        game.wait(2.5);
        // Makes sure the clock really wrapped; without that the rest would pass as an ordinary
        // problem.
        QVERIFY(game.clock.now() < 10.0f);
        QCOMPARE(game.view().problem_number.caption, QStringLiteral("Time Left 28"));
        QCOMPARE(game.view().time_bonus.caption, QStringLiteral("Time Bonus  28"));
        game.answer_right();
        game.tick();
        // Of the 2.5 s two whole seconds are used, and the bonus of 28 gives 128.
        QCOMPARE(game.game().total_score(), 128);
        QCOMPARE(game.game().time_used(), 2);
    }

    // The clock set back during a problem (by hand, or at the end of summer time): the seconds
    // played before and after the step count, the step itself counts nothing.
    void a_time_trial_with_the_clock_set_back_data() {
        QTest::addColumn<double>("set_back");
        QTest::newRow("one second") << 1.0;
        QTest::newRow("one hour") << 3600.0;
        // Just under half a day. A fall at midnight is nearly a whole day and must count as time
        // passing, while this one must count as nothing, so the size of the fall has to tell them
        // apart.
        QTest::newRow("11 h 59 min") << 43140.0;
    }
    void a_time_trial_with_the_clock_set_back() {
        QFETCH(double, set_back);
        session_driver game(-1, time_trial_game);
        // Late enough that even the largest step back, 43140, leaves the reading above 0 and does
        // not mix in a midnight.
        game.clock.seconds = 50000.0;
        game.start();
        game.reveal();
        game.wait(4.0);
        game.clock.seconds -= set_back;
        // The tick that sees the step counts nothing of it.
        game.wait(3.5);
        game.answer_right();
        game.tick();
        // 4.0 + 3.5 s were played, less the one tick that saw the step, which still makes 7 whole
        // seconds.
        QCOMPARE(game.game().time_used(), 7);
        QCOMPARE(game.view().problem_number.caption, QStringLiteral("Time Left 23"));
        QVERIFY(!game.view().game_over_shown);

        // 23.5 s add 23, and 7 + 23 reaches the limit of 30 exactly, so the trial goes on normally
        // after the step.
        game.play_problem(0, 23.5);
        QCOMPARE(game.game().time_used(), 30);
        QVERIFY(game.view().game_over_shown);
    }

    // Answers within the first second use no time; the trial still ends with its 100th problem.
    void a_time_trial_without_time_used_ends_at_its_100th_problem() {
        session_driver game(5, time_trial_game);
        // The bound of 150 ends the loop if the trial never does; the comparison with 100 then
        // fails instead of the test hanging.
        while (!game.view().game_over_shown && game.game().problem_number() < 150)
            game.play_problem();
        QCOMPARE(game.game().problem_number(), 100);
        QCOMPARE(game.game().time_used(), 0);
        QCOMPARE(game.game().total_score(), 100 * 127);
        QCOMPARE(game.heard.filter(QStringLiteral("record")),
                 QStringList{QStringLiteral("record 12700")});
        QCOMPARE(game.game().start_click(game.clock.now()).back(), open_scores_screen());
    }

    // The first name comes from the sign-in, and from the score file for a known player.
    void the_game_over_line_names_the_player_data() {
        QTest::addColumn<QString>("first_name");
        QTest::addColumn<QString>("well_done");
        QTest::newRow("a plain name") << "Ada"
                                      << "Well Done, Ada!!!";
        // The override character would make the text after it run from right to left, exclamation
        // marks included. It is replaced by U+FFFD rather than dropped, so the name still shows
        // that something stood there.
        QTest::newRow("a right-to-left override does not turn the marks round")
            << "Dan\u202Eexe"
            << "Well Done, Dan\uFFFDexe!!!";
        // Joined from parts, because a plain character literal would end at the NUL.
        QTest::newRow("a NUL does not pass for a blank")
            << QStringLiteral("Ann") + QChar(0) + QStringLiteral("Lee")
            << "Well Done, Ann\uFFFDLee!!!";
        // Blanks alone would leave a gap in the line, so they are counted out in words.
        QTest::newRow("a name of blanks alone") << "   "
                                                << "Well Done, (3 spaces)!!!";
    }
    void the_game_over_line_names_the_player() {
        QFETCH(QString, first_name);
        QFETCH(QString, well_done);
        session_driver game(1);
        game.setup.player_first_name = first_name;
        // The changed name takes effect through a new load(); the driver was built with its
        // default setup.
        game.load();
        QCOMPARE(game.view().well_done.text(), well_done);
    }

    // Timer2 plays the cheer once, on its tenth tick after the Game Over panel shows.
    void the_cheer() {
        session_driver game(3);
        for (int problem = 0; problem < 9; ++problem)
            game.play_problem();
        game.start();
        game.reveal();
        game.answer_right();
        // Clears what the first nine problems left in the log, so the counts below start from this
        // last tick.
        game.heard.clear();
        game.tick(); // the panel shows; this tick's Timer2 counts 1
        QCOMPARE(game.game().game_over_ticks(), 1);
        // Eight more ticks of 0.1 s bring the count to 9, one short of the cheer.
        game.wait(0.8);
        QVERIFY(!game.heard.contains(QStringLiteral("cheer")));
        game.tick();
        QCOMPARE(game.heard.count(QStringLiteral("cheer")), 1);
        // About fifty ticks more: the cheer belongs to the tenth tick alone and must not come
        // again while the panel stays up.
        game.wait(5.0);
        QCOMPARE(game.heard.count(QStringLiteral("cheer")), 1);
    }
};

QTEST_GUILESS_MAIN(test_game_session)
#include "test_game_session.moc"
