// Whole games on the rules alone: ten-problem games on every kind of level, time trials, the
// time bonus as the answering seconds pass, the record of a finished game and the cheer.
#include "session_driver.h"

#include "core/score_file.h"

#include <QTest>

using namespace corvanta;

namespace {

// The record a finished game asked for, dated as the window dates it.
QByteArray recorded_line(const game_effects& effects) {
    // Takes the first record_score effect. With none it returns an empty array, so the caller's
    // comparison fails. The record is copied because the effects are const and the date has to be
    // set.
    for (const game_effect& effect : effects) {
        if (effect.what == game_effect::kind::record_score) {
            score_record record = effect.record;
            record.game_date = QStringLiteral("03-05-2000");
            return format_score_record(record);
        }
    }
    return {};
}

} // namespace

class test_game_session : public QObject {
    Q_OBJECT

private slots:
    // A right answer at the first try is worth 100 plus a bonus that shrinks with the seconds.
    // After one wrong try it is worth 50 and after two 25, with no bonus added.
    void ten_problem_games_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<QList<int>>("wrong_tries"); // per problem
        QTest::addColumn<double>("seconds");         // of thinking on every problem
        QTest::addColumn<int>("total");
        // A quick right answer is scored at the next tick, 0.1 s into the answering.
        QTest::newRow("level one, ten quick right answers: 10 x 131")
            << -1 << QList<int>(10, 0) << 0.0 << 1310;
        QTest::newRow("level two, two seconds each: 10 x 129")
            << 0 << QList<int>(10, 0) << 2.0 << 1290;
        QTest::newRow("level three, wrong, wrong, right scores 25, then 9 x 127")
            << 1 << QList<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0.0 << 25 + 9 * 127;
        QTest::newRow("level eight, one wrong try on every problem: 10 x 50")
            << 6 << QList<int>(10, 1) << 0.0 << 500;
        // Here one wrong answer leaves nothing to earn on the problem, where level eight still
        // gives 50: the total is 9 x 127 = 1143.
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
            QVERIFY(game.view().start_shown);
            game.play_problem(wrong_tries.at(problem), seconds);
            QCOMPARE(game.view().problem_number.caption,
                     QStringLiteral("Problem  %1 of 10").arg(problem + 1));
        }
        QCOMPARE(game.game().total_score(), total);
        QCOMPARE(game.view().total.caption, QStringLiteral("Total Score  %1").arg(total));
        // The division is between whole numbers, so the average loses its fraction: 1168 / 10
        // shows 116.
        QCOMPARE(game.view().average.caption, QStringLiteral("Average Score %1").arg(total / 10));
        // filter() keeps the entries that contain "record", and exactly one must be left, so
        // recording a game twice fails here just as not recording it does.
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
        // Only the two ends are checked, the click first and the screen last; an effect between
        // them would not fail the test.
        QCOMPARE(effects.front(), play(game_cue::click));
        QCOMPARE(effects.back(), open_scores_screen());
    }

    void the_record_of_a_finished_game_data() {
        QTest::addColumn<int>("game_kind");
        QTest::addColumn<QByteArray>("line");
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
        // The ten-problem game runs the loop to its end and scores 10 x 127 = 1270. The time trial
        // leaves it after three problems, at 3 x 100 = 300.
        for (int problem = 0; problem < 10 && !game.view().game_over_shown; ++problem) {
            game.start();
            game.reveal();
            // Forty seconds each: the time trial's 120 are used up after three problems, each
            // worth 100 once the bonus has run out.
            game.wait(game_kind == time_trial_game ? 40.0 : 0.0);
            game.answer_right();
            // The answer is scored on a tick, so the clock moves first and tick() follows. It is
            // called directly to keep its effects, because those of the last tick hold the record.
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
        // A problem adds its whole seconds and drops the fraction: 10 + 10 + 9 is 29 of the 30
        // allowed, and the fourth problem's 1 reaches the limit. The 5 at the end is not played.
        QTest::newRow("level one: 10 + 10 + 9 leaves one second, the fourth problem ends it")
            << -1 << QList<double>{10, 10, 9.5, 1, 5} << 4 << 30;
        QTest::newRow("level one: a last problem that runs past the limit")
            << -1 << QList<double>{20, 25, 5} << 2 << 45;
        // Three times 0.5 counts 0 and 29.5 counts 29, so the game goes on to a fifth problem,
        // whose one second ends it.
        QTest::newRow("level one: answers within the first second add nothing")
            << 0 << QList<double>{0.5, 0.5, 0.5, 29.5, 1} << 5 << 29 + 1;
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
            // A row may hold more times than the game has problems, so the loop stops when the
            // game does; problem_number() then tells how many were played.
            if (game.view().game_over_shown)
                break;
            game.play_problem(0, s);
        }
        QCOMPARE(game.game().problem_number(), problems);
        QCOMPARE(game.game().time_used(), time_used);
        QVERIFY(game.view().game_over_shown);
        QCOMPARE(game.view().average.caption, QString());
        QVERIFY(game.view().average.shown);
        // The time left stops at 0 even in the rows where time_used() runs past the limit, to 45
        // of 30 and 123 of 120.
        QCOMPARE(game.view().problem_number.caption, QStringLiteral("Time Left 0"));
    }
};

QTEST_GUILESS_MAIN(test_game_session)
#include "test_game_session.moc"
