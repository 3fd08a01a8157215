// The problem bank as the game screen's Load reads it: every record at its own index, and one
// clear message for a bank that cannot serve the game, while levels one and two stay playable.
#include "game/number_prop_form.h"
#include "harness/test_app.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace corvanta;

namespace {

// The bank as the game screen's Load handed it to the game.
const problem_bank& bank(number_prop_form& game) {
    // Refers into the game's own session and copies nothing, so it is to be used only while that
    // game is open.
    return game.session().setup().bank;
}

// Writes no bank file itself, unlike ready_every_window, so that each test decides what Load
// finds. The file has to be in place before open() is called.
struct bank_fixture {
    test_app app;

    bank_fixture() {
        register_all_windows(app);
        // The name is set after the start values, so they cannot overwrite it.
        set_start_values(app.state);
        app.state.player_first_name = QStringLiteral("Ada");
    }
    // May be called again for another game in the same run, with the messages shown so far still
    // counted. The level code must be set before the screen opens, since Load judges the bank by
    // the level. Callers check the result for null before they use it.
    number_prop_form* open(int level_code) {
        app.state.level_code = level_code;
        app.registry.open_game_screen(app.registry.find(window_names::game));
        QCoreApplication::processEvents();
        return app.registry.find_as<number_prop_form>(window_names::game);
    }
};

} // namespace

class test_problem_bank_on_load : public QObject {
    Q_OBJECT

private slots:
    void a_bank_of_1020_records() {
        bank_fixture fixture;
        fixture.app.files.write(QStringLiteral("numbp2.dat"), bank_of(1020));
        number_prop_form* game = fixture.open(7);
        QVERIFY(game);
        QVERIFY(fixture.app.messages.shown.isEmpty());
        QCOMPARE(bank(*game).bank_texts[1], bank_text(1));
        // In the records checked here the answer is the last two digits of the record's number: 7
        // for 1007 and 20 for 1020. That keeps it within the allowed 0 to 99.
        QCOMPARE(bank(*game).bank_answers[1], 1);
        QCOMPARE(bank(*game).bank_texts[1007], bank_text(1007));
        QCOMPARE(bank(*game).bank_answers[1007], 7);
        QCOMPARE(bank(*game).bank_texts[1020], bank_text(1020));
        QCOMPARE(bank(*game).bank_answers[1020], 20);
        // Records count from 1, so index 0 stays empty even with a full bank.
        QCOMPARE(bank(*game).bank_texts[0], QString());
        QCOMPARE(bank(*game).bank_answers[0], 0);
    }

    void the_bank_is_read_afresh_with_every_game() {
        bank_fixture fixture;
        fixture.app.files.write(QStringLiteral("numbp2.dat"), bank_of(120));
        QVERIFY(fixture.open(1));
        // Same file name and same length, with only record 5 replaced. A bank kept from the first
        // game would still give the old text.
        fixture.app.files.write(QStringLiteral("numbp2.dat"),
                                bank_of(120, 5, "3,\"A changed fifth problem\""));
        number_prop_form* game = fixture.open(1);
        QVERIFY(game);
        QCOMPARE(bank(*game).bank_texts[5], QStringLiteral("A changed fifth problem"));
        QCOMPARE(bank(*game).bank_answers[5], 3);
        QVERIFY(fixture.app.messages.shown.isEmpty());
    }

    void faults_data() {
        QTest::addColumn<QByteArray>("contents"); // empty: no file; "<folder>", "<dangling>"
        QTest::addColumn<int>("level_code");
        // Fragments that must all occur in the one message; the wording between them is free.
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<int>("records_kept");
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("missing, on level three")
            << QByteArray() << 1 << QStringList{"could not be found", "install Corvanta again"}
            << 0;
        QTest::newRow("missing, told on level one too, which plays without it")
            << QByteArray() << -1 << QStringList{"could not be found", "Levels one and two"} << 0;
        QTest::newRow("a folder in its place cannot be read")
            << QByteArray("<folder>") << 3 << QStringList{"could not be read", "install"} << 0;
        QTest::newRow("a malformed line, with its number")
            << bank_of(1020, 3, "12 \"no comma\"") << 5
            << QStringList{"damaged", "Line 3 ", "Correct line 3"} << 2;
        // The line is far over the limit of 2000 characters named in the message. As it is the
        // first line, nothing is kept.
        QTest::newRow("a first line of 5 MB, told as too long")
            << bank_of(1020, 1, "5,\"" + QByteArray(5 * 1024 * 1024, 'x') + '"') << 5
            << QStringList{"damaged", "Line 1 is longer than 2000 characters.", "Correct line 1"}
            << 0;
        QTest::newRow("a text of blanks, told as blank")
            << bank_of(1020, 3, "4,\"   \"") << 5
            << QStringList{"The text between the quotes on line 3 is empty or only blanks."} << 2;
        QTest::newRow("a UTF-16 bank, told once as a whole")
            << QByteArray(utf16.encode(QString::fromUtf8(bank_of(1020)))) << 5
            << QStringList{"in an encoding the game does not read", "written in UTF-16"} << 0;
        QTest::newRow("a link to a missing file, told as a link")
            << QByteArray("<dangling>") << 3
            << QStringList{"could not be found", "It is a link to ",
                           ", a file that does not exist."}
            << 0;
        QTest::newRow("an answer outside 0 to 99")
            << bank_of(1020, 700, "120,\"Too big\"") << 5
            << QStringList{"line 700", "0 to 99", "Correct line 700"} << 699;
        // Too many records is no reason to drop the rest: the first 1020 are kept and record 1021
        // is left out.
        QTest::newRow("more than 1020 records")
            << bank_of(1021) << 7 << QStringList{"too long", "1020", "first 1020"} << 1020;
        // All 500 records are good and kept, but level code 5 is level seven, which draws among
        // 1007.
        QTest::newRow("fewer records than level seven draws among")
            << bank_of(500) << 5 << QStringList{"too short", "500", "level 7", "1007"} << 500;
    }
    void faults() {
        QFETCH(QByteArray, contents);
        QFETCH(int, level_code);
        QFETCH(QStringList, told);
        QFETCH(int, records_kept);
        bank_fixture fixture;
        // Gives the dangling link a target folder that exists but never gets the file.
        QTemporaryDir elsewhere;
        // The two markers put a folder or a link where the file belongs. Empty contents match no
        // branch, so the file is simply absent.
        if (contents == "<folder>")
            QVERIFY(fixture.app.files.put_folder_in_place_of(QStringLiteral("numbp2.dat")));
        else if (contents == "<dangling>")
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("numbp2.dat")),
                                fixture.app.files.file_path(QStringLiteral("numbp2.dat"))));
        else if (!contents.isEmpty())
            fixture.app.files.write(QStringLiteral("numbp2.dat"), contents);
        bool told_before_the_screen_shows = false;
        // Runs while the message is being shown. It proves that the game window already exists but
        // is not yet visible, so the player is told during Load. The flag stays false if no
        // message comes.
        fixture.app.messages.on_show = [&](const shown_message&) {
            const form* game = fixture.app.registry.find(window_names::game);
            told_before_the_screen_shows = game && !game->isVisible();
        };

        number_prop_form* game = fixture.open(level_code);
        QVERIFY(game);
        QCOMPARE(fixture.app.messages.shown.size(), 1);
        const shown_message& message = fixture.app.messages.shown.first();
        QCOMPARE(message.buttons, int(ok_exclamation));
        QCOMPARE(message.title, QStringLiteral("Problem Bank"));
        // The path on a line of its own.
        QVERIFY(message.text.contains(
            '\n' + QDir::toNativeSeparators(fixture.app.files.file_path("numbp2.dat")) + '\n'));
        for (const QString& words : told)
            QVERIFY2(message.text.contains(words), qPrintable(words + " in: " + message.text));
        QVERIFY(told_before_the_screen_shows);

        // What could be read stands at its own index; nothing beyond it.
        const auto kept = static_cast<std::size_t>(records_kept);
        // The last good record must stand at its own index. With nothing kept there is no such
        // record, as index 0 is never filled.
        if (records_kept > 0)
            QCOMPARE(bank(*game).bank_texts[kept], bank_text(records_kept));
        if (kept < 1020) {
            QCOMPARE(bank(*game).bank_texts[kept + 1], QString());
            QCOMPARE(bank(*game).bank_answers[kept + 1], 0);
        }

        // The screen is ready to play, and the next game of the run is not told again.
        QVERIFY(game->isVisible());
        QVERIFY(game->start_image->isVisible());
        // Opens a second game on the same faulty bank; the count of messages must stay at one.
        QVERIFY(fixture.open(level_code));
        QCOMPARE(fixture.app.messages.shown.size(), 1);
    }

    void a_short_bank_is_enough_for_the_levels_that_fit_in_it() {
        bank_fixture fixture;
        // 361 records are enough for levels one, three and six, opened here as codes -1, 1 and 4.
        // The shortage is told only when a level needs more, not when the file is first read.
        fixture.app.files.write(QStringLiteral("numbp2.dat"), bank_of(361));
        QVERIFY(fixture.open(-1));
        QVERIFY(fixture.open(1));
        QVERIFY(fixture.open(4));
        QVERIFY(fixture.app.messages.shown.isEmpty());
        // Level seven draws among 1007 records: now the player is told.
        QVERIFY(fixture.open(5));
        QCOMPARE(fixture.app.messages.shown.size(), 1);
        QVERIFY(fixture.app.messages.shown.first().text.contains(QStringLiteral("361")));
    }
};

QTEST_MAIN(test_problem_bank_on_load)
#include "test_problem_bank_on_load.moc"
