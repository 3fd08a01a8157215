// The splash window: start values, the large-fonts question, the score file and the hand-over.
// Run twice by ctest: at 96 logical dpi, and as frame.startup_form_large_fonts at 120.
#include "frame/startup_form.h"
#include "frame/window_registry.h"
#include "harness/test_app.h"

#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace corvanta;

namespace {

// An unset or non-numeric QT_FONT_DPI reads as 0 and so counts as normal fonts; 120 itself already
// counts as large.
bool large_fonts() {
    return qEnvironmentVariableIntValue("QT_FONT_DPI") >= 120;
}

// A splash over fakes, with a plain stand-in for the sign-in window.
struct splash_fixture {
    test_app app;
    int sign_in_loads = 0;

    splash_fixture() {
        register_all_windows(app);
        app.registry.register_window(window_names::sign_in, [this] {
            ++sign_in_loads;
            return new form(app.context, window_names::sign_in);
        });
    }
    // Gives null when the registry returns no window, as it does after a No to the large-fonts
    // question, because qobject_cast passes null through. Tests that go on to use the splash check
    // the pointer first.
    startup_form* start() {
        return qobject_cast<startup_form*>(app.registry.show(window_names::startup));
    }
};

// Builds a file body in which the names repeat unevenly. The index i * 7 / 5 % 3 gives 0, 1, 2, 1,
// 2, 1, 2, 0 for the first eight records, so the order of first appearance is Zoe, amy, Bob. That
// order is not alphabetical, with or without regard to case, so a list that had been sorted would
// not match. From three records on, all three names occur.
QByteArray records_of_three_players(int count) {
    const char* names[] = {"Zoe", "amy", "Bob"};
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += score_line(names[(i * 7 / 5) % 3], i % 9 - 1, i % 2 != 0, i * 10);
    return bytes;
}

} // namespace

// Qt Test runs each private slot as a test and feeds a slot from the one with the same name plus
// _data, once for each row. Two tests run at both font sizes, one needs large fonts, and the rest
// skip there, because the splash would ask its question while they have no answer queued.
class test_startup_form : public QObject {
    Q_OBJECT

private slots:
    void start_values_and_an_empty_score_file() {
        if (large_fonts())
            QSKIP("needs the normal font size");
        splash_fixture fixture;
        // Both fields start away from the values expected below, so the checks pass only if
        // loading the splash really resets them.
        fixture.app.state.level_code = 5;
        fixture.app.state.sound_on = false;
        QVERIFY(!fixture.app.files.has(QStringLiteral("kovra.txt")));
        QVERIFY(fixture.start());

        const shared_state& state = fixture.app.state;
        QCOMPARE(state.level_code, -1);
        QCOMPARE(state.game_kind, int(ten_problem_game));
        QVERIFY(state.is_ten_problem_game);
        QVERIFY(!state.is_time_trial_game);
        QVERIFY(!state.is_combat_game);
        QVERIFY(state.sound_on);
        QVERIFY(state.flask_graphics_on);
        // The file was absent before the start, so this shows that the splash creates it; the next
        // check shows that it is created empty, without a header or a first record.
        QVERIFY(fixture.app.files.has(QStringLiteral("kovra.txt")));
        QCOMPARE(fixture.app.files.read(QStringLiteral("kovra.txt")), QByteArray());
        QCOMPARE(state.player_name_count, 0);
        QVERIFY(state.player_names.isEmpty());
        QVERIFY(fixture.app.messages.shown.isEmpty());
    }

    void the_chalk_texts() {
        if (large_fonts())
            QSKIP("needs the normal font size");
        splash_fixture fixture;
        startup_form* splash = fixture.start();
        QVERIFY(splash);
        QCOMPARE(splash->Label4->text(), QStringLiteral("Brevander Software's"));
        QCOMPARE(splash->Label1->text(), QStringLiteral("Corvanta"));
        // The project's version, from the build.
        QCOMPARE(splash->Label5->text(), QStringLiteral("Version 3.0"));
    }

    void known_players_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("600 records of three players, in order of first record")
            << records_of_three_players(600) << QStringList{"Zoe", "amy", "Bob"};
        // Three records but two names: the third record repeats the first spelling exactly and
        // adds nothing, while the lower-case spelling stays a separate entry.
        QTest::newRow("names differing only in case are two players")
            << score_line("Sam Lee", 1, false) + score_line("sam lee", 1, false) +
                   score_line("Sam Lee", 2, true)
            << QStringList{"Sam Lee", "sam lee"};
        // One good record, one line that is no record, and a last line cut off in the middle of a
        // field with no line end. Bob must not be listed from the part that can still be read.
        QTest::newRow("damaged lines are passed over")
            << score_line("Ann", 1, false) + "garbage\r\n\"Bob\",\"01-0" << QStringList{"Ann"};
    }
    void known_players() {
        if (large_fonts())
            QSKIP("needs the normal font size");
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, names);
        splash_fixture fixture;
        fixture.app.files.write(QStringLiteral("kovra.txt"), contents);
        QVERIFY(fixture.start());
        QCOMPARE(fixture.app.state.player_names, names);
        QCOMPARE(fixture.app.state.player_name_count, names.size());
        // Reading the names must leave the file byte for byte as it was, damaged lines included.
        QCOMPARE(fixture.app.files.read(QStringLiteral("kovra.txt")), contents);
    }

    void more_than_501_players_are_all_listed() {
        if (large_fonts())
            QSKIP("needs the normal font size");
        // The names run from Player 0 to Player 649, all different. Checking the last one as well
        // as the count shows that the list is neither cut off nor overwritten past the 501st
        // entry.
        QByteArray contents;
        for (int i = 0; i < 650; ++i)
            contents += score_line("Player " + QByteArray::number(i), 1, false);
        splash_fixture fixture;
        fixture.app.files.write(QStringLiteral("kovra.txt"), contents);
        QVERIFY(fixture.start());
        QCOMPARE(fixture.app.state.player_name_count, 650);
        QCOMPARE(fixture.app.state.player_names.last(), QStringLiteral("Player 649"));
    }

    // Each fault of the score file is told once, with the file's path on a line of its own, and
    // the game starts.
    void score_file_faults_are_told_once_data() {
        // A value here is either a keyword for something the test builds or the target of a link.
        // The names column is the number of players still expected after the fault: 0 where the
        // whole file is refused, 1 where only some lines are.
        QTest::addColumn<QString>("in_its_place");
        QTest::addColumn<QString>("first_line");
        QTest::addColumn<int>("names");
        QTest::newRow("a folder") << "folder"
                                  << "The score file cannot be used:" << 0;
        QTest::newRow("a named pipe") << "pipe"
                                      << "The score file cannot be used:" << 0;
        QTest::newRow("a link to /dev/zero") << "/dev/zero"
                                             << "The score file cannot be used:" << 0;
        QTest::newRow("a link to /dev/null") << "/dev/null"
                                             << "The score file cannot be used:" << 0;
        QTest::newRow("a dangling link into a missing folder")
            << "no such folder/kovra.txt"
            << "The score file cannot be used:" << 0;
        // Here the folder of the target exists, unlike in the row above, so opening the link for
        // writing would succeed and create a file outside the game folder. The checks after the
        // start would notice that.
        QTest::newRow("a dangling link to a file outside the game folder")
            << "<elsewhere>/kovra.txt"
            << "The score file cannot be used:" << 0;
        QTest::newRow("a UTF-16 file")
            << "utf16"
            << "The score file is in an encoding the game does not read:" << 0;
        QTest::newRow("two damaged lines among records")
            << "damaged"
            << "2 lines of the score file could not be read:" << 1;
        // The first record has a name of 16 * 1024 * 1024 = 16777216 characters. It has to be
        // counted as one unreadable line, and Ann, who follows it, still has to be found.
        QTest::newRow("one line of megabytes")
            << "megabytes"
            << "One line of the score file could not be read:" << 1;
    }
    void score_file_faults_are_told_once() {
        if (large_fonts())
            QSKIP("needs the normal font size");
        QFETCH(QString, in_its_place);
        QFETCH(QString, first_line);
        QFETCH(int, names);
        splash_fixture fixture;
        QTemporaryDir elsewhere;
        // The length is given because the text holds zero bytes; without it the array would end
        // before the first of them, after three bytes.
        const QByteArray utf16_records("\xFF\xFE\"\0A\0n\0n\0\"\0,\0\r\0\n\0", 18);
        const QString path = fixture.app.files.file_path(QStringLiteral("kovra.txt"));
        // The keywords are tried first, then absolute paths, then targets in the temporary folder.
        // What is left is taken as a path inside the game folder, so a new keyword without its own
        // branch would silently become a dangling link.
        if (in_its_place == QStringLiteral("folder"))
            QVERIFY(fixture.app.files.put_folder_in_place_of(QStringLiteral("kovra.txt")));
        else if (in_its_place == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (in_its_place == QStringLiteral("damaged"))
            fixture.app.files.write(QStringLiteral("kovra.txt"),
                                    "garbage\r\n" + score_line("Ann", 1, false) + "\"Bob\",\"01-0");
        else if (in_its_place == QStringLiteral("megabytes"))
            fixture.app.files.write(QStringLiteral("kovra.txt"),
                                    score_line(QByteArray(16 * 1024 * 1024, 'N'), 1, false) +
                                        score_line("Ann", 1, false));
        else if (in_its_place == QStringLiteral("utf16"))
            fixture.app.files.write(QStringLiteral("kovra.txt"), utf16_records);
        else if (in_its_place.startsWith(QLatin1Char('/')))
            QVERIFY(QFile::link(in_its_place, path));
        else if (in_its_place.startsWith(QStringLiteral("<elsewhere>")))
            QVERIFY(QFile::link(
                QString(in_its_place).replace(QStringLiteral("<elsewhere>"), elsewhere.path()),
                path));
        else
            QVERIFY(QFile::link(fixture.app.files.file_path(in_its_place), path));
        // A pipe would hold the test's own read: only a regular file's bytes are compared.
        const bool regular = QFileInfo(path).isFile();
        const QByteArray before =
            regular ? fixture.app.files.read(QStringLiteral("kovra.txt")) : QByteArray();

        startup_form* splash = fixture.start();
        QVERIFY(splash);
        // Exactly one message, even where two lines are damaged: faults are summed up rather than
        // told line by line.
        QCOMPARE(fixture.app.messages.shown.size(), 1);
        const shown_message& message = fixture.app.messages.shown.first();
        QCOMPARE(message.buttons, int(ok_exclamation));
        QCOMPARE(message.title, QStringLiteral("Score File"));
        QVERIFY2(message.text.startsWith(first_line + '\n' + QDir::toNativeSeparators(path) +
                                         "\n\nReason: "),
                 qPrintable(message.text));
        QCOMPARE(fixture.app.state.player_name_count, names);
        // Nothing was made or changed: not through a link, not after text in another encoding.
        if (regular)
            QCOMPARE(fixture.app.files.read(QStringLiteral("kovra.txt")), before);
        // isFile follows links, so this would turn from false to true if the start had created a
        // file at the end of a dangling link, or had put a regular file in place of the folder or
        // the pipe.
        QCOMPARE(QFileInfo(path).isFile(), regular);
        const QFileInfo link(path);
        // Only the two device targets begin with a slash, and they must still exist; the targets
        // of both dangling links must still be missing.
        if (link.isSymLink())
            QCOMPARE(QFileInfo::exists(link.symLinkTarget()), in_its_place.startsWith('/'));

        // The handler is called directly, so the test need not wait for three one-second ticks.
        // The third call opens the sign-in window, which shows that the fault did not stop the
        // game.
        for (int tick = 0; tick < 3; ++tick)
            splash->Timer1_timer();
        QCOMPARE(fixture.sign_in_loads, 1);
    }

    void the_font_test_label_at_this_font_size() {
        splash_fixture fixture;
        // Queued at both sizes, though only large fonts bring up the question. A No would end the
        // program and leave no splash to measure.
        fixture.app.messages.answers.enqueue(answer_yes);
        startup_form* splash = fixture.start();
        QVERIFY(splash);
        // The measured width decides: 70 or less passes as normal fonts without a question, and 71
        // or more brings it up.
        const int width = splash->font_test_label->width();
        if (large_fonts()) {
            QVERIFY2(width > 70, qPrintable(QString::number(width)));
            QCOMPARE(fixture.app.messages.shown.size(), 1);
            QCOMPARE(fixture.app.messages.shown.first().title,
                     QStringLiteral("Please Change Screen Resolution"));
            QCOMPARE(fixture.app.messages.shown.first().buttons, int(yes_no_exclamation));
        } else {
            QVERIFY2(width <= 70, qPrintable(QString::number(width)));
            QVERIFY(fixture.app.messages.shown.isEmpty());
        }
    }

    void the_large_fonts_answer_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goes_on");
        QTest::newRow("Yes goes on") << int(answer_yes) << true;
        QTest::newRow("No ends the program") << int(answer_no) << false;
    }
    void the_large_fonts_answer() {
        if (!large_fonts())
            QSKIP("needs large fonts (QT_FONT_DPI=120)");
        QFETCH(int, answer);
        QFETCH(bool, goes_on);
        splash_fixture fixture;
        fixture.app.messages.answers.enqueue(answer);
        // Starts as true so that the check after the start fails if the question is never shown.
        // It turns false only when the callback runs while the score file does not exist yet,
        // which pins the order: question first, file second.
        bool file_existed_when_asked = true;
        fixture.app.messages.on_show = [&](const shown_message&) {
            file_existed_when_asked = fixture.app.files.has(QStringLiteral("kovra.txt"));
        };
        startup_form* splash = fixture.start();

        QVERIFY(!file_existed_when_asked);
        QCOMPARE(fixture.app.messages.shown.first().text, startup_form::small_fonts_question());
        // Yes gives a loaded splash, a score file and no quit request. No gives a null pointer, an
        // ended program, one quit request and no score file, so refusing leaves nothing behind on
        // disk.
        QCOMPARE(splash != nullptr, goes_on);
        QCOMPARE(fixture.app.registry.program_ended(), !goes_on);
        QCOMPARE(fixture.app.quit_requests, goes_on ? 0 : 1);
        QCOMPARE(fixture.app.files.has(QStringLiteral("kovra.txt")), goes_on);
        QCOMPARE(fixture.app.registry.is_loaded(window_names::startup), goes_on);
    }

    void the_question_text_uses_carriage_returns_alone() {
        const QString text = startup_form::small_fonts_question();
        QVERIFY(!text.contains(QLatin1Char('\n')));
        const QStringList lines = text.split(QLatin1Char('\r'));
        // Eleven lines mean ten carriage returns, the same ten that displayed_text has to turn
        // into line feeds below. Checking the size first also keeps the at() calls within range.
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.at(0), QStringLiteral("Corvanta requires small fonts (the default windows "
                                             "setting) to display properly."));
        QCOMPARE(lines.at(1), QString());
        QCOMPARE(lines.at(3), QStringLiteral("1.  Right click anywhere on your Desktop"));
        QCOMPARE(lines.at(7), QStringLiteral("5. Select small fonts"));
        QCOMPARE(lines.at(8), QString());
        QCOMPARE(lines.at(10), QStringLiteral("Click on no if you'd like to exit the game and "
                                              "adjust your screen settings"));
        QCOMPARE(displayed_text(text).count(QLatin1Char('\n')), 10);
    }

    void the_sign_in_window_opens_on_the_third_tick() {
        if (large_fonts())
            QSKIP("needs the normal font size");
        splash_fixture fixture;
        startup_form* splash = fixture.start();
        QVERIFY(splash);
        QVERIFY(splash->Timer1.isActive());
        QCOMPARE(splash->Timer1.interval(), 1000);

        // Clicks and keys do nothing.
        QTest::mouseClick(splash->centralWidget(), Qt::LeftButton);
        QTest::keyClick(splash, Qt::Key_Return);
        splash->Timer1_timer();
        splash->Timer1_timer();
        QCOMPARE(fixture.sign_in_loads, 0);
        QVERIFY(fixture.app.registry.is_loaded(window_names::startup));

        // The first two ticks only count; the third loads the sign-in window once and unloads the
        // splash.
        splash->Timer1_timer();
        QCOMPARE(fixture.sign_in_loads, 1);
        QVERIFY(!fixture.app.registry.is_loaded(window_names::startup));
        QVERIFY(fixture.app.registry.find(window_names::sign_in)->isVisible());
        // The splash can still be read here although it has left the registry, because an unloaded
        // window is deleted only by the event loop, which has not run since the third tick. Its
        // timer must have stopped, or a later tick could act again.
        QVERIFY(!splash->Timer1.isActive());
    }
};

QTEST_MAIN(test_startup_form)
#include "test_startup_form.moc"
