// How a name read from the score file is shown: what is not text in it marked and never obeyed,
// a name of blanks shown as something, a long name cut between whole characters.
#include "core/frame/shown_name.h"

#include <QTest>

using namespace corvanta;

namespace {

// Expected strings are built from the header's own constant, so they follow if the mark is
// changed.
const QChar mark(hidden_character_mark);

QString n_letters(qsizetype count) {
    return QString(count, QLatin1Char('N'));
}

} // namespace

// Three layers are tested: a name as shown in full, a name cut to a limit, and the cut alone.
// Limits count code points, not UTF-16 units, but the cut falls only between characters as a
// reader sees them, so the result may be shorter than the limit.
class test_shown_name : public QObject {
    Q_OBJECT

private slots:
    void names_as_shown_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a plain name") << "Ann Lee"
                                      << "Ann Lee";
        QTest::newRow("nothing") << ""
                                 << "";
        QTest::newRow("blanks around a name stay") << "  Ann Lee "
                                                   << "  Ann Lee ";
        // The joiner U+200D is invisible too, but it holds the family emoji together, so it must
        // not be marked.
        QTest::newRow("letters of other scripts, accents, emoji")
            << "Zoe\u0301 Ирина 👨\u200D👩\u200D👧 🇫🇷 👍🏽"
            << "Zoe\u0301 Ирина 👨\u200D👩\u200D👧 🇫🇷 👍🏽";
        // The non-joiner U+200C changes how Persian letters are shaped and belongs to the
        // spelling, so it stays as well.
        QTest::newRow("a zero-width non-joiner in a Persian name")
            << "\u0645\u06CC\u200C\u0646\u0627"
            << "\u0645\u06CC\u200C\u0646\u0627";
        // The name is put together from parts because a plain C string would end at the NUL.
        QTest::newRow("a NUL does not pass for a blank")
            << QStringLiteral("Ann") + QChar(0) + QStringLiteral("Lee")
            << QStringLiteral("Ann") + mark + QStringLiteral("Lee");
        // Only the escape character is replaced. The rest of the sequence, [31m, is ordinary text
        // and stays visible.
        QTest::newRow("a bell and an escape sequence")
            << "\aBo\x1b[31m" << mark + QStringLiteral("Bo") + mark + QStringLiteral("[31m");
        // The literal is split after \x7f because C is a hex digit and would otherwise be read as
        // part of the escape.
        QTest::newRow("a tab, DEL and a C1 control")
            << "A\tB\x7f"
               "C\u0085"
            << QStringLiteral("A") + mark + QStringLiteral("B") + mark + QStringLiteral("C") + mark;
        QTest::newRow("a right-to-left override does not turn the name round")
            << "Dan\u202Etxt.exe Kay"
            << QStringLiteral("Dan") + mark + QStringLiteral("txt.exe Kay");
        QTest::newRow("embeddings, their end and isolates")
            << "\u202A\u202B\u202C\u202DA\u2066\u2067\u2068\u2069"
            << QString(4, mark) + QStringLiteral("A") + QString(4, mark);
        QTest::newRow("a line separator does not break the line")
            << "Ann\u2028Lee\u2029" << QStringLiteral("Ann") + mark + QStringLiteral("Lee") + mark;
        // U+10FFFF takes two UTF-16 units but gets one mark, so the expected text has three marks,
        // not four.
        QTest::newRow("noncharacters")
            << "A\uFFFE\uFDD0\U0010FFFF" << QStringLiteral("A") + QString(3, mark);
        // Single halves cannot be written as characters in a string literal, so they are added as
        // QChar values.
        QTest::newRow("half of a pair, either half")
            << QChar(0xDE00) + QStringLiteral("Ann") + QChar(0xD83D)
            << mark + QStringLiteral("Ann") + mark;
        QTest::newRow("one blank") << " "
                                   << "(1 space)";
        QTest::newRow("three blanks") << "   "
                                      << "(3 spaces)";
        // The no-break space and the zero-width space count as blanks here, one each. A name of
        // these alone would look empty, so the count is shown instead.
        QTest::newRow("no-break and zero-width spaces alone") << "\u00A0\u200B"
                                                              << "(2 spaces)";
        // The tab becomes a mark, so the name is no longer blank and keeps its two spaces instead
        // of turning into a count.
        QTest::newRow("a tab among blanks shows") << " \t " << QStringLiteral(" ") + mark + " ";
    }
    void names_as_shown() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(shown_name(name), shown);
        // Applies the check to the output, which also requires that the mark itself does not count
        // as a hidden character.
        QVERIFY(!holds_hidden_character(shown_name(name)));
    }

    void long_names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("shown");
        // The ellipsis comes on top of the limit: a limit of 3 gives "Ann" and the ellipsis, four
        // characters in all.
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("at the limit") << "Annabel" << 7 << "Annabel";
        QTest::newRow("beyond it: an ellipsis") << "Annabel" << 3 << "Ann" + ellipsis;
        // 99 letters and the emoji make 100 code points but 101 UTF-16 units; a cut by units would
        // leave half a pair.
        QTest::newRow("an emoji at the limit is kept whole")
            << n_letters(99) + "😀x" << 100 << n_letters(99) + "😀" + ellipsis;
        QTest::newRow("an emoji past the limit is left out, not halved")
            << n_letters(100) + "😀" << 100 << n_letters(100) + ellipsis;
        // The bare e would fit as the 100th character, but its accent would be the 101st. Cutting
        // between them would change the letter, so both go.
        QTest::newRow("a letter keeps its accent: both left out")
            << n_letters(99) + "e\u0301" << 100 << n_letters(99) + ellipsis;
        // A flag is two code points, here the 100th and 101st. The first alone would show as a
        // lone letter symbol.
        QTest::newRow("a flag is not split")
            << n_letters(99) + "🇫🇷" << 100 << n_letters(99) + ellipsis;
        // The mark takes the place of one character: 98 letters, the mark and one N fill the limit
        // of 100, and the last N gives way to the ellipsis.
        QTest::newRow("a hidden character within the limit is marked")
            << n_letters(98) + "\u202E" + "NN" << 100 << n_letters(98) + mark + "N" + ellipsis;
        QTest::newRow("a million letters")
            << n_letters(1'000'000) << 100 << n_letters(100) + ellipsis;
        // The count covers the whole name, not the first 100 characters, and no ellipsis is added.
        QTest::newRow("blanks alone, however many")
            << QString(500, QLatin1Char(' ')) << 100 << "(500 spaces)";
    }
    void long_names() {
        QFETCH(QString, name);
        QFETCH(int, limit);
        QFETCH(QString, shown);
        QCOMPARE(shown_name(name, limit), shown);
    }

    void whole_characters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        QTest::newRow("within") << "Ann" << 3 << "Ann";
        // Three emoji and two joiners make five code points; with the A that is exactly 6.
        QTest::newRow("a family of five characters fits in five")
            << "A👨\u200D👩\u200D👧" << 6 << "A👨\u200D👩\u200D👧";
        // One short of the whole family drops all of it, even though four of its code points would
        // fit.
        QTest::newRow("... and not in four") << "A👨\u200D👩\u200D👧" << 5 << "A";
        QTest::newRow("an emoji is one character, not two units") << "😀😀😀" << 2 << "😀😀";
        QTest::newRow("a skin tone stays with its hand") << "A👍🏽" << 2 << "A";
        // The first three code points join into one syllable and the fourth begins another, so the
        // cut at 3 falls between syllables.
        QTest::newRow("Hangul syllables in parts")
            << "\u1100\u1161\u11A8\u1100" << 3 << "\u1100\u1161\u11A8";
        QTest::newRow("nothing") << "Ann" << 0 << "";
    }
    void whole_characters() {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, kept);
        QCOMPARE(whole_characters_within(text, limit), kept);
        // Ties the expected text to character_count, the unit in which the limit is given. Kept
        // text may fall below the limit but not exceed it.
        QVERIFY(character_count(kept) <= limit);
    }
};

QTEST_GUILESS_MAIN(test_shown_name)
#include "test_shown_name.moc"
