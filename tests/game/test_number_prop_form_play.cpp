// The game screen driven by real mouse clicks and keys: the start button and its pressed look,
// the flask animation on the controls, the answer squares with their hover frame and red
// crosses, the typed answer, the property boxes, and the sound switch.
#include "game_screen_fixture.h"

#include "platform/pointers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace corvanta;

namespace {

// The cues a right answer may be met with. After a square or a typed answer the choice among them
// is left open, so those tests ask only whether the cue played is in this list.
const QStringList praise_cues = {QStringLiteral("tada.wav"), QStringLiteral("good.wav"),
                                 QStringLiteral("excellent.wav"), QStringLiteral("yes2.wav"),
                                 QStringLiteral("greatjob.wav")};

// geometry() is given in the parent's coordinates, so the result suits childAt() of the parent. It
// holds only for a control that is a direct child of the widget asked.
QPoint centre_in_client(const QWidget& control) {
    return control.geometry().center();
}

// A double click on the control as the window system sends it, through its window: press,
// release, then a press that Qt reports as a double click, and release.
void double_click(QWidget& control) {
    // The event goes to the window's handle and Qt finds the control under the point. That is why
    // the centre is mapped to window coordinates; the control must be visible and not covered for
    // the events to reach it.
    QWidget& window = *control.window();
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {},
                       control.mapTo(&window, control.rect().center()));
}

} // namespace

// Every test builds its own fixture, so no score, sound or problem passes from one to the next.
// The fixture's argument is a level code two below the level's number: -1 is level one, 1 is level
// three and 7 is level nine. Qt Test runs the private slots and takes one whose name ends in _data
// as the source of rows for its namesake.
class test_number_prop_form_play : public QObject {
    Q_OBJECT

private slots:
    void a_click_on_start_begins_a_problem() {
        game_screen_fixture screen(1);
        number_prop_form* game = screen.open();
        QCOMPARE(game->start_image->accessibleName(), QStringLiteral("start"));
        // The script has to be in place before the click, because the click is what draws the
        // problem. Here 18 is the problem and 4 the square that holds the right answer, which is
        // why square 4 reads 18 below.
        screen.script_problem(18, 4);
        screen.click(game->start_image);
        QCOMPARE(screen.app.sound.played, QStringList{QStringLiteral("Musica.wav")});
        QVERIFY(!game->start_image->isVisible());
        QVERIFY(!game->start_label->isVisible());
        QCOMPARE(game->Problem_number_label->text(), QStringLiteral("Problem  1 of 10"));
        QVERIFY(game->Problem_number_label->isVisible());
        // The wait cursor stays for the length of the flask animation; the flask test sees the
        // arrow come back with the last pop.
        QCOMPARE(game->cursor().shape(), Qt::WaitCursor);
        QCOMPARE(game->problem_label->text(), QStringLiteral("Problem number 18."));
        QCOMPARE(game->puzzle_square[4]->text(), QStringLiteral("18"));
        QVERIFY(game->bottle_image->isVisible());
        QVERIFY(game->initial_square[2]->isVisible());
    }

    // The column pops is the number of clock ticks until the problem is wholly shown. Level three
    // needs six: the first brings the question, the next five bring squares 1 to 5. Levels one and
    // nine have no answer squares to bring out one by one and need a single tick.
    void the_flask_reveals_the_problem_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<bool>("flask_graphics_on");
        QTest::addColumn<int>("pops");
        QTest::newRow("level three") << 1 << true << 6;
        // Turning the graphics off hides only the bottle. The ticks and the pop sounds stay the
        // same, so this row also expects six.
        QTest::newRow("level three, flask graphics off") << 1 << false << 6;
        QTest::newRow("level one") << -1 << true << 1;
        QTest::newRow("level nine") << 7 << true << 1;
    }
    void the_flask_reveals_the_problem() {
        QFETCH(int, level_code);
        QFETCH(bool, flask_graphics_on);
        QFETCH(int, pops);
        game_screen_fixture screen(level_code);
        screen.app.state.flask_graphics_on = flask_graphics_on;
        number_prop_form* game = screen.open();
        screen.script_problem(level_code < 1 ? 9 : 18);
        screen.click(game->start_image);
        // The start click has already played its own cue; without this the comparison with the
        // pops below would fail.
        screen.app.sound.played.clear();
        // Checks the state between pops, stopping one tick short of the last. With six pops it
        // runs for ticks 1 to 5; with one pop it does not run at all.
        for (int tick = 1; tick < pops; ++tick) {
            screen.tick();
            QCOMPARE(game->bottle_image->isVisible(), flask_graphics_on);
            QVERIFY(game->question_label->isVisible());
            QCOMPARE(game->question_label->text(), QStringLiteral("Problem number 18."));
            QVERIFY(!game->puzzle_square[0]->isVisible());
            // Tick 3 must have brought out square 2, tick 5 square 4. On tick 1 the index is 0, a
            // square that the check above wants hidden, so that tick is let through.
            QVERIFY(game->puzzle_square[static_cast<std::size_t>(tick - 1)]->isVisible() ||
                    tick == 1);
            QVERIFY(!game->score_label->isVisible());
        }
        screen.tick();
        // The list is the same cue repeated pops times, so one tick gives exactly one pop, the
        // last tick included.
        QCOMPARE(screen.app.sound.played, QStringList(pops, QStringLiteral("pop.wav")));
        QVERIFY(!game->bottle_image->isVisible());
        QCOMPARE(game->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(game->score_label->isVisible());
        QVERIFY(game->time_bonus->isVisible());
        // Each kind of level ends its reveal in its own way: level three with squares to click,
        // level one with a number and property boxes, level nine with a box to type in.
        if (level_code == 1) {
            for (std::size_t s = 1; s <= 5; ++s) {
                QVERIFY(game->puzzle_square[s]->isVisible());
                QVERIFY(has_hand_pointer(*game->puzzle_square[s]));
            }
            QCOMPARE(game->instruction_label->text(),
                     QStringLiteral("Please click on the correct answer."));
            QCOMPARE(game->time_bonus->text(), QStringLiteral("Time Bonus  28"));
        } else if (level_code == -1) {
            QCOMPARE(game->puzzle_square[0]->text(), QStringLiteral("9"));
            QVERIFY(game->puzzle_square[0]->isVisible());
            QVERIFY(game->odd_checkbox->isVisible());
            QVERIFY(game->definitions_textbox->isVisible());
            QVERIFY(game->instruction_two_label->isVisible());
        } else {
            QVERIFY(game->answer_textbox->isVisible());
            // The answer box takes the focus by itself, so the player can type without a click. OK
            // stays disabled until something has been typed.
            QCOMPARE(game->focusWidget(), game->answer_textbox);
            QVERIFY(game->type_in_answer_label->isVisible());
            QVERIFY(!game->OK_command->isEnabled());
        }
    }

    void a_drag_off_the_start_button() {
        game_screen_fixture screen(1);
        number_prop_form* game = screen.open();
        QTest::mousePress(game->start_image, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(game->start_dark->isVisible());
        // The pressed look is not dropped by every move: the one to (300, 300) keeps it, while the
        // one to x = -5, left of the button, takes it off.
        QTest::mouseMove(game->start_image, QPoint(300, 300));
        QVERIFY(game->start_dark->isVisible());
        QTest::mouseMove(game->start_image, QPoint(-5, 20));
        QVERIFY(!game->start_dark->isVisible());
        QTest::mouseRelease(game->start_image, Qt::LeftButton, {}, QPoint(-5, 20));
        // Number 0 means that no problem has begun, so a release at x = -5 did not count as a
        // click on start.
        QCOMPARE(game->session().problem_number(), 0);
    }

    void answer_squares_by_mouse() {
        game_screen_fixture screen(2);
        number_prop_form* game = screen.open();
        screen.start_problem(18, 4);
        // The right answer was scripted into square 4, which makes square 2 a wrong one.
        label_control* wrong = game->puzzle_square[2];
        screen.app.sound.played.clear();
        // The hover frame: shown by a press, gone when the pointer leaves the square leftwards.
        QTest::mousePress(wrong, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(game->puzzle_square_yellow->isVisible());
        QTest::mouseMove(wrong, QPoint(-2, 10));
        QVERIFY(!game->puzzle_square_yellow->isVisible());
        // This release lies outside the square and is no click. If it were, the list of sounds
        // after the next click would be longer and the score would already stand at 25 instead of
        // 50.
        QTest::mouseRelease(wrong, Qt::LeftButton, {}, QPoint(-2, 10));

        screen.click(wrong);
        QCOMPARE(screen.app.sound.played,
                 (QStringList{QStringLiteral("Musica.wav"), QStringLiteral("m_error.wav")}));
        QVERIFY(game->Big_red_X[2]->isVisible());
        QCOMPARE(game->score_label->text(), QStringLiteral("Score  50"));
        // The first wrong try takes the whole time bonus. The label then has one space before its
        // number, while a running bonus has two, and the comparison is exact.
        QCOMPARE(game->time_bonus->text(), QStringLiteral("Time Bonus 0"));
        // The cross lies over the square and lets the next click through to it.
        QCOMPARE(game->client->childAt(centre_in_client(*wrong)), wrong);
        // A crossed square can be clicked again and costs again: 100 went to 50 with the first try
        // and goes to 25 with this one.
        screen.click(wrong);
        QCOMPARE(game->score_label->text(), QStringLiteral("Score  25"));

        screen.app.sound.played.clear();
        screen.click(screen.right_square());
        // The click brings two cues, and only the second is the praise.
        QCOMPARE(screen.app.sound.played.size(), 2);
        QVERIFY(praise_cues.contains(screen.app.sound.played.last()));
        QVERIFY(game->correct_image->isVisible());
        QVERIFY(!game->Big_red_X[2]->isVisible());
        QVERIFY(!wrong->isVisible());
        // The tick after a right answer closes the problem: the 25 left after two halvings goes
        // into the total with no bonus, and the start button is back as Next Problem.
        screen.tick();
        QCOMPARE(game->total_game_score_label->text(), QStringLiteral("Total Score  25"));
        QCOMPARE(game->start_label->text(), QStringLiteral("Next Problem"));
        QCOMPARE(game->start_image->accessibleName(), QStringLiteral("Next Problem"));
        QVERIFY(game->start_image->isVisible());
    }

    void a_square_that_may_not_be_clicked_yet() {
        game_screen_fixture screen(3);
        number_prop_form* game = screen.open();
        screen.script_problem(18);
        screen.click(game->start_image);
        // Two ticks bring out the question and square 1, as in the flask test. The square is then
        // visible while later choices are still to come.
        screen.tick();
        screen.tick();
        screen.app.sound.played.clear();
        // With no position given, QTest presses at the centre of the square. The press must not
        // bring up the hover frame, since the square cannot be chosen yet.
        QTest::mousePress(game->puzzle_square[1], Qt::LeftButton);
        QVERIFY(!game->puzzle_square_yellow->isVisible());
        QTest::mouseRelease(game->puzzle_square[1], Qt::LeftButton);
        QCOMPARE(screen.app.sound.played, QStringList{QStringLiteral("beep")});
        QCOMPARE(game->instruction_label->text(),
                 QStringLiteral("Please wait until all choices are visible."));
        QVERIFY(game->instruction_label->isVisible());
        QVERIFY(is_back_opaque(*game->instruction_label));
        QCOMPARE(back_color(*game->instruction_label), QColor(255, 255, 0));
        // Runs the animation to its end, after which the instruction loses the yellow background
        // that marked it as a warning.
        screen.reveal();
        QVERIFY(!is_back_opaque(*game->instruction_label));
    }

    void a_typed_answer_by_keys() {
        game_screen_fixture screen(7);
        number_prop_form* game = screen.open();
        screen.start_problem(18);
        game->answer_textbox->setFocus();
        QTest::keyClicks(game->answer_textbox, QStringLiteral("4"));
        QVERIFY(game->OK_command->isEnabled());
        screen.app.sound.played.clear();
        screen.click(game->erase_command);
        QCOMPARE(screen.app.sound.played, QStringList{QStringLiteral("Musica.wav")});
        QCOMPARE(game->answer_textbox->text(), QString());
        // Erasing empties the box but does not disable OK again, unlike the start of a problem,
        // when the box is empty and OK is off.
        QVERIFY(game->OK_command->isEnabled());
        // Releasing P or Q in the box empties it.
        QTest::keyClicks(game->answer_textbox, QStringLiteral("1p"));
        // keyClicks sends a press and a release for each character, so the release of p comes last
        // and takes the 1 away as well.
        QCOMPARE(game->answer_textbox->text(), QString());

        // The leading space is deliberate input: the answer must still be judged as 18.
        QTest::keyClicks(game->answer_textbox, QStringLiteral(" 18"));
        screen.app.sound.played.clear();
        // Return hands in the answer just as a click on OK does, and the praise is the only cue
        // heard.
        QTest::keyClick(game->answer_textbox, Qt::Key_Return);
        QCOMPARE(screen.app.sound.played.size(), 1);
        QVERIFY(praise_cues.contains(screen.app.sound.played.first()));
        QVERIFY(!game->answer_textbox->isEnabled());
        QVERIFY(!game->OK_command->isEnabled());
        QVERIFY(game->correct_image->isVisible());
        screen.tick();
        // An untouched problem is worth 100; the part of the 127 above that is time bonus.
        QCOMPARE(game->total_game_score_label->text(), QStringLiteral("Total Score  127"));
    }

    void a_wrong_typed_answer_by_ok() {
        game_screen_fixture screen(7);
        number_prop_form* game = screen.open();
        screen.start_problem(18);
        QTest::keyClicks(game->answer_textbox, QStringLiteral("17"));
        screen.app.sound.played.clear();
        screen.click(game->OK_command);
        QCOMPARE(screen.app.sound.played, QStringList{QStringLiteral("m_error.wav")});
        QCOMPARE(game->wrong_answer_label->text(),
                 QStringLiteral("Sorry, you are wrong.  The correct answer is 18."));
        QVERIFY(game->wrong_answer_label->isVisible());
        QCOMPARE(back_color(*game->answer_textbox), QColor(255, 0, 0));
        // The wrong text stays in the box, on red, so that it can be compared with the answer in
        // the message.
        QCOMPARE(game->answer_textbox->text(), QStringLiteral("17"));
        screen.tick();
        // A typed answer gets one try. A wrong one is worth 0 and ends the problem, whereas a
        // wrong square or property box halves the score and lets the player go on.
        QCOMPARE(game->total_game_score_label->text(), QStringLiteral("Total Score  0"));
    }

    void property_boxes_by_mouse() {
        game_screen_fixture screen(-1);
        number_prop_form* game = screen.open();
        // 2 is even and prime, so exactly these two boxes are needed to solve it and odd is a
        // wrong one.
        screen.start_problem(2);
        screen.app.sound.played.clear();
        screen.click(game->odd_checkbox);
        // The error cue comes from the wrong choice and the beep from the box being unticked
        // again, the same beep that the next start gives for its two boxes.
        QCOMPARE(screen.app.sound.played,
                 (QStringList{QStringLiteral("m_error.wav"), QStringLiteral("beep")}));
        QVERIFY(!game->odd_checkbox->isChecked());
        QVERIFY(!game->odd_checkbox->isEnabled());
        QCOMPARE(back_color(*game->odd_checkbox), QColor(255, 0, 0));
        QCOMPARE(game->instruction_label->text(),
                 QStringLiteral("Please click on another checkbox."));
        QCOMPARE(game->score_label->text(), QStringLiteral("Score  50"));

        screen.app.sound.played.clear();
        screen.click(game->even_checkbox);
        QVERIFY(game->even_checkbox->isChecked());
        QVERIFY(!has_hand_pointer(*game->even_checkbox));
        screen.click(game->prime_checkbox);
        // The first right box gives tada.wav. The second completes the pair and gives correct.wav,
        // and the boxes not chosen, such as cube, are closed.
        QCOMPARE(screen.app.sound.played,
                 (QStringList{QStringLiteral("tada.wav"), QStringLiteral("correct.wav")}));
        QVERIFY(!game->cube_checkbox->isEnabled());
        QVERIFY(game->correct_image->isVisible());
        screen.tick();
        // The wrong try on odd halved 100 to 50, and the bonus was lost with it.
        QCOMPARE(game->total_game_score_label->text(), QStringLiteral("Total Score  50"));

        // The next start unticks the two right boxes, and each beeps.
        screen.app.sound.played.clear();
        screen.script_problem(9);
        screen.click(game->start_image);
        QCOMPARE(screen.app.sound.played,
                 (QStringList{QStringLiteral("Musica.wav"), QStringLiteral("beep"),
                              QStringLiteral("beep")}));
        QVERIFY(!game->even_checkbox->isChecked());
        // The box that was disabled as wrong for 2 must be open again for the new problem, where
        // odd is right for 9.
        QVERIFY(game->odd_checkbox->isEnabled());
    }

    // One double click is one try. Qt's check boxes toggle at each press and release of a
    // double click, so a box gets two Clicks; the second finds the box already judged.
    void a_double_click_is_one_try_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("heard");
        // What the problem is still worth. One wrong try leaves 50; a double click counted as two
        // tries would leave 25.
        QTest::addColumn<int>("max_score");
        QTest::addColumn<int>("right_ticks");
        QTest::newRow("a wrong answer square halves once")
            << 2 << "wrong square" << QStringList{"Musica.wav", "m_error.wav"} << 50 << 0;
        // Trying a waiting square costs nothing: it beeps once and the problem keeps its 100.
        QTest::newRow("a square not clickable yet beeps once")
            << 2 << "waiting square" << QStringList{"beep"} << 100 << 0;
        QTest::newRow("the start button starts one problem")
            << 2 << "start" << QStringList{"Musica.wav"} << 100 << 0;
        QTest::newRow("a wrong property box halves once")
            << -1 << "wrong box" << QStringList{"m_error.wav", "beep"} << 50 << 0;
        QTest::newRow("a right property box counts once")
            << -1 << "right box" << QStringList{"tada.wav", "beep"} << 100 << 1;
    }
    void a_double_click_is_one_try() {
        QFETCH(int, level_code);
        QFETCH(QString, control);
        QFETCH(QStringList, heard);
        QFETCH(int, max_score);
        QFETCH(int, right_ticks);
        game_screen_fixture screen(level_code);
        number_prop_form* game = screen.open();
        // Level four asks for 18 in square 4; level one shows 9: odd, composite and square.
        const int k = level_code < 1 ? 9 : 18;
        // The start button is the target unless a branch below picks another control.
        QWidget* target = game->start_image;
        if (control == QLatin1String("waiting square")) {
            screen.script_problem(k, 4);
            screen.click(game->start_image);
            screen.tick();
            screen.tick();
            // After two ticks square 1 is visible but the reveal is not over, so it still refuses
            // a click.
            target = game->puzzle_square[1];
        } else if (control != QLatin1String("start")) {
            // With 18 in square 4, square 2 is wrong; with 9, the even box is wrong and the odd
            // box is right.
            screen.start_problem(k, 4);
            if (control == QLatin1String("wrong square"))
                target = game->puzzle_square[2];
            else if (control == QLatin1String("wrong box"))
                target = game->even_checkbox;
            else
                target = game->odd_checkbox;
        } else {
            // Only the script is set here, because the double click itself has to start the
            // problem.
            screen.script_problem(k, 4);
        }
        screen.app.sound.played.clear();
        double_click(*target);
        QCOMPARE(screen.app.sound.played, heard);
        // One problem has begun in every row. In the start row, a second half taken as another
        // click could show here as problem 2.
        QCOMPARE(game->session().problem_number(), 1);
        QCOMPARE(game->session().problem_max_score(), max_score);
        QCOMPARE(game->session().right_ticks(), right_ticks);
        // The second press is no MouseDown: the hover frame that the Click hid stays hidden.
        QVERIFY(!game->puzzle_square_yellow->isVisible());
    }

    void sound_off_is_silent_and_draws_no_praise() {
        game_screen_fixture screen(3);
        screen.app.state.sound_on = false;
        number_prop_form* game = screen.open();
        screen.start_problem(18);
        // A wrong click comes first so that the error path is proved silent too; the total of 50
        // shows that it was still judged.
        screen.click(game->puzzle_square[1]);
        screen.click(screen.right_square());
        screen.tick();
        QCOMPARE(screen.app.sound.played, QStringList{});
        // Still 0, so no praise cue was chosen, which is more than not playing one.
        QCOMPARE(screen.app.state.last_praise_sound, 0);
        QCOMPARE(game->total_game_score_label->text(), QStringLiteral("Total Score  50"));
    }
};

// Supplies main() with a QApplication and runs the class. The moc file is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code compiled in the same
// place.
QTEST_MAIN(test_number_prop_form_play)
#include "test_number_prop_form_play.moc"
