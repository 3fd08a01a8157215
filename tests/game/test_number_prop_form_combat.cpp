// Combat! on the game screen, played as two players at one keyboard: the buzzer keys sent to
// whichever control has the focus, the players' labels and colours, the steal, Skip, the typed
// answer of level nine with its buzzing key, and a game to five points with Play Again.
#include "game_screen_fixture.h"

#include "platform/controls.h"
#include "platform/pointers.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace corvanta;

namespace {

const QColor black(0, 0, 0);
const QColor locked_out_grey(224, 224, 224);

// Q's two labels come first, then P's, so an expected list of grey, grey, black, black means that
// Q is shut out and P may play.
QList<QColor> player_colours(const number_prop_form& game) {
    return {back_color(*game.q_player_label), back_color(*game.q_player_score_label),
            back_color(*game.p_player_label), back_color(*game.p_player_score_label)};
}

} // namespace

// Each slot builds its own fixture, so scores, files, sounds and the fake clock start afresh and
// the slots can run in any order. The fixture's first argument is the level code, and combat_game
// selects the two-player game.
class test_number_prop_form_combat : public QObject {
    Q_OBJECT

private slots:
    void a_buzz_and_a_right_answer() {
        game_screen_fixture screen(2, combat_game);
        number_prop_form* game = screen.open();
        // The second argument places the answer: the scripted draw is (4 - 0.5) / 5 = 0.7, the
        // middle of square 4's share, so square 4 is the right one to click below.
        screen.start_problem(18, 4);
        QVERIFY(game->q_player_label->isVisible() && game->p_player_score_label->isVisible());
        QVERIFY(game->q_combat_instructions_label->isVisible());
        QVERIFY(game->skip_problem_command->isVisible());
        // The buzzer keys go to the focused control, so a buzz has to work from the Skip button.
        QCOMPARE(game->focusWidget(), game->skip_problem_command);
        // Before a buzz a square shows no hand pointer; the loop further down finds one on all
        // five once P has the turn.
        QVERIFY(!has_hand_pointer(*game->puzzle_square[1]));

        // Both at once: P's key is handled first, and Q's finds the buzzer off.
        QTest::keyPress(game->skip_problem_command, Qt::Key_P);
        // P's buzz disables Skip and may move the focus, so the target is looked up again, with
        // the form itself as the fallback. Neither key is released in between, which keeps both
        // down together.
        QTest::keyPress(game->focusWidget() ? game->focusWidget() : game, Qt::Key_Q);
        QVERIFY(game->session().combat().has_turn(combat_player::p));
        QVERIFY(!game->session().combat().has_turn(combat_player::q));
        QVERIFY(game->p_player_border_shape->isVisible());
        QVERIFY(!game->q_player_border_shape->isVisible());
        QCOMPARE(player_colours(*game),
                 (QList<QColor>{locked_out_grey, locked_out_grey, black, black}));
        QCOMPARE(game->instruction_label->text(),
                 QStringLiteral("Player P please click on the correct answer."));
        QVERIFY(game->instruction_label->isVisible());
        QVERIFY(!game->p_combat_instructions_label->isVisible());
        QVERIFY(!game->skip_problem_command->isEnabled());
        for (std::size_t s = 1; s <= 5; ++s)
            QVERIFY(has_hand_pointer(*game->puzzle_square[s]));
        // One second is ten ticks of 0.1 s, after which the countdown stands at 4. The average
        // score label carries the countdown in this game.
        screen.wait(1.0);
        QCOMPARE(game->average_score_label->text(), QStringLiteral("Time Left 4"));
        QVERIFY(game->average_score_label->isVisible());

        // Clearing the list makes the first entry the sound of the answer and not one left from
        // the start or the buzz.
        screen.app.sound.played.clear();
        screen.click(game->puzzle_square[4]);
        QCOMPARE(screen.app.sound.played.first(), QStringLiteral("Musica.wav"));
        QCOMPARE(game->p_player_score_label->text(), QStringLiteral("Score 1"));
        // Combat! shows the totals in labels named for other things: total_game_score_label holds
        // P's score and time_bonus holds Q's.
        QCOMPARE(game->total_game_score_label->text(), QStringLiteral("P's Score  1"));
        QCOMPARE(game->time_bonus->text(), QStringLiteral("Q's Score  0"));
        QVERIFY(game->correct_image->isVisible());
        // After a right answer a tick passes before Next Problem is checked; after a missed steal,
        // in the next test, it is there without one.
        screen.tick();
        QCOMPARE(game->start_label->text(), QStringLiteral("Next Problem"));
        QVERIFY(game->start_image->isVisible());
        QVERIFY(!game->average_score_label->isVisible());
    }

    void a_wrong_answer_a_steal_and_the_answer_shown() {
        game_screen_fixture screen(4, combat_game);
        number_prop_form* game = screen.open();
        // The answer is in square 2, which makes squares 1 and 3 the two misses below.
        screen.start_problem(18, 2);
        screen.press(Qt::Key_Q);
        screen.click(game->puzzle_square[1]);
        // A miss costs a point and scores may go below zero: 0 becomes -1.
        QCOMPARE(game->q_player_score_label->text(), QStringLiteral("Score -1"));
        QCOMPARE(game->time_bonus->text(), QStringLiteral("Q's Score  -1"));
        QVERIFY(game->Big_red_X[1]->isVisible());
        QCOMPARE(player_colours(*game),
                 (QList<QColor>{locked_out_grey, locked_out_grey, black, black}));
        QVERIFY(game->p_combat_instructions_label->isVisible());
        QVERIFY(game->skip_problem_command->isEnabled());
        // The focus has to return to a control that passes on the buzzer keys, or P could not
        // steal from the keyboard.
        QCOMPARE(game->focusWidget(), game->skip_problem_command);
        // The steal countdown is read after one tick, when it still shows the full 10.
        screen.tick();
        QCOMPARE(game->average_score_label->text(), QStringLiteral("Steal Time 10"));

        // Q is locked out of this problem; P steals, and misses too.
        screen.press(Qt::Key_Q);
        QVERIFY(!game->session().combat().has_turn(combat_player::q));
        screen.press(Qt::Key_P);
        QVERIFY(game->session().combat().has_turn(combat_player::p));
        screen.app.sound.played.clear();
        screen.click(game->puzzle_square[3]);
        // The whole list is compared, so an extra sound or another order fails as well.
        QCOMPARE(screen.app.sound.played,
                 (QStringList{QStringLiteral("Musica.wav"), QStringLiteral("beep"),
                              QStringLiteral("m_error.wav")}));
        QCOMPARE(game->p_player_score_label->text(), QStringLiteral("Score -1"));
        QVERIFY(game->puzzle_square_yellow_combat->isVisible());
        // The yellow frame lies over square 2, where the scripted draw put the answer, and not
        // over either square that was clicked.
        QCOMPARE(game->puzzle_square_yellow_combat->pos(), game->puzzle_square[2]->pos());
        QCOMPARE(game->start_label->text(), QStringLiteral("Next Problem"));
        QVERIFY(game->start_image->isVisible());
        // Both players have now missed, so all four labels are grey.
        QCOMPARE(player_colours(*game), QList<QColor>(4, locked_out_grey));
        // A square now only says how to answer.
        screen.click(game->puzzle_square[5]);
        QCOMPARE(game->instruction_label->text(), QStringLiteral("You must type in P or Q"));

        // The next problem starts with both players black and the frame gone.
        screen.start_problem(19);
        QCOMPARE(player_colours(*game), QList<QColor>(4, black));
        QVERIFY(!game->puzzle_square_yellow_combat->isVisible());
        QCOMPARE(game->Problem_number_label->text(), QStringLiteral("Problem  2"));
    }

    void skip_before_anyone_buzzed() {
        game_screen_fixture screen(6, combat_game);
        number_prop_form* game = screen.open();
        // The answer goes to square 5, where the frame must appear after the skip.
        screen.start_problem(18, 5);
        screen.app.sound.played.clear();
        screen.click(game->skip_problem_command);
        QCOMPARE(screen.app.sound.played, QStringList{QStringLiteral("beep")});
        QVERIFY(!game->skip_problem_command->isVisible());
        QCOMPARE(game->puzzle_square_yellow_combat->pos(), game->puzzle_square[5]->pos());
        QVERIFY(game->puzzle_square_yellow_combat->isVisible());
        QVERIFY(!game->q_combat_instructions_label->isVisible());
        QCOMPARE(player_colours(*game), QList<QColor>(4, locked_out_grey));
        // After a skip the problem is over for both players: late buzzes are not counted and cost
        // nothing.
        screen.press(Qt::Key_P);
        screen.press(Qt::Key_Q);
        QCOMPARE(game->session().combat().buzz_count(), 0);
        QCOMPARE(game->time_bonus->text(), QStringLiteral("Q's Score  0"));
        QCOMPARE(game->total_game_score_label->text(), QStringLiteral("P's Score  0"));
        QVERIFY(game->start_image->isVisible());
    }

    // The buzzing key is released in the answer box that the buzz has just focused.
    void level_nine_the_buzzing_key_empties_the_answer_box() {
        // Level code 7 is played with a typed answer, so the answer box stays hidden until
        // somebody buzzes.
        game_screen_fixture screen(7, combat_game);
        number_prop_form* game = screen.open();
        screen.start_problem(18);
        QVERIFY(!game->answer_textbox->isVisible());
        // press() looks up the focus once for the key going down and again for its release, so the
        // two halves reach different controls here. A plain key click on one control would miss
        // that.
        screen.press(Qt::Key_P);
        QCOMPARE(game->instruction_label->text(),
                 QStringLiteral("Player P please type in the correct answer."));
        QVERIFY(game->answer_textbox->isVisible() && game->answer_textbox->isEnabled());
        QCOMPARE(game->focusWidget(), game->answer_textbox);
        QVERIFY(game->type_in_answer_label->isVisible() && game->OK_command->isVisible());
        // The answer to this record is 18: P's 17 takes P to -1, and Q's 18 below brings Q to 1.
        QTest::keyClicks(game->answer_textbox, QStringLiteral("17"));
        QTest::keyClick(game->answer_textbox, Qt::Key_Return);
        QCOMPARE(back_color(*game->answer_textbox), QColor(255, 0, 0));
        QVERIFY(!game->answer_textbox->isEnabled());
        QVERIFY(!game->wrong_answer_label->isVisible());
        QCOMPARE(game->total_game_score_label->text(), QStringLiteral("P's Score  -1"));
        // With the box disabled, Skip takes the focus again and can receive the other player's
        // buzz.
        QCOMPARE(game->focusWidget(), game->skip_problem_command);

        // Q steals: the Q released in the box empties P's wrong answer, which enables OK.
        screen.press(Qt::Key_Q);
        QCOMPARE(game->focusWidget(), game->answer_textbox);
        QCOMPARE(game->answer_textbox->text(), QString());
        QCOMPARE(back_color(*game->answer_textbox), QColor(255, 255, 255));
        QVERIFY(game->OK_command->isEnabled());
        // A P pressed meanwhile types nothing useful.
        QTest::keyClicks(game->answer_textbox, QStringLiteral("1p"));
        QCOMPARE(game->answer_textbox->text(), QString());
        // The 1 went together with the p, so the answer is typed from its first digit.
        QTest::keyClicks(game->answer_textbox, QStringLiteral("18"));
        // P's answer was sent with Return and Q's goes through the OK button, so both ways of
        // answering are covered.
        screen.click(game->OK_command);
        QCOMPARE(game->time_bonus->text(), QStringLiteral("Q's Score  1"));
        screen.tick();
        QCOMPARE(game->start_label->text(), QStringLiteral("Next Problem"));
    }

    void the_players_labels_beep() {
        game_screen_fixture screen(2, combat_game);
        number_prop_form* game = screen.open();
        screen.start_problem(18);
        screen.app.sound.played.clear();
        const std::array<label_control*, 6> labels = {game->q_player_label,
                                                      game->p_player_label,
                                                      game->q_player_score_label,
                                                      game->p_player_score_label,
                                                      game->q_combat_instructions_label,
                                                      game->p_combat_instructions_label};
        for (label_control* label : labels)
            screen.click(label);
        // Six clicks give exactly six beeps, one for each label.
        QCOMPARE(screen.app.sound.played, QStringList(6, QStringLiteral("beep")));
        screen.app.state.sound_on = false;
        screen.click(game->q_player_label);
        // The list was not cleared after the sound went off, so a size still at 6 means that the
        // last click was silent.
        QCOMPARE(screen.app.sound.played.size(), 6);
        // Clicking a player's label is not a buzz; the count stays at 0 after seven clicks.
        QCOMPARE(game->session().combat().buzz_count(), 0);
    }

    // Q answers all five problems and ends at 5, while P's single miss in problem 2 leaves P at
    // -1.
    void a_game_to_five_and_play_again() {
        game_screen_fixture screen(6, combat_game);
        // The score file starts with one record and the state with matching values, so that a
        // Combat! game wrongly recorded would show as a change in either.
        const QByteArray scores = score_line("Ada Lovelace", 6, false, 900);
        screen.app.files.write(QStringLiteral("kovra.txt"), scores);
        screen.app.state.games_played = 1;
        screen.app.state.last_game_score = 900;
        number_prop_form* game = screen.open();
        for (int problem = 1; problem <= 5; ++problem) {
            // Draws records 11 to 15 in turn, each with its answer in square 3, so square 1 is a
            // miss for P in problem 2.
            screen.start_problem(10 + problem, 3);
            if (problem == 2) {
                // P buzzes first, misses and goes below zero; Q steals.
                screen.press(Qt::Key_P);
                screen.click(game->puzzle_square[1]);
            }
            screen.press(Qt::Key_Q);
            // right_square() finds the square by comparing its text with the answer, so it can be
            // used only once the squares show their numbers.
            screen.click(screen.right_square());
            // The tick brings up the start button, which the next round's start_problem() clicks.
            screen.tick();
        }
        QCOMPARE(game->time_bonus->text(), QStringLiteral("Q's Score  5"));
        QCOMPARE(game->total_game_score_label->text(), QStringLiteral("P's Score  -1"));
        QCOMPARE(game->p_player_score_label->text(), QStringLiteral("Score -1"));
        QVERIFY(game->advanced_game_over->isVisible());
        QCOMPARE(game->advanced_well_done_label->text(), QStringLiteral("Well Done, Player Q!!!"));
        QCOMPARE(game->start_label->text(), QStringLiteral("Play Again"));
        QCOMPARE(game->start_image->accessibleName(), QStringLiteral("Play Again"));
        QCOMPARE(game->instruction_label->text(),
                 QStringLiteral("Click on the Play Again button to start another game."));
        for (QWidget* control : std::initializer_list<QWidget*>{
                 game->q_player_label, game->p_player_score_label,
                 game->q_combat_instructions_label, game->q_player_border_shape,
                 game->skip_problem_command})
            QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
        // Drops the sounds of the five problems, so the list below holds just what twenty ticks
        // after the end play: one cheer.
        screen.app.sound.played.clear();
        screen.wait(2.0);
        QCOMPARE(screen.app.sound.played, QStringList{QStringLiteral("cheer.wav")});
        // A finished Combat! game leaves the score file, the number of games and the last score as
        // they were.
        QCOMPARE(screen.app.files.read(QStringLiteral("kovra.txt")), scores);
        QCOMPARE(screen.app.state.games_played, 1);
        QCOMPARE(screen.app.state.last_game_score, 900);

        // Play Again: a new game screen at 0 : 0 whose first problem is already on its way.
        const QPointer<number_prop_form> finished = game;
        // The draws are queued before the click because the click itself leads to the new game's
        // first problem. start_problem() would not do here: it would go on ticking the fixture's
        // old form.
        screen.script_problem(7);
        screen.app.sound.played.clear();
        screen.click(game->start_image);
        // Lets events queued by the click run before the registry is asked for the new form.
        QCoreApplication::processEvents();
        game = screen.app.registry.find_as<number_prop_form>(window_names::game);
        QVERIFY(game && game != finished);
        // The fixture's press() and tick() act on its own pointer, which must follow the new form
        // or the key below would go to the finished one.
        screen.game = game;
        QVERIFY(game->isVisible());
        QCOMPARE(screen.app.sound.played, QStringList{QStringLiteral("Musica.wav")});
        QCOMPARE(game->session().phase(), game_phase::animating);
        QCOMPARE(game->Problem_number_label->text(), QStringLiteral("Problem  1"));
        QCOMPARE(game->time_bonus->text(), QStringLiteral("Q's Score  0"));
        QCOMPARE(game->total_game_score_label->text(), QStringLiteral("P's Score  0"));
        QVERIFY(!game->advanced_game_over->isVisible());
        // No tick has passed since the phase was seen as animating, so a buzz counts even before
        // the squares are all revealed.
        screen.press(Qt::Key_P);
        QVERIFY(game->session().combat().has_turn(combat_player::p));
        QCOMPARE(screen.app.files.read(QStringLiteral("kovra.txt")), scores);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(test_number_prop_form_combat)
#include "test_number_prop_form_combat.moc"
