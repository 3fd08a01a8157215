// Breaking a help topic's text into printed lines by counting characters.
#include "core/frame/print_layout.h"

#include <QTest>

using namespace corvanta;

namespace {

// A line of `length` letters with blanks at the given positions, counted from 1.
QString line_with_blanks(int length, std::initializer_list<int> blanks) {
    // The text has no blanks but the requested ones, so each possible break is known. The letters
    // change from place to place, which makes a line cut one character off compare unequal.
    QString line;
    for (int position = 1; position <= length; ++position)
        line += QLatin1Char(static_cast<char>('a' + position % 26));
    // Positions must lie between 1 and length; the subtraction turns them into string indexes.
    for (const int position : blanks)
        line[position - 1] = QLatin1Char(' ');
    return line;
}

} // namespace

// The rows fix where a line may break: only before a blank, and only once more than 70 characters
// are counted. No character is lost, since the blank moves to the start of the next line.
class test_print_layout : public QObject {
    Q_OBJECT

private slots:
    void breaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");

        // The blank at 71 has exactly 70 characters before it and stays. The one at 75 has 74, so
        // left(74) ends just before it and mid(74) begins with it.
        const QString first = line_with_blanks(90, {60, 71, 75});
        QTest::newRow("blanks at 60, 71 and 75: the break comes before 75")
            << first << QStringList{first.left(74), first.mid(74)};

        const QString exactly = line_with_blanks(80, {71});
        QTest::newRow("a blank after exactly 70 counted characters stays")
            << exactly << QStringList{exactly};

        // The limit comes earlier here than on a first line. The expected break fits a count that
        // includes CR and LF: 2 + 69 = 71 characters stand before the blank at 70. The blank at 80
        // is then only 10 characters into the new line and stays.
        const QString after = line_with_blanks(90, {69, 70, 80});
        QTest::newRow("after CR LF the break comes at the first blank from 70")
            << QStringLiteral("Title line\r\n") + after
            << QStringList{QStringLiteral("Title line"), after.left(69), after.mid(69)};

        // By the same count 2 + 68 = 70 characters stand before this blank, which is not yet more
        // than 70.
        const QString second = line_with_blanks(90, {69});
        QTest::newRow("after CR LF a blank at 69 stays")
            << QStringLiteral("x\r\n") + second << QStringList{QStringLiteral("x"), second};

        const QString solid = line_with_blanks(200, {});
        QTest::newRow("a long line without blanks is printed whole") << solid << QStringList{solid};

        // The break is never moved back to an earlier blank, so the 190 letters after this one
        // stay on the same line.
        const QString early = line_with_blanks(200, {10});
        QTest::newRow("a long line whose only blank is early is printed whole")
            << early << QStringList{early};

        // The first break is before 80. The new line starts with that blank, so at 150 it holds 70
        // characters and goes on; at 160 it holds 80 and breaks. That gives lines of 79, 80 and 41
        // characters.
        const QString every_ten =
            line_with_blanks(200, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150,
                                   160, 170, 180, 190});
        QTest::newRow("the carried blank counts on the next line")
            << every_ten
            << QStringList{every_ten.left(79), every_ten.mid(79, 80), every_ten.mid(159)};

        // Without the new start, the blank at 30 would come after more than 90 counted characters
        // and break the second line. mid(62) skips the 60 letters and the CR LF.
        const QString reset =
            line_with_blanks(60, {}) + QStringLiteral("\r\n") + line_with_blanks(60, {30});
        QTest::newRow("the counter starts again at each CR")
            << reset << QStringList{reset.left(60), reset.mid(62)};

        QTest::newRow("empty lines stay")
            << QStringLiteral("one\r\n\r\ntwo") << QStringList{"one", "", "two"};
        QTest::newRow("an empty text is one empty line") << QString() << QStringList{""};
    }
    void breaks() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(printed_lines(break_for_printing(text)), lines);
    }

    // Checks the raw text, which the row tests see only after it is split: CR LF is inserted and
    // the blank after it is kept.
    void breaks_are_CR_LF_before_the_blank() {
        const QString text = line_with_blanks(80, {75});
        QCOMPARE(break_for_printing(text), text.left(74) + QStringLiteral("\r\n") + text.mid(74));
    }

    void a_topic_prints_its_title_an_empty_line_and_its_lines() {
        const QString text = line_with_blanks(90, {60, 71, 75}) + QStringLiteral("\r\nlast");
        const QStringList lines = topic_print_lines(QStringLiteral("Cubes"), text);
        // The title and empty line do not shift the count for the text: its first line still
        // breaks before 75, leaving 90 - 74 = 16 characters.
        QCOMPARE(lines, (QStringList{"Cubes", "", text.left(74), text.mid(74, 16), "last"}));
    }
};

QTEST_GUILESS_MAIN(test_print_layout)
#include "test_print_layout.moc"
