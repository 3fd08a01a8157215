// The game screen's menus chosen as a player chooses them: the level and the game kind restart
// the game, Combat! is refused on the levels that do not offer it, the Sound and Flask Graphiics
// switches act on the running game, and Help opens the glossary and the about window over it.
#include "game_screen_fixture.h"

#include "frame/about_form.h"
#include "frame/definitions_form.h"
#include "platform/controls.h"

#include <QAction>
#include <QPointer>

using namespace corvanta;

namespace {

// Names come back in the order of the given list, so comparing with a one-name list proves both
// that this item is ticked and that the others passed in are not.
QStringList checked_items(const QList<QAction*>& items) {
    QStringList names;
    for (const QAction* item : items) {
        if (item->isChecked())
            names.append(item->objectName());
    }
    return names;
}

// Covers the three game kinds together. A result with two names, or none, fails the comparison
// with the one expected kind.
QStringList checked_options(const number_prop_form& game) {
    return checked_items({game.Ten_Problem_Game_Menu, game.Time_Trial_Menu, game.combat_menu});
}

// Chooses the item by its name on the game screen that is loaded now, as a click on it does.
void choose(game_screen_fixture& screen, const QString& item) {
    // The item is looked up on the screen held now, so a second choice after a restart acts on the
    // new screen's menu and not on the one it replaced.
    auto* action = screen.game->findChild<QAction*>(item);
    QVERIFY2(action, qPrintable(item));
    // A player cannot choose a greyed item, so a disabled one counts as a failure before it is
    // triggered.
    QVERIFY2(action->isEnabled(), qPrintable(item));
    action->trigger();
    // Work queued by the choice has to run before the lookup below, or the fixture could pick up
    // the screen as it was before that work.
    QCoreApplication::processEvents();
    // A choice that restarts the game puts another screen in the registry. Callers must read
    // `screen.game` after this, since a pointer taken earlier may refer to a screen that is gone.
    screen.game = screen.app.registry.find_as<number_prop_form>(window_names::game);
}

// Compared with the shown text character for character, including the carriage return between the
// sentences.
const QString combat_refused_text = QStringLiteral(
    "The Two-Player Combat! Game is only available on levels 4, 6, 8, and 9.\rPlease select one of "
    "these levels from the Level Menu and then select Combat! game if you would like to play the "
    "Combat! game.");

} // namespace

// Each test builds its own fixture, so switches, scores and recorded sounds do not carry over from
// one test to the next.
class test_number_prop_form_menus : public QObject {
    Q_OBJECT

private slots:
    // Level codes start at -1 for level one, so level three is code 1 and level nine is code 7.
    // Menu items count from 0, one above the code: level three is `level_set_menu_2`.
    void level_and_game_kind_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<int>("level_code_after");
        QTest::addColumn<int>("kind_after");
        // Holds menu indexes, not level codes.
        QTest::addColumn<QList<int>>("enabled_levels");
        QTest::addColumn<QString>("checked_option");
        QTest::addColumn<int>("time_trial_seconds");
        QTest::addColumn<int>("answer_time_limit");
        QTest::addColumn<int>("restarts");
        const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        // Levels 4, 6, 8 and 9 as menu indexes, each one less than the level's number. A Combat!
        // game leaves just these enabled.
        const QList<int> combat_levels = {3, 5, 7, 8};
        // Choosing the level that is already ticked still counts as a choice: one restart with the
        // level and the kind unchanged.
        QTest::newRow("the checked level restarts on that level")
            << 1 << int(ten_problem_game) << QStringList{"level_set_menu_2"} << 1
            << int(ten_problem_game) << all << "Ten_Problem_Game_Menu" << 120 << 5 << 1;
        QTest::newRow("Combat! on level nine: 8 seconds to answer")
            << 7 << int(ten_problem_game) << QStringList{"combat_menu"} << 7 << int(combat_game)
            << combat_levels << "combat_menu" << 120 << 8 << 1;
        QTest::newRow("a Combat! game moves to another Combat! level")
            << 2 << int(combat_game) << QStringList{"level_set_menu_5"} << 4 << int(combat_game)
            << combat_levels << "combat_menu" << 120 << 5 << 1;
        QTest::newRow("Ten Problem Game after Combat!: every level again")
            << 2 << int(combat_game) << QStringList{"Ten_Problem_Game_Menu"} << 2
            << int(ten_problem_game) << all << "Ten_Problem_Game_Menu" << 120 << 5 << 1;
        QTest::newRow("Time Trial Game on level one lasts 30 s")
            << -1 << int(ten_problem_game) << QStringList{"Time_Trial_Menu"} << -1
            << int(time_trial_game) << all << "Time_Trial_Menu" << 30 << 5 << 1;
        // Two choices in a row make two restarts. The second must carry the time trial over while
        // its length goes from 30 to 120 with the level.
        QTest::newRow("... and level three keeps the time trial, now of 120 s")
            << -1 << int(ten_problem_game) << QStringList{"Time_Trial_Menu", "level_set_menu_2"}
            << 1 << int(time_trial_game) << all << "Time_Trial_Menu" << 120 << 5 << 2;
        // A refusal is the case with 0 restarts: every expected value equals the starting one, and
        // the test then expects one message.
        QTest::newRow("Combat! on level three is refused")
            << 1 << int(ten_problem_game) << QStringList{"combat_menu"} << 1
            << int(ten_problem_game) << all << "Ten_Problem_Game_Menu" << 120 << 5 << 0;
        QTest::newRow("Combat! refused in a time trial on level two")
            << 0 << int(time_trial_game) << QStringList{"combat_menu"} << 0 << int(time_trial_game)
            << all << "Time_Trial_Menu" << 30 << 5 << 0;
    }
    void level_and_game_kind() {
        QFETCH(int, level_code);
        QFETCH(int, kind);
        QFETCH(QStringList, chosen);
        QFETCH(int, level_code_after);
        QFETCH(int, kind_after);
        QFETCH(QList<int>, enabled_levels);
        QFETCH(QString, checked_option);
        QFETCH(int, time_trial_seconds);
        QFETCH(int, answer_time_limit);
        QFETCH(int, restarts);
        game_screen_fixture screen(level_code, kind);
        shared_state& state = screen.app.state;
        screen.open();
        // A QPointer turns null when its screen is deleted. The comparison in the loop therefore
        // still sees a change if the new screen happens to get the old one's address.
        QList<QPointer<number_prop_form>> screens{screen.game};
        for (const QString& item : chosen) {
            choose(screen, item);
            if (screen.game != screens.last())
                screens.append(screen.game);
        }
        number_prop_form* game = screen.game;
        QVERIFY(game);
        // The list begins with the first screen, so its size is one more than the number of
        // restarts.
        QCOMPARE(screens.size() - 1, restarts);
        QCOMPARE(state.level_code, level_code_after);
        QCOMPARE(state.game_kind, kind_after);
        // The three flags repeat what `game_kind` says, so exactly one of them may be true after
        // any choice.
        QCOMPARE(state.is_ten_problem_game, kind_after == ten_problem_game);
        QCOMPARE(state.is_time_trial_game, kind_after == time_trial_game);
        QCOMPARE(state.is_combat_game, kind_after == combat_game);
        // The tick sits one above the level code: code -1 ticks item 0, code 7 ticks item 8.
        QCOMPARE(checked_level_items(*game), QList<int>{level_code_after + 1});
        QCOMPARE(enabled_level_items(*game), enabled_levels);
        QCOMPARE(checked_options(*game), QStringList{checked_option});
        QCOMPARE(state.time_trial_seconds, time_trial_seconds);
        QCOMPARE(game->session().combat().answer_time_limit(), answer_time_limit);
        // A new game waits for its start button.
        QCOMPARE(game->start_label->text(), QStringLiteral("start"));
        QCOMPARE(game->session().problem_number(), 0);
        // The refused rows make a single choice each, so one message is expected there and none
        // where the game restarted.
        QCOMPARE(screen.app.messages.shown.size(), restarts == 0 ? 1 : 0);
    }

    // The tenth problem is answered; the choice comes before the tick that would record it.
    void a_restart_drops_the_game_without_a_record() {
        game_screen_fixture screen(1);
        number_prop_form* game = screen.open();
        for (int problem = 1; problem <= 10; ++problem) {
            screen.start_problem(problem);
            screen.click(screen.right_square());
            if (problem < 10)
                screen.tick();
        }
        // The old screen may be deleted at once or later. The guarded pointer lets the checks
        // below accept either, as long as a screen that still exists has both timers stopped.
        const QPointer<number_prop_form> dropped = game;
        choose(screen, QStringLiteral("level_set_menu_2"));
        QVERIFY(screen.game != dropped);
        QVERIFY(!dropped || !dropped->Timer1.isActive());
        QVERIFY(!dropped || !dropped->Timer2.isActive());
        // Cleared after the restart, so whatever is recorded from here on would come from a clock
        // that outlived its game.
        screen.app.sound.played.clear();
        screen.wait(2.0);
        // An empty QByteArray equals any other empty one, so this asks only that no bytes were
        // written as a record.
        QCOMPARE(screen.app.files.read(QStringLiteral("kovra.txt")), QByteArray());
        QCOMPARE(screen.app.state.games_played, 0);
        QCOMPARE(screen.app.sound.played, QStringList{});
        // The new screen must be back at its start picture with a total of 0, with nothing left
        // over from the ten answered problems.
        QVERIFY(!screen.game->chalk_board->isVisible());
        QVERIFY(screen.game->start_image->isVisible());
        QCOMPARE(screen.game->session().total_score(), 0);
    }

    void combat_on_level_three_leaves_the_game_alone() {
        game_screen_fixture screen(1);
        number_prop_form* game = screen.open();
        screen.start_problem(18, 4);
        screen.click(game->puzzle_square[1]);
        screen.wait(1.0);
        // Taken after the wrong click and the wait, so the comparison after the refusal would show
        // a score that was reset or recalculated.
        const QString score = game->score_label->text();
        bool ticking_while_asked = false;
        // Runs while the message is up, the one moment when a stopped clock would show. The flag
        // starts false, so it also fails if no message appears.
        screen.app.messages.on_show = [&](const shown_message&) {
            ticking_while_asked = game->Timer1.isActive() && game->Timer2.isActive();
        };
        choose(screen, QStringLiteral("combat_menu"));

        QCOMPARE(screen.app.messages.shown.size(), 1);
        const shown_message& box = screen.app.messages.shown.first();
        QCOMPARE(box.text, combat_refused_text);
        QCOMPARE(box.buttons, int(ok_information));
        QCOMPARE(box.title,
                 QStringLiteral("Please select an appropriate level for the Combat! game."));
        QVERIFY(ticking_while_asked);
        QCOMPARE(screen.game, game);
        // Choosing a checkable item ticks it, so a refusal has to end with the tick back on the
        // kind of game that is still running.
        QVERIFY(!game->combat_menu->isChecked());
        QCOMPARE(checked_options(*game), QStringList{QStringLiteral("Ten_Problem_Game_Menu")});
        QCOMPARE(game->session().problem_number(), 1);
        // The wrong click has left 50 to win. The same 50 must survive the refusal and arrive in
        // the total once the right square is clicked.
        QCOMPARE(game->session().problem_max_score(), 50);
        QCOMPARE(game->score_label->text(), score);
        QVERIFY(game->Big_red_X[1]->isVisible());

        // The same problem goes on to its score.
        screen.click(screen.right_square());
        screen.tick();
        QCOMPARE(game->total_game_score_label->text(), QStringLiteral("Total Score  50"));
    }

    // In these rows the glossary topics share one window caption and differ in the title inside,
    // while topics 17 to 21 show the same words in both places.
    void help_items_open_their_window_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("topic"); // 0: the about window
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("Scoring") << "scoring_menu" << 17 << "Scoring"
                                 << "Scoring";
        QTest::newRow("Combat! Game Instructions")
            << "combat_game_instructions_menu" << 21 << "Combat! Game Instructions"
            << "Combat! Game Instructions";
        QTest::newRow("Why Play?") << "why_play_menu" << 18 << "Why Play?"
                                   << "Why Play?";
        QTest::newRow("Benchmark Numbers") << "Benchmark_menu" << 19 << "Benchmark Numbers"
                                           << "Benchmark Numbers";
        QTest::newRow("Game Tips and Strategies opens the hints")
            << "suggestions_menu" << 20 << "Hints and Strategies"
            << "Hints and Strategies";
        // The number in a glossary item's name is also its topic: `def_menu_4` must set topic
        // index 4.
        QTest::newRow("Glossary, Cubes") << "def_menu_4" << 4 << "Glossary"
                                         << "Cubes";
        QTest::newRow("Glossary, Non-Prime Numbers") << "def_menu_9" << 9 << "Glossary"
                                                     << "Non-prime Numbers";
        QTest::newRow("Glossary, One-digit Counting Numbers") << "def_menu_11" << 11 << "Glossary"
                                                              << "One-digit Counting Number";
        QTest::newRow("Glossary, Two-digit Numbers") << "def_menu_16" << 16 << "Glossary"
                                                     << "Two-digit Numbers";
        // Caption and title stay empty because the branch for topic 0 does not read them.
        QTest::newRow("About Corvanta") << "about_menu" << 0 << ""
                                        << "";
    }
    // The windows are modeless: the problem, its clocks and the switches stay as they were.
    void help_items_open_their_window() {
        QFETCH(QString, item);
        QFETCH(int, topic);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        game_screen_fixture screen(2, combat_game);
        number_prop_form* game = screen.open();
        screen.start_problem(18);
        screen.press(Qt::Key_Q);
        // This label changes as time passes. Its text is kept here and must differ after the wait
        // at the end, which shows that the clock still runs behind the open window.
        const QString clock = game->average_score_label->text();
        choose(screen, item);

        QCOMPARE(screen.game, game);
        QVERIFY(game->Timer1.isActive() && game->Timer2.isActive());
        // Q buzzed before the choice and must still hold the turn, so opening a window neither
        // ends nor passes it.
        QVERIFY(game->session().combat().has_turn(combat_player::q));
        QCOMPARE(screen.app.state.level_code, 2);
        QVERIFY(screen.app.state.is_combat_game);
        QVERIFY(screen.app.state.sound_on);
        if (topic == 0) {
            auto* about = screen.app.registry.find_as<about_form>(window_names::about);
            QVERIFY(about && about->isVisible());
            // Both windows are opened from the same menu, so the about item must not load the
            // glossary as well.
            QVERIFY(!screen.app.registry.is_loaded(window_names::glossary));
            // Chosen again, it is the same window.
            choose(screen, item);
            QCOMPARE(screen.app.registry.find_as<about_form>(window_names::about), about);
        } else {
            auto* glossary = screen.app.registry.find_as<definitions_form>(window_names::glossary);
            QVERIFY(glossary && glossary->isVisible());
            QCOMPARE(screen.app.state.topic_index, topic);
            QCOMPARE(glossary->windowTitle(), caption);
            QCOMPARE(glossary->definition_label->text(), title);
        }
        screen.wait(1.0);
        QVERIFY(game->average_score_label->text() != clock);
    }

    // Every cue and beep asks the switch when it is due.
    void the_sound_switch_acts_at_once() {
        game_screen_fixture screen(1);
        number_prop_form* game = screen.open();
        // The problem is scripted and started step by step, so that the switch can be turned in
        // the middle of the animation.
        screen.script_problem(18);
        screen.click(game->start_image);
        screen.tick();
        choose(screen, QStringLiteral("sound_control_menu_1"));
        QCOMPARE(screen.game, game);
        QCOMPARE(checked_items({game->sound_control_menu[0], game->sound_control_menu[1]}),
                 QStringList{QStringLiteral("sound_control_menu_1")});
        QVERIFY(!screen.app.state.sound_on);
        // Drops the sounds made before the switch was turned off, so the empty list below speaks
        // only for what came after.
        screen.app.sound.played.clear();
        screen.tick();
        screen.click(game->puzzle_square[1]); // not yet clickable: the beep
        screen.reveal();
        screen.click(game->puzzle_square[1]);
        QCOMPARE(screen.app.sound.played, QStringList{});
        // Silence alone could also mean that nothing happened. The six popped bubbles prove that
        // the animation ran on without its sound.
        QCOMPARE(game->session().bubbles_popped(), 6);

        choose(screen, QStringLiteral("sound_control_menu_0"));
        QCOMPARE(checked_items({game->sound_control_menu[0], game->sound_control_menu[1]}),
                 QStringList{QStringLiteral("sound_control_menu_0")});
        screen.click(game->puzzle_square[2]);
        // The order counts as well as the names. The extra parentheses keep the comma inside the
        // braces from splitting the macro's arguments.
        QCOMPARE(screen.app.sound.played,
                 (QStringList{QStringLiteral("Musica.wav"), QStringLiteral("m_error.wav")}));
        QCOMPARE(game->session().problem_number(), 1);
    }

    void flask_graphics_off_during_the_animation() {
        game_screen_fixture screen(3);
        number_prop_form* game = screen.open();
        screen.script_problem(18);
        screen.click(game->start_image);
        // Cleared before the first tick, so the six pops counted later include those from before
        // the picture was hidden.
        screen.app.sound.played.clear();
        screen.tick();
        QVERIFY(game->bottle_image->isVisible());
        choose(screen, QStringLiteral("flask_graphics_menu_1"));
        QCOMPARE(screen.game, game);
        QVERIFY(!game->bottle_image->isVisible());
        QCOMPARE(checked_items({game->flask_graphics_menu[0], game->flask_graphics_menu[1]}),
                 QStringList{QStringLiteral("flask_graphics_menu_1")});

        // The squares still pop one a tick, with their cue, behind the hidden picture.
        screen.reveal();
        // Builds a list of six equal names, so a missing, additional or different sound fails the
        // comparison.
        QCOMPARE(screen.app.sound.played, QStringList(6, QStringLiteral("pop.wav")));
        QVERIFY(game->question_label->isVisible());
        for (std::size_t s = 1; s <= 5; ++s)
            QVERIFY(game->puzzle_square[s]->isVisible());
        // Asked again after the reveal, because the later steps of the animation must not bring
        // the picture back.
        QVERIFY(!game->bottle_image->isVisible());

        // The next problem starts without the picture; "On" brings it back at once.
        screen.click(screen.right_square());
        screen.tick();
        // The next problem is scripted before the start click that begins it.
        screen.script_problem(19);
        screen.click(game->start_image);
        // The switch outlasts the problem in which it was turned: the new start must not show the
        // picture.
        QVERIFY(!game->bottle_image->isVisible());
        choose(screen, QStringLiteral("flask_graphics_menu_0"));
        QVERIFY(game->bottle_image->isVisible());
        QCOMPARE(checked_items({game->flask_graphics_menu[0], game->flask_graphics_menu[1]}),
                 QStringList{QStringLiteral("flask_graphics_menu_0")});
        QVERIFY(screen.app.state.flask_graphics_on);
    }
};

// Supplies `main` with the application object that widgets need. The class with Q_OBJECT is
// defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(test_number_prop_form_menus)
#include "test_number_prop_form_menus.moc"
