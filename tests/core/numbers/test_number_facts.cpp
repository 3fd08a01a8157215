// The number facts against values known by heart and from tables.
#include "core/numbers/number_facts.h"

#include <QTest>

using namespace corvanta;

// Compares the yes-or-no facts about a number, the count of those that hold and the list of its
// factors with known values. facts_of gathers the six separate answers into one number_properties,
// so that a row can compare and count them together. A sweep over 1 to 99 then checks complete
// lists and how the kinds exclude each other. The two declarations here register the types that
// serve as table columns further down, so they stand ahead of the slots.
Q_DECLARE_METATYPE(number_properties)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The flags go in by position: odd, even, prime, composite, square, cube. All six are bool, so the
// compiler cannot notice two of them swapped; facts_of must keep the same order.
number_properties props(bool odd, bool even, bool prime, bool composite, bool square, bool cube) {
    return {odd, even, prime, composite, square, cube};
}

// Each flag comes from its own function and none is worked out from another, so a contradiction
// such as prime and composite at once would show up here.
number_properties facts_of(int n) {
    return {is_odd(n), is_even(n), is_prime(n), is_composite(n), is_square(n), is_cube(n)};
}

} // namespace

class test_number_facts : public QObject {
    Q_OBJECT

private slots:
    void properties_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<number_properties>("expected");
        QTest::addColumn<int>("count");
        QTest::newRow("1 is odd, square and cube, neither prime nor composite")
            << 1 << props(true, false, false, false, true, true) << 3;
        QTest::newRow("2 is even and prime")
            << 2 << props(false, true, true, false, false, false) << 2;
        QTest::newRow("4 is even, composite and square")
            << 4 << props(false, true, false, true, true, false) << 3;
        QTest::newRow("8 is even, composite and cube")
            << 8 << props(false, true, false, true, false, true) << 3;
        QTest::newRow("9 is odd, composite and square")
            << 9 << props(true, false, false, true, true, false) << 3;
        QTest::newRow("27 is odd, composite and cube")
            << 27 << props(true, false, false, true, false, true) << 3;
        QTest::newRow("51 is odd and composite")
            << 51 << props(true, false, false, true, false, false) << 2;
        // 64 is 8 times 8 and also 4 times 4 times 4; with even and composite that makes four.
        QTest::newRow("64 is even, composite, square and cube")
            << 64 << props(false, true, false, true, true, true) << 4;
        // 91 is 7 times 13 and 51 is 3 times 17: odd numbers that are easily taken for primes.
        QTest::newRow("91 is odd and composite, not prime")
            << 91 << props(true, false, false, true, false, false) << 2;
        QTest::newRow("97 is odd and prime")
            << 97 << props(true, false, true, false, false, false) << 2;
        // In arithmetic 0 is even and a square, but these facts hold for counting numbers only, so
        // every flag stays false; -9 is likewise not called odd.
        QTest::newRow("0 has none") << 0 << number_properties{} << 0;
        QTest::newRow("a negative number has none") << -9 << number_properties{} << 0;
    }
    void properties() {
        QFETCH(int, n);
        QFETCH(number_properties, expected);
        QFETCH(int, count);
        const number_properties found = facts_of(n);
        QCOMPARE(found, expected);
        QCOMPARE(found.count(), count);
    }

    void kinds_up_to_99() {
        QList<int> primes, squares, cubes, rich;
        for (int n = 1; n <= 99; ++n) {
            if (is_prime(n))
                primes << n;
            if (is_square(n))
                squares << n;
            if (is_cube(n))
                cubes << n;
            // Above 1 each number already has two facts, odd or even and prime or composite, so a
            // third must come from being a square or a cube; 1 gets its three from odd, square and
            // cube. The list of rich numbers is therefore the squares and cubes merged.
            if (facts_of(n).count() >= 3)
                rich << n;
            // Every counting number is odd or even, and every one above 1 prime or composite.
            QVERIFY(is_odd(n) != is_even(n));
            // This covers 1 as well, which must be neither; the next line rules out being both.
            QCOMPARE(is_prime(n) || is_composite(n), n > 1);
            QVERIFY(!(is_prime(n) && is_composite(n)));
        }
        QCOMPARE(primes, QList<int>({2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                                     43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97}));
        QCOMPARE(squares, QList<int>({1, 4, 9, 16, 25, 36, 49, 64, 81}));
        QCOMPARE(cubes, QList<int>({1, 8, 27, 64}));
        QCOMPARE(rich, QList<int>({1, 4, 8, 9, 16, 25, 27, 36, 49, 64, 81}));
    }

    void factors_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<std::vector<int>>("factors");
        QTest::newRow("1 has itself alone") << 1 << std::vector<int>{1};
        QTest::newRow("a prime has two") << 13 << std::vector<int>{1, 13};
        QTest::newRow("4 has three") << 4 << std::vector<int>{1, 2, 4};
        QTest::newRow("6 has four") << 6 << std::vector<int>{1, 2, 3, 6};
        QTest::newRow("12 has six") << 12 << std::vector<int>{1, 2, 3, 4, 6, 12};
        // The 6 pairs with itself and must be listed once, which is why a square has an odd number
        // of factors.
        QTest::newRow("36 has nine") << 36 << std::vector<int>{1, 2, 3, 4, 6, 9, 12, 18, 36};
        QTest::newRow("48 has ten") << 48 << std::vector<int>{1, 2, 3, 4, 6, 8, 12, 16, 24, 48};
        // No factor lies between half the number, 49, and the number itself, so a search that
        // stops at the half must still add 98.
        QTest::newRow("above 50, the number itself counts")
            << 98 << std::vector<int>{1, 2, 7, 14, 49, 98};
        QTest::newRow("0 has none counted") << 0 << std::vector<int>{};
    }
    void factors() {
        QFETCH(int, n);
        QFETCH(std::vector<int>, factors);
        QCOMPARE(factors_of(n), factors);
        // The count is held against the expected list, not against what factors_of returned, so
        // each function is tested by itself.
        QCOMPARE(factor_count(n), int(factors.size()));
    }
};

QTEST_GUILESS_MAIN(test_number_facts)
#include "test_number_facts.moc"
