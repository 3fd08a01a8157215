// The fields of a line: quoted texts, plain fields and commas, and the two forms of a number
// (a whole number that saturates, a decimal with a point and an exponent).
#include "core/files/fields.h"

#include <QByteArray>
#include <QTest>
#include <QVariant>

using namespace corvanta;

// Checks how a line of text is cut into fields and how a single field becomes a number. The table
// test gives the same field to whole_number and to decimal_number, since a field may be good for
// one and not for the other. The remaining tests lead one field_reader along a line: a call that
// succeeds moves its position on and a call that fails leaves it, so the order of the calls is
// part of what is tested.
class test_fields : public QObject {
    Q_OBJECT

private slots:
    // Each field as the two forms read it; an invalid QVariant: that form reads nothing.
    void numbers_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QVariant>("whole");
        QTest::addColumn<QVariant>("decimal");
        const QVariant none;
        QTest::newRow("digits") << QByteArray("42") << QVariant(42) << QVariant(42.0);
        QTest::newRow("zero") << QByteArray("0") << QVariant(0) << QVariant(0.0);
        QTest::newRow("a plus sign") << QByteArray("+8") << QVariant(8) << QVariant(8.0);
        QTest::newRow("a minus sign") << QByteArray("-1") << QVariant(-1) << QVariant(-1.0);
        // The length of the field is no reason to saturate: more digits than an int has room for
        // still give 12.
        QTest::newRow("leading zeros of any length")
            << QByteArray("000000000000000000012") << QVariant(12) << QVariant(12.0);
        QTest::newRow("just below the bound")
            << QByteArray("999999") << QVariant(999999) << QVariant(999999.0);
        // The whole form stops at the bound, while the decimal form gives the nearest double,
        // which for twenty nines is 1e20.
        QTest::newRow("digits past the bound saturate")
            << QByteArray("99999999999999999999") << QVariant(whole_number_bound) << QVariant(1e20);
        QTest::newRow("negative digits past the bound saturate")
            << QByteArray("-1000001") << QVariant(-whole_number_bound) << QVariant(-1000001.0);
        QTest::newRow("a fraction") << QByteArray("2.5") << none << QVariant(2.5);
        // A point or an exponent rules out the whole form even where the value is whole, as in 1.
        // and 1e3.
        QTest::newRow("no digits after the point") << QByteArray("1.") << none << QVariant(1.0);
        QTest::newRow("no digits before the point") << QByteArray("-.5") << none << QVariant(-0.5);
        QTest::newRow("an exponent") << QByteArray("1e3") << none << QVariant(1000.0);
        QTest::newRow("a capital exponent with its sign")
            << QByteArray("+25E-1") << none << QVariant(2.5);
        QTest::newRow("empty") << QByteArray() << none << none;
        QTest::newRow("a sign alone") << QByteArray("-") << none << none;
        QTest::newRow("two signs") << QByteArray("+-1") << none << none;
        QTest::newRow("a point alone") << QByteArray(".") << none << none;
        QTest::newRow("two points") << QByteArray("1.2.3") << none << none;
        QTest::newRow("an exponent without digits") << QByteArray("1e") << none << none;
        QTest::newRow("an exponent's sign alone") << QByteArray("1e+") << none << none;
        QTest::newRow("an exponent alone") << QByteArray("e5") << none << none;
        // A double ends near 1.8e308; past that the decimal form reads nothing instead of giving
        // infinity.
        QTest::newRow("beyond a double") << QByteArray("1e400") << none << none;
        QTest::newRow("digits beyond a double")
            << QByteArray("1" + QByteArray(400, '0')) << QVariant(whole_number_bound) << none;
        // Neither form strips blanks, and plain() hands them over with the field, so a caller that
        // allows them has to remove them first.
        QTest::newRow("a blank before it") << QByteArray(" 7") << none << none;
        QTest::newRow("a letter after the digits") << QByteArray("7a") << none << none;
        QTest::newRow("hexadecimal") << QByteArray("0x10") << none << none;
        QTest::newRow("an infinity") << QByteArray("inf") << none << none;
        QTest::newRow("a comma for the point") << QByteArray("1,5") << none << none;
    }
    void numbers() {
        QFETCH(QByteArray, field);
        QFETCH(QVariant, whole);
        QFETCH(QVariant, decimal);
        const std::optional<int> whole_read = whole_number(field);
        // An empty optional turns into an invalid QVariant, so one comparison covers values and
        // refusals, and a field read as 0 stays distinct from one not read.
        QCOMPARE(whole_read ? QVariant(*whole_read) : QVariant(), whole);
        const std::optional<double> decimal_read = decimal_number(field);
        QCOMPARE(decimal_read ? QVariant(*decimal_read) : QVariant(), decimal);
    }

    void a_record_of_quoted_and_plain_fields() {
        // The comma inside the first quotes belongs to the text, so this line has five fields and
        // not six.
        field_reader fields("\"Lee, Chan\",\"\",-1,#TRUE#,");
        QCOMPARE(fields.quoted(), std::optional<QByteArrayView>("Lee, Chan"));
        QVERIFY(fields.comma());
        QCOMPARE(fields.quoted(), std::optional<QByteArrayView>(""));
        QVERIFY(fields.comma());
        QCOMPARE(fields.plain(), QByteArrayView("-1"));
        // The reader stands at a comma here, so quoted() fails; the comma() after it succeeds only
        // because the failure moved nothing.
        QVERIFY(!fields.quoted());
        QVERIFY(fields.comma());
        QCOMPARE(fields.plain(), QByteArrayView("#TRUE#"));
        QVERIFY(fields.comma());
        // An empty last field, at the end of the line.
        QCOMPARE(fields.plain(), QByteArrayView(""));
        // An empty field and the end of the line can hold at one position, so a trailing comma
        // still yields a last field.
        QVERIFY(fields.at_end());
        QVERIFY(!fields.comma());
    }

    void blanks_are_passed_over_only_when_asked() {
        field_reader fields(" 7 ,\t \"Seven.\" x");
        QCOMPARE(fields.plain(), QByteArrayView(" 7 "));
        QVERIFY(fields.comma());
        // The reader stands on the tab before the quote, and quoted() wants the quote at the
        // position itself.
        QVERIFY(!fields.quoted());
        fields.skip_blanks();
        QCOMPARE(fields.quoted(), std::optional<QByteArrayView>("Seven."));
        fields.skip_blanks();
        QVERIFY(!fields.at_end());
        QCOMPARE(fields.plain(), QByteArrayView("x"));
        QVERIFY(fields.at_end());
    }

    void a_quote_that_is_not_closed_reads_nothing_and_stays() {
        field_reader fields("\"Ann,5");
        QVERIFY(!fields.quoted());
        // The same bytes are read again as a plain field, which keeps the opening quote and ends
        // at the comma.
        QCOMPARE(fields.plain(), QByteArrayView("\"Ann"));
        QVERIFY(fields.comma());
        QCOMPARE(fields.plain(), QByteArrayView("5"));
    }

    void a_quoted_text_ends_at_the_next_quote() {
        field_reader fields("\"A\"B\",x");
        QCOMPARE(fields.quoted(), std::optional<QByteArrayView>("A"));
        // There is no escape for a quote inside a text: after A the reader stands at B, and the
        // missing comma is how a caller notices.
        QVERIFY(!fields.comma());
        QCOMPARE(fields.plain(), QByteArrayView("B\""));
    }
};

QTEST_GUILESS_MAIN(test_fields)
#include "test_fields.moc"
