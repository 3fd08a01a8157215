// The committed problem bank: made by our generator, read by the game's own reader, and fit for
// the levels that draw from it.
#include "core/files/problem_bank.h"
#include "core/numbers/clue_scan.h"
#include "core/numbers/clue_words.h"
#include "platform/design_fonts.h"

#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace corvanta;

namespace {

// Without the environment variable the path starts at /resources, and reading the bank in
// initTestCase() is where that shows.
QString committed_bank_path() {
    return qEnvironmentVariable("CORVANTA_SOURCE_DIR") + QStringLiteral("/resources/") +
           QString::fromLatin1(problem_bank::default_name);
}

// A file that cannot be opened gives the same empty array as an empty file, so callers learn of it
// only through their own comparisons.
QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Number words as a reader meets them: "seven", "twenty-five", "third", "twenty-first".
const QHash<QString, int>& number_words() {
    // Built once, on the first call, and shared by later calls.
    static const QHash<QString, int> words = [] {
        // The position in each list is the value, so the blanks at the front are padding: they
        // keep "one" at 1 and "twenty" at 2, for 2 x 10. The loops below start past them, so that
        // no empty word enters the table.
        const QStringList ones = {"",        "one",     "two",       "three",    "four",
                                  "five",    "six",     "seven",     "eight",    "nine",
                                  "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                  "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
        const QStringList tens = {"",      "",      "twenty",  "thirty", "forty",
                                  "fifty", "sixty", "seventy", "eighty", "ninety"};
        const QStringList firsts = {"",          "first",       "second",     "third",
                                    "fourth",    "fifth",       "sixth",      "seventh",
                                    "eighth",    "ninth",       "tenth",      "eleventh",
                                    "twelfth",   "thirteenth",  "fourteenth", "fifteenth",
                                    "sixteenth", "seventeenth", "eighteenth", "nineteenth"};
        const QStringList tenths = {"",         "",         "twentieth",  "thirtieth", "fortieth",
                                    "fiftieth", "sixtieth", "seventieth", "eightieth", "ninetieth"};
        // Zero, hundred and thousand are listed although no record may name them: a word missing
        // here would be passed over, and the range check could not object to it.
        QHash<QString, int> all = {{"zero", 0},   {"hundred", 100}, {"thousand", 1000},
                                   {"dozen", 12}, {"once", 1},      {"twice", 2}};
        for (int n = 1; n < 20; ++n) {
            all.insert(ones[n], n);
            all.insert(firsts[n], n);
        }
        for (int t = 2; t < 10; ++t) {
            all.insert(tens[t], 10 * t);
            all.insert(tenths[t], 10 * t);
            for (int n = 1; n < 10; ++n) {
                // Only the last part of a compound turns into an ordinal, so the tens word serves
                // both: "twenty-five" and "twenty-first" become 20 + 5 and 20 + 1.
                all.insert(tens[t] + "-" + ones[n], 10 * t + n);
                all.insert(tens[t] + "-" + firsts[n], 10 * t + n);
            }
        }
        return all;
    }();
    return words;
}

// Every number a text names, in digits or in words; "two-digit" names 2.
QList<int> numbers_in(const QString& text) {
    QList<int> numbers;
    // A token is a run of digits or a run of letters with inner hyphens, and is never empty, so
    // front() has a character to read. Hyphens do not join digits to letters: "2-digit" gives "2"
    // and then "digit".
    static const QRegularExpression tokens(QStringLiteral("[0-9]+|[A-Za-z]+(?:-[A-Za-z]+)*"));
    for (auto it = tokens.globalMatch(text); it.hasNext();) {
        const QString token = it.next().captured().toLower();
        if (token.front().isDigit()) {
            // A run of digits too long for an int reads as 0, which lies below the lowest number
            // allowed and so still fails the range check.
            numbers << token.toInt();
            continue;
        }
        // The whole token is tried before its parts. Split first, "twenty-five" would count as 20
        // and 5 instead of 25.
        if (const auto whole = number_words().constFind(token); whole != number_words().cend()) {
            numbers << *whole;
            continue;
        }
        // Parts that are no number words are dropped without notice, such as "digit" in
        // "two-digit".
        for (const QString& part : token.split('-')) {
            if (const auto found = number_words().constFind(part); found != number_words().cend())
                numbers << *found;
        }
    }
    return numbers;
}

// A run of records, both ends included, with the largest number that its texts and answers may
// hold.
struct stretch {
    int first;
    int last;
    int largest;
};

} // namespace

// The data table stores its values through Qt's meta types, which this makes known for stretch.
// The macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(stretch)

class test_problem_bank_file : public QObject {
    Q_OBJECT

    problem_bank bank;

private slots:
    // Qt Test runs this before the other tests and skips them if it fails, so they can use the
    // bank without checking that it was read. The message names the line at which reading stopped.
    void initTestCase() {
        const problem_bank_read read = read_problem_bank(committed_bank_path(), 1007);
        QVERIFY2(read.ok(),
                 qPrintable(QStringLiteral("line %1: %2").arg(read.line_number).arg(read.detail)));
        bank = read.bank;
    }

    // The generator writes into a temporary folder and the result is compared byte for byte, so
    // neither a hand edit of the bank nor a generator change without a new bank gets through.
    void the_committed_file_is_what_the_generator_writes() {
        QTemporaryDir folder;
        const QString written = folder.filePath(QStringLiteral("numbp2.dat"));
        QProcess generator;
        generator.start(QStringLiteral(BANK_GENERATOR), {written});
        // The limit is in milliseconds, five minutes. A generator that cannot be started gives
        // false here as well.
        QVERIFY(generator.waitForFinished(300'000));
        // Checked before the exit code, which means something only after a normal exit.
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
        qInfo("%s", generator.readAllStandardOutput().trimmed().constData());

        const QByteArray committed = file_bytes(committed_bank_path());
        const QByteArray fresh = file_bytes(written);
        // The lines are compared only to name the first one that differs. Splitting at the line
        // feed leaves the carriage return in the line, so a changed line ending is found too.
        if (committed != fresh) {
            const QList<QByteArray> old_lines = committed.split('\n');
            const QList<QByteArray> new_lines = fresh.split('\n');
            for (qsizetype i = 0; i < std::min(old_lines.size(), new_lines.size()); ++i) {
                QVERIFY2(old_lines[i] == new_lines[i],
                         qPrintable(QStringLiteral("line %1 differs; rebuild the target "
                                                   "problem_bank_file and commit the file")
                                        .arg(i + 1)));
            }
        }
        // Catches what the loop cannot see: when one file merely goes on after the other ends, all
        // the lines they share are equal and only the sizes differ.
        QCOMPARE(fresh.size(), committed.size());
    }

    void every_record_is_a_line_of_its_own() {
        const QByteArray bytes = file_bytes(committed_bank_path());
        QCOMPARE(bank.record_count, problem_bank::max_records);
        // Equal counts of CR LF pairs and of line feeds mean that no line feed stands alone. With
        // the last check, that nothing follows the final line end, they give one line to each
        // record.
        QCOMPARE(bytes.count("\r\n"), qsizetype(problem_bank::max_records));
        QCOMPARE(bytes.count('\n'), qsizetype(problem_bank::max_records));
        QVERIFY(bytes.endsWith("\r\n"));
        // Plain ASCII reads the same in the game's UTF-8 and in Windows-1252.
        for (const char c : bytes)
            QVERIFY(static_cast<unsigned char>(c) < 0x80);
    }

    // The stretches follow one another without a gap, from 1 to 1020. If the limit between two of
    // them moves, the end of one row and the start of the next must change together.
    void numbers_and_answers_stay_in_their_range_data() {
        QTest::addColumn<stretch>("range");
        QTest::newRow("levels three and four: 1 to 10") << stretch{1, 116, 10};
        QTest::newRow("levels five and six: 1 to 25") << stretch{117, 361, 25};
        QTest::newRow("levels seven to nine: up to 99") << stretch{362, 1007, 99};
        QTest::newRow("the rest of the bank") << stretch{1008, 1020, 99};
    }
    // Records count from 1. An answer may be 0, as for two equal primes subtracted, but a number
    // named in a text must be at least 1. In records 1 to 116 a text naming 11 fails, and so does
    // an answer of 11.
    void numbers_and_answers_stay_in_their_range() {
        QFETCH(stretch, range);
        for (int n = range.first; n <= range.last; ++n) {
            const QString& text = bank.bank_texts[n];
            const QString where = QStringLiteral("record %1: %2").arg(n).arg(text);
            QVERIFY2(bank.bank_answers[n] >= 0 && bank.bank_answers[n] <= range.largest,
                     qPrintable(where));
            for (const int number : numbers_in(text))
                QVERIFY2(number >= 1 && number <= range.largest, qPrintable(where));
        }
    }

    // Tests the helper itself. If numbers_in() overlooked a number, the range test would pass
    // without having checked it.
    void the_range_check_reads_numbers_as_a_child_does_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("digits") << "The remainder when 17 is divided by 5." << QList<int>{17, 5};
        QTest::newRow("counts and places in words")
            << "The sum of the first two primes." << QList<int>{1, 2};
        QTest::newRow("compound words")
            << "The twenty-third prime and forty-two." << QList<int>{23, 42};
        // "two-digit" is not in the table as a whole, so its parts are tried and only "two"
        // counts.
        QTest::newRow("inside a hyphenated word")
            << "The largest two-digit square number." << QList<int>{2};
        QTest::newRow("zero and hundred are out of every range")
            << "Zero and a hundred." << QList<int>{0, 100};
        QTest::newRow("a capital first letter") << "Seven." << QList<int>{7};
        QTest::newRow("no numbers") << "The only even prime." << QList<int>{};
    }
    void the_range_check_reads_numbers_as_a_child_does() {
        QFETCH(QString, text);
        QFETCH(QList<int>, numbers);
        QCOMPARE(numbers_in(text), numbers);
    }

    void every_text_reads_as_a_short_phrase() {
        for (int n = 1; n <= problem_bank::max_records; ++n) {
            const QString& text = bank.bank_texts[n];
            const QString where = QStringLiteral("record %1: %2").arg(n).arg(text);
            QVERIFY2(text.front().isUpper() && text.endsWith('.'), qPrintable(where));
            // simplified() trims both ends and makes each run of blanks one space, so a text equal
            // to its own result has no stray blanks.
            QVERIFY2(text.simplified() == text, qPrintable(where));
            // With the final period cut off no other may remain, which keeps a record to one
            // sentence.
            QVERIFY2(!text.chopped(1).contains('.'), qPrintable(where));
        }
    }

    // The game's question label is 400 by 60 pixels in Arial 12 bold, three lines.
    void every_text_fits_the_question_label() {
        const QFontMetrics metrics(design_font(QStringLiteral("Arial"), 12, bold));
        for (int n = 1; n <= problem_bank::max_records; ++n) {
            const QString& text = bank.bank_texts[n];
            // The width is the label's, and the text wraps to it. The 1000 is only room to lay out
            // the lines; the height that comes back is what the text takes up.
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, 400, 1000), Qt::TextWordWrap, text);
            QVERIFY2(needed.height() <= 60,
                     qPrintable(QStringLiteral("record %1 needs %2 pixels: %3")
                                    .arg(n)
                                    .arg(needed.height())
                                    .arg(text)));
        }
    }

    void no_text_comes_twice() {
        QHash<QString, int> seen;
        for (int n = 1; n <= problem_bank::max_records; ++n) {
            // Texts that differ only in capitals or blanks are the same problem to a child.
            const QString key = bank.bank_texts[n].toLower().simplified();
            // The table keeps the record number for each text, so the message can name the earlier
            // record along with this one.
            QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("records %1 and %2: %3")
                                                         .arg(seen.value(key))
                                                         .arg(n)
                                                         .arg(bank.bank_texts[n])));
            seen.insert(key, n);
        }
    }

    void most_texts_give_a_clue() {
        int with_clue = 0;
        for (int n = 1; n <= problem_bank::max_records; ++n) {
            if (!clue_scan(bank.bank_texts[n]).isEmpty())
                ++with_clue;
        }
        // Without the conversion this would divide two integers and give 0 for anything short of a
        // full bank.
        const double share = double(with_clue) / problem_bank::max_records;
        qInfo("%d of %d records hold a clue word: %.1f%%", with_clue, problem_bank::max_records,
              100 * share);
        QVERIFY(share >= 0.90);
    }

    // "Seven" holds "even": the clue scan would show the definition of even numbers beside it.
    void every_clue_word_found_is_the_word_meant() {
        // Matches when the text before a find ends in a letter. In "Seven" the find "even" starts
        // at 1, the text before it is "S", and the record fails. What follows the word is not
        // looked at, so "primes" passes for "prime".
        static const QRegularExpression inside_a_word(QStringLiteral("[A-Za-z]$"));
        for (int n = 1; n <= problem_bank::max_records; ++n) {
            const QString& text = bank.bank_texts[n];
            for (const QString& word : clue_words()) {
                // The search goes on one character after each find, so a good first occurrence
                // cannot hide a bad later one.
                for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1))
                    QVERIFY2(!inside_a_word.match(text.left(at)).hasMatch(),
                             qPrintable(QStringLiteral("record %1, \"%2\" inside a word: %3")
                                            .arg(n)
                                            .arg(word)
                                            .arg(text)));
            }
        }
    }

    // "unique" changes the answer, because without it a number may be taken twice. So the bank
    // needs enough texts with the word, and at least half without it. A text counts once, however
    // often it holds the word.
    void unique_is_taught_both_ways() {
        int with_unique = 0;
        for (int n = 1; n <= problem_bank::max_records; ++n)
            with_unique += bank.bank_texts[n].contains(QStringLiteral("unique")) ? 1 : 0;
        QVERIFY(with_unique >= 20);
        QVERIFY(with_unique <= problem_bank::max_records / 2);
    }

    // Answers worked out by hand, one or two of each template.
    void answers_checked_by_hand_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("answer");
        QTest::newRow("the glossary's own example, where 1 + 1 counts")
            << "The first sum of two counting numbers." << 2;
        QTest::newRow("without unique a number may be taken twice")
            << "The smallest difference between two primes." << 0;
        QTest::newRow("unique leaves 1 and 25, not 5 and 5")
            << "The smaller of two unique counting numbers whose product is 25." << 1;
        QTest::newRow("unique: 3 and 7, not 5 and 5")
            << "The product of two unique primes whose sum is 10." << 21;
        // 17 + 29 = 46, and the difference is 12. With 23 taken twice it would be 0.
        QTest::newRow("unique: 17 and 29, not 23 and 23")
            << "The difference of two unique two-digit primes whose sum is 46." << 12;
        QTest::newRow("non-consecutive: 10 and 13, not 11 and 12")
            << "The larger of two unique non-consecutive two-digit numbers whose sum is 23." << 13;
        QTest::newRow("three unique primes: 2, 3 and 5")
            << "The smallest sum of three unique primes." << 10;
        QTest::newRow("consecutive primes 2, 3 and 5")
            << "The smallest of three consecutive primes whose sum is 10." << 2;
        QTest::newRow("the gap from 7 to 11 or 13 to 17")
            << "The largest difference between two consecutive primes less than 20." << 4;
        QTest::newRow("6 has 1, 2, 3 and 6")
            << "The smallest number with exactly four factors." << 6;
        QTest::newRow("15 has 1, 3, 5 and 15; 9 has three")
            << "The smallest odd number with exactly four factors." << 15;
        QTest::newRow("16 has 1, 2, 4, 8 and 16")
            << "The smallest two-digit number with exactly five factors." << 16;
        QTest::newRow("1 + 2 + 5 + 10") << "The sum of the factors of 10." << 18;
        // A square less one is (n - 1) x (n + 1). For n above 2 both factors exceed 1, so only 4 -
        // 1 = 3 is prime.
        QTest::newRow("4 - 1, the only such prime")
            << "The only prime that is one less than a square number." << 3;
        QTest::newRow("19 - 2") << "The largest difference between two primes less than 20." << 17;
        // The next such square, 25 = 2 x 9 + 7, is larger.
        QTest::newRow("16 = 9 + 7") << "The smallest two-digit square number that leaves a "
                                       "remainder of 7 when divided by 9."
                                    << 16;
        QTest::newRow("29 = 4 x 7 + 1")
            << "The largest prime less than 30 that leaves a remainder of 1 when divided by 7."
            << 29;
        QTest::newRow("10 has four factors; 1 x 0") << "The product of the digits of the smallest "
                                                       "two-digit number with exactly four factors."
                                                    << 0;
        QTest::newRow("5 and 7") << "The difference of two primes whose product is 35." << 2;
        QTest::newRow("19 = 12 + 7") << "The remainder when 19 is divided by 12." << 7;
    }
    void answers_checked_by_hand() {
        QFETCH(QString, text);
        QFETCH(int, answer);
        // The search goes by text, not by record number, so the rows hold even when the generator
        // puts the records in another order.
        for (int n = 1; n <= problem_bank::max_records; ++n) {
            if (bank.bank_texts[n] == text) {
                QCOMPARE(bank.bank_answers[n], answer);
                return;
            }
        }
        // Reached only when no record matched. Without it a row whose text has left the bank would
        // pass unchecked.
        QFAIL("the text is not in the bank");
    }
};

QTEST_MAIN(test_problem_bank_file)
#include "test_problem_bank_file.moc"
