// Answering a word problem, on the rules alone: the answer squares and their hover frame, and
// the typed answer of level nine.
#include "session_driver.h"

#include <QTest>

using namespace corvanta;

using enum property_box;

// The slots bring a problem up on a session_driver of their own, act on the rules object behind
// game(), then compare the effects it returned and the state in view(), so no slot depends on what
// ran before it. A slot whose name ends in _data fills the table for its namesake, which QTest
// runs once per row.
class test_game_session_answers : public QObject {
    Q_OBJECT

private slots:
    void the_same_wrong_square_again_and_again() {
        session_driver game(2);
        game.start();
        game.reveal();
        const int wrong = game.wrong_square();
        QStringList scores;
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(names(game.game().square_click(wrong, game.clock.now())),
                     (QStringList{QStringLiteral("click"), QStringLiteral("error")}));
            scores.append(game.view().score.caption);
            QCOMPARE(game.view().time_bonus.caption, QStringLiteral("Time Bonus 0"));
            QVERIFY(game.view().squares[static_cast<std::size_t>(wrong)].red_x);
            QVERIFY(game.view().squares[static_cast<std::size_t>(wrong)].clickable);
            // The tick between two clicks gives the rules a chance to end the problem. The phase
            // has to stay at answering, since an error leaves the problem open.
            game.tick();
            QCOMPARE(game.game().phase(), game_phase::answering);
        }
        // The score halves from 100 with a particular rounding: 25 gives 12 and 3 gives 2. Cutting
        // off the fraction would give 1 after 3, and rounding halves up would give 13 after 25.
        // The eighth click reaches 0 and the ninth shows that it stays there.
        QCOMPARE(scores, (QStringList{QStringLiteral("Score  50"), QStringLiteral("Score  25"),
                                      QStringLiteral("Score  12"), QStringLiteral("Score  6"),
                                      QStringLiteral("Score  3"), QStringLiteral("Score  2"),
                                      QStringLiteral("Score  1"), QStringLiteral("Score  0"),
                                      QStringLiteral("Score  0")}));
        QCOMPARE(game.view().instruction.caption,
                 QStringLiteral("Please click on the correct answer."));

        // The problem can still be solved once its score is down to 0. The right square brings
        // praise, but the total below stays 0, so no points and no time bonus come back after the
        // errors.
        QCOMPARE(names(game.game().square_click(game.right_square(), game.clock.now())),
                 (QStringList{QStringLiteral("click"), QStringLiteral("praise")}));
        QVERIFY(game.view().correct_shown);
        QVERIFY(game.view().total.shown);
        QCOMPARE(game.view().instruction.caption,
                 QStringLiteral("Please click on next problem button."));
        // Index 0 is the question, so the loop starts at 1: the five answer squares go and their
        // red crosses are cleared, while the question stays on view.
        for (std::size_t s = 1; s <= 5; ++s) {
            QVERIFY(!game.view().squares[s].shown);
            QVERIFY(!game.view().squares[s].red_x);
        }
        QVERIFY(game.view().question.shown);
        game.tick();
        QCOMPARE(game.game().total_score(), 0);
        QCOMPARE(game.view().start_caption, QStringLiteral("Next Problem"));
    }

    void three_wrong_squares_then_the_right_one_earn_12() {
        session_driver game(4);
        // Three errors halve 100 to 50, 25 and 12. An error also ends the time bonus, so the total
        // is exactly 12.
        game.play_problem(3, 5.0);
        QCOMPARE(game.game().total_score(), 12);
        QCOMPARE(game.view().total.caption, QStringLiteral("Total Score  12"));
    }

    void the_question_square_is_never_clickable() {
        session_driver game(-1);
        game.start();
        game.reveal();
        // One right tick is made first so that the click on the question has something to spoil:
        // it must beep and warn while the tick and the count of 1 stay as they were.
        game.game().property_box_click(even);
        QCOMPARE(names(game.game().square_click(0, game.clock.now())),
                 QStringList{QStringLiteral("beep")});
        QCOMPARE(game.view().instruction.caption,
                 QStringLiteral("Please click one of the five purple squares."));
        QVERIFY(game.view().instruction_warns);
        QVERIFY(game.view().box(even).ticked);
        QCOMPARE(game.game().right_ticks(), 1);
    }

    void hover_frame_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("stays");
        // The bounds are lopsided. A coordinate below 0 drops the frame at once, but to the right
        // and below it holds well past the square, as 47 and 100 show. The rows at 660 and 660.5
        // fix the far limit as inclusive.
        QTest::newRow("on the square") << 10.0 << 10.0 << true;
        QTest::newRow("out of its left edge") << -1.0 << 10.0 << false;
        QTest::newRow("out of its top edge") << 10.0 << -1.0 << false;
        QTest::newRow("out of its right edge") << 47.0 << 10.0 << true;
        QTest::newRow("out of its bottom edge") << 10.0 << 100.0 << true;
        QTest::newRow("at 660") << 660.0 << 660.0 << true;
        QTest::newRow("beyond 660") << 660.5 << 10.0 << false;
    }
    void hover_frame() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, stays);
        session_driver game(1);
        game.start();
        // Two ticks stop short of the full reveal, so the press on square 1 comes too early and
        // must leave no frame.
        game.tick();
        game.tick();
        game.game().square_down(1); // not clickable yet
        QCOMPARE(game.view().hover_square, -1);
        game.reveal();
        game.game().square_down(4);
        QCOMPARE(game.view().hover_square, 4);
        game.game().square_move(4, x, y);
        QCOMPARE(game.view().hover_square, stays ? 4 : -1);
        // Pressing again restores the frame in the rows where the move dropped it, so the last
        // check shows that the click itself clears it.
        game.game().square_down(4);
        game.game().square_click(4, game.clock.now());
        QCOMPARE(game.view().hover_square, -1);
    }

    void typed_answers_data() {
        QTest::addColumn<int>("record"); // its answer is record % 100
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // The rows fix how text becomes a number: blanks are dropped even between digits, letters
        // after the number are ignored, a fraction counts, and text without a number gives 0.
        QTest::newRow("7 with blanks around it") << 7 << QStringLiteral(" 7 ") << true;
        QTest::newRow("1, a blank and 8 read as 18") << 18 << QStringLiteral("1 8") << true;
        QTest::newRow("18 followed by letters") << 18 << QStringLiteral("18abc") << true;
        QTest::newRow("7.0 is 7") << 7 << QStringLiteral("7.0") << true;
        QTest::newRow("7.5 is not") << 7 << QStringLiteral("7.5") << false;
        QTest::newRow("letters alone read as 0") << 18 << QStringLiteral("abc") << false;
        // Record 100 gives 100 % 100 = 0 as the answer, so "abc" is right here and wrong in the
        // row above, where the answer is 18.
        QTest::newRow("letters alone are right when the answer is 0")
            << 100 << QStringLiteral("abc") << true;
        QTest::newRow("an empty box reads as 0") << 18 << QString() << false;
    }
    void typed_answers() {
        QFETCH(int, record);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        session_driver game(7);
        game.script_problem(record);
        game.start();
        game.reveal();
        game.game().answer_edited(typed);
        QCOMPARE(game.view().answer_buttons_enabled, !typed.isEmpty());
        // Enter works in an empty box, while OK is still disabled.
        const QStringList heard = names(game.game().answer_enter(game.clock.now()));
        QCOMPARE(heard, QStringList{right ? QStringLiteral("praise") : QStringLiteral("error")});
        QVERIFY(!game.view().answer_box_enabled);
        QVERIFY(!game.view().answer_buttons_enabled);
        QVERIFY(!game.view().type_in_labels_shown);
        QCOMPARE(game.view().answer_box_red, !right);
        QCOMPARE(game.view().answer_text, typed);
        QCOMPARE(game.view().correct_shown, right);
        QCOMPARE(game.view().instruction.caption,
                 QStringLiteral("Please click on next problem button."));
        const QString correction =
            QStringLiteral("Sorry, you are wrong.  The correct answer is %1.").arg(record % 100);
        // A right answer must leave the correction line at its default, caption and visibility
        // alike. In the "7.5" row the sentence names 7, since 7 % 100 is 7.
        const caption_view expected = right ? caption_view{} : caption_view{correction, true};
        QCOMPARE(game.view().wrong_answer, expected);
        // A typed answer gets a single try, so an error takes the score straight to 0 instead of
        // halving it as a wrong square does.
        if (!right) {
            QCOMPARE(game.view().score.caption, QStringLiteral("Score  0"));
            QCOMPARE(game.view().time_bonus.caption, QStringLiteral("Time Bonus 0"));
        }

        // One submission per problem.
        QCOMPARE(names(game.game().answer_enter(game.clock.now())), QStringList{});
        QCOMPARE(names(game.game().ok_click(game.clock.now())), QStringList{});
        game.tick();
        QCOMPARE(game.game().total_score(), right ? 127 : 0);
        QCOMPARE(game.view().start_caption, QStringLiteral("Next Problem"));
    }

    void ok_erase_and_the_release_of_p_or_q() {
        session_driver game(7);
        game.script_problem(42);
        game.start();
        game.reveal();
        QVERIFY(game.heard.endsWith(QStringLiteral("focus answer")));
        QCOMPARE(names(game.game().erase_click()), QStringList{}); // still disabled
        game.game().answer_edited(QStringLiteral("4"));
        QVERIFY(game.view().answer_buttons_enabled);
        QCOMPARE(names(game.game().erase_click()), QStringList{QStringLiteral("click")});
        QCOMPARE(game.view().answer_text, QString());
        // Erase clears the text but leaves the buttons enabled, unlike the empty box before its
        // first edit.
        QVERIFY(game.view().answer_buttons_enabled);

        // The argument decides whether a release clears the box. On true the whole text goes, the
        // digit 4 along with the p, so the answer has to be typed again from the start.
        game.game().answer_edited(QStringLiteral("4p"));
        game.game().answer_key_release(false);
        QCOMPARE(game.view().answer_text, QStringLiteral("4p"));
        game.game().answer_key_release(true);
        QCOMPARE(game.view().answer_text, QString());

        game.game().answer_edited(QStringLiteral("42"));
        QCOMPARE(names(game.game().ok_click(game.clock.now())),
                 QStringList{QStringLiteral("praise")});
    }
};

QTEST_GUILESS_MAIN(test_game_session_answers)
#include "test_game_session_answers.moc"
