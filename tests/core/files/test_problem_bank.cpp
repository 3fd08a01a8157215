// Reading the problem bank: the record form, the faults a damaged file can hold, and what is
// kept of the bank when there is one.
#include "core/files/problem_bank.h"
#include "core/files/problem_bank_report.h"
#include "fakes/game_files.h"

#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace corvanta;

// Tests the problem bank at three depths: one line through parse_problem_line, a whole file
// through read_problem_bank, and the message that describe_bank_fault makes from the result of
// that read. The file tests write their bytes into a bank_fixture of their own, so no test depends
// on what another left behind. bank_of fills a file with records whose answer is n % 100 and whose
// text is bank_text(n), which lets the checks work out what record n must hold. The fault enums
// are declared as metatypes because the data tables carry them as column values.
Q_DECLARE_METATYPE(bank_fault)
Q_DECLARE_METATYPE(line_fault)

namespace {

// A bank file of its own in a fresh game folder.
struct bank_fixture {
    // Must stay above path, whose initializer asks files for the folder: members are initialized
    // in the order of their declaration.
    temporary_game_folder files;
    QString path = files.folder().problem_bank_path();

    // Takes the raw bytes of the file, line ends included, so that a test can write damaged
    // content. Only the file name is passed on, as files.write places it in the folder itself.
    void write(const QByteArray& bytes) const {
        QVERIFY(files.write(QFileInfo(path).fileName(), bytes));
    }
};

} // namespace

// The second argument of read_problem_bank is the number of records the level needs. It matters
// for bank_fault::too_few_records, and 0 lets a bank of any size up to the maximum pass that
// check.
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
        // Blanks outside the quotes are dropped, before and after either field; the row on blanks
        // inside the text shows that those between the quotes stay.
        QTest::newRow("blanks around the fields")
            << QByteArray(" 7 , \"Seven.\" ") << 7 << QStringLiteral("Seven.");
        QTest::newRow("plus sign") << QByteArray("+8,\"Eight.\"") << 8 << QStringLiteral("Eight.");
        QTest::newRow("blanks kept inside the text")
            << QByteArray("3,\"  Three  .\"") << 3 << QStringLiteral("  Three  .");
        QTest::newRow("UTF-8 text")
            << QByteArray("5,\"F\xc3\xbcnf.\"") << 5 << QStringLiteral("Fünf.");
        // The byte FC cannot stand in UTF-8, so the text is taken as Windows-1252, where FC is ü
        // and 80 is the euro sign. In Latin-1 the byte 80 would be a control character.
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
        // QVERIFY leaves the test when there is no record, so the lines below never look into an
        // empty result.
        QVERIFY(record);
        QCOMPARE(record->problem_answer, answer);
        QCOMPARE(record->problem_text, text);
    }

    // Each line that is not a record, and what keeps it from being one.
    void bad_lines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<line_fault>("cause");
        QTest::newRow("empty line") << QByteArray("") << line_fault::empty_line;
        QTest::newRow("only blanks") << QByteArray("  \t ") << line_fault::empty_line;
        // The missing comma is told before the bad answer: this line has neither a comma nor a
        // number.
        QTest::newRow("free text") << QByteArray("hello world") << line_fault::no_comma;
        QTest::newRow("no comma") << QByteArray("5 \"Five.\"") << line_fault::no_comma;
        QTest::newRow("answer missing") << QByteArray(",\"Five.\"") << line_fault::answer_not_whole;
        QTest::newRow("answer not a number")
            << QByteArray("five,\"Five.\"") << line_fault::answer_not_whole;
        QTest::newRow("answer with a fraction")
            << QByteArray("5.5,\"Five.\"") << line_fault::answer_not_whole;
        QTest::newRow("a sign alone") << QByteArray("-,\"Five.\"") << line_fault::answer_not_whole;
        // The first field is the quoted text, so the line already fails as an answer, whatever
        // follows the comma.
        QTest::newRow("fields the wrong way round")
            << QByteArray("\"Five.\",5") << line_fault::answer_not_whole;
        QTest::newRow("text without quotes") << QByteArray("5,Five.") << line_fault::no_quotes;
        QTest::newRow("unclosed quote") << QByteArray("5,\"Five.") << line_fault::no_quotes;
        // The text would close before the word five, leaving more quotes behind, while the row
        // after this one leaves just a comma and a 6. Each has a cause of its own, because the
        // message words them differently.
        QTest::newRow("quote inside the text")
            << QByteArray("5,\"The \"five\".\"") << line_fault::quote_in_text;
        QTest::newRow("a field too many")
            << QByteArray("5,\"Five.\",6") << line_fault::more_after_text;
        // Two quotes with nothing between them are a proper quoted field, but a problem needs a
        // text that can be seen.
        QTest::newRow("empty text") << QByteArray("5,\"\"") << line_fault::blank_text;
        QTest::newRow("text of blanks") << QByteArray("5,\"   \"") << line_fault::blank_text;
        // The length is given because the literal holds NUL bytes; without it the array would end
        // at the first one and hold just the 5, which is a different fault. These five bytes are
        // also how a record starts in UTF-16 with the little end first.
        QTest::newRow("NUL bytes") << QByteArray("5\0,\0\"", 5) << line_fault::not_text;
    }
    void bad_lines() {
        QFETCH(QByteArray, line);
        QFETCH(line_fault, cause);
        // Starts as none, so a parser that refuses a line without setting a cause fails the
        // comparison below.
        line_fault why = line_fault::none;
        QVERIFY(!parse_problem_line(line, &why));
        QCOMPARE(why, cause);
    }

    void a_bank_file_is_read_whole_data() {
        QTest::addColumn<QByteArray>("line_end");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("CR LF") << QByteArray("\r\n") << QByteArray();
        QTest::newRow("LF only") << QByteArray("\n") << QByteArray();
        // A last line needs no line end to count as a record, so this row gives four.
        QTest::newRow("last line without its end")
            << QByteArray("\r\n") << QByteArray("4,\"Four.\"");
        // Empty lines after the last record are neither records nor faults. Between records an
        // empty line is a fault, as faults_in_the_file shows.
        QTest::newRow("empty lines after the last record")
            << QByteArray("\r\n") << QByteArray("4,\"Four.\"\r\n\r\n\r\n");
    }
    void a_bank_file_is_read_whole() {
        QFETCH(QByteArray, line_end);
        QFETCH(QByteArray, tail);
        bank_fixture fixture;
        fixture.write(bank_line(1, "One.") + line_end + bank_line(2, "Two.") + line_end +
                      bank_line(3, "Three.") + line_end + tail);
        // Both rows with a tail add a fourth record. The number is also passed as the count the
        // level needs, so a bank with exactly enough records has to pass.
        const int expected = tail.isEmpty() ? 3 : 4;

        const problem_bank_read read = read_problem_bank(fixture.path, expected);
        QVERIFY(read.ok());
        QCOMPARE(read.bank.record_count, expected);
        QCOMPARE(read.bank.bank_answers[1], 1);
        QCOMPARE(read.bank.bank_texts[1], QStringLiteral("One."));
        QCOMPARE(read.bank.bank_texts[3], QStringLiteral("Three."));
        // The entry after the last record can be read and is blank, so record_count is what marks
        // the end of the bank.
        QCOMPARE(read.bank.bank_texts[expected + 1], QString());
        QCOMPARE(read.bank.bank_answers[expected + 1], 0);
        // Index 0 is not a record.
        QCOMPARE(read.bank.bank_texts[0], QString());
        QCOMPARE(read.bank.bank_answers[0], 0);
    }

    // Records are numbered from 1 and index 0 stays blank, so a bank of 1020 records needs 1021
    // entries. An array sized by the record count alone would lose the last one.
    void a_full_bank_keeps_record_1020_at_index_1020() {
        bank_fixture fixture;
        fixture.write(bank_of(problem_bank::max_records));
        // The level needs fewer records than the file has; the surplus is kept and is no fault.
        const problem_bank_read read = read_problem_bank(fixture.path, 1007);
        QVERIFY(read.ok());
        QCOMPARE(read.bank.record_count, 1020);
        // By the rule of bank_of, 1020 % 100 is 20, and record 1007 below has the answer 7.
        QCOMPARE(read.bank.bank_answers[1020], 20);
        QCOMPARE(read.bank.bank_texts[1020], bank_text(1020));
        QCOMPARE(read.bank.bank_answers[1007], 7);
        QCOMPARE(read.bank.bank_texts[1], bank_text(1));
    }

    // Each damaged file: the fault, its first line, the records lost, and every other record
    // kept in its place.
    void faults_in_the_file_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("required");
        QTest::addColumn<bank_fault>("fault");
        QTest::addColumn<int>("line_number");
        // The numbers of the records that could not be kept, which are also their line numbers, as
        // each line up to the last record counts as one.
        QTest::addColumn<QList<int>>("lost");
        QTest::addColumn<int>("record_count");

        // The second and third arguments of bank_of put the given line in the place of that
        // record, here the third of five. The count stays 5, because a lost record still takes up
        // its number.
        QTest::newRow("malformed third line")
            << bank_of(5, 3, "oops") << 0 << bank_fault::malformed_line << 3 << QList{3} << 5;
        QTest::newRow("empty line between records")
            << bank_of(5, 3, "") << 0 << bank_fault::malformed_line << 3 << QList{3} << 5;
        QTest::newRow("malformed first line") << bank_of(4, 1, "5;\"Five.\"") << 0
                                              << bank_fault::malformed_line << 1 << QList{1} << 4;
        QTest::newRow("answer of 100 on line 5, of 1020")
            << bank_of(1020, 5, bank_line(100, "A hundred.")) << 0
            << bank_fault::answer_out_of_range << 5 << QList{5} << 1020;
        QTest::newRow("negative answer") << bank_of(2, 2, bank_line(-3, "Below zero.")) << 0
                                         << bank_fault::answer_out_of_range << 2 << QList{2} << 2;
        // Eleven digits do not fit an int, yet the line still has the form of a record, so the
        // fault is the range and not a malformed line.
        QTest::newRow("answer beyond 16 bits")
            << bank_of(2, 2, "99999999999,\"Huge.\"") << 0 << bank_fault::answer_out_of_range << 2
            << QList{2} << 2;
        QTest::newRow("several faults, the first told")
            << bank_of(9, 4, "x") + "\r\n\r\n" + bank_line(12, "Problem number 12.") + "\r\n"
            << 0 << bank_fault::malformed_line << 4 << QList{4, 10, 11} << 12;
        // The form is right and only the length is wrong: the digit, the comma and the two quotes
        // bring the line four bytes over the limit.
        QTest::newRow("a line beyond the limit")
            << bank_of(3, 2, "5,\"" + QByteArray(problem_bank::max_line_bytes, 'x') + '"') << 0
            << bank_fault::malformed_line << 2 << QList{2} << 3;
        // The fault stands on the first line that has no place, and the 1020 records before it are
        // kept, with none listed as lost.
        QTest::newRow("1021 records") << bank_of(1021) << 1007 << bank_fault::too_many_records
                                      << 1021 << QList<int>{} << 1020;
        // One record short of what is needed. No single line is to blame, so the line number is 0.
        QTest::newRow("fewer records than the level draws among")
            << bank_of(115) << 116 << bank_fault::too_few_records << 0 << QList<int>{} << 115;
        QTest::newRow("an empty file for a level that needs records")
            << QByteArray() << 116 << bank_fault::too_few_records << 0 << QList<int>{} << 0;
        QTest::newRow("a damaged line wins over too few records")
            << bank_of(3) + "7,\"Seven." << 116 << bank_fault::malformed_line << 4 << QList{4} << 4;
    }
    void faults_in_the_file() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, required);
        QFETCH(bank_fault, fault);
        QFETCH(int, line_number);
        QFETCH(QList<int>, lost);
        QFETCH(int, record_count);
        bank_fixture fixture;
        fixture.write(bytes);

        const problem_bank_read read = read_problem_bank(fixture.path, required);
        QVERIFY(!read.ok());
        QCOMPARE(read.fault, fault);
        QCOMPARE(read.line_number, line_number);
        QVERIFY(!read.detail.isEmpty());
        // Only the numbers are compared; what else a lost_record holds is tested through the
        // message.
        QList<int> lost_read;
        for (const lost_record& record : read.lost_records)
            lost_read.append(record.number);
        QCOMPARE(lost_read, lost);
        QCOMPARE(read.bank.record_count, record_count);
        // A lost record leaves a blank text and the answer 0 in its place, and the records after
        // it do not move up. If they did, a game that draws by number would get another problem.
        for (int n = 1; n <= record_count; ++n) {
            const bool is_lost = lost.contains(n);
            QCOMPARE(read.bank.bank_texts[n], is_lost ? QString() : bank_text(n));
            // An answer of 0 does not show a loss by itself, since record 100 has it too; the
            // blank text is what tells them apart.
            QCOMPARE(read.bank.bank_answers[n], is_lost ? 0 : n % 100);
        }
        // Nothing beyond the last record is in the bank.
        if (record_count < problem_bank::max_records)
            QCOMPARE(read.bank.bank_texts[record_count + 1], QString());
    }

    // What editors leave at the ends of lines and the start of a file.
    void line_ends_and_marks_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray three = bank_of(3);
        // The replacement works on a copy, as three is const and the next row needs it with its CR
        // LF line ends.
        QTest::newRow("CR alone") << QByteArray(three).replace("\r\n", "\r");
        // Unless the mark is passed over, its three bytes stand in front of the first answer,
        // which is then no number.
        QTest::newRow("a byte order mark before the first record") << "\xEF\xBB\xBF" + three;
        // All three kinds of line end in one file. The texts are spelled out here but have to
        // equal bank_text(n), which the test compares them with.
        QTest::newRow("mixed line ends") << bank_line(1, "Problem number 1.") + "\n" +
                                                bank_line(2, "Problem number 2.") + "\r" +
                                                bank_line(3, "Problem number 3.") + "\r\n";
    }
    void line_ends_and_marks() {
        QFETCH(QByteArray, bytes);
        bank_fixture fixture;
        fixture.write(bytes);
        const problem_bank_read read = read_problem_bank(fixture.path, 3);
        QVERIFY2(read.ok(), qPrintable(read.detail));
        QCOMPARE(read.bank.record_count, 3);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(read.bank.bank_texts[n], bank_text(n));
    }

    // Megabytes of line feeds after the records are trailing empty lines: read without keeping
    // them.
    void a_long_run_of_empty_lines_at_the_end() {
        bank_fixture fixture;
        // Over four million empty lines, far more than 1020: they must not be counted as records,
        // or the bank would be refused as too long.
        fixture.write(bank_of(3) + QByteArray(4 * 1024 * 1024, '\n'));
        const problem_bank_read read = read_problem_bank(fixture.path, 3);
        QVERIFY(read.ok());
        QCOMPARE(read.bank.record_count, 3);
    }

    // The message says exactly which problems are lost.
    void the_message_names_the_lost_problems_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason_ends");
        QTest::addColumn<QString>("advice_starts");
        // The expected advice stops at a semicolon because the test checks how the advice starts
        // and not all of it.
        QTest::newRow("one answer out of range")
            << bank_of(1020, 5, bank_line(100, "A hundred."))
            << "every answer must be a whole number from 0 to 99."
            << "Correct line 5 with a text editor, or install Corvanta again to put back the "
               "problem bank that came with it. Until then problem 5 of the bank is blank "
               "wherever a game draws it;";
        QTest::newRow("two neighbours and a run")
            << bank_of(20, 2, "x") + bank_of(0) + QByteArray("x\r\nx\r\ny\r\nz\r\nw\r\n") +
                   bank_line(26, "Problem number 26.") + "\r\n\r\n"
            << "In all, 6 lines cannot be read."
            << "Correct lines 2 and 21 to 25 with a text editor";
        // No line has a comma, so all four are faults of one kind and are told as a single run,
        // not one by one.
        QTest::newRow("every line of a file in another form")
            << QByteArray("a\rb\rc\rd\r") << "In all, 4 lines cannot be read."
            << "Correct lines 1 to 4 with a text editor";
    }
    void the_message_names_the_lost_problems() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason_ends);
        QFETCH(QString, advice_starts);
        bank_fixture fixture;
        fixture.write(bytes);
        // With 116 records needed these files, apart from the first, are also too short, but the
        // message has to speak of the damage.
        const auto text = describe_bank_fault(read_problem_bank(fixture.path, 116), 1);
        QVERIFY(text);
        QCOMPARE(text->what_failed, QStringLiteral("The problem bank is damaged:"));
        QVERIFY2(text->reason.endsWith(reason_ends), qPrintable(text->reason));
        QVERIFY2(text->advice.startsWith(advice_starts), qPrintable(text->advice));
    }

    // The detail is the line as it stands in the file, without its CR LF, so that it can be shown
    // and searched for.
    void the_offending_line_is_the_detail() {
        bank_fixture fixture;
        fixture.write(bank_of(2) + "150,\"Too big.\"\r\n");
        const problem_bank_read read = read_problem_bank(fixture.path, 0);
        QCOMPARE(read.fault, bank_fault::answer_out_of_range);
        QCOMPARE(read.detail, QStringLiteral("150,\"Too big.\""));
    }

    // The counterpart of the empty file among the faults: with 0 records needed the same file is
    // sound, so emptiness alone is no fault.
    void an_empty_file_is_sound_for_a_level_that_needs_no_records() {
        bank_fixture fixture;
        fixture.write(QByteArray());
        const problem_bank_read read = read_problem_bank(fixture.path, 0);
        QVERIFY(read.ok());
        QCOMPARE(read.bank.record_count, 0);
    }

    void a_file_that_cannot_be_used_data() {
        QTest::addColumn<QString>("in_its_place");
        QTest::addColumn<bank_fault>("fault");
        QTest::addColumn<QString>("told"); // in the message's reason
        // A null string leaves the place empty, so the reader finds nothing at the path.
        QTest::newRow("no such file")
            << QString() << bank_fault::missing << "There is no file of that name";
        QTest::newRow("a folder where the file should be")
            << "folder" << bank_fault::unreadable << "A folder of that name";
        // Opening a pipe to read normally waits until something opens it to write, and nothing
        // here does. The reader has to find out what the path is before it opens it, or this row
        // would hang.
        QTest::newRow("a named pipe") << "pipe" << bank_fault::unreadable << "It is a named pipe";
        // A device that delivers zeros without end: reading up to the end of the file would never
        // finish.
        QTest::newRow("a link to /dev/zero")
            << "/dev/zero" << bank_fault::unreadable << "It is a link to /dev/zero (a device)";
        // Told apart from a missing file, because here something of that name exists and it is the
        // link's target that is absent.
        QTest::newRow("a link to a missing file")
            << "<nowhere>/numbp2.dat" << bank_fault::dangling_link
            << "It is a link to <nowhere>/numbp2.dat, a file that does not exist.";
    }
    void a_file_that_cannot_be_used() {
        QFETCH(QString, in_its_place);
        QFETCH(bank_fault, fault);
        QFETCH(QString, told);
        bank_fixture fixture;
        QTemporaryDir nowhere;
        // The path of the temporary folder is known only at run time, so the table holds a
        // placeholder, replaced both in the link's target and in the expected message.
        in_its_place.replace(QStringLiteral("<nowhere>"), nowhere.path());
        told.replace(QStringLiteral("<nowhere>"), nowhere.path());
        // The words folder and pipe choose what to create, an empty text creates nothing, and any
        // other text is taken as the target of a link.
        if (in_its_place == QStringLiteral("folder"))
            QVERIFY(fixture.files.put_folder_in_place_of(
                QString::fromLatin1(problem_bank::default_name)));
        else if (in_its_place == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(fixture.path).constData(), 0600), 0);
        else if (!in_its_place.isEmpty())
            QVERIFY(QFile::link(in_its_place, fixture.path));

        // With 116 records needed an unusable file is also short of records, but the reason it
        // cannot be used is the fault to report.
        const problem_bank_read read = read_problem_bank(fixture.path, 116);
        QCOMPARE(read.fault, fault);
        QVERIFY(!read.detail.isEmpty());
        QCOMPARE(read.bank.record_count, 0);
        const auto text = describe_bank_fault(read, 1);
        QVERIFY(text);
        QVERIFY2(text->reason.contains(told), qPrintable(text->reason));
    }

    // The message tells what is wrong with each faulty line, grouped by cause.
    void the_message_tells_each_cause_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Begins with a blank so that it can follow the sentence before it directly. It is added
        // for faults in the form of a line; the messages on length, blank text, empty lines and
        // range do without it.
        const QString form = QStringLiteral(" Each line must hold a whole number (the answer), a "
                                            "comma and the problem's text in double quotes.");
        // Five megabytes on one line: the length is the fault to tell, although the line otherwise
        // has the right form.
        QTest::newRow("a first line of 5 MB")
            << bank_of(3, 1, "5,\"" + QByteArray(5 * 1024 * 1024, 'x') + '"')
            << "Line 1 is longer than 2000 characters.";
        QTest::newRow("a text of blanks")
            << bank_of(3, 2, "7,\"   \"")
            << "The text between the quotes on line 2 is empty or only blanks.";
        QTest::newRow("no comma") << bank_of(3, 1, "5 \"Five.\"")
                                  << "Line 1 has no comma after its answer." + form;
        QTest::newRow("an answer that is not a whole number")
            << bank_of(3, 2, "5.5,\"Five.\"")
            << "Line 2 does not begin with a whole number, its answer." + form;
        QTest::newRow("a text without quotes")
            << bank_of(3, 3, "5,Five.")
            << "The text on line 3 does not stand between two double quotes." + form;
        QTest::newRow("a quote inside the text")
            << bank_of(3, 3, "5,\"The \"five\".\"")
            << "The text on line 3 holds a double quote, which would end it early." + form;
        QTest::newRow("a field too many")
            << bank_of(3, 2, "5,\"Five.\",6")
            << "Line 2 goes on after the closing quote of its text." + form;
        QTest::newRow("an empty line between records") << bank_of(3, 2, "") << "Line 2 is empty.";
        QTest::newRow("two answers out of range")
            << bank_of(6, 4, "100,\"Four.\"").replace("6,\"Problem number 6.\"", "-6,\"Six.\"")
            << "The answers on lines 4 and 6 are outside 0 to 99; every answer must be a whole "
               "number from 0 to 99. In all, 2 lines cannot be read.";
        QTest::newRow("three causes, each told once, in the order of their first lines")
            << bank_of(1) + QByteArray(3000, 'y') + "\r\n7,\"  \"\r\n" + bank_of(1) +
                   QByteArray(2500, 'z') + "\r\n" + "7 \"Seven.\"\r\n"
            << "Lines 2 and 5 are longer than 2000 characters. The text between the quotes on "
               "line 3 is empty or only blanks. Line 6 has no comma after its answer." +
                   form + " In all, 4 lines cannot be read.";
    }
    void the_message_tells_each_cause() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        bank_fixture fixture;
        fixture.write(bytes);
        // No records are needed here, which keeps the size of these small banks out of the result.
        const auto text = describe_bank_fault(read_problem_bank(fixture.path, 0), -1);
        QVERIFY(text);
        QCOMPARE(text->what_failed, QStringLiteral("The problem bank is damaged:"));
        // The whole reason is compared, so the order of the causes, the joining blanks and the
        // total are fixed as well.
        QCOMPARE(text->reason, reason);
    }

    // A bank in another encoding is one fault of the whole file, not a fault on every line.
    void a_bank_in_another_encoding_is_told_as_a_whole_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("encoding");
        // bank_of gives bytes, and the encoders take a QString, so the bank is decoded first.
        const QString bank = QString::fromUtf8(bank_of(20));
        // An encoder keeps state and writes its mark only at the start of its output, so each row
        // has an encoder of its own.
        QStringEncoder little(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QStringEncoder big(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
        QStringEncoder without_mark(QStringConverter::Utf16LE);
        QStringEncoder wide(QStringConverter::Utf32LE, QStringConverter::Flag::WriteBom);
        // encode() returns an object that does its work when converted, so the conversion to
        // QByteArray is spelled out to put real bytes into the column.
        QTest::newRow("UTF-16, little end first") << QByteArray(little.encode(bank)) << "UTF-16";
        QTest::newRow("UTF-16, big end first") << QByteArray(big.encode(bank)) << "UTF-16";
        // Without a mark the encoding has to be told from the bytes themselves: for plain letters
        // and digits every second byte is zero.
        QTest::newRow("UTF-16 without a mark") << QByteArray(without_mark.encode(bank)) << "UTF-16";
        // The little-endian mark of UTF-32, FF FE 00 00, begins with the mark of UTF-16, FF FE.
        // The longer one has to be tried first, or this file would be told as UTF-16.
        QTest::newRow("UTF-32") << QByteArray(wide.encode(bank)) << "UTF-32";
    }
    void a_bank_in_another_encoding_is_told_as_a_whole() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, encoding);
        bank_fixture fixture;
        fixture.write(bytes);
        const problem_bank_read read = read_problem_bank(fixture.path, 116);
        QCOMPARE(read.fault, bank_fault::foreign_encoding);
        // For this fault the detail is the name of the encoding, not a line of the file.
        QCOMPARE(read.detail, encoding);
        QVERIFY(read.lost_records.empty());
        // Nothing is kept, and the 20 records against the 116 needed are not reported as too few:
        // the encoding comes first.
        QCOMPARE(read.bank.record_count, 0);
        const auto text = describe_bank_fault(read, 1);
        QVERIFY(text);
        QCOMPARE(text->what_failed,
                 QStringLiteral("The problem bank is in an encoding the game does not read:"));
        QVERIFY2(text->reason.startsWith("It is written in " + encoding + ", "),
                 qPrintable(text->reason));
        // No single line can be corrected in such a file, so the reason must not send the player
        // looking for one.
        QVERIFY(!text->reason.contains(QStringLiteral("line")));
    }
};

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(test_problem_bank)
#include "test_problem_bank.moc"
