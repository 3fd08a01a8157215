// The start of a problem and its flask animation, on the rules alone: what the start click
// clears and prepares, the pops tick by tick, and the screen that the end of the animation hands
// over for answering.
#include "session_driver.h"

#include <QTest>

using namespace corvanta;

namespace {

int shown_squares(const game_view& view) {
    int shown = 0;
    for (const square_view& square : view.squares)
        shown += square.shown ? 1 : 0;
    return shown;
}

} // namespace

// Each slot builds its own session_driver, so no game state passes from one test to another. A
// slot whose name ends in _data fills the table for the slot of the same name without that ending,
// and Qt Test runs that slot once for each row.
class test_game_session_start : public QObject {
    Q_OBJECT

private slots:
    void the_start_click_prepares_a_problem() {
        session_driver game(3);
        // The answer 18 is placed in square 4, so the five choices count up from 18 - 3 = 15 to 19
        // in square 5.
        game.script_problem(18, 4);
        game.start();
        const game_view& view = game.view();
        QCOMPARE(game.heard, QStringList{QStringLiteral("click")});
        // One seed only, equal to the clock's reading: the start seeds the source once for the
        // whole problem, not once for each draw.
        QCOMPARE(game.source.seeds, QList<float>{game.clock.now()});
        QCOMPARE(game.game().used_problems(), std::vector<int>{18});
        QCOMPARE(view.problem_text, QStringLiteral("Which number is 18?"));
        QCOMPARE(game.game().problem().answer, 18);
        QStringList captions;
        // Square 0 is the box of the number levels and is left out here. The word choices lie in
        // squares 1 to 5.
        for (std::size_t s = 1; s <= 5; ++s)
            captions.append(view.squares[s].caption);
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"),
                              QStringLiteral("18"), QStringLiteral("19")}));
        QCOMPARE(view.squares[0].caption, QStringLiteral("?"));
        QCOMPARE(view.problem_number.caption, QStringLiteral("Problem  1 of 10"));
        QVERIFY(view.problem_number.shown);
        // The starting caption has one blank before the number, while the computed bonus, as in
        // "Time Bonus  31", has two. The two forms come from different caption functions and must
        // not be merged.
        QCOMPARE(view.time_bonus.caption, QStringLiteral("Time Bonus 25"));
        QVERIFY(!view.start_shown);
        QVERIFY(view.busy_pointer);
        QVERIFY(!view.key_preview);
        QVERIFY(view.bottle_shown);
        // The captions are all filled in by now although no square shows. The pops only uncover
        // what the start has prepared.
        QCOMPARE(shown_squares(view), 0);
        QCOMPARE(game.game().phase(), game_phase::animating);
        QCOMPARE(game.game().problem_max_score(), 100);
        QVERIFY(game.game().problem_open());
    }

    // What a Combat! problem start leaves for the buzzer and the players' scores.
    void a_combat_problem_start() {
        session_driver game(2, combat_game);
        // Combat! reuses two labels of the ordinary game: the time bonus label holds Q's score and
        // the total label holds P's. The start must therefore leave the first one alone instead of
        // writing "Time Bonus 25" into it.
        QCOMPARE(game.view().time_bonus, (caption_view{QStringLiteral("Q's Score  0"), true}));
        QCOMPARE(game.view().total, (caption_view{QStringLiteral("P's Score  0"), true}));
        game.start();
        QCOMPARE(game.view().problem_number.caption, QStringLiteral("Problem  1"));
        QCOMPARE(game.view().time_bonus.caption, QStringLiteral("Q's Score  0"));
        QVERIFY(game.view().key_preview);
        game.tick();
        // An ordinary game hides this label while the flask is still popping. Here it carries a
        // score, so it has to stay visible.
        QVERIFY(game.view().time_bonus.shown);
        game.reveal();
        QVERIFY(!game.view().squares[1].clickable); // only a buzz makes them clickable
        QVERIFY(!game.view().instruction.shown);
        QVERIFY(!game.view().score.shown);
    }

    void a_time_trial_keeps_its_time_left_between_problems() {
        session_driver game(-1, time_trial_game);
        game.start();
        // The label is shown but empty on the first problem, since no time left has been worked
        // out yet.
        QCOMPARE(game.view().problem_number, (caption_view{QString(), true}));
        game.reveal();
        // Level one gives a trial of 30 seconds, so 4 seconds of answering leave 30 - 4 = 26.
        game.wait(4.0);
        QCOMPARE(game.view().problem_number.caption, QStringLiteral("Time Left 26"));
        game.answer_right();
        game.tick();
        game.start();
        // Unlike the first start, this one keeps the caption: the time used belongs to the whole
        // trial and not to one problem.
        QCOMPARE(game.view().problem_number.caption, QStringLiteral("Time Left 26"));
    }

    void no_repeat_within_a_game_and_a_fresh_start_in_a_new_one() {
        session_driver game(-1);
        game.script_problem(9);
        game.start();
        game.reveal();
        game.answer_right();
        game.tick();
        // 9 is drawn again and passed over.
        game.script_problem(9);
        // Draws count from 0, so 63 out of 99 stands for the number 64. Both 9 and 64 are rich
        // numbers, so a wish for a rich number would accept either of them.
        game.source.script.enqueue(scripted_chance::giving(63, 99));
        game.start();
        QCOMPARE(game.game().used_problems(), (std::vector<int>{9, 64}));
        QCOMPARE(game.view().squares[0].caption, QStringLiteral("64"));

        // Loading begins a new game and empties the list of used problems, which is why 9 can be
        // picked again at once.
        game.load();
        game.script_problem(9);
        game.start();
        QCOMPARE(game.game().used_problems(), std::vector<int>{9});
    }

    // The bonuses are those for an answer time of 0, whatever the number of pops: 31.25 gives 31,
    // 27.5 gives 28, and level nine gives 27. On levels three to eight even 0.01 seconds would
    // lower 28 to 27.
    void animations_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<int>("pops");
        QTest::addColumn<QString>("time_bonus");
        QTest::newRow("level one: the first pop ends it")
            << -1 << 1 << QStringLiteral("Time Bonus  31");
        QTest::newRow("level two") << 0 << 1 << QStringLiteral("Time Bonus  31");
        QTest::newRow("level three: the question, then five choices")
            << 1 << 6 << QStringLiteral("Time Bonus  28");
        QTest::newRow("level eight") << 6 << 6 << QStringLiteral("Time Bonus  28");
        QTest::newRow("level nine: the question alone")
            << 7 << 1 << QStringLiteral("Time Bonus  27");
    }
    void animations() {
        QFETCH(int, level_code);
        QFETCH(int, pops);
        QFETCH(QString, time_bonus);
        session_driver game(level_code);
        game.script_problem(level_code < 1 ? 4 : 18);
        game.start();
        // The reference is taken once and read after every tick, so view() has to hand out the
        // live view. A copy would still show the state just after the start.
        const game_view& view = game.view();
        for (int tick = 1; tick <= pops; ++tick) {
            // Clearing the list first drops the click of the start and the cues of earlier ticks,
            // so the comparison below covers exactly one tick.
            game.heard.clear();
            game.tick();
            // One pop a tick, each with its cue.
            QCOMPARE(game.heard, QStringList{QStringLiteral("pop")} +
                                     (tick == pops && level_code == 7
                                          ? QStringList{QStringLiteral("focus answer")}
                                          : QStringList{}));
            QCOMPARE(game.game().bubbles_popped(), tick);
            // The last pop is left out because it also ends the animation and changes most of what
            // is checked here.
            if (tick < pops) {
                QCOMPARE(game.game().phase(), game_phase::animating);
                QVERIFY(!view.score.shown);
                QVERIFY(!view.time_bonus.shown);
                QVERIFY(!view.average.shown);
                QCOMPARE(shown_squares(view), tick - 1); // squares 1 to n - 1
                QVERIFY(view.question.shown);
                QVERIFY(!view.squares[0].shown);
                // On the first tick this is square 0, and afterwards the square that has just come
                // out. A square can be visible and still not take clicks until the last pop.
                QVERIFY(!view.squares[static_cast<std::size_t>(tick - 1)].clickable);
            }
        }
        QCOMPARE(game.game().phase(), game_phase::answering);
        QVERIFY(!view.bottle_shown);
        QVERIFY(!view.busy_pointer);
        for (const flask_square& square : view.flask_squares)
            QVERIFY(!square.shown);
        QCOMPARE(view.time_bonus, (caption_view{time_bonus, true}));
        // The score is the full 100 plus the bonus. The last two characters of "Time Bonus  31"
        // turn "Score  1" into "Score  131", which works because every bonus in the table has two
        // digits.
        QCOMPARE(view.score.caption, QStringLiteral("Score  1") + time_bonus.right(2));
        QVERIFY(view.score.shown);
        QVERIFY(!view.average.shown); // only from the second problem on
        QVERIFY(view.instruction.shown);
        QVERIFY(!view.instruction_warns);

        const bool numbers = level_code < 1;
        QCOMPARE(view.squares[0].shown, numbers);
        QCOMPARE(view.question.shown, !numbers);
        QCOMPARE(view.boxes_shown, numbers);
        QCOMPARE(view.definitions_shown, level_code == -1);
        QCOMPARE(view.instruction_two_shown, numbers);
        QCOMPARE(view.answer_box_shown, level_code == 7);
        QCOMPARE(view.type_in_labels_shown, level_code == 7);
        QCOMPARE(view.answer_buttons_shown, level_code == 7);
        QVERIFY(!view.answer_buttons_enabled); // nothing typed yet
        // Number levels show square 0 alone, level nine shows no square, and the other word levels
        // show their five choices.
        QCOMPARE(shown_squares(view), numbers || level_code == 7 ? int(numbers) : 5);
        // Only the levels with choices put words into the instruction. Elsewhere the label is
        // shown with an empty caption.
        QCOMPARE(view.instruction.caption,
                 pops == 6 ? QStringLiteral("Please click on the correct answer.") : QString());
        if (numbers)
            QCOMPARE(view.squares[0].caption, QStringLiteral("4"));
        else
            QCOMPARE(view.question.caption, QStringLiteral("Which number is 18?"));
    }

    void the_clue_boxes_show_on_levels_three_five_and_seven_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<int>("shown");
        QTest::newRow("level three") << 1 << 2;
        QTest::newRow("level four") << 2 << 0;
        QTest::newRow("level seven") << 5 << 2;
        QTest::newRow("level nine") << 7 << 0;
    }
    void the_clue_boxes_show_on_levels_three_five_and_seven() {
        QFETCH(int, level_code);
        QFETCH(int, shown);
        session_driver game(level_code);
        // The setup is changed before load(), so that the game is built with this text for problem
        // 5.
        game.setup.bank.bank_texts[5] = QStringLiteral("The smallest odd prime.");
        game.load();
        game.script_problem(5);
        game.start();
        // The explanations are found at the start on every level in the table, even where no clue
        // box will show. The level decides only how many boxes appear once the animation is over.
        QCOMPARE(game.view().clue_explanations, (QList<int>{10, 12}));
        game.tick();
        QCOMPARE(game.view().clues_shown, 0);
        game.reveal();
        QCOMPARE(game.view().clues_shown, shown);
    }

    void the_flask_switch_changes_the_picture_alone() {
        session_driver shown(3);
        session_driver hidden(3);
        hidden.setup.flask_graphics_on = false;
        hidden.load();
        QVERIFY(!hidden.view().bottle_shown);
        // Both games go through the same steps, so any difference in what is heard can only come
        // from the switch.
        for (session_driver* game : {&shown, &hidden}) {
            game->start();
            game->reveal();
        }
        QVERIFY(!hidden.view().bottle_shown);
        QCOMPARE(hidden.heard, shown.heard);
        // All six pops are counted with the picture off, because the pops also bring out the
        // question and the choices.
        QCOMPARE(hidden.game().bubbles_popped(), 6);

        // Switched on during the animation, the picture shows at once.
        hidden.answer_right();
        hidden.tick();
        hidden.start();
        hidden.game().set_flask_graphics(true);
        QVERIFY(hidden.view().bottle_shown);
    }

    void a_square_clicked_before_all_are_out() {
        session_driver game(3);
        game.start();
        game.tick();
        game.tick(); // square 1 is out
        // The click is refused with a beep and a warning, and it costs nothing: the highest
        // possible score stays at 100.
        QCOMPARE(names(game.game().square_click(1, game.clock.now())),
                 QStringList{QStringLiteral("beep")});
        QCOMPARE(
            game.view().instruction,
            (caption_view{QStringLiteral("Please wait until all choices are visible."), true}));
        QVERIFY(game.view().instruction_warns);
        QCOMPARE(game.game().problem_max_score(), 100);
        // Revealing after two ticks plays the pops that are left, and the end of the animation
        // replaces the warning with the normal instruction.
        game.reveal();
        QCOMPARE(game.view().instruction,
                 (caption_view{QStringLiteral("Please click on the correct answer."), true}));
        QVERIFY(!game.view().instruction_warns);
    }

    // The area that keeps the pressed look is lopsided: it ends right at the left and top edges,
    // but reaches to 600 inclusive to the right and below.
    void pressed_look_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("stays");
        QTest::newRow("on the button") << 20.0 << 20.0 << true;
        QTest::newRow("left of it") << -1.0 << 20.0 << false;
        QTest::newRow("above it") << 20.0 << -0.5 << false;
        QTest::newRow("right of it, within 600") << 600.0 << 20.0 << true;
        QTest::newRow("below it, within 600") << 20.0 << 600.0 << true;
        QTest::newRow("beyond 600 to the right") << 600.5 << 20.0 << false;
        QTest::newRow("beyond 600 below") << 20.0 << 601.0 << false;
    }
    void pressed_look() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, stays);
        session_driver game(-1);
        game.game().start_down();
        QVERIFY(game.view().start_dark_shown);
        game.game().start_move(x, y);
        QCOMPARE(game.view().start_dark_shown, stays);
        if (stays) {
            game.start();
            QVERIFY(!game.view().start_dark_shown);
        }
    }

    // The box's Change runs when a problem start empties a box that held text, so OK and ERASE
    // come enabled on the next problem.
    void the_emptied_answer_box_enables_its_buttons() {
        session_driver game(7);
        game.play_problem();
        QVERIFY(!game.view().answer_buttons_enabled);
        game.start();
        QCOMPARE(game.view().answer_text, QString());
        // On a first problem these buttons stay disabled, because the box is already empty and
        // clearing it changes nothing. The box itself remains hidden until the animation ends.
        QVERIFY(game.view().answer_buttons_enabled);
        QVERIFY(game.view().answer_box_enabled);
        QVERIFY(!game.view().answer_box_shown);
    }
};

// This main runs the tests on a QCoreApplication, so no display is needed. The .moc include below
// must stay, because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(test_game_session_start)
#include "test_game_session_start.moc"
