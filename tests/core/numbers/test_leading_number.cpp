// Reading a typed answer or a square's caption as a number.
#include "core/numbers/leading_number.h"

#include <QTest>

#include <cmath>

using namespace corvanta;

// Passes texts to leading_number and compares the double it gives back. Blanks, tabs and line
// feeds are dropped wherever they stand, then the decimal number at the start counts and whatever
// follows it is ignored. Numbers too large for a double have a slot of their own, which looks for
// an infinity and its sign.
class test_leading_number : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("digits") << QStringLiteral("18") << 18.0;
        QTest::newRow("blanks before and after") << QStringLiteral("  7  ") << 7.0;
        QTest::newRow("a blank inside: 1 8 reads 18") << QStringLiteral("1 8") << 18.0;
        QTest::newRow("tabs and line feeds dropped") << QStringLiteral("\t1\n2") << 12.0;
        QTest::newRow("letters after the number") << QStringLiteral("18abc") << 18.0;
        // A text without a number gives the same 0 as a typed 0, so the result alone cannot tell
        // the two apart.
        QTest::newRow("letters alone") << QStringLiteral("abc") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("7.0 is 7") << QStringLiteral("7.0") << 7.0;
        QTest::newRow("7.5") << QStringLiteral("7.5") << 7.5;
        QTest::newRow("a second point ends it") << QStringLiteral("1.2.3") << 1.2;
        QTest::newRow("a point first") << QStringLiteral(".5") << 0.5;
        QTest::newRow("a point alone") << QStringLiteral(".") << 0.0;
        QTest::newRow("signs") << QStringLiteral("-4") << -4.0;
        QTest::newRow("a plus sign") << QStringLiteral("+4") << 4.0;
        QTest::newRow("a sign alone") << QStringLiteral("-") << 0.0;
        QTest::newRow("an exponent") << QStringLiteral("1.5e1") << 15.0;
        QTest::newRow("a capital exponent with a sign") << QStringLiteral("25E-1") << 2.5;
        QTest::newRow("an exponent without digits is left out") << QStringLiteral("3e") << 3.0;
        QTest::newRow("a comma ends it") << QStringLiteral("1,000") << 1.0;
        // Here the carriage return stays in and ends the number at 1, where the line feed in the
        // row for "\t1\n2" vanished and let 1 and 2 join to 12.
        QTest::newRow("a carriage return is not dropped") << QStringLiteral("1\r2") << 1.0;
        // The 0 is read and the x ends it; a reader that knew hexadecimal would give 16.
        QTest::newRow("a radix prefix reads as 0") << QStringLiteral("0x10") << 0.0;
        QTest::newRow("another exponent letter ends it") << QStringLiteral("1d2") << 1.0;
        QTest::newRow("a digit of another script ends it")
            << QStringLiteral("4\u0661") << 4.0; // Arabic-Indic one
        QTest::newRow("too small for a double is 0") << QStringLiteral("1e-999") << 0.0;
    }
    void texts() {
        QFETCH(QString, text);
        QFETCH(double, number);
        // QCOMPARE allows doubles a tiny relative difference, which lets 1.2 pass without matching
        // to the last bit; around 0 that margin shrinks to nothing.
        QCOMPARE(leading_number(text), number);
    }

    // Too large for a double: an infinity, which no answer equals.
    void too_large_is_no_answer() {
        QVERIFY(std::isinf(leading_number(QStringLiteral("1e999"))));
        // std::isinf is true for both infinities, so the sign needs this check of its own.
        QVERIFY(leading_number(QStringLiteral("-1e999")) < 0);
        QVERIFY(std::isinf(leading_number(QStringLiteral("-1e999"))));
    }
};

QTEST_GUILESS_MAIN(test_leading_number)
#include "test_leading_number.moc"
