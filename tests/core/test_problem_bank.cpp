// Reading the problem bank: the record form, the faults a damaged file can hold, and what is
// kept of the bank when there is one.
#include "core/problem_bank.h"
#include "fakes/game_files.h"

#include <QFileInfo>
#include <QTest>

using namespace corvanta;

// Lets bank_fault be a column type for addColumn() and QFETCH. The macro has to stand outside any
// namespace and before the type is first used in a column.
Q_DECLARE_METATYPE(bank_fault)

namespace {

// A bank file of its own in a fresh game folder.
struct bank_fixture {
    // files has to be declared before path: members are initialized in the order of their
    // declaration, and the initializer of path calls files.
    temporary_game_folder files;
    QString path = files.folder().problem_bank_path();

    // files.write() is given the bare file name, without the folder in path. QVERIFY returns from
    // this function alone, so a failed write is reported but the calling test runs on.
    void write(const QByteArray& bytes) const {
        QVERIFY(files.write(QFileInfo(path).fileName(), bytes));
    }
};

} // namespace

class test_problem_bank : public QObject {
    Q_OBJECT

private slots:
    void good_lines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("a plain record")
            << QByteArray("6,\"The product of the first two primes.\"") << 6
            << QStringLiteral("The product of the first two primes.");
        QTest::newRow("commas inside the text")
            << QByteArray("2,\"The first sum of two counting numbers, 1 and 1.\"") << 2
            << QStringLiteral("The first sum of two counting numbers, 1 and 1.");
        QTest::newRow("answer zero")
            << QByteArray("0,\"Six minus six.\"") << 0 << QStringLiteral("Six minus six.");
        QTest::newRow("largest answer") << QByteArray("99,\"The largest two-digit number.\"") << 99
                                        << QStringLiteral("The largest two-digit number.");
        // Blanks outside the quotes are dropped, while those inside belong to the text, as the row
        // with "  Three  ." shows.
        QTest::newRow("blanks around the fields")
            << QByteArray(" 7 , \"Seven.\" ") << 7 << QStringLiteral("Seven.");
        QTest::newRow("plus sign") << QByteArray("+8,\"Eight.\"") << 8 << QStringLiteral("Eight.");
        QTest::newRow("blanks kept inside the text")
            << QByteArray("3,\"  Three  .\"") << 3 << QStringLiteral("  Three  .");
        QTest::newRow("UTF-8 text")
            << QByteArray("5,\"F\xc3\xbcnf.\"") << 5 << QStringLiteral("Fünf.");
        // FC is ü and 80 the euro sign in Windows-1252. Neither byte can stand in these places in
        // UTF-8, so the line has to be read in the other encoding.
        QTest::newRow("Windows-1252 text")
            << QByteArray("5,\"F\xfcnf \x80.\"") << 5 << QStringLiteral("Fünf €.");
        // Range is the reader's check, not the line's: the line is still a record.
        QTest::newRow("answer above the range")
            << QByteArray("150,\"Too big.\"") << 150 << QStringLiteral("Too big.");
        QTest::newRow("negative answer")
            << QByteArray("-1,\"Below zero.\"") << -1 << QStringLiteral("Below zero.");
    }
    void good_lines() {
        QFETCH(QByteArray, line);
        QFETCH(int, answer);
        QFETCH(QString, text);
        const auto record = parse_problem_line(line);
        // Checked before the record is used: on failure QVERIFY leaves the function, so an empty
        // result is not dereferenced below.
        QVERIFY(record);
        QCOMPARE(record->problem_answer, answer);
        QCOMPARE(record->problem_text, text);
    }

    void bad_lines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty line") << QByteArray("");
        QTest::newRow("free text") << QByteArray("hello world");
        QTest::newRow("no comma") << QByteArray("5 \"Five.\"");
        QTest::newRow("answer missing") << QByteArray(",\"Five.\"");
        QTest::newRow("answer not a number") << QByteArray("five,\"Five.\"");
        QTest::newRow("answer with a fraction") << QByteArray("5.5,\"Five.\"");
        QTest::newRow("a sign alone") << QByteArray("-,\"Five.\"");
        QTest::newRow("text without quotes") << QByteArray("5,Five.");
        QTest::newRow("unclosed quote") << QByteArray("5,\"Five.");
        QTest::newRow("quote inside the text") << QByteArray("5,\"The \"five\".\"");
        QTest::newRow("a field too many") << QByteArray("5,\"Five.\",6");
        QTest::newRow("fields the wrong way round") << QByteArray("\"Five.\",5");
        // Some text is required. Nothing between the quotes and blanks alone are both refused,
        // although blanks beside words are kept.
        QTest::newRow("empty text") << QByteArray("5,\"\"");
        QTest::newRow("text of blanks") << QByteArray("5,\"   \"");
    }
    void bad_lines() {
        QFETCH(QByteArray, line);
        QVERIFY(!parse_problem_line(line));
    }

    void a_sound_file_is_read_whole_data() {
        QTest::addColumn<QByteArray>("line_end");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("CR LF") << QByteArray("\r\n") << QByteArray();
        QTest::newRow("LF only") << QByteArray("\n") << QByteArray();
        QTest::newRow("last line without its end")
            << QByteArray("\r\n") << QByteArray("4,\"Four.\"");
        // Empty lines are accepted after the last record. Between records an empty line is a
        // malformed one, as faults_in_the_file_data() has it.
        QTest::newRow("empty lines after the last record")
            << QByteArray("\r\n") << QByteArray("4,\"Four.\"\r\n\r\n\r\n");
    }
    void a_sound_file_is_read_whole() {
        QFETCH(QByteArray, line_end);
        QFETCH(QByteArray, tail);
        bank_fixture fixture;
        fixture.write(bank_line(1, "One.") + line_end + bank_line(2, "Two.") + line_end +
                      bank_line(3, "Three.") + line_end + tail);
        // This number is also passed as the number required, so a file with exactly as many
        // records as are asked for must pass.
        const int expected = tail.isEmpty() ? 3 : 4;

        const problem_bank_read read = read_problem_bank(fixture.path, expected);
        QVERIFY(read.ok());
        QCOMPARE(read.bank.record_count, expected);
        QCOMPARE(read.bank.bank_answers[1], 1);
        QCOMPARE(read.bank.bank_texts[1], QStringLiteral("One."));
        QCOMPARE(read.bank.bank_texts[3], QStringLiteral("Three."));
        // The slot after the last record keeps an empty text and the answer 0, so n records fill
        // the indexes 1 to n and no more.
        QCOMPARE(read.bank.bank_texts[expected + 1], QString());
        QCOMPARE(read.bank.bank_answers[expected + 1], 0);
        // Index 0 is not a record.
        QCOMPARE(read.bank.bank_texts[0], QString());
        QCOMPARE(read.bank.bank_answers[0], 0);
    }

    // The file holds 1020 records and 1007 are required; the surplus is kept and is not a fault.
    // bank_of() gives record n the answer n % 100, so 1020 has 20 and 1007 has 7.
    void a_full_bank_keeps_record_1020_at_index_1020() {
        bank_fixture fixture;
        fixture.write(bank_of(problem_bank::max_records));
        const problem_bank_read read = read_problem_bank(fixture.path, 1007);
        QVERIFY(read.ok());
        QCOMPARE(read.bank.record_count, 1020);
        QCOMPARE(read.bank.bank_answers[1020], 20);
        QCOMPARE(read.bank.bank_texts[1020], bank_text(1020));
        QCOMPARE(read.bank.bank_answers[1007], 7);
        QCOMPARE(read.bank.bank_texts[1], bank_text(1));
    }

    // Each damaged file: the fault, its line, and the sound records before it kept in place.
    void faults_in_the_file_data() {
        // Lines are counted from 1, and 0 goes with a shortage of records, which belongs to no
        // single line. Reading keeps what came before the first bad line and nothing after it,
        // even when sound records follow.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("required");
        QTest::addColumn<bank_fault>("fault");
        QTest::addColumn<int>("line_number");
        QTest::addColumn<int>("records_kept");

        QTest::newRow("malformed third line")
            << bank_of(2) + "oops\r\n" + bank_of(3) << 0 << bank_fault::malformed_line << 3 << 2;
        QTest::newRow("empty line between records")
            << bank_of(2) + "\r\n" + bank_of(3) << 0 << bank_fault::malformed_line << 3 << 2;
        QTest::newRow("malformed first line") << QByteArray("5;\"Five.\"\r\n") + bank_of(3) << 0
                                              << bank_fault::malformed_line << 1 << 0;
        QTest::newRow("answer of 100") << bank_of(4) + bank_line(100, "A hundred.") + "\r\n"
                                       << 0 << bank_fault::answer_out_of_range << 5 << 4;
        QTest::newRow("negative answer") << bank_of(1) + bank_line(-3, "Below zero.") + "\r\n"
                                         << 0 << bank_fault::answer_out_of_range << 2 << 1;
        // A number too large for the range is still a well-formed answer, so it is reported as out
        // of range and not as a malformed line.
        QTest::newRow("answer beyond 16 bits") << bank_of(1) + "99999999999,\"Huge.\"\r\n"
                                               << 0 << bank_fault::answer_out_of_range << 2 << 1;
        QTest::newRow("1021 records")
            << bank_of(1021) << 1007 << bank_fault::too_many_records << 1021 << 1020;
        QTest::newRow("fewer records than the level draws among")
            << bank_of(115) << 116 << bank_fault::too_few_records << 0 << 115;
        QTest::newRow("an empty file for a level that needs records")
            << QByteArray() << 116 << bank_fault::too_few_records << 0 << 0;
        QTest::newRow("a damaged line wins over too few records")
            << bank_of(3) + "7,\"Seven." << 116 << bank_fault::malformed_line << 4 << 3;
    }
    void faults_in_the_file() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, required);
        QFETCH(bank_fault, fault);
        QFETCH(int, line_number);
        QFETCH(int, records_kept);
        bank_fixture fixture;
        fixture.write(bytes);

        const problem_bank_read read = read_problem_bank(fixture.path, required);
        QVERIFY(!read.ok());
        QCOMPARE(read.fault, fault);
        QCOMPARE(read.line_number, line_number);
        QVERIFY(!read.detail.isEmpty());
        QCOMPARE(read.bank.record_count, records_kept);
        for (int n = 1; n <= records_kept; ++n) {
            QCOMPARE(read.bank.bank_answers[n], n % 100);
            QCOMPARE(read.bank.bank_texts[n], bank_text(n));
        }
        // Nothing of the faulty line or beyond is in the bank.
        if (records_kept < problem_bank::max_records)
            QCOMPARE(read.bank.bank_texts[records_kept + 1], QString());
    }

    // The detail is the line as it stands in the file, without its CR LF.
    void the_offending_line_is_the_detail() {
        bank_fixture fixture;
        fixture.write(bank_of(2) + "150,\"Too big.\"\r\n");
        const problem_bank_read read = read_problem_bank(fixture.path, 0);
        QCOMPARE(read.fault, bank_fault::answer_out_of_range);
        QCOMPARE(read.detail, QStringLiteral("150,\"Too big.\""));
    }

    // An empty file becomes a fault through the required number alone: with 0 it is sound, with
    // 116 it is too_few_records.
    void an_empty_file_is_sound_for_a_level_that_needs_no_records() {
        bank_fixture fixture;
        fixture.write(QByteArray());
        const problem_bank_read read = read_problem_bank(fixture.path, 0);
        QVERIFY(read.ok());
        QCOMPARE(read.bank.record_count, 0);
    }

    void a_file_that_cannot_be_used_data() {
        QTest::addColumn<bool>("folder_in_its_place");
        QTest::addColumn<bank_fault>("fault");
        QTest::newRow("no such file") << false << bank_fault::missing;
        QTest::newRow("a folder where the file should be") << true << bank_fault::unreadable;
    }
    void a_file_that_cannot_be_used() {
        QFETCH(bool, folder_in_its_place);
        QFETCH(bank_fault, fault);
        bank_fixture fixture;
        // When this is false nothing is written, so the fresh folder has no such file. When it is
        // true a folder takes the bank's name, so the path exists but cannot be read as a file.
        if (folder_in_its_place)
            QVERIFY(fixture.files.put_folder_in_place_of(
                QString::fromLatin1(problem_bank::default_name)));

        const problem_bank_read read = read_problem_bank(fixture.path, 116);
        // The fault is not too_few_records, though 116 are required and none are read: not getting
        // at the file takes precedence.
        QCOMPARE(read.fault, fault);
        QVERIFY(!read.detail.isEmpty());
        QCOMPARE(read.bank.record_count, 0);
    }
};

// This main needs no display, as it builds a QCoreApplication. The moc include after it has to
// stay, because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(test_problem_bank)
#include "test_problem_bank.moc"
