// Leaving the scores screen: Play Again and the Level menu start a game of the same kind, the
// Help items and About open over the screen, Exit and the close box ask the quit question.
#include "frame/form.h"
#include "scores_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace corvanta;

// Each test opens the screen on a short series, too short for a promotion, so open returns without
// a pause and the screen can be acted on afterwards.
class test_show_scores_form_navigation : public QObject {
    Q_OBJECT

private slots:
    // Level codes run two below the level's number and one below its menu item: item 0 is level
    // one with code -1, and item 2 is level three with code 1. The seconds expected are 30 for
    // level one and 120 for the other levels used here.
    void a_new_game_data() {
        QTest::addColumn<int>("level_item"); // -1: Play Again
        QTest::addColumn<bool>("sound_on");
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<int>("level_code");
        QTest::addColumn<int>("new_level_code");
        QTest::addColumn<int>("time_trial_seconds");
        QTest::newRow("Play Again after a ten-problem game")
            << -1 << true << false << 1 << 1 << 120;
        QTest::newRow("Play Again after a time trial") << -1 << true << true << 1 << 1 << 120;
        QTest::newRow("Play Again with sound off") << -1 << false << false << 4 << 4 << 120;
        // Code 1 already belongs to item 2. Choosing it again must still start a game, and the
        // sound of Play Again must not be heard.
        QTest::newRow("the checked level: the same level, no click")
            << 2 << true << false << 1 << 1 << 120;
        // Going from code -1 to 1 must leave the game a time trial and also give it the 120
        // seconds of the new level.
        QTest::newRow("a level after a level-one time trial keeps the time trial")
            << 2 << true << true << -1 << 1 << 120;
        QTest::newRow("level one after a time trial on level nine")
            << 0 << true << true << 7 << -1 << 30;
    }
    // Leaves the screen by button or menu and compares the shared state before and after: the
    // level and the time may change, while the kind of game, the player and the settings must not.
    void a_new_game() {
        QFETCH(int, level_item);
        QFETCH(bool, sound_on);
        QFETCH(bool, time_trial);
        QFETCH(int, level_code);
        QFETCH(int, new_level_code);
        QFETCH(int, time_trial_seconds);
        scores_fixture fixture;
        fixture.app.state.sound_on = sound_on;
        fixture.app.state.level_code = level_code;
        // Level and kind are set before record_series, which writes both into every line. Set
        // later, they would no longer match the file and the series would not be found.
        if (time_trial)
            fixture.play_time_trials();
        fixture.record_series({900, 1000});
        show_scores_form* screen = fixture.open();
        QVERIFY(screen);
        // Drops the applause of opening, so that the list below holds only what leaving the screen
        // plays.
        fixture.app.sound.played.clear();
        // A copy, because the new game changes the state in place; after, further down, is a
        // reference to the live state.
        const shared_state before = fixture.app.state;

        if (level_item < 0)
            QTest::mouseClick(screen->PLAY_AGAIN_COMMAND, Qt::LeftButton);
        else
            screen->level_set_menu[std::size_t(level_item)]->trigger();

        // The scores screen must be gone by now, so its pointer is not used from here on.
        QVERIFY(!fixture.app.registry.is_loaded(window_names::scores));
        const form* game = fixture.app.registry.find(window_names::game);
        QVERIFY(game && game->isVisible());
        QVERIFY(fixture.app.messages.shown.isEmpty());
        const shared_state& after = fixture.app.state;
        QCOMPARE(after.level_code, new_level_code);
        QCOMPARE(after.is_time_trial_game, before.is_time_trial_game);
        QCOMPARE(after.is_ten_problem_game, before.is_ten_problem_game);
        QCOMPARE(after.game_kind, before.game_kind);
        QCOMPARE(after.sound_on, before.sound_on);
        QCOMPARE(after.flask_graphics_on, before.flask_graphics_on);
        QCOMPARE(after.player_full_name, before.player_full_name);
        QCOMPARE(after.time_trial_seconds, time_trial_seconds);
        QVERIFY(game->windowTitle().endsWith(time_trial ? QStringLiteral("Time Trial Game")
                                                        : QStringLiteral("Ten Problem Game")));
        // The click belongs to Play Again alone and obeys the sound setting. A level chosen from
        // the menu starts its game in silence.
        const bool click = level_item < 0 && sound_on;
        QCOMPARE(fixture.app.sound.played,
                 click ? QStringList{QStringLiteral("Musica.wav")} : QStringList());
        // The new game waits on its start button.
        QVERIFY(game->findChild<QWidget*>(QStringLiteral("start_image"))->isVisible());
    }

    void this_screens_level_menu_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        // The place in this list is the item's index, which the test uses for the action, its
        // position in the menu and the level code.
        const char* const captions[9] = {
            "level one - classify numbers - with clues",
            "level two - classify numbers - with clues without clues",
            "level three - numbers 1-10 with clues",
            "level four - numbers 1-10 without clues",
            "level five - numbers 1-25 with clues",
            "level six - numbers 1-25 without clues",
            "level seven - numbers 1-100 with clues",
            "level eight - numbers 1-100 without clues",
            "level nine - numbers 1-100 fill in the blank",
        };
        for (int item = 0; item < 9; ++item)
            QTest::addRow("item %d", item) << item << QString::fromUtf8(captions[item]);
    }
    void this_screens_level_menu() {
        QFETCH(int, item);
        QFETCH(QString, caption);
        scores_fixture fixture;
        fixture.record_series({800});
        show_scores_form* screen = fixture.open();
        QVERIFY(screen);
        QCOMPARE(screen->level_menu->title(), QStringLiteral("Level"));
        // The caption and position are checked before the trigger, because choosing a level closes
        // this screen and the action goes with it.
        QAction* chosen = screen->level_set_menu[std::size_t(item)];
        QCOMPARE(chosen->text(), caption);
        QCOMPARE(screen->level_menu->actions().indexOf(chosen), item);
        chosen->trigger();
        // Item 0 gives code -1 and item 8 gives code 7. For item 2 the code was 1 from the start,
        // so there the loaded game shows that the choice took effect.
        QCOMPARE(fixture.app.state.level_code, item - 1);
        QVERIFY(fixture.app.registry.is_loaded(window_names::game));
    }

    // The item column holds the action's object name, by which it is looked up, and the caption
    // column the text the player reads.
    void help_and_about_open_over_the_screen_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("topic"); // 0: the about window
        QTest::addColumn<QString>("title");
        QTest::newRow("Scoring") << "Scoring_menu"
                                 << "Scoring" << 17 << "Scoring";
        QTest::newRow("Combat! Game Instructions")
            << "combat_game_instructions_menu"
            << "Combat! Game Instructions" << 21 << "Combat! Game Instructions";
        QTest::newRow("Why Play?") << "why_play_menu"
                                   << "Why Play?" << 18 << "Why Play?";
        QTest::newRow("Benchmark Numbers") << "Bench_menu"
                                           << "Benchmark Numbers" << 19 << "Benchmark Numbers";
        QTest::newRow("Game Tips and Strategies")
            << "Suggestions_menu"
            << "Game Tips and Strategies" << 20 << "Hints and Strategies";
        QTest::newRow("About Corvanta") << "about_menu"
                                        << "About Corvanta" << 0 << "";
    }
    void help_and_about_open_over_the_screen() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(int, topic);
        QFETCH(QString, title);
        scores_fixture fixture;
        fixture.record_series({800, 900});
        show_scores_form* screen = fixture.open();
        QVERIFY(screen);
        // Searching under the Help menu also proves that the action belongs to it. A wrong name
        // gives null, caught by the next line.
        QAction* chosen = screen->Help_menu->findChild<QAction*>(item);
        QVERIFY(chosen);
        QCOMPARE(chosen->text(), caption);
        chosen->trigger();

        // The same object must still be registered, so the screen was neither closed nor opened
        // anew. Its ladders keep moving behind the new window.
        QCOMPARE(fixture.app.registry.find(window_names::scores), screen);
        QVERIFY(screen->Timer1.isActive());
        // Topic 0 counts as false and so picks the about window; any other number picks the
        // glossary.
        QVERIFY(
            fixture.app.registry.is_loaded(topic ? window_names::glossary : window_names::about));
        QCOMPARE(fixture.app.state.topic_index, topic);
        // On a string list endsWith looks at the last entry. The applause is still the latest
        // sound, so the item played none of its own.
        QVERIFY(fixture.app.sound.played.endsWith(QStringLiteral("5applaus.wav")));
    }

    void the_help_menu_in_order() {
        scores_fixture fixture;
        fixture.record_series({800});
        show_scores_form* screen = fixture.open();
        QVERIFY(screen);
        QStringList bar;
        // Exit stands on the bar itself as a third entry. A separator would appear in these lists
        // as an empty text, so an added one fails the test too.
        for (const QAction* top : screen->menuBar()->actions())
            bar.append(top->text());
        QCOMPARE(bar, QStringList({QStringLiteral("Level"), QStringLiteral("Help"),
                                   QStringLiteral("Exit")}));
        QStringList help;
        for (const QAction* entry : screen->Help_menu->actions())
            help.append(entry->text());
        QCOMPARE(help, QStringList(
                           {QStringLiteral("Scoring"), QStringLiteral("Combat! Game Instructions"),
                            QStringLiteral("Why Play?"), QStringLiteral("Benchmark Numbers"),
                            QStringLiteral("Game Tips and Strategies"),
                            QStringLiteral("About Corvanta")}));
    }

    void the_quit_question_data() {
        QTest::addColumn<bool>("by_exit_menu");
        QTest::addColumn<int>("answer");
        QTest::newRow("Exit, Yes") << true << int(answer_yes);
        QTest::newRow("Exit, No") << true << int(answer_no);
        QTest::newRow("close box, Yes") << false << int(answer_yes);
        QTest::newRow("close box, No") << false << int(answer_no);
    }
    void the_quit_question() {
        QFETCH(bool, by_exit_menu);
        QFETCH(int, answer);
        scores_fixture fixture;
        fixture.record_series({800, 1000});
        // Read before the screen opens, so the comparison at the end covers both the Load and the
        // quitting: neither may alter the score file.
        const QByteArray scores = fixture.app.files.read(QStringLiteral("kovra.txt"));
        show_scores_form* screen = fixture.open();
        QVERIFY(screen);
        // The answer must be waiting before the action, as the question is asked and answered
        // within the trigger or close call.
        fixture.app.messages.answers.enqueue(answer);
        if (by_exit_menu)
            screen->Exit_menu->trigger();
        else
            screen->close();

        // One question only: leaving by Exit closes the window as well, and that must not ask a
        // second time.
        QCOMPARE(fixture.app.messages.shown.size(), 1);
        const shown_message& question = fixture.app.messages.shown.first();
        QCOMPARE(question.text, QStringLiteral("Are You Sure You Want To Quit?"));
        QCOMPARE(question.buttons, int(yes_no_question_default_no));
        QCOMPARE(question.title, QStringLiteral("Quit?"));
        const bool stays = answer == answer_no;
        QCOMPARE(fixture.app.registry.is_loaded(window_names::scores), stays);
        // The screen is still read after a Yes, so the object has to outlive the call that closed
        // it, though the registry no longer lists it.
        QCOMPARE(screen->isVisible(), stays);
        // A screen that stays keeps its ladders moving, while one that was left must stop its
        // timer.
        QCOMPARE(screen->Timer1.isActive(), stays);
        QCOMPARE(fixture.app.registry.is_loaded(window_names::goodbye), !stays);
        QCOMPARE(fixture.app.files.read(QStringLiteral("kovra.txt")), scores);
    }
};

QTEST_MAIN(test_show_scores_form_navigation)
#include "test_show_scores_form_navigation.moc"
