// The flask of the animation: the start positions, the directions and their odds, the moves
// within the walls, the neck, and the passes that pop at most one square a step.
#include "core/game/flask.h"
#include "core_doubles.h"

#include <QTest>

using namespace corvanta;

namespace {

// Checks the flask's geometry first, then whole steps built on it. The early tables pin the start
// positions, the direction drawn from a random number, a single move against the walls, and the
// limits of the top and the neck. The last tests put squares in a flask, call step() with a
// scripted source, and read which index popped and how many numbers were drawn. Squares are known
// by their index, so the order of the start positions is part of the result.
std::array<QPoint, flask_square_count> starts_with(std::initializer_list<QPoint> first) {
    // The rest wait below, against the left wall, where no move of an all-up source takes them.
    std::array<QPoint, flask_square_count> starts{};
    starts.fill(QPoint(80, 138));
    // List order becomes the square's index. The list may hold at most flask_square_count points,
    // as the index is not checked.
    std::size_t i = 0;
    for (const QPoint& start : first)
        starts[i++] = start;
    return starts;
}

} // namespace

class test_flask : public QObject {
    Q_OBJECT

private slots:
    void start_positions() {
        const QList<QPoint> expected = {{180, 130}, {351, 123}, {265, 125}, {104, 124}, {422, 134},
                                        {227, 145}, {150, 143}, {80, 138},  {382, 144}, {310, 143}};
        const auto starts = flask_start_positions();
        QCOMPARE(QList<QPoint>(starts.begin(), starts.end()), expected);
    }

    void directions_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("direction");
        // The rows fit 4r + 1 rounded to the nearest whole number, halves to the even one. Up and
        // stay therefore each get 1/8 of the range, and down, right and left 1/4 each: 0.375 gives
        // 2.5 and goes to 2, 0.3751 gives 2.5004 and goes to 3.
        QTest::newRow("0 is up") << 0.0 << 1;
        QTest::newRow("just below 1/8 is up") << 0.1249 << 1;
        QTest::newRow("1/8 rounds 1.5 to 2, down") << 0.125 << 2;
        QTest::newRow("3/8 rounds 2.5 to 2, down") << 0.375 << 2;
        QTest::newRow("just above 3/8 is right") << 0.3751 << 3;
        QTest::newRow("5/8 rounds 3.5 to 4, left") << 0.625 << 4;
        QTest::newRow("7/8 rounds 4.5 to 4, left") << 0.875 << 4;
        QTest::newRow("just above 7/8 stays") << 0.8751 << 5;
        // This is the largest float below 1, so the cast in the test does not round it up to 1.
        QTest::newRow("the largest number stays") << 0.99999994 << 5;
    }
    void directions() {
        QFETCH(double, r);
        QFETCH(int, direction);
        scripted_chance source;
        source.script.enqueue(static_cast<float>(r));
        QCOMPARE(draw_direction(source), direction);
    }

    void moves_data() {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPointF>("to");
        // An up move covers 106, twice the 53 of the other moves: 125 - 106 = 19. One jump thus
        // takes a square from its start height to the top zone.
        QTest::newRow("up, inside the left wall") << QPointF(265, 125) << 1 << QPointF(265, 19);
        QTest::newRow("up, stopped by the left wall")
            << QPointF(180, 130) << 1 << QPointF(180, 130);
        QTest::newRow("up, inside the right wall") << QPointF(310, 143) << 1 << QPointF(310, 37);
        QTest::newRow("up, stopped by the right wall")
            << QPointF(351, 123) << 1 << QPointF(351, 123);
        QTest::newRow("down, above the bottom") << QPointF(265, 57) << 2 << QPointF(265, 110);
        QTest::newRow("down, stopped: 58 is not below 111 - 53")
            << QPointF(265, 58) << 2 << QPointF(265, 58);
        QTest::newRow("right") << QPointF(180, 130) << 3 << QPointF(233, 130);
        // Sideways moves near a wall are reversed, not cancelled: 400 - 53 = 347. Up and down
        // moves that are stopped leave the square where it was.
        QTest::newRow("right, turned back by the right wall")
            << QPointF(400, 130) << 3 << QPointF(347, 130);
        QTest::newRow("left") << QPointF(180, 130) << 4 << QPointF(127, 130);
        QTest::newRow("left, turned back by the left wall")
            << QPointF(104, 124) << 4 << QPointF(157, 124);
        QTest::newRow("stay") << QPointF(265, 125) << 5 << QPointF(265, 125);
    }
    void moves() {
        QFETCH(QPointF, from);
        QFETCH(int, direction);
        QFETCH(QPointF, to);
        flask_square square{static_cast<float>(from.x()), static_cast<float>(from.y()), true};
        move_square(square, direction, flask_bubble_step);
        QCOMPARE(QPointF(square.left, square.top), to);
    }

    void neck_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("at_top");
        QTest::addColumn<bool>("in_neck");
        // The top zone includes 50 itself, while the neck leaves out both its side limits, 199 and
        // 361. A square below the top zone is not in the neck either, whatever its left.
        QTest::newRow("top 50 counts as the top") << QPointF(250, 50) << true << true;
        QTest::newRow("top 50.5 is below it") << QPointF(250, 50.5) << false << false;
        QTest::newRow("left 199 is outside the neck") << QPointF(199, 20) << true << false;
        QTest::newRow("left 361 is outside the neck") << QPointF(361, 20) << true << false;
        QTest::newRow("just inside on the right") << QPointF(360.5, 20) << true << true;
    }
    void neck() {
        QFETCH(QPointF, at);
        QFETCH(bool, at_top);
        QFETCH(bool, in_neck);
        const flask_square square{static_cast<float>(at.x()), static_cast<float>(at.y()), true};
        QCOMPARE(is_at_top(square), at_top);
        QCOMPARE(is_in_neck(square), in_neck);
    }

    // From the start positions with every move up: the first pass lifts squares 2, 5 and 9 to
    // the top, the second pops square 2, and each later step pops it again.
    void the_first_pop_from_the_start_positions() {
        // Nothing is enqueued, so the draws get the source's fallback number, which has to mean up
        // for the counts below.
        scripted_chance source;
        flask bottle;
        bottle.reset(flask_start_positions());
        QCOMPARE(bottle.step(source, flask_bubble_step), std::optional<std::size_t>(2));
        QCOMPARE(source.draws, 10 + 7); // the second pass moves only the squares below the top
        QVERIFY(!bottle.squares()[2].shown);
        QCOMPARE(bottle.squares()[2].top, 19.0f);
        // Square 5 is in the neck as well, at 227 and 145 - 106 = 39, but the step has already
        // popped square 2.
        QVERIFY(bottle.squares()[5].shown);

        for (int step = 0; step < 5; ++step)
            QCOMPARE(bottle.step(source, flask_bubble_step), std::optional<std::size_t>(2));
    }

    void at_most_one_pop_a_step_the_lowest_index_first() {
        scripted_chance source;
        flask bottle;
        bottle.reset(starts_with({{100, 30}, {300, 40}, {250, 20}}));
        // Square 0 is at the top outside the neck: it never moves and never pops.
        for (int step = 0; step < 3; ++step) {
            // Squares 1 and 2 both wait in the neck. The lower index wins, although square 2 is
            // higher up.
            QCOMPARE(bottle.step(source, flask_bubble_step), std::optional<std::size_t>(1));
            QCOMPARE(bottle.squares()[0].left, 100.0f);
            QCOMPARE(bottle.squares()[0].top, 30.0f);
            QVERIFY(bottle.squares()[2].shown);
        }
    }

    void nothing_in_reach_pops_nothing() {
        scripted_chance source;
        flask bottle;
        bottle.reset(starts_with({{100, 30}}));
        QCOMPARE(bottle.step(source, flask_bubble_step), std::nullopt);
        // Two passes over the nine squares below the top. A blocked move still uses up a number;
        // square 0 at the top draws none.
        QCOMPARE(source.draws, 2 * 9);
    }
};

QTEST_GUILESS_MAIN(test_flask)
#include "test_flask.moc"
