// The game screen's design and its Load: the level table, the game kinds, the menus' marks, the
// captions, the time-trial hint, the placed controls, and leaving the screen.
#include "game_screen_fixture.h"
#include "platform/pointers.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace corvanta;

namespace {

// Sets up an application in which the real game screen can load, and opens that screen for the
// tests below. A test makes its own fixture, changes app.state, calls open(), and then reads the
// form's controls, the session and the recorded messages. The order matters: Load takes the level,
// game kind, names and settings from the shared state, so a change made after open() is not picked
// up until restart(). The form belongs to the registry, so the tests hold plain pointers and
// delete nothing.
struct game_fixture {
    test_app app;

    // The names are written after the start values, so they are the ones the screen finds. The
    // bank is asked for with 1020, above 1007, the largest pick range that the level table test
    // expects.
    game_fixture() {
        register_all_windows(app);
        set_start_values(app.state);
        app.state.player_full_name = QStringLiteral("Player One");
        app.state.player_first_name = QStringLiteral("Player");
        app.files.write(QStringLiteral("numbp2.dat"), bank_of(1020));
    }
    number_prop_form* open() {
        // qobject_cast gives null both for no form and for a form of another type, so callers
        // check the pointer before using it.
        return qobject_cast<number_prop_form*>(app.registry.show(window_names::game));
    }
    // A new game from the game screen itself, as the menus and Play Again start one.
    number_prop_form* restart() {
        // A game screen must already be loaded, since it is passed as the screen that asks for the
        // new one. Events are processed so that the old form is really gone, and the new one is
        // then looked up by name. A pointer from an earlier open() must not be used after this.
        app.registry.open_game_screen(app.registry.find(window_names::game));
        QCoreApplication::processEvents();
        return app.registry.find_as<number_prop_form>(window_names::game);
    }
};

// The window captions are padded with long runs of blanks; a count is easier to check than a
// literal with 26 spaces in it.
QString blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

} // namespace

// Checks the freshly loaded screen from many sides, mostly without playing. Tests with a _data
// partner run once for each row, with a new fixture each time.
class test_number_prop_form_load : public QObject {
    Q_OBJECT

private slots:
    // Codes run from -1 for level one to 7 for level nine, so a level's number is its code plus 2.
    // The last column is the code in force after Load; it differs from the first only in the two
    // damaged rows.
    void level_table_rows_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<int>("pick_range");
        QTest::addColumn<int>("time_trial_seconds");
        QTest::addColumn<int>("answer_time_limit");
        QTest::addColumn<int>("steal_time_limit");
        QTest::addColumn<int>("correct_image_left");
        QTest::addColumn<int>("playing_code");
        QTest::newRow("level one") << -1 << 99 << 30 << 5 << 10 << 197 << -1;
        QTest::newRow("level two") << 0 << 99 << 30 << 5 << 10 << 197 << 0;
        QTest::newRow("level three") << 1 << 116 << 120 << 5 << 10 << 197 << 1;
        QTest::newRow("level four") << 2 << 116 << 120 << 5 << 10 << 197 << 2;
        QTest::newRow("level five") << 3 << 361 << 120 << 5 << 10 << 197 << 3;
        QTest::newRow("level six") << 4 << 361 << 120 << 5 << 10 << 197 << 4;
        QTest::newRow("level seven") << 5 << 1007 << 120 << 5 << 10 << 197 << 5;
        QTest::newRow("level eight keeps the designed picture")
            << 6 << 1007 << 120 << 5 << 10 << 197 << 6;
        // Only this row has other clocks and another picture position; a change to the shared
        // values of the other levels should leave it as it is.
        QTest::newRow("level nine: longer clocks, picture moved left")
            << 7 << 1007 << 120 << 8 << 15 << 60 << 7;
        QTest::newRow("a damaged code above the table plays level one")
            << 12 << 99 << 30 << 5 << 10 << 197 << -1;
        QTest::newRow("a damaged code below the table plays level one")
            << -2 << 99 << 30 << 5 << 10 << 197 << -1;
    }
    void level_table_rows() {
        QFETCH(int, level_code);
        QFETCH(int, pick_range);
        QFETCH(int, time_trial_seconds);
        QFETCH(int, answer_time_limit);
        QFETCH(int, steal_time_limit);
        QFETCH(int, correct_image_left);
        QFETCH(int, playing_code);
        game_fixture fixture;
        // The code must be in the state before open(), because Load turns it into a table row.
        fixture.app.state.level_code = level_code;
        number_prop_form* game = fixture.open();
        QVERIFY(game);

        const level_row& level = game->session().level();
        QCOMPARE(level.pick_range, pick_range);
        // The trial length is put in the shared state even though this game is a ten-problem one,
        // so it depends on the level and not on the kind.
        QCOMPARE(fixture.app.state.time_trial_seconds, time_trial_seconds);
        QCOMPARE(game->session().combat().answer_time_limit(), answer_time_limit);
        QCOMPARE(game->session().combat().steal_time_limit(), steal_time_limit);
        QCOMPARE(game->correct_image->x(), correct_image_left);
        QCOMPARE(game->correct_image->y(), 110);
        // Load writes the code it settled on back to the state: 12 and -2 both become -1, so later
        // readers of the state find a code inside the table.
        QCOMPARE(fixture.app.state.level_code, playing_code);
        // Menu items count from 0 and codes from -1, hence the plus 1: code -1 ticks item 0 and
        // code 7 ticks item 8.
        QCOMPARE(checked_level_items(*game), QList<int>{playing_code + 1});
        QCOMPARE(enabled_level_items(*game), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        // Two blanks stand before the number, one from each literal, and the number is the code
        // plus 2: code 3 gives "Level  5".
        QCOMPARE(game->game_level_label->text(),
                 QStringLiteral("Level ") + QLatin1Char(' ') + QString::number(playing_code + 2));
        // A damaged code is replaced silently; the player sees no box about it.
        QVERIFY(fixture.app.messages.shown.isEmpty());
    }

    void combat_game_on_level_four() {
        game_fixture fixture;
        shared_state& state = fixture.app.state;
        state.level_code = 2;
        set_game_kind(state, combat_game);
        number_prop_form* game = fixture.open();
        QVERIFY(game);

        // In combat only items 3, 5, 7 and 8 can be chosen, which are levels four, six, eight and
        // nine. Code 2 is level four, so the chosen level is among them and stays ticked.
        QCOMPARE(enabled_level_items(*game), (QList<int>{3, 5, 7, 8}));
        QCOMPARE(checked_level_items(*game), QList<int>{3});
        QVERIFY(game->combat_menu->isChecked());
        QVERIFY(!game->Ten_Problem_Game_Menu->isChecked());
        QVERIFY(!game->Time_Trial_Menu->isChecked());
        QCOMPARE(state.game_kind_name, QStringLiteral("Combat Game"));
        QVERIFY(!state.is_ten_problem_game);
        QCOMPARE(state.game_kind, int(combat_game));

        QVERIFY(game->time_bonus->isVisible());
        // In combat the time bonus and total score labels are used again for the two players'
        // scores: Q's in the first, P's in the second. A ten-problem game that follows has to
        // empty both, which the next test checks.
        QCOMPARE(game->time_bonus->text(), QStringLiteral("Q's Score  0"));
        QVERIFY(game->total_game_score_label->isVisible());
        QCOMPARE(game->total_game_score_label->text(), QStringLiteral("P's Score  0"));
        QCOMPARE(game->q_player_score_label->text(), QStringLiteral("Score 0"));
        QCOMPARE(game->p_player_score_label->text(), QStringLiteral("Score 0"));
        QVERIFY(!game->q_player_label->isVisible());
        // The middle text begins with a blank of its own, so twelve blanks follow the level
        // number. With two players the caption names P and Q and not the player of the state.
        QCOMPARE(game->windowTitle(), QStringLiteral("Corvanta - Level 4") + blanks(11) +
                                          QStringLiteral(" Players P and Q Playing") + blanks(26) +
                                          QStringLiteral("Combat Game"));
    }

    void a_ten_problem_game_after_a_combat_game() {
        game_fixture fixture;
        shared_state& state = fixture.app.state;
        state.level_code = 6;
        set_game_kind(state, combat_game);
        QVERIFY(fixture.open());

        // The combat screen is still open while the kind changes; the change takes effect with the
        // new form that restart() loads.
        set_game_kind(state, ten_problem_game);
        number_prop_form* game = fixture.restart();
        QVERIFY(game);
        // Combat left five items disabled, so the full list shows that the limit did not outlast
        // it. Code 6 is item 7, the same level as before.
        QCOMPARE(enabled_level_items(*game), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(checked_level_items(*game), QList<int>{7});
        QVERIFY(game->Ten_Problem_Game_Menu->isChecked());
        QVERIFY(!game->combat_menu->isChecked());
        QVERIFY(!game->time_bonus->isVisible());
        QVERIFY(!game->total_game_score_label->isVisible());
        // The texts are checked as well as the visibility, since a label that is merely hidden
        // could bring back an old combat score when shown again.
        QCOMPARE(game->time_bonus->text(), QString());
        QCOMPARE(game->total_game_score_label->text(), QString());
        QVERIFY(fixture.app.messages.shown.isEmpty());
    }

    // The rule is the core's (test_game_screen_rules); here, the ticked item and the caption.
    void the_settled_game_kind_is_ticked_and_named() {
        game_fixture fixture;
        shared_state& state = fixture.app.state;
        state.level_code = 7;
        set_game_kind(state, time_trial_game);
        number_prop_form* game = fixture.open();
        QVERIFY(game);
        QStringList ticks;
        for (const QAction* item :
             {game->Ten_Problem_Game_Menu, game->Time_Trial_Menu, game->combat_menu}) {
            if (item->isChecked())
                ticks.append(item->objectName());
        }
        // Comparing the whole list catches a missing tick as well as a second one; testing only
        // the time trial item would miss the latter.
        QCOMPARE(ticks, QStringList{"Time_Trial_Menu"});
        QCOMPARE(state.game_kind_name, QStringLiteral("Time Trial Game"));
        QVERIFY(game->windowTitle().endsWith(blanks(26) + QStringLiteral("Time Trial Game")));
    }

    void caption_and_labels_on_level_three() {
        game_fixture fixture;
        fixture.app.state.level_code = 1;
        number_prop_form* game = fixture.open();
        QVERIFY(game);
        QCOMPARE(game->windowTitle(), QStringLiteral("Corvanta - Level 3") + blanks(26) +
                                          QStringLiteral("Player Playing") + blanks(26) +
                                          QStringLiteral("Ten Problem Game"));
        QCOMPARE(game->game_level_label->text(), QStringLiteral("Level  3"));
        // The line takes the first name, "Player", while the fixture's full name is "Player One".
        QCOMPARE(game->advanced_well_done_label->text(), QStringLiteral("Well Done, Player!!!"));
        // Sized to its new caption, as the label does at design.
        QCOMPARE(game->advanced_well_done_label->size(),
                 game->advanced_well_done_label->sizeHint());
    }

    // When the hint is due is the core's (test_game_screen_rules); here, the box and its once.
    void the_time_trial_hint() {
        game_fixture fixture;
        fixture.app.state.games_played = 3;
        set_game_kind(fixture.app.state, time_trial_game);
        // It starts as true, so the check below also fails if the box is never shown and the
        // handler never runs.
        bool screen_visible_under_the_box = true;
        // The handler runs while the box is being shown, the only moment at which the screen
        // behind it can be observed. If the registry does not yet find the screen, that counts as
        // not visible.
        fixture.app.messages.on_show = [&fixture,
                                        &screen_visible_under_the_box](const shown_message&) {
            const form* game = fixture.app.registry.find(window_names::game);
            screen_visible_under_the_box = game && game->isVisible();
        };
        number_prop_form* game = fixture.open();
        QVERIFY(game);
        // Showing the hint raises the count from 3 to 4 although no game was played; this is what
        // keeps it from coming back.
        QCOMPARE(fixture.app.state.games_played, 4);
        QCOMPARE(fixture.app.messages.shown.size(), 1);
        const shown_message& box = fixture.app.messages.shown.first();
        QCOMPARE(box.text, QStringLiteral("You haven't tried playing the time-trial game yet.  "
                                          "Many players find that game more exciting than the "
                                          "ten-problem game.  To play the time trial game, go to "
                                          "'Options' on the menu bar."));
        QCOMPARE(box.buttons, int(ok_information));
        QCOMPARE(box.title, QStringLiteral("Try the time-trial game."));
        QVERIFY(!screen_visible_under_the_box);
        QVERIFY(game->isVisible());

        // Once only: the next game screen of the run finds four games.
        QVERIFY(fixture.restart());
        QCOMPARE(fixture.app.messages.shown.size(), 1);
        QCOMPARE(fixture.app.state.games_played, 4);
    }

    // The two settings are crossed, so a mark wired to the wrong one shows up in the two middle
    // rows.
    void settings_marks_data() {
        QTest::addColumn<bool>("sound_on");
        QTest::addColumn<bool>("flask_graphics_on");
        QTest::newRow("both on") << true << true;
        QTest::newRow("sound off") << false << true;
        QTest::newRow("flask graphics off") << true << false;
        QTest::newRow("both off") << false << false;
    }
    void settings_marks() {
        QFETCH(bool, sound_on);
        QFETCH(bool, flask_graphics_on);
        game_fixture fixture;
        fixture.app.state.sound_on = sound_on;
        fixture.app.state.flask_graphics_on = flask_graphics_on;
        number_prop_form* game = fixture.open();
        QVERIFY(game);
        // In each pair item 0 means on and item 1 means off, and exactly one of them is ticked.
        QCOMPARE(game->sound_control_menu[0]->isChecked(), sound_on);
        QCOMPARE(game->sound_control_menu[1]->isChecked(), !sound_on);
        QCOMPARE(game->flask_graphics_menu[0]->isChecked(), flask_graphics_on);
        QCOMPARE(game->flask_graphics_menu[1]->isChecked(), !flask_graphics_on);
        // Turning the flask graphics off hides the flask but does not move it, so its place is the
        // same in all four rows.
        QCOMPARE(game->bottle_image->isVisible(), flask_graphics_on);
        QCOMPARE(game->bottle_image->pos(), QPoint(38, 168));
    }

    void the_screen_waits_for_the_start_button() {
        game_fixture fixture;
        number_prop_form* game = fixture.open();
        QVERIFY(game);
        // Twenty ticks of 0.1 seconds are two seconds of play time. The timer methods are called
        // by hand and no events are processed, so the result does not depend on real time.
        for (int tick = 0; tick < 20; ++tick) {
            fixture.app.clock.seconds += 0.1f;
            game->Timer1_timer();
            game->Timer2_timer();
        }
        QVERIFY(game->start_label->isVisible());
        QCOMPARE(game->start_label->text(), QStringLiteral("start"));
        QVERIFY(game->start_image->isVisible());
        QVERIFY(game->start_background_panel->isVisible());
        QVERIFY(!game->start_dark->isVisible());
        // None of these may show before the first problem, even after two seconds of ticks; they
        // belong to a problem or to the end of a game.
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 game->question_label, game->instruction_label, game->puzzle_square[0],
                 game->puzzle_square[1], game->correct_image, game->chalk_board, game->odd_checkbox,
                 game->answer_textbox, game->Problem_number_label, game->score_label,
                 game->average_score_label, game->initial_square[0]})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        // Hidden itself, not only through its hidden board.
        QVERIFY(game->advanced_game_over->isHidden());
        QVERIFY(!game->advanced_well_done_label->isHidden());
        QVERIFY(!game->advanced_game_over_label->isHidden());
        QVERIFY(game->game_level_label->isVisible());
        QCOMPARE(game->session().phase(), game_phase::idle);
        QCOMPARE(game->session().problem_number(), 0);
        // Both timers already run while the screen is idle, so it is the phase and not a stopped
        // timer that holds the game back.
        QVERIFY(game->Timer1.isActive());
        QVERIFY(game->Timer2.isActive());
        QCOMPARE(game->Timer1.interval(), 100);
        QCOMPARE(game->Timer2.interval(), 100);
        QVERIFY(fixture.app.sound.played.isEmpty());
    }

    void every_load_starts_from_the_design() {
        game_fixture fixture;
        number_prop_form* first = fixture.open();
        QVERIFY(first);
        // A problem answered and scored, then the next one in its flask animation.
        first->start_image_click();
        // The loop ends as soon as the flask animation gives way to answering, and after 50 ticks,
        // five seconds, at the latest. Without that bound a screen stuck in its animation would
        // hang the test.
        for (int tick = 0; tick < 50 && first->session().phase() != game_phase::answering; ++tick) {
            fixture.app.clock.seconds += 0.1f;
            first->Timer1_timer();
        }
        for (property_box box : all_property_boxes) {
            // Whether a box is enabled is read just before its own click, so one that an earlier
            // click disabled is passed over.
            if (first->property_checkbox(box)->isEnabled())
                QTest::mouseClick(first->property_checkbox(box), Qt::LeftButton);
        }
        // The clicks alone are not enough: the score is checked only after another tick of Timer1.
        first->Timer1_timer();
        QVERIFY(first->session().total_score() > 0);
        first->start_image_click();
        QCOMPARE(first->session().phase(), game_phase::animating);
        // The end-of-game panels are shown by hand in the middle of an animation, which makes the
        // old form as unlike the design as possible. Anything carried into the new form then
        // shows.
        first->chalk_board->show();
        first->advanced_game_over->show();
        // A QPointer turns null when its object is destroyed. That proves the old form was deleted
        // and not just hidden; the plain pointer could not tell.
        const QPointer<number_prop_form> dropped = first;

        number_prop_form* game = fixture.restart();
        QVERIFY(game);
        QVERIFY(!dropped);
        QCOMPARE(game->session().problem_number(), 0);
        QCOMPARE(game->session().total_score(), 0);
        QCOMPARE(game->session().phase(), game_phase::idle);
        QCOMPARE(game->session().game_over_ticks(), 0);
        QVERIFY(!game->chalk_board->isVisible());
        QVERIFY(game->advanced_game_over->isHidden());
        QCOMPARE(game->start_label->text(), QStringLiteral("start"));
        QVERIFY(fixture.app.messages.shown.isEmpty());
    }

    // Controls are named by object name, array members with their index behind an underscore.
    // Rectangles are x, y, width and height within the control's own parent, so those on the flask
    // or the board count from there.
    void placed_controls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("start button") << "start_image" << QRect(34, 37, 42, 42);
        // The pressed look lies 4 pixels inside the 42 pixel button on each side: 38 - 34 = 4 and
        // 42 - 2 * 4 = 34.
        QTest::newRow("pressed look over the start button")
            << "start_dark" << QRect(38, 41, 34, 34);
        QTest::newRow("question square") << "puzzle_square_0" << QRect(308, 42, 46, 46);
        QTest::newRow("second answer square") << "puzzle_square_2" << QRect(251, 118, 46, 46);
        QTest::newRow("box of the question square")
            << "puzzle_square_background_0" << QRect(305, 31, 60, 60);
        QTest::newRow("created box of the last square")
            << "puzzle_square_background_5" << QRect(480, 107, 60, 60);
        QTest::newRow("question") << "question_label" << QRect(140, 40, 400, 60);
        // The label ends at 60 + 306 = 366, and the answer box begins at 376.
        QTest::newRow("correction ends 10 pixels left of the answer box")
            << "wrong_answer_label" << QRect(60, 120, 306, 59);
        QTest::newRow("answer box") << "answer_textbox" << QRect(376, 120, 43, 28);
        QTest::newRow("ERASE below the answer box") << "erase_command" << QRect(438, 150, 53, 25);
        QTest::newRow("second type-in line")
            << "type_in_answer_label_2" << QRect(114, 140, 248, 22);
        QTest::newRow("P's score under P's name")
            << "p_player_score_label" << QRect(391, 236, 144, 40);
        QTest::newRow("P's border on P's name")
            << "p_player_border_shape" << QRect(391, 190, 144, 97);
        QTest::newRow("last clue box") << "show_explanation_textbox_3" << QRect(22, 339, 581, 40);
        QTest::newRow("skip button") << "skip_problem_command" << QRect(293, 351, 100, 25);
        QTest::newRow("flask") << "bottle_image" << QRect(38, 168, 563, 214);
        QTest::newRow("chalk board") << "chalk_board" << QRect(6, 187, 619, 205);
        // The width of -1 is a mark for the test: only the position is compared, because the size
        // follows from the text and the font of the machine.
        QTest::newRow("SOLUTIONS on the board")
            << "solutions_label" << QRect(QPoint(200, 3), QSize(-1, -1)); // sized by its text
        // The bar runs from -9 to 637 in a client area 632 wide, and down to 408 where the area
        // ends at 405, so no gap shows at its edges.
        QTest::newRow("status bar beyond both edges")
            << "status_bar_image" << QRect(-9, 381, 646, 27);
        QTest::newRow("check box of the second row")
            << "composite_checkbox" << QRect(282, 223, 117, 19);
    }
    void placed_controls() {
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        game_fixture fixture;
        number_prop_form* game = fixture.open();
        QVERIFY(game);
        // findChild searches through all levels below the client, so controls inside the flask or
        // the board are found too. It gives null for an unknown name, which the next check reports
        // with that name.
        const auto* widget = game->client->findChild<QWidget*>(control);
        QVERIFY2(widget, qPrintable(control));
        if (geometry.width() < 0)
            QCOMPARE(widget->pos(), geometry.topLeft());
        else
            QCOMPARE(widget->geometry(), geometry);
    }

    void client_area_and_window() {
        game_fixture fixture;
        number_prop_form* game = fixture.open();
        QVERIFY(game);
        QCOMPARE(game->client->size(), QSize(632, 405));
        QCOMPARE(game->centralWidget(), game->client);
        QCOMPARE(game->client->palette().color(QPalette::Window), QColor(0, 255, 255));
        QVERIFY(game->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(game->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes keep the window from being resized, which the fixed
        // pixel positions rely on.
        QCOMPARE(game->minimumSize(), game->maximumSize());
    }

    // The rows cover both directions of rounding and a position that needs none, so plain
    // truncation or always rounding up would fail at least one.
    void flask_start_positions_data() {
        QTest::addColumn<int>("square");
        QTest::addColumn<QPoint>("start");
        QTest::newRow("square 0, its top rounded down") << 0 << QPoint(180, 130);
        QTest::newRow("square 2, both rounded up") << 2 << QPoint(265, 125);
        QTest::newRow("square 5, its top rounded up") << 5 << QPoint(227, 145);
        QTest::newRow("square 7, whole pixels already") << 7 << QPoint(80, 138);
        QTest::newRow("square 9") << 9 << QPoint(310, 143);
    }
    void flask_start_positions() {
        QFETCH(int, square);
        QFETCH(QPoint, start);
        game_fixture fixture;
        number_prop_form* game = fixture.open();
        QVERIFY(game);
        const auto i = static_cast<std::size_t>(square);
        QCOMPARE(game->session().setup().flask_starts[i], start);
        // The squares are children of the flask, so their positions count from its corner. Square
        // 7 at (80, 138) in a flask at (38, 168) lies at (118, 306) in the flask's parent.
        QCOMPARE(game->initial_square[i]->parentWidget(), game->bottle_image);
        QCOMPARE(game->initial_square[i]->pos(), start);
    }

    void stacking_and_pointers() {
        game_fixture fixture;
        number_prop_form* game = fixture.open();
        QVERIFY(game);
        const auto order = [game](const QWidget* control) {
            // Qt draws sibling widgets in the order of the parent's child list, later ones on top,
            // so a higher index means nearer to the front. The cast only matches the list's
            // element type; nothing is changed through it.
            return game->client->children().indexOf(const_cast<QWidget*>(control));
        };
        // Front to back: the pressed look, the caption, the button, its panel.
        QVERIFY(order(game->start_dark) > order(game->start_label));
        QVERIFY(order(game->start_label) > order(game->start_image));
        QVERIFY(order(game->start_image) > order(game->start_background_panel));
        QVERIFY(order(game->Big_red_X[1]) > order(game->puzzle_square_yellow));
        QVERIFY(order(game->puzzle_square_yellow) > order(game->puzzle_square[5]));
        // The six boxes lie behind the first square, or they would cover the squares and take
        // their clicks.
        for (std::size_t i = 0; i < 6; ++i)
            QVERIFY(order(game->puzzle_square_background[i]) < order(game->puzzle_square[0]));
        // Controls in the flask have a child list of their own, so their order is read from there
        // and not from the client's list.
        const QObjectList in_flask = game->bottle_image->children();
        QVERIFY(in_flask.indexOf(game->bottle_Line1) > in_flask.indexOf(game->initial_square[9]));
        // This line lies over the squares but lets the mouse through to whatever is beneath it.
        QVERIFY(game->bottle_Line3->testAttribute(Qt::WA_TransparentForMouseEvents));

        QVERIFY(has_hand_pointer(*game->start_image));
        // Square 0 holds the question and is no answer, so it gets the forbidden pointer; squares
        // 1 to 5 get the hand.
        QVERIFY(!has_hand_pointer(*game->puzzle_square[0]));
        QCOMPARE(game->puzzle_square[0]->cursor().shape(), Qt::ForbiddenCursor);
        for (std::size_t i = 1; i < 6; ++i)
            QVERIFY(has_hand_pointer(*game->puzzle_square[i]));
        for (const QWidget* control : std::initializer_list<const QWidget*>{
                 game->odd_checkbox, game->square_checkbox, game->OK_command, game->erase_command,
                 game->skip_problem_command})
            QVERIFY2(has_hand_pointer(*control), qPrintable(control->objectName()));
        for (const QWidget* control : std::initializer_list<const QWidget*>{
                 game->start_label, game->start_background_panel, game->q_player_label,
                 game->p_combat_instructions_label})
            QCOMPARE(control->cursor().shape(), Qt::ForbiddenCursor);
        // Both commands have the hand pointer from the design but stay disabled until there is
        // something to type.
        QVERIFY(!game->OK_command->isEnabled());
        QVERIFY(!game->erase_command->isEnabled());
    }

    void design_texts() {
        game_fixture fixture;
        number_prop_form* game = fixture.open();
        QVERIFY(game);
        QCOMPARE(game->instruction_two_label->text(),
                 QStringLiteral("Click on ALL of the number properties below that apply to the "
                                "number in the cube."));
        // The blank after the last full stop is part of the text, and the comparison is exact.
        QCOMPARE(game->q_combat_instructions_label->text(),
                 QStringLiteral("Q Player - if you see the answer, press the \"Q\" key. "));
        QCOMPARE(game->p_combat_instructions_label->text(),
                 QStringLiteral("P Player - if you see the answer, press the \"P\" key. "));
        QCOMPARE(game->advanced_game_over_label->text(), QStringLiteral("Game Over "));
        QCOMPARE(game->odd_checkbox->text(), QStringLiteral("ODD"));
        QCOMPARE(game->odd_checkbox->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(game->composite_checkbox->text(), QStringLiteral("COMPOSITE"));
        QCOMPARE(game->type_in_answer_label_2->text(),
                 QStringLiteral("Then hit Enter or click OK."));
        QCOMPARE(game->skip_problem_command->text(), QStringLiteral("Skip Problem"));

        // Every clue the problem start can copy holds a text that names its term; 5 and 13 are
        // never used.
        const QStringList terms = {"Composite", "Consecutive", "Counting",  "cube",
                                   "",          "Even",        "Factors",   "Non-consecutive",
                                   "Non-prime", "Odd",         "One-digit", "Prime",
                                   "",          "remainder",   "square",    "Two-digit"};
        for (int n = 1; n <= 16; ++n) {
            const QString text = game->explanation[static_cast<std::size_t>(n)]->toPlainText();
            const QString& term = terms[n - 1];
            if (term.isEmpty())
                QVERIFY(text.isEmpty());
            else
                QVERIFY2(text.contains(term), qPrintable(QString::number(n) + ": " + text));
            QVERIFY(game->explanation[static_cast<std::size_t>(n)]->isReadOnly());
        }
        const QString definitions = game->definitions_textbox->toPlainText();
        // Words and example numbers are searched for one at a time, so the long text can be
        // reworded as long as these stay in it. A failure prints the missing one.
        for (const char* word : {"EVEN", "ODD", "PRIME", "COMPOSITE", "40", "67", "30"})
            QVERIFY2(definitions.contains(QLatin1String(word)), word);
    }

    void menu_bar() {
        game_fixture fixture;
        number_prop_form* game = fixture.open();
        QVERIFY(game);
        QStringList top;
        for (const QAction* item : game->menuBar()->actions())
            top.append(item->text());
        // The order counts as well as the names, since the list is compared from left to right.
        QCOMPARE(top, (QStringList{"Level", "Options", "Settings", "Help", "Exit"}));
        QCOMPARE(game->level_set_menu[0]->text(),
                 QStringLiteral("level one - classify numbers - with clues"));
        QCOMPARE(game->level_set_menu[3]->text(),
                 QStringLiteral("level four - numbers 1 to 10  word problems no clues"));
        QCOMPARE(game->level_set_menu[5]->text(),
                 QStringLiteral("level six- numbers 1-25 word problems no clues"));
        QCOMPARE(game->level_set_menu[8]->text(),
                 QStringLiteral("level nine - numbers 1-100 word problems fill in the blank"));
        QCOMPARE(game->combat_menu->text(), QStringLiteral("Combat! Two Players"));
        QCOMPARE(game->graph_menu->title(), QStringLiteral("Flask Graphiics"));
        // This item is looked up by its object name below the Help menu, so renaming the object
        // breaks the lookup even if its text stays.
        QCOMPARE(game->help_menu->findChild<QAction*>("suggestions_menu")->text(),
                 QStringLiteral("Game Tips and Strategies"));
        QCOMPARE(game->def_menu[9]->text(), QStringLiteral("Non-Prime Numbers"));
        QCOMPARE(game->def_menu[16]->text(), QStringLiteral("Two-digit Numbers"));
        QCOMPARE(game->help_menu->actions().last(), game->about_menu);
        QCOMPARE(game->about_menu->text(), QStringLiteral("About Corvanta"));
    }

    // Two ways out and two answers make four rows; the way out must not change what an answer
    // does.
    void leaving_the_screen_data() {
        QTest::addColumn<bool>("by_exit_menu");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("still_loaded");
        QTest::newRow("Exit, then No") << true << int(answer_no) << true;
        QTest::newRow("Exit, then Yes") << true << int(answer_yes) << false;
        QTest::newRow("close box, then No") << false << int(answer_no) << true;
        QTest::newRow("close box, then Yes") << false << int(answer_yes) << false;
    }
    void leaving_the_screen() {
        QFETCH(bool, by_exit_menu);
        QFETCH(int, answer);
        QFETCH(bool, still_loaded);
        game_fixture fixture;
        // A record is in the file beforehand so that the last check can tell whether leaving
        // changed it.
        const QByteArray scores = score_line("Player One", 1, false, 250);
        fixture.app.files.write(QStringLiteral("kovra.txt"), scores);
        number_prop_form* game = fixture.open();
        QVERIFY(game);
        // The answer is queued before the window is told to close, because the question is asked
        // and answered inside that call.
        fixture.app.messages.answers.enqueue(answer);
        if (by_exit_menu)
            game->exit_menu->trigger();
        else
            game->close();

        // Exactly one question may be asked, also when the Exit item leads on to closing the
        // window; a second box would have no queued answer.
        QCOMPARE(fixture.app.messages.shown.size(), 1);
        const shown_message& question = fixture.app.messages.shown.first();
        QCOMPARE(question.text, QStringLiteral("Are You Sure You Want To Quit?"));
        QCOMPARE(question.buttons, int(yes_no_question_default_no));
        QCOMPARE(question.title, QStringLiteral("Quit?"));
        QCOMPARE(fixture.app.registry.is_loaded(window_names::game), still_loaded);
        // The goodbye screen and the game screen exclude each other: after No only the game is
        // loaded, after Yes only the goodbye.
        QCOMPARE(fixture.app.registry.is_loaded(window_names::goodbye), !still_loaded);
        // After Yes both timers must stand still, so that no tick reaches a screen the registry
        // has let go; after No they run on.
        QCOMPARE(game->Timer1.isActive(), still_loaded);
        QCOMPARE(game->Timer2.isActive(), still_loaded);
        QCOMPARE(fixture.app.files.read(QStringLiteral("kovra.txt")), scores);
    }

    // The quit question belongs to the player's own leaving. A new game and the scores screen also
    // unload the game form, and a question there would let a No stop the program's own change of
    // screen.
    void the_program_moves_on_without_a_question() {
        game_fixture fixture;
        QVERIFY(fixture.open());
        QVERIFY(fixture.restart());
        fixture.app.registry.open_scores_screen();
        QVERIFY(!fixture.app.registry.is_loaded(window_names::game));
        QVERIFY(fixture.app.messages.shown.isEmpty());
    }
};

QTEST_MAIN(test_number_prop_form_load)
#include "test_number_prop_form_load.moc"
