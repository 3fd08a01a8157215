// The pick of a problem: the properties of the numbers 1 to 99, the rich-number wish, no repeat
// within a game, and what happens once the numbers or the rich numbers run out.
#include "core/game/problem_pick.h"
#include "core_doubles.h"

#include <QTest>

using namespace corvanta;

// Qt needs this declaration to carry the struct through a QTest column and QFETCH. It has to stand
// outside every namespace.
Q_DECLARE_METATYPE(number_properties)

namespace {

// The arguments follow the order of the struct's fields, because the braces fill them by position.
// Reordering the fields would silently change the meaning of every row below.
number_properties props(bool odd, bool even, bool prime, bool composite, bool square, bool cube) {
    return {odd, even, prime, composite, square, cube};
}

// A number is rich when it has at least three of the six properties. Up to 99 these are exactly
// the squares and the cubes: 9 is odd, composite and square, while 15 is only odd and composite.
const QList<int> rich_numbers = {1, 4, 8, 9, 16, 25, 27, 36, 49, 64, 81};

QList<int> one_to(int last) {
    QList<int> numbers;
    for (int n = 1; n <= last; ++n)
        numbers.append(n);
    return numbers;
}

// A wish draw then number draws, as the script of the pick.
QList<double> draws(bool wish, const QList<int>& numbers, int range) {
    // The wish is always drawn first: 0.75 asks for a rich number and 0.25 does not. The number
    // draws that follow count from 0, hence k - 1.
    QList<double> script = {wish ? 0.75 : 0.25};
    for (int k : numbers)
        script.append(scripted_chance::giving(k - 1, range));
    return script;
}

} // namespace

// The source is scripted, so each pick can be worked out by hand. A change in the number or the
// order of draws in problem_pick shows up here even when the number picked is still right.
class test_problem_pick : public QObject {
    Q_OBJECT

private slots:
    void classify_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<number_properties>("expected");
        QTest::addColumn<int>("count");
        // 1 is neither prime nor composite, yet it still has three properties and so counts as
        // rich.
        QTest::newRow("1 is odd, square and cube") << 1 << props(1, 0, 0, 0, 1, 1) << 3;
        QTest::newRow("2 is even and prime") << 2 << props(0, 1, 1, 0, 0, 0) << 2;
        QTest::newRow("4 is even, composite and square") << 4 << props(0, 1, 0, 1, 1, 0) << 3;
        QTest::newRow("8 is even, composite and cube") << 8 << props(0, 1, 0, 1, 0, 1) << 3;
        QTest::newRow("51 is odd and composite: 1, 3, 17 and 51")
            << 51 << props(1, 0, 0, 1, 0, 0) << 2;
        QTest::newRow("64 is even, composite, square and cube")
            << 64 << props(0, 1, 0, 1, 1, 1) << 4;
        QTest::newRow("97 is odd and prime: 1 up to 50, and itself")
            << 97 << props(1, 0, 1, 0, 0, 0) << 2;
        QTest::newRow("99 is odd and composite") << 99 << props(1, 0, 0, 1, 0, 0) << 2;
    }
    void classify() {
        QFETCH(int, k);
        QFETCH(number_properties, expected);
        QFETCH(int, count);
        QCOMPARE(box_properties(k), expected);
        QCOMPARE(box_properties(k).count(), count);
    }

    // The divisor rule counts only up to 50; for 1 to 99 it must agree with every divisor.
    void classify_agrees_with_the_number_facts_on_1_to_99() {
        QList<int> rich;
        for (int k = 1; k <= 99; ++k) {
            // The same six facts are worked out in two ways, by box_properties and by the separate
            // functions, so a slip in either one shows.
            QCOMPARE(box_properties(k),
                     (number_properties{is_odd(k), is_even(k), is_prime(k), is_composite(k),
                                        is_square(k), is_cube(k)}));
            if (is_rich_number(k))
                rich.append(k);
        }
        QCOMPARE(rich, rich_numbers);
    }

    void pick_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<QList<int>>("used");
        QTest::addColumn<QList<double>>("script");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("wished");
        QTest::newRow("without the wish any number")
            << -1 << QList<int>{} << draws(false, {2}, 99) << 2 << false;
        // The draws 2, 97 and 51 have two properties each and are passed over. 64 has four and
        // ends the search.
        QTest::newRow("the wish passes over numbers with two properties")
            << 0 << QList<int>{} << draws(true, {2, 97, 51, 64}, 99) << 64 << true;
        QTest::newRow("a number used in this game is drawn again")
            << -1 << QList<int>{5, 9} << draws(false, {5, 9, 7}, 99) << 7 << false;
        QTest::newRow("with the wish a used rich number is drawn again")
            << -1 << QList<int>{4} << draws(true, {4, 3, 9}, 99) << 9 << true;
        // With no rich number left, the wish must be given up or the search could not end. 1 is
        // then refused only as used, and 2 is taken although it is not rich.
        QTest::newRow("every rich number used: the wish is dropped")
            << -1 << rich_numbers << draws(true, {1, 2}, 99) << 2 << false;
        // Once all 99 are used the check for repeats is dropped as well, and the first draw
        // counts.
        QTest::newRow("every number used: repeats are allowed")
            << -1 << one_to(99) << draws(false, {5}, 99) << 5 << false;
        // The wish draw is spent on word levels too, so the script has the same shape on every
        // level.
        QTest::newRow("a word level draws the wish and ignores it")
            << 1 << QList<int>{} << draws(true, {2}, 116) << 2 << false;
        QTest::newRow("a word level skips used records")
            << 5 << QList<int>{1007} << draws(false, {1007, 1}, 1007) << 1 << false;
        // 0.99999994 is the largest float below 1. It must give the last record, 1007, and not run
        // past the end.
        QTest::newRow("the last of 1007 records")
            << 7 << QList<int>{} << QList<double>{0.25, 0.99999994} << 1007 << false;
    }
    void pick() {
        QFETCH(int, level_code);
        QFETCH(QList<int>, used);
        QFETCH(QList<double>, script);
        QFETCH(int, expected);
        QFETCH(bool, wished);
        scripted_chance source;
        for (double r : script)
            source.script.enqueue(static_cast<float>(r));
        const problem_pick_result result =
            problem_pick(source, level_of(level_code), {used.begin(), used.end()});
        QCOMPARE(result.k, expected);
        // This tells whether the wish was in force for the pick, not whether it was drawn: it is
        // false on word levels and once the rich numbers are used up.
        QCOMPARE(result.wished, wished);
        // An empty script proves that the pick took exactly the draws listed, with none left over.
        QVERIFY(source.script.isEmpty());
    }

    // A source that repeats one number for ever must not hold the game up.
    void a_stuck_source_still_gives_an_unused_number() {
        scripted_chance source;
        source.after_script = 0.0f; // always 1, and no wish
        const problem_pick_result result = problem_pick(source, level_of(-1), {1, 2});
        // The source offers only 1, which is used, so the pick has to stop drawing and find a
        // number itself. 3 is the first one not in the list.
        QCOMPARE(result.k, 3);
    }

    // Every number once from a real-looking source: no number twice, and with the wish only rich
    // numbers while any are left.
    void a_long_game_never_repeats_while_numbers_remain() {
        scripted_chance source;
        std::vector<int> used;
        // There are 99 problems for 99 numbers, so the last pick has a single number left to find.
        for (int problem = 1; problem <= 99; ++problem) {
            source.script.clear();
            // The fractional parts of multiples of 0.618 spread evenly over 0 to 1, and 0.37 for
            // each problem shifts the starting point. The run looks random but is the same every
            // time.
            for (int i = 0; i < 500; ++i)
                source.script.enqueue(
                    static_cast<float>((i * 0.6180339887 + problem * 0.37) -
                                       std::floor(i * 0.6180339887 + problem * 0.37)));
            const problem_pick_result result = problem_pick(source, level_of(0), used);
            QVERIFY2(
                std::find(used.begin(), used.end(), result.k) == used.end(),
                qPrintable(QStringLiteral("problem %1 repeats %2").arg(problem).arg(result.k)));
            // The check depends on result.wished, because after the eleven rich numbers are gone a
            // wish no longer holds.
            if (result.wished)
                QVERIFY(is_rich_number(result.k));
            used.push_back(result.k);
        }
    }
};

QTEST_GUILESS_MAIN(test_problem_pick)
#include "test_problem_pick.moc"
