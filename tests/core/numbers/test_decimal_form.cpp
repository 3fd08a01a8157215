// The written form of a decimal number: how much of a text's start it takes, and when a whole
// text is one.
#include "core/numbers/decimal_form.h"

#include <QTest>

using namespace corvanta;

// Measures with decimal_prefix_of how many bytes at the start of a text form a decimal number, and
// asks is_decimal_form whether the text is such a number from end to end. Both get the same view
// in each row. The second answer is true just where the length is above 0 and equals the size of
// the text.
class test_decimal_form : public QObject {
    Q_OBJECT

private slots:
    void the_number_at_the_start_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("mantissa_end");
        QTest::addColumn<bool>("whole_text");
        QTest::newRow("digits") << QByteArray("42") << 2 << 2 << true;
        QTest::newRow("a sign and a point") << QByteArray("-3.5") << 4 << 4 << true;
        QTest::newRow("a point before the digits") << QByteArray("+.5") << 3 << 3 << true;
        QTest::newRow("a point after them") << QByteArray("7.") << 2 << 2 << true;
        // The mantissa 12.5 ends at 4 and e3 carries the number on to 6; the x is left over, so
        // the whole text is not a number.
        QTest::newRow("an exponent") << QByteArray("12.5e3x") << 6 << 4 << false;
        QTest::newRow("a signed exponent") << QByteArray("1E-2") << 4 << 1 << true;
        QTest::newRow("an E with no digits stays out") << QByteArray("1e") << 1 << 1 << false;
        QTest::newRow("nor with a sign alone") << QByteArray("1E+") << 1 << 1 << false;
        QTest::newRow("a second point ends it") << QByteArray("1.2.3") << 3 << 3 << false;
        QTest::newRow("a sign alone") << QByteArray("-") << 0 << 0 << false;
        QTest::newRow("a point alone") << QByteArray(".") << 0 << 0 << false;
        QTest::newRow("an exponent alone") << QByteArray("e5") << 0 << 0 << false;
        QTest::newRow("a blank first") << QByteArray(" 5") << 0 << 0 << false;
        QTest::newRow("nothing") << QByteArray() << 0 << 0 << false;
    }
    void the_number_at_the_start() {
        QFETCH(QByteArray, text);
        QFETCH(int, length);
        QFETCH(int, mantissa_end);
        QFETCH(bool, whole_text);
        // The view borrows the bytes of text, which must outlive it. Its length is passed along,
        // so no end marker is looked for.
        const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
        const decimal_prefix prefix = decimal_prefix_of(view);
        QCOMPARE(static_cast<int>(prefix.length), length);
        // With no number there is no mantissa to speak of, so the 0 in that column is not compared
        // for rows of length 0.
        if (length > 0)
            QCOMPARE(static_cast<int>(prefix.mantissa_end), mantissa_end);
        QCOMPARE(is_decimal_form(view), whole_text);
    }
};

QTEST_GUILESS_MAIN(test_decimal_form)
#include "test_decimal_form.moc"
