// The end of a game on the game screen: a whole ten-problem game on level one played with real
// clicks on the property boxes, its record in the score file, "show scores" and the scores
// screen, a time trial's record, the cheer, and a score file that cannot be written.
#include "game_screen_fixture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace corvanta;

// Plays whole games through the fixture, which sets the number, moves the clock, clicks the
// controls and ticks the screen. Each test takes its last problem past the final tick, then
// compares what that tick left behind: the labels, the shared state, the message list and the text
// of kovra.txt. Each test builds its own fixture, so no record or message carries over. Within a
// test the order matters: start a problem, answer it, then tick, since the end of the game is
// looked for only after that last tick.
class test_number_prop_form_game_end : public QObject {
    Q_OBJECT

private slots:
    void a_ten_problem_game_on_level_one() {
        game_screen_fixture screen(-1);
        number_prop_form* game = screen.open();
        const QList<int> numbers = {2, 9, 64, 1, 51, 97, 4, 8, 25, 30};
        for (int problem = 0; problem < 10; ++problem) {
            screen.start_problem(numbers.at(problem));
            QCOMPARE(game->Problem_number_label->text(),
                     QStringLiteral("Problem  %1 of 10").arg(problem + 1));
            // The waits grow from 0 to 4.5 seconds, so the answers come at ten different speeds.
            // The exact total is therefore not written here; it is held against the session and a
            // lower bound.
            screen.wait(problem * 0.5);
            // The flag is true for problems 0, 3, 6 and 9, four of the ten. The bound below counts
            // those four at 50 points and the other six at 100.
            screen.classify(problem % 3 == 0);
            screen.tick();
        }
        const QString total = game->total_game_score_label->text();
        QVERIFY(total.startsWith(QStringLiteral("Total Score  ")));
        // "Total Score  " with its two blanks is 13 characters long, so the number begins at index
        // 13. toInt gives 0 for text that is no number, and the bound below would then fail.
        const int score = total.mid(13).toInt();
        QCOMPARE(score, game->session().total_score());
        // 6 * 100 + 4 * 50 - 1 is 799, so the game must reach at least 800; any points for speed
        // come on top.
        QVERIFY(score > 6 * 100 + 4 * 50 - 1);

        // The whole file is compared, not just its end, so a second record or a stray byte fails
        // too.
        QCOMPARE(screen.app.files.read(QStringLiteral("kovra.txt")),
                 score_line("Ada Lovelace", -1, false, score));
        QCOMPARE(screen.app.state.last_game_score, score);
        QCOMPARE(screen.app.state.games_played, 1);
        QVERIFY(game->chalk_board->isVisible());
        QVERIFY(game->advanced_game_over->isVisible());
        QCOMPARE(game->advanced_well_done_label->text(), QStringLiteral("Well Done, Ada!!!"));
        QCOMPARE(game->start_label->text(), QStringLiteral("show scores"));
        QCOMPARE(game->start_image->accessibleName(), QStringLiteral("show scores"));
        QCOMPARE(game->instruction_label->text(),
                 QStringLiteral("Now click on the show scores button to see your results."));
        // Integer division drops the remainder: a total of 1275 would show as 127.
        QCOMPARE(game->average_score_label->text(),
                 QStringLiteral("Average Score %1").arg(score / 10));
        QVERIFY(!game->odd_checkbox->isVisible());
        QVERIFY(!game->definitions_textbox->isVisible());

        // The cheer, once, on the tenth tick of Timer2 after the panel showed.
        screen.app.sound.played.clear();
        // Three seconds go far past the tenth tick at 100 ms a tick, so a cheer that repeated
        // would make the list longer than one entry. The list is cleared first because the game's
        // own sounds are in it.
        screen.wait(3.0);
        QCOMPARE(screen.app.sound.played, QStringList{QStringLiteral("cheer.wav")});

        const QPointer<number_prop_form> dropped = game;
        screen.click(game->start_image);
        QCoreApplication::processEvents();
        QVERIFY(!screen.app.registry.is_loaded(window_names::game));
        QVERIFY(screen.app.registry.is_loaded(window_names::scores));
        // Opening the scores screen must leave the file alone, so the game is still recorded
        // exactly once.
        QCOMPARE(screen.app.files.read(QStringLiteral("kovra.txt")),
                 score_line("Ada Lovelace", -1, false, score));
    }

    // However long the name, the Game Over line ends inside its panel, its marks whole.
    void a_long_name_stays_on_the_panel() {
        game_screen_fixture screen(-1);
        // 10 letters and 190 more make a name of 200 characters, far wider than the panel. Both
        // name fields get it before the screen opens, because the panel's line is made from the
        // state.
        const QString name = QStringLiteral("Wilhelmina") + QString(190, QLatin1Char('W'));
        screen.app.state.player_full_name = name;
        screen.app.state.player_first_name = name;
        number_prop_form* game = screen.open();
        for (int problem = 1; problem <= 10; ++problem) {
            screen.start_problem(problem + 1);
            screen.classify(false);
            screen.tick();
        }
        QVERIFY(game->advanced_game_over->isVisible());
        const QString shown = game->advanced_well_done_label->text();
        QVERIFY2(shown.startsWith(QStringLiteral("Well Done, Wil")), qPrintable(shown));
        // The ellipsis stands before the three marks, so the name is what gets shortened. Cutting
        // the finished sentence at its end would lose the marks.
        QVERIFY2(shown.endsWith(QStringLiteral("\u2026!!!")), qPrintable(shown));
        // QRect::right() is left + width - 1, the last column of pixels, so "less than the width"
        // keeps that column inside the panel.
        QVERIFY(game->advanced_well_done_label->geometry().right() <
                game->advanced_game_over->width());
        // The label must be resized after the name is cut; a width left from another text would
        // clip the line or leave it too wide.
        QCOMPARE(game->advanced_well_done_label->width(),
                 game->advanced_well_done_label->sizeHint().width());
    }

    void a_time_trial_is_recorded_as_one() {
        game_screen_fixture screen(3, time_trial_game);
        number_prop_form* game = screen.open();
        for (int problem = 1; problem <= 3; ++problem) {
            screen.start_problem(problem);
            screen.wait(40.0);
            // The 120 seconds of this level fall to 80, 40 and 0. On the third problem the label
            // already reads 0 before the click, yet that answer still counts: the record holds
            // 300, which is 100 for each of three problems.
            QCOMPARE(game->Problem_number_label->text(),
                     QStringLiteral("Time Left %1").arg(120 - 40 * problem));
            screen.click(screen.right_square());
            screen.tick();
        }
        QCOMPARE(game->Problem_number_label->text(), QStringLiteral("Time Left 0"));
        // A time trial shows no average, so the label must be empty, unlike after a ten-problem
        // game.
        QCOMPARE(game->average_score_label->text(), QString());
        QCOMPARE(screen.app.files.read(QStringLiteral("kovra.txt")),
                 score_line("Ada Lovelace", 3, true, 300));
    }

    void a_score_file_that_cannot_be_written() {
        game_screen_fixture screen(4);
        number_prop_form* game = screen.open();
        // The file is swapped for a folder after the screen has opened, so the fault first shows
        // when the finished game is recorded. The file must go first, since a folder cannot be
        // made under a name in use.
        QVERIFY(QFile::remove(screen.app.files.file_path(QStringLiteral("kovra.txt"))));
        QVERIFY(screen.app.files.put_folder_in_place_of(QStringLiteral("kovra.txt")));
        for (int problem = 1; problem <= 10; ++problem) {
            screen.start_problem(problem);
            screen.click(screen.right_square());
            screen.tick();
        }
        QCOMPARE(screen.app.messages.shown.size(), 1);
        const shown_message& message = screen.app.messages.shown.first();
        // Ten right answers without a wait make 127 points each, 1270 in all. The newline after
        // the path makes sure the path ends there.
        QVERIFY2(message.text.startsWith(
                     QStringLiteral("Your score of 1270 could not be saved in the score file:\n") +
                     QDir::toNativeSeparators(screen.app.files.file_path("kovra.txt")) + '\n'),
                 qPrintable(message.text));
        QVERIFY(message.text.contains(QStringLiteral("Reason: ")));
        QCOMPARE(message.title, QStringLiteral("Score File"));
        QCOMPARE(screen.app.state.last_game_score, 1270);
        // The last score is kept for the scores screen even when saving fails, but the game is not
        // counted as played.
        QCOMPARE(screen.app.state.games_played, 0);
        QCOMPARE(game->start_label->text(), QStringLiteral("show scores"));
        screen.click(game->start_image);
        QCoreApplication::processEvents();
        QVERIFY(screen.app.registry.is_loaded(window_names::scores));
    }

    // One fault of the score file, one message in a run: the start-up tells it, and neither the
    // games that cannot be recorded nor the scores screens that cannot read tell it again. The
    // file stays as it was; nothing is made through a link.
    void a_score_file_fault_is_told_once_a_run_data() {
        // The value picks the branch that prepares the path. One starting with a slash is itself
        // the target of the link, so another device needs only a new row.
        QTest::addColumn<QString>("in_its_place");
        QTest::addColumn<QString>("told"); // the first line of the one message
        QTest::newRow("a named pipe") << "pipe"
                                      << "The score file cannot be used:";
        QTest::newRow("a link to /dev/null") << "/dev/null"
                                             << "The score file cannot be used:";
        QTest::newRow("a folder") << "folder"
                                  << "The score file cannot be used:";
        QTest::newRow("a link to a missing file") << "dangling"
                                                  << "The score file cannot be used:";
        QTest::newRow("a UTF-16 file")
            << "utf16"
            << "The score file is in an encoding the game does not read:";
        // Here the file is sound at start-up, so the message comes from the end of the first game
        // and names its score; in the other rows start-up gives it.
        QTest::newRow("no room left for a whole record")
            << "limit"
            << "Your score of 1270 could not be saved in the score file:";
    }
    void a_score_file_fault_is_told_once_a_run() {
        QFETCH(QString, in_its_place);
        QFETCH(QString, told);
        game_screen_fixture screen(4);
        register_all_windows(screen.app); // the real scores screen, which reads the file
        const QString path = screen.app.files.file_path(QStringLiteral("kovra.txt"));
        // The length is passed because the bytes include zeros; a constructor that measures the
        // text would stop at the first one, after three bytes.
        const QByteArray utf16("\xFF\xFE\"\0A\0\"\0,\0\r\0\n\0", 14);
        const QByteArray records = score_line("Ann", 2, false, 800);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("kovra.txt"));
        // mkfifo and QFile::link both fail when the name is taken, so the fixture's file is
        // removed before a row puts its own thing there.
        QVERIFY(QFile::remove(path));
        if (in_its_place == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (in_its_place == QStringLiteral("folder"))
            QVERIFY(screen.app.files.put_folder_in_place_of(QStringLiteral("kovra.txt")));
        else if (in_its_place == QStringLiteral("dangling"))
            QVERIFY(QFile::link(target, path));
        else if (in_its_place.startsWith(QLatin1Char('/')))
            QVERIFY(QFile::link(in_its_place, path));
        else
            screen.app.files.write(QStringLiteral("kovra.txt"),
                                   in_its_place == QStringLiteral("utf16") ? utf16 : records);
        // isFile follows links and is false for a pipe, a folder, a device and a dangling link, so
        // only the UTF-16 and limit rows are read back. Opening a pipe for reading would block
        // with nobody writing to it.
        const bool regular = QFileInfo(path).isFile();
        const QByteArray before = regular ? screen.app.files.read("kovra.txt") : QByteArray();

        form* splash = screen.app.registry.show(window_names::startup);
        QVERIFY(splash);
        screen.app.registry.unload(splash);
        // The level and kind are set after start-up has run, so both games play ten problems on
        // code 4 whatever it left in the state.
        screen.app.state.level_code = 4;
        set_game_kind(screen.app.state, ten_problem_game);
        for (int game = 0; game < 2; ++game) {
            // The first game is opened by the fixture, the second from the scores screen that the
            // first game's click brought up. The comma operator opens the screen before looking it
            // up, and the steps below go through screen.game, so it must point to the new form.
            screen.game = game == 0
                              ? screen.open()
                              : (screen.app.registry.open_game_screen(
                                     screen.app.registry.find(window_names::scores)),
                                 screen.app.registry.find_as<number_prop_form>(window_names::game));
            QVERIFY(screen.game);
            for (int problem = 1; problem <= 10; ++problem) {
                screen.start_problem(problem);
                screen.click(screen.right_square());
                if (problem < 10 || in_its_place != QStringLiteral("limit")) {
                    screen.tick();
                    continue;
                }
                // The record's line finds room for its first 10 bytes only.
                const file_size_limit limit(QFileInfo(path).size() + 10);
                QVERIFY(limit.set());
                screen.tick();
            }
            QCOMPARE(screen.game->start_label->text(), QStringLiteral("show scores"));
            screen.click(screen.game->start_image);
            QCoreApplication::processEvents();
            QVERIFY(screen.app.registry.is_loaded(window_names::scores));
        }

        QCOMPARE(screen.app.messages.shown.size(), 1);
        const QString& text = screen.app.messages.shown.first().text;
        QCOMPARE(text.section('\n', 0, 0), told);
        QVERIFY2(!text.contains(QStringLiteral("disk is not full")), qPrintable(text));
        // In the limit row the ten bytes that did fit must not stay in the file, or a broken line
        // would follow the good record.
        if (regular)
            QCOMPARE(screen.app.files.read("kovra.txt"), before);
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(screen.app.state.games_played, 0);
    }
};

// QTEST_MAIN supplies a main with a QApplication, which widgets need, and runs the private slots.
// A slot ending in _data is not a test; it fills the rows for the slot of the same name.
QTEST_MAIN(test_number_prop_form_game_end)
#include "test_number_prop_form_game_end.moc"
