// Writing and reading the score file, and what a damaged file does to the readers.
#include "core/files/score_file.h"
#include "fakes/game_files.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

using namespace corvanta;

// Drives the score file through its whole life: create, append and the readers, mostly against
// bytes put on disk directly so that damage can be exact. Most slots build a score_file_fixture,
// which owns a temporary game folder and a score_file on the path inside it; since Qt calls a slot
// once per data row, no row sees another's file. Results are checked from two sides, by the
// records or names a reader returns with its score_pass, and by the raw bytes left behind. The
// second check shows that a refused or failed append changed nothing.
Q_DECLARE_METATYPE(score_record)
Q_DECLARE_METATYPE(score_file_fault)

namespace {

// The date comes last, unlike in score_record, so that it can have a default and tests that do not
// care about it can leave it out.
score_record record(const QString& name, int level, bool time_trial, int score,
                    const QString& date = QStringLiteral("03-05-2000")) {
    return score_record{name, date, level, time_trial, score};
}

// A score file of its own in a fresh game folder.
struct score_file_fixture {
    // The folder must stay declared before the file: members are initialized in order of
    // declaration, and the path of the file is asked from the folder.
    temporary_game_folder files;
    score_file file{files.folder().score_file_path()};

    // QVERIFY returns from this helper alone when it fails. The test is then marked as failed, but
    // the slot that called it runs on.
    void write(const QByteArray& bytes) const { QVERIFY(files.write(file.file_name(), bytes)); }
    QByteArray bytes() const { return files.read(file.file_name()); }
    // The reason the append gave; empty when it went in.
    QString append(const score_record& r) const { return file.append(r).reason; }
};

// Every record of one pass over the file, and what else the pass met.
struct records_read {
    std::vector<score_record> records;
    score_pass pass;
};
// The callback adds each record as the pass meets it, and the pass result is stored when read_each
// returns. Records met before a failure would thus still be in the list, so callers check
// pass.ok() as well.
records_read read_records(const score_file& file) {
    records_read read;
    read.pass = file.read_each([&read](const score_record& r) { read.records.push_back(r); });
    return read;
}

} // namespace

class test_score_file : public QObject {
    Q_OBJECT

private slots:
    // Text fields stand in quotes, the level and score do not, the truth value is #TRUE# or
    // #FALSE#, and the line ends in CR LF. A level code may be negative, as the second record
    // shows.
    void the_line_of_a_record() {
        QCOMPARE(format_score_record(record(QStringLiteral("Player One"), 1, false, 1180)),
                 QByteArray("\"Player One\",\"03-05-2000\",1,#FALSE#,1180\r\n"));
        QCOMPARE(format_score_record(record(QStringLiteral("Kim"), -1, true, 0)),
                 QByteArray("\"Kim\",\"03-05-2000\",-1,#TRUE#,0\r\n"));
    }

    void round_trip_data() {
        QTest::addColumn<score_record>("written");
        QTest::newRow("level one, ten problems")
            << record(QStringLiteral("Player One"), -1, false, 1180);
        QTest::newRow("level nine, time trial") << record(QStringLiteral("Kim"), 7, true, 0);
        QTest::newRow("a comma in the name") << record(QStringLiteral("Lee, Chan"), 3, false, 950);
        // Blanks belong to the name: they must come back as written, neither trimmed nor, in the
        // next row, taken for an empty name.
        QTest::newRow("leading and trailing blanks")
            << record(QStringLiteral("  Ann  "), 2, true, 12);
        QTest::newRow("only blanks") << record(QStringLiteral("   "), 0, false, 400);
        QTest::newRow("letters beyond Latin-1")
            << record(QStringLiteral("Zoë Łucja Ωmega"), 5, true, 32767);
        // In the file the opening quote stands before this U+FEFF, so the first bytes are not a
        // byte order mark and the character must survive as part of the name.
        QTest::newRow("a name that begins with U+FEFF")
            << record(QChar(0xFEFF) + QStringLiteral("Marked"), 2, false, 300);
        // Apart from the name, the line takes 28 bytes: 2 quotes, 12 for the quoted date, 1 for
        // the level, 7 for #FALSE#, 2 for the score 10 and 4 commas. The line is then exactly
        // score_line_limit long, its CR LF not counted.
        QTest::newRow("the longest name that fits a line")
            << record(QString(score_line_limit - 28, QLatin1Char('N')), 0, false, 10);
    }
    void round_trip() {
        QFETCH(score_record, written);
        score_file_fixture fixture;
        QVERIFY(fixture.file.create().ok());
        QCOMPARE(fixture.append(written), QString());
        // A second record follows so that the first must end where it should: if its line ran on,
        // the count of 2 or the comparison of the first record would fail.
        QCOMPARE(fixture.append(record(QStringLiteral("Other"), 4, false, 7)), QString());

        const records_read read = read_records(fixture.file);
        QVERIFY(read.pass.ok());
        QCOMPARE(read.pass.skipped_lines, 0);
        QCOMPARE(read.records.size(), size_t(2));
        QCOMPARE(read.records.front(), written);
    }

    void create_keeps_what_is_there() {
        score_file_fixture fixture;
        QVERIFY(fixture.file.create().ok());
        QVERIFY(QFile::exists(fixture.file.path()));
        QCOMPARE(fixture.bytes(), QByteArray());
        QVERIFY(read_records(fixture.file).records.empty());

        // The second create() finds a file with content and must leave its bytes alone; one that
        // truncated would lose the scores at every start.
        const QByteArray existing("\"A\",\"01-01-2001\",1,#FALSE#,5\r\n");
        fixture.write(existing);
        QVERIFY(fixture.file.create().ok());
        QCOMPARE(fixture.bytes(), existing);
    }

    // Each row but the free text is a good line with one thing wrong, so a row that fails points
    // at the rule that was lost. The lines carry no line end, which is how parse_score_line takes
    // them.
    void damaged_lines_are_skipped_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("too few fields") << QByteArray("\"A\",\"01-01-2001\",1,#FALSE#");
        QTest::newRow("too many fields") << QByteArray("\"A\",\"01-01-2001\",1,#FALSE#,5,6");
        QTest::newRow("level not a number") << QByteArray("\"A\",\"01-01-2001\",x,#FALSE#,5");
        QTest::newRow("score not a number") << QByteArray("\"A\",\"01-01-2001\",1,#FALSE#,lots");
        QTest::newRow("truth value misspelt") << QByteArray("\"A\",\"01-01-2001\",1,#YES#,5");
        QTest::newRow("name without quotes") << QByteArray("A,\"01-01-2001\",1,#FALSE#,5");
        QTest::newRow("quote inside the name") << QByteArray("\"A\"B\",\"01-01-2001\",1,#FALSE#,5");
        QTest::newRow("unclosed quote") << QByteArray("\"A,01-01-2001,1,#FALSE#,5");
        QTest::newRow("blanks around a field") << QByteArray("\"A\", \"01-01-2001\",1,#FALSE#,5");
        // 99999 is a well-formed number, but the highest score that fits is 32767.
        QTest::newRow("score beyond 16 bits") << QByteArray("\"A\",\"01-01-2001\",1,#FALSE#,99999");
        QTest::newRow("free text") << QByteArray("hello world");
        // The largest double is about 1.8e308, so 1e400 has no finite value to round and must be
        // refused.
        QTest::newRow("a level beyond a double")
            << QByteArray("\"A\",\"01-01-2001\",1e400,#FALSE#,5");
        QTest::newRow("an exponent without digits")
            << QByteArray("\"A\",\"01-01-2001\",1e,#FALSE#,5");
        // One more N than in the longest name that round_trip writes: 27 fewer than the limit plus
        // the 28 other bytes makes score_line_limit + 1. chopped(2) takes off the CR LF, which the
        // test adds again itself.
        QTest::newRow("a line one byte beyond the limit")
            << score_line(QByteArray(score_line_limit - 27, 'N'), 0, false, 10).chopped(2);
    }
    void damaged_lines_are_skipped() {
        QFETCH(QByteArray, line);
        QVERIFY(!parse_score_line(line));

        score_file_fixture fixture;
        const QByteArray good_before("\"Ann\",\"01-01-2001\",1,#FALSE#,5\r\n");
        const QByteArray good_after("\"Bob\",\"01-01-2001\",2,#TRUE#,6\r\n");
        // The bad line stands between two good ones, so the reader must both drop it and find the
        // start of the next line. Exactly one skipped line and Bob as the last record show that it
        // did.
        fixture.write(good_before + line + "\r\n" + good_after);
        const records_read read = read_records(fixture.file);
        QVERIFY(read.pass.ok());
        QCOMPARE(read.pass.skipped_lines, 1);
        QCOMPARE(read.records.size(), size_t(2));
        QCOMPARE(read.records.back().player_full_name, QStringLiteral("Bob"));

        // An append leaves the damaged line where it is.
        QCOMPARE(fixture.append(record(QStringLiteral("Cy"), 3, false, 7)), QString());
        QVERIFY(fixture.bytes().startsWith(good_before + line + "\r\n" + good_after));
    }

    // A level and a score are whole numbers as the game writes them; any other decimal is taken
    // to the nearest integer, a half to the even one, and both stay within 16 bits.
    void numbers_of_a_record_data() {
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<QByteArray>("score");
        QTest::addColumn<int>("level_read"); // unused when the line is refused
        QTest::addColumn<int>("score_read"); // -1: the line is refused
        QTest::newRow("level 2.5 goes to the even 2")
            << QByteArray("2.5") << QByteArray("5") << 2 << 5;
        QTest::newRow("level 3.5 goes to the even 4")
            << QByteArray("3.5") << QByteArray("5") << 4 << 5;
        QTest::newRow("a score with an exponent")
            << QByteArray("1") << QByteArray("1e3") << 1 << 1000;
        // 25e-1 is 2.5, which goes to the even 2 just as the plain decimal does.
        QTest::newRow("an exponent with its sign")
            << QByteArray("25e-1") << QByteArray("0") << 2 << 0;
        // The score .5 lies halfway between 0 and 1 and goes to the even 0.
        QTest::newRow("a point with digits on one side only")
            << QByteArray("1.") << QByteArray(".5") << 1 << 0;
        QTest::newRow("a plus sign") << QByteArray("+7") << QByteArray("+8") << 7 << 8;
        // Leading zeros add digits but no value: the range applies to the number, not to how long
        // it is. The next row has 32768 behind its zeros and is refused.
        QTest::newRow("more than nine digits")
            << QByteArray("-0000000001") << QByteArray("0000000000032767") << -1 << 32767;
        QTest::newRow("more than nine digits beyond 16 bits")
            << QByteArray("1") << QByteArray("00000000000032768") << 0 << -1;
        QTest::newRow("the lowest level") << QByteArray("-32768") << QByteArray("0") << -32768 << 0;
        // The range is checked after rounding: -32768.5 goes to the even -32768, which still fits,
        // while -32768.51 in the next row goes to -32769, which does not.
        QTest::newRow("half below the lowest goes to it")
            << QByteArray("-32768.5") << QByteArray("0") << -32768 << 0;
        QTest::newRow("beyond half below the lowest")
            << QByteArray("-32768.51") << QByteArray("0") << 0 << -1;
        QTest::newRow("a whole number beyond 16 bits")
            << QByteArray("1") << QByteArray("32768") << 0 << -1;
        QTest::newRow("a blank before the score") << QByteArray("1") << QByteArray(" 7") << 0 << -1;
        QTest::newRow("a sign alone") << QByteArray("-") << QByteArray("7") << 0 << -1;
        QTest::newRow("two points") << QByteArray("1.2.3") << QByteArray("7") << 0 << -1;
        QTest::newRow("a number in hexadecimal")
            << QByteArray("1") << QByteArray("0x10") << 0 << -1;
    }
    void numbers_of_a_record() {
        QFETCH(QByteArray, level);
        QFETCH(QByteArray, score);
        QFETCH(int, level_read);
        QFETCH(int, score_read);
        // Both texts go into the line untouched, so a blank or a sign reaches the parser exactly
        // as the row gives it.
        const auto read = parse_score_line("\"A\",\"01-01-2001\"," + level + ",#FALSE#," + score);
        // A score_read of -1 can stand for a refusal because no row expects a negative score.
        QCOMPARE(read.has_value(), score_read >= 0);
        if (read) {
            QCOMPARE(read->level_code, level_read);
            QCOMPARE(read->game_score, score_read);
        }
    }

    // What editors leave at the ends of lines and the start of a file.
    void line_ends_and_marks_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("skipped");
        const QByteArray a = score_line("A", 1, false);
        const QByteArray b = score_line("B", 3, true);
        QTest::newRow("LF alone") << QByteArray(a + b).replace("\r\n", "\n")
                                  << QStringList{"A", "B"} << 0;
        QTest::newRow("CR alone") << QByteArray(a + b).replace("\r\n", "\r")
                                  << QStringList{"A", "B"} << 0;
        // chopped(1) takes the LF off the first line and leaves its CR; chopped(2) takes the whole
        // end off the second. The last record must count although nothing ends it.
        QTest::newRow("CR alone, last line without an end")
            << a.chopped(1) + b.chopped(2) << QStringList{"A", "B"} << 0;
        QTest::newRow("a byte order mark before the first record")
            << "\xEF\xBB\xBF" + a + b << QStringList{"A", "B"} << 0;
        // The mark is no line: a file that holds nothing else has no names and nothing skipped.
        QTest::newRow("a byte order mark alone")
            << QByteArray("\xEF\xBB\xBF") << QStringList{} << 0;
        // Inside the quotes the mark is part of the name. Before the second record it stands
        // outside the quotes and not at the start of the file, so that line is damaged and
        // counted. The literal is split before the A because A is a hex digit and would otherwise
        // be read as part of the \xBF escape.
        QTest::newRow("the mark of a name is the name's")
            << score_line("\xEF\xBB\xBF"
                          "A",
                          1, false) +
                   "\xEF\xBB\xBF" + b
            << QStringList{QChar(0xFEFF) + QStringLiteral("A")} << 1;
    }
    void line_ends_and_marks() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(int, skipped);
        score_file_fixture fixture;
        fixture.write(bytes);
        const player_names_read read = read_player_names(fixture.file);
        QVERIFY(read.pass.ok());
        QCOMPARE(read.names, names);
        QCOMPARE(read.pass.skipped_lines, skipped);
    }

    // An append after a CR-only file ends the last line first, and the new record reads back.
    void an_append_after_cr_only_lines() {
        score_file_fixture fixture;
        // There is no LF anywhere in this file, so the new record must not be taken for a
        // continuation of B's line.
        fixture.write("\"A\",\"01-01-2001\",1,#FALSE#,5\r\"B\",\"01-01-2001\",3,#TRUE#,8\r");
        QCOMPARE(fixture.append(record(QStringLiteral("C"), 2, false, 9)), QString());
        QCOMPARE(read_player_names(fixture.file).names, QStringList({"A", "B", "C"}));
    }

    void a_torn_last_line_is_not_glued_to_the_next_record_data() {
        QTest::addColumn<QByteArray>("torn_end");
        QTest::newRow("record cut in the middle") << QByteArray("\"Ann\",\"01-01-20");
        // Nothing is wrong with this record but its missing end. A new record written straight
        // after it would spoil both.
        QTest::newRow("record without its line end")
            << QByteArray("\"Ann\",\"01-01-2001\",1,#FALSE#,5");
        QTest::newRow("ends in CR alone") << QByteArray("\"Ann\",\"01-01-2001\",1,#FALSE#,5\r");
    }
    void a_torn_last_line_is_not_glued_to_the_next_record() {
        QFETCH(QByteArray, torn_end);
        score_file_fixture fixture;
        fixture.write("\"Zed\",\"01-01-2001\",0,#FALSE#,1\r\n" + torn_end);
        QCOMPARE(fixture.append(record(QStringLiteral("New"), 4, true, 300)), QString());

        const QByteArray bytes = fixture.bytes();
        // The new record must start a line of its own after a CR LF. Where the file ends in CR, an
        // LF completes that pair; the other two rows need both bytes. The next check rules out a
        // blank line in between, which would come from ending a line twice.
        QVERIFY(bytes.endsWith("\r\n\"New\",\"03-05-2000\",4,#TRUE#,300\r\n"));
        QVERIFY(!bytes.contains("\r\n\r\n"));
        const records_read read = read_records(fixture.file);
        QCOMPARE(read.records.back(), record(QStringLiteral("New"), 4, true, 300));
    }

    void a_name_that_cannot_be_stored_is_refused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("double quote") << QStringLiteral("The \"Ace\"");
        QTest::newRow("line feed") << QStringLiteral("Two\nLines");
        QTest::newRow("carriage return") << QStringLiteral("Two\rLines");
        // The name alone is as long as the whole line may be, so the quotes and the other fields
        // push it over.
        QTest::newRow("a name that makes the line too long")
            << QString(score_line_limit, QLatin1Char('N'));
        // UTF-8 has no form for it: it would be written as "?" and the name never read back.
        QTest::newRow("the first half of an emoji at the end")
            << QStringLiteral("Ann") + QChar(0xD83D);
        QTest::newRow("the second half of a pair alone") << QChar(0xDE00) + QStringLiteral("Ann");
    }
    void a_name_that_cannot_be_stored_is_refused() {
        QFETCH(QString, name);
        score_file_fixture fixture;
        fixture.write("\"A\",\"01-01-2001\",1,#FALSE#,5\r\n");
        // The append must refuse before it writes: the bytes compared below are those of the one
        // good record, with not even a line end added.
        const score_file_problem refused = fixture.file.append(record(name, 1, false, 5));
        QCOMPARE(refused.fault, score_file_fault::unstorable_record);
        QVERIFY(!refused.reason.isEmpty());
        QCOMPARE(fixture.bytes(), QByteArray("\"A\",\"01-01-2001\",1,#FALSE#,5\r\n"));
    }

    void names_in_windows_1252_are_read() {
        score_file_fixture fixture;
        // These bytes are not valid UTF-8: \xe9 would begin a sequence of three bytes, but a blank
        // follows it. \x80 is the euro sign in Windows-1252 and a control character in Latin-1, so
        // the name also tells those two apart.
        fixture.write("\"Jos\xe9 M\xfcller \x80\",\"01-01-2001\",1,#FALSE#,5\r\n");
        const records_read read = read_records(fixture.file);
        QCOMPARE(read.records.size(), size_t(1));
        QCOMPARE(read.records.front().player_full_name, QStringLiteral("José Müller €"));
    }

    void missing_or_unusable_files_give_a_reason() {
        score_file_fixture fixture;
        // Nothing has called create() yet, so there is no file. Reading reports that as a failed
        // pass, not as an empty list of scores.
        const records_read missing = read_records(fixture.file);
        QVERIFY(!missing.pass.ok());
        QVERIFY(missing.records.empty());

        // A folder where the file should be: cannot be created, read or appended to.
        QVERIFY(fixture.files.put_folder_in_place_of(QStringLiteral("kovra.txt")));
        QCOMPARE(fixture.file.create().fault, score_file_fault::not_a_file);
        QVERIFY(!read_records(fixture.file).pass.ok());
        QVERIFY(!fixture.append(record(QStringLiteral("A"), 1, false, 5)).isEmpty());

        // The folder that should hold the file is missing too. create() makes a file but not the
        // folders above it, and says so with a fault of its own, unlike the folder that stands in
        // the file's place.
        const score_file nowhere(
            fixture.files.file_path(QStringLiteral("no such folder/kovra.txt")));
        QCOMPARE(nowhere.create().fault, score_file_fault::cannot_create);
        QVERIFY(!nowhere.create().reason.isEmpty());
    }

    // A pipe would hold the open for ever and a device would never end: only a regular file is
    // opened, and the reason says what stands there.
    void only_a_regular_file_is_opened_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a named pipe") << QStringLiteral("pipe");
        QTest::newRow("a link to /dev/zero") << QStringLiteral("/dev/zero");
        QTest::newRow("a link to /dev/urandom") << QStringLiteral("/dev/urandom");
    }
    void only_a_regular_file_is_opened() {
        QFETCH(QString, kind);
        score_file_fixture fixture;
        if (kind == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(fixture.file.path()).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(kind, fixture.file.path()));

        // create() has to look at what stands there before it opens anything, or the pipe row
        // would hang here. Its reason is then the yardstick: both readers and the append must give
        // the same text.
        const score_file_problem check = fixture.file.create();
        QCOMPARE(check.fault, score_file_fault::not_a_file);
        QVERIFY(check.reason.contains(QStringLiteral("not an ordinary file")));
        const records_read read = read_records(fixture.file);
        QVERIFY(!read.pass.ok());
        QCOMPARE(read.pass.error, check.reason);
        QVERIFY(read_player_history(fixture.file, QStringLiteral("A")).pass.error == check.reason);
        QCOMPARE(fixture.append(record(QStringLiteral("A"), 1, false, 5)), check.reason);
    }

    // The start-up's and the sign-in's readers, each one pass over the file.
    void players_and_their_history() {
        score_file_fixture fixture;
        // Names are told apart by case and by blanks at the end, so Ann, ann and "Ann " are three
        // players. Ann has three records, parted by other players and a damaged line.
        fixture.write(score_line("Ann", -1, false, 100) + score_line("ann", 0, false, 200) +
                      score_line("Bob", 3, true, 300) + "damaged\r\n" +
                      score_line("Ann", 3, true, 400) + score_line("Ann", 1, false, 500) +
                      score_line("Ann ", 2, false, 600));
        const player_names_read names = read_player_names(fixture.file);
        QVERIFY(names.pass.ok());
        QCOMPARE(names.pass.skipped_lines, 1);
        // Each name is listed once, in the order of its first record: the later games of Ann add
        // nothing.
        QCOMPARE(names.names, QStringList({"Ann", "ann", "Bob", "Ann "}));

        const player_history_read ann = read_player_history(fixture.file, QStringLiteral("Ann"));
        QVERIFY(ann.pass.ok());
        QCOMPARE(ann.history.games_played, 3);
        QVERIFY(ann.history.has_played_time_trial);
        QVERIFY(ann.history.newest);
        // The newest game is the one furthest down the file, here level 1, and not the time trial
        // before it. The time trial still counts for has_played_time_trial, which looks at all
        // three games.
        QCOMPARE(ann.history.newest->level_code, 1);
        QVERIFY(!ann.history.newest->is_time_trial_game);

        const player_history_read nobody =
            read_player_history(fixture.file, QStringLiteral("Nobody"));
        QCOMPARE(nobody.history.games_played, 0);
        QVERIFY(!nobody.history.newest);
    }

    void an_unreadable_file_gives_its_reason_to_every_reader() {
        score_file_fixture fixture;
        QVERIFY(fixture.files.put_folder_in_place_of(QStringLiteral("kovra.txt")));
        QVERIFY(!read_player_names(fixture.file).pass.ok());
        QVERIFY(!read_player_history(fixture.file, QStringLiteral("Ann")).pass.ok());
    }

    // The file is read in pieces: a line is whole whichever piece its bytes arrive in.
    void lines_across_the_pieces_of_a_read_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QString>("last");
        // The levels run from -1 to 7 and the time trial alternates, so the lines vary in length
        // and the pieces cut them at different places.
        const QByteArray many = [] {
            QByteArray bytes;
            for (int i = 0; i < 5000; ++i)
                bytes += score_line("Player " + QByteArray::number(i), i % 9 - 1, i % 2, i);
            return bytes;
        }();
        QTest::newRow("5000 records, some across the pieces") << many << 5000 << 0 << "Player 4999";
        // 65535 bytes, then CR at the end of the first piece and LF at the start of the next.
        QTest::newRow("a line end split between two pieces")
            << QByteArray(65535, 'x') + "\r\n" + score_line("Ann", 1, false) << 1 << 1 << "Ann";
        // With pieces of 65536 bytes, 200000 commas reach into a fourth piece. However many pieces
        // it takes, the line counts as skipped once, and Bob after it is still read.
        QTest::newRow("a damaged line longer than a piece")
            << score_line("Ann", 1, false) + QByteArray(200000, ',') + "\r\n" +
                   score_line("Bob", 2, true)
            << 2 << 1 << "Bob";
        // The 65530 bytes and the LF fill 65531 bytes, so 5 bytes of Ann's record arrive in the
        // first piece and the rest in the second. No line end follows, so the end of the file must
        // close the record.
        QTest::newRow("a record across two pieces, its end missing")
            << QByteArray(65530, 'x') + "\n" + score_line("Ann", 1, false).chopped(2) << 1 << 1
            << "Ann";
    }
    void lines_across_the_pieces_of_a_read() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, records);
        QFETCH(int, skipped);
        QFETCH(QString, last);
        score_file_fixture fixture;
        fixture.write(bytes);
        const records_read read = read_records(fixture.file);
        QVERIFY(read.pass.ok());
        QCOMPARE(int(read.records.size()), records);
        QCOMPARE(read.pass.skipped_lines, skipped);
        QCOMPARE(read.records.back().player_full_name, last);
    }

    // A record goes in whole or not at all. The limit on file sizes stands in for a full disk:
    // the write stops short just as it does there. SIGXFSZ keeps its default here, which ends
    // the process: the append itself must keep it from ending the program.
    void a_write_cut_short_is_taken_back_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("room"); // the bytes the limit leaves beyond the file's size
        QTest::addColumn<bool>("saved");
        const QByteArray two = score_line("Ann", 1, false) + score_line("Bob", 2, true);
        QTest::newRow("no room for a byte") << two << 0 << false;
        // 12 bytes hold the quoted name and its comma, so the cut falls between two fields.
        QTest::newRow("room for half the record") << two << 12 << false;
        // 39 of the 41 bytes fit: every field is on disk and only CR LF is missing. The readers
        // would accept such a line, yet the append has not gone in whole and must be undone.
        QTest::newRow("room for all but the line end") << two << 39 << false;
        // The torn line needs a CR LF before the record, and the 2 bytes of room take just that.
        // When the record then fails, the line end has to go as well, or the file would not be as
        // it was.
        QTest::newRow("room for the end of a torn line, not for the record")
            << two + "\"Zed Quinn\",\"12-29-2" << 2 << false;
        QTest::newRow("an empty file without room") << QByteArray() << 5 << false;
        QTest::newRow("room for the whole record") << two << 41 << true;
    }
    void a_write_cut_short_is_taken_back() {
        QFETCH(QByteArray, before);
        QFETCH(int, room);
        QFETCH(bool, saved);
        score_file_fixture fixture;
        fixture.write(before);
        const score_record game = record(QStringLiteral("Zed Quinn"), 5, false, 1234);
        // The room in the rows is counted against this length: 11 for the quoted name, 12 for the
        // date, 1 for the level, 7 for #FALSE#, 4 for the score, 4 commas and CR LF make 41.
        QCOMPARE(format_score_record(game).size(), 41);

        score_file_problem result;
        {
            // The limit lasts for this block only. It must be gone before the append further down,
            // which has to succeed.
            const file_size_limit limit(before.size() + room);
            QVERIFY(limit.set());
            result = fixture.file.append(game);
        }
        if (saved) {
            QVERIFY2(result.ok(), qPrintable(result.reason));
            QCOMPARE(fixture.bytes(), before + format_score_record(game));
            return;
        }
        QCOMPARE(result.fault, score_file_fault::file_too_large);
        QCOMPARE(result.reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(fixture.bytes(), before);
        // With room again, the next record goes in whole after the file as it was.
        QVERIFY(fixture.file.append(game).ok());
        // This holds for the torn row too: its damaged line stays, and the record after it starts
        // a line of its own.
        QCOMPARE(read_records(fixture.file).records.back(), game);
    }

    // Text in an encoding the game does not read is neither read nor added to: a UTF-8 line
    // after UTF-16 text would leave a file that no editor shows whole.
    void text_in_another_encoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("encoding"); // empty: a file the game reads
        QTest::addColumn<bool>("appended_whole");
        // The length is given because the text is full of NUL bytes, and a QByteArray made from a
        // plain literal would end at the first one. 2 bytes of mark and 6 characters of 2 bytes
        // make 14.
        const QByteArray utf16le("\xFF\xFE\"\0A\0\"\0,\0\r\0\n\0", 14);
        QTest::newRow("UTF-16, little end first, with its mark") << utf16le << "UTF-16" << false;
        QTest::newRow("UTF-16, big end first, with its mark")
            << QByteArray("\xFE\xFF\0\"\0A\0\"", 8) << "UTF-16" << false;
        // Without the mark only the NUL in every second byte gives the encoding away.
        QTest::newRow("UTF-16 without a mark") << utf16le.mid(2) << "UTF-16" << false;
        // This begins with FF FE, just like the UTF-16 mark. The two NUL bytes after it make the
        // difference, so UTF-32 has to be considered first.
        QTest::newRow("UTF-32, little end first")
            << QByteArray("\xFF\xFE\0\0\"\0\0\0", 8) << "UTF-32" << false;
        QTest::newRow("UTF-32, big end first")
            << QByteArray("\0\0\xFE\xFF\0\0\0\"", 8) << "UTF-32" << false;
        QTest::newRow("a mark alone") << QByteArray("\xFF\xFE") << "UTF-16" << false;
        // What a crash can leave: NUL bytes where the last records were. Damaged lines, not text
        // in another encoding, so that the next games are still recorded.
        QTest::newRow("NUL bytes after records")
            << score_line("Ann", 1, false) + QByteArray(64, '\0') << QString() << true;
        QTest::newRow("NUL bytes from the start") << QByteArray(64, '\0') << QString() << true;
        // Too short to show an encoding, until a record follows: then it would read as UTF-16.
        QTest::newRow("three bytes that a record would turn into UTF-16")
            << QByteArray("\0(\0", 3) << QString() << false;
    }
    void text_in_another_encoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, encoding);
        QFETCH(bool, appended_whole);
        score_file_fixture fixture;
        fixture.write(bytes);

        const score_file_problem check = fixture.file.create();
        const player_names_read names = read_player_names(fixture.file);
        const score_file_problem appended =
            fixture.file.append(record(QStringLiteral("New"), 1, false, 100));
        // An empty encoding means that the file is read as it stands. The append may still be
        // refused, which the three-byte row expects: then the bytes must be unchanged and the file
        // as readable as before.
        if (encoding.isEmpty()) {
            QVERIFY(check.ok());
            QVERIFY(names.pass.ok());
            QCOMPARE(appended.ok(), appended_whole);
            // Whatever the append did, every reader can still read the file afterwards.
            QVERIFY(read_player_names(fixture.file).pass.ok());
            if (appended_whole)
                QCOMPARE(read_records(fixture.file).records.back().player_full_name,
                         QStringLiteral("New"));
            else
                QCOMPARE(fixture.bytes(), bytes);
            return;
        }
        QCOMPARE(check.fault, score_file_fault::foreign_encoding);
        QVERIFY2(check.reason.contains(encoding), qPrintable(check.reason));
        // examine() must come to the same fault as create() and the append did.
        QCOMPARE(fixture.file.examine().fault, score_file_fault::foreign_encoding);
        QVERIFY(!records_readable(check.fault));
        // Every reader meets the same reason, and no line is counted as damaged.
        QCOMPARE(names.pass.error, check.reason);
        // Foreign text is refused as a whole, so its bytes never reach the count of damaged lines.
        QCOMPARE(names.pass.skipped_lines, 0);
        QVERIFY(names.names.isEmpty());
        QCOMPARE(read_player_history(fixture.file, QStringLiteral("A")).pass.error, check.reason);
        QCOMPARE(appended.fault, score_file_fault::foreign_encoding);
        QCOMPARE(appended.reason, check.reason);
        QCOMPARE(fixture.bytes(), bytes);
    }

    // A link whose target is missing is not a way to make the file elsewhere: nothing is made
    // through it, neither when the game starts nor when it records a game.
    void a_link_to_a_missing_file_makes_nothing_data() {
        QTest::addColumn<QString>("target"); // relative to a folder outside the game folder
        QTest::newRow("a file in another folder") << "kovra.txt";
        // Here even the folder of the target is missing, and the fault must still be
        // dangling_link.
        QTest::newRow("a file in a missing folder") << "gone/kovra.txt";
        QTest::newRow("the game folder's own file under another name") << "<own>";
    }
    void a_link_to_a_missing_file_makes_nothing() {
        QFETCH(QString, target);
        score_file_fixture fixture;
        QTemporaryDir elsewhere;
        const QString target_path = target == QStringLiteral("<own>")
                                        ? fixture.files.file_path(QStringLiteral("scores.txt"))
                                        : elsewhere.filePath(target);
        QVERIFY(QFile::link(target_path, fixture.file.path()));

        const score_file_problem check = fixture.file.create();
        QCOMPARE(check.fault, score_file_fault::dangling_link);
        // The reason has to name the place the link points to, written with the separators of the
        // platform.
        QVERIFY2(check.reason.contains(QDir::toNativeSeparators(target_path)),
                 qPrintable(check.reason));
        QVERIFY(!records_readable(check.fault));
        const score_file_problem appended =
            fixture.file.append(record(QStringLiteral("A"), 1, false, 5));
        QCOMPARE(appended.fault, score_file_fault::dangling_link);
        QCOMPARE(appended.reason, check.reason);
        QCOMPARE(read_records(fixture.file).pass.error, check.reason);
        QVERIFY(!QFileInfo::exists(target_path));
        // The link itself must also survive: it is neither removed nor replaced by a new file.
        QVERIFY(QFileInfo(fixture.file.path()).isSymLink());
    }

    // A parent may keep the file elsewhere on purpose, behind a link.
    void a_link_to_a_score_file_elsewhere_is_used() {
        score_file_fixture fixture;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("kovra.txt"));
        {
            // The block closes the file, which puts the buffered record on disk before the game's
            // own code opens it through the link.
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::WriteOnly));
            kept.write(score_line("Ann", 1, false));
        }
        QVERIFY(QFile::link(target, fixture.file.path()));
        QVERIFY(fixture.file.create().ok());
        QCOMPARE(fixture.append(record(QStringLiteral("Bob"), 2, true, 9)), QString());
        QCOMPARE(read_player_names(fixture.file).names, QStringList({"Ann", "Bob"}));
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The bytes are read from the target, which shows that the record went through the link.
        // The comparison needs score_line and record() to agree on their default date.
        QCOMPARE(kept.readAll(), score_line("Ann", 1, false) + score_line("Bob", 2, true, 9));
        QVERIFY(QFileInfo(fixture.file.path()).isSymLink());
    }
};

QTEST_GUILESS_MAIN(test_score_file)
#include "test_score_file.moc"
