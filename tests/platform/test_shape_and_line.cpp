// The Shape and Line controls: what they paint, where, and that clicks pass through them.
#include "platform/line_control.h"
#include "platform/shape_control.h"

#include <QImage>
#include <QTest>

using namespace corvanta;

namespace {

// Only the children are drawn, onto black, so a pixel that no control paints stays exactly black
// and the tests can tell painted from unpainted by colour alone. The parent is never shown;
// render() paints it all the same.
QImage render(QWidget& parent) {
    QImage image(parent.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    parent.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class test_shape_and_line : public QObject {
    Q_OBJECT

private slots:
    // A frame of bounds 20..67 each way; `reach` is how far it goes beyond them.
    void where_a_frame_lies_data() {
        QTest::addColumn<int>("border_width");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<int>("reach");
        // With the border inside nothing goes past the bounds: the left side fills columns 20 to
        // 22 and the right side 65 to 67.
        QTest::newRow("the hover frame, 3 wide, inside") << 3 << false << 0;
        // Half of 10 lies on each side of the edge, so the left side fills columns 15 to 24 and
        // the right side 63 to 72.
        QTest::newRow("a player's border, 10 wide, centred on the edge") << 10 << true << 5;
        // Half of 3 rounds down to 1 outside: column 19 lies beyond the bounds, 20 and 21 within
        // them.
        QTest::newRow("an odd width centred: the odd pixel inside") << 3 << true << 1;
        QTest::newRow("a 10-wide frame inside") << 10 << false << 0;
    }
    void where_a_frame_lies() {
        QFETCH(int, border_width);
        QFETCH(bool, centred);
        QFETCH(int, reach);
        QWidget parent;
        parent.resize(100, 100);
        shape_control frame(&parent);
        frame.setGeometry(20, 20, 48, 48);
        frame.set_border(Qt::yellow, border_width,
                         centred ? border_place::centred : border_place::inside);
        // The code places the designed rectangle, wherever the border lies.
        QCOMPARE(frame.geometry(), QRect(20, 20, 48, 48));
        const QImage image = render(parent);
        const QRgb yellow = QColor(Qt::yellow).rgb();
        const QRgb black = qRgb(0, 0, 0);
        // The outermost painted columns. For the centred 10-wide border they are 20 - 5 = 15 and
        // 67 + 5 = 72.
        const int outer_left = 20 - reach;
        const int outer_right = 67 + reach;
        // The middle row, then the outermost top and bottom rows. The last two prove that the
        // corners are filled squarely and that the frame ends there.
        for (int y : {44, 20 - reach, 67 + reach}) {
            QCOMPARE(image.pixel(outer_left - 1, y), black);
            QCOMPARE(image.pixel(outer_left, y), yellow);
            QCOMPARE(image.pixel(outer_right, y), yellow);
            QCOMPARE(image.pixel(outer_right + 1, y), black);
        }
        // The last painted column and the first clear one inside it: 22 and 23 for the 3-wide
        // inside frame, 24 and 25 for the centred 10-wide one.
        QCOMPARE(image.pixel(outer_left + border_width - 1, 44), yellow);
        QCOMPARE(image.pixel(outer_left + border_width, 44), black);
        QCOMPARE(image.pixel(outer_right - border_width + 1, 44), yellow);
        QCOMPARE(image.pixel(outer_right - border_width, 44), black);
        QCOMPARE(image.pixel(44, 20 - reach - 1), black);
        QCOMPARE(image.pixel(44, 20 - reach + border_width - 1), yellow);
        QCOMPARE(image.pixel(44, 20 - reach + border_width), black);
        // The last row of the bounds is 67, so 68 + reach is the first row below the frame.
        QCOMPARE(image.pixel(44, 68 + reach), black);
        // A shape given a border and no fill colour leaves its middle unpainted.
        QCOMPARE(image.pixel(44, 44), black);

        // Hidden, it leaves nothing behind, its outer half included.
        frame.hide();
        const QImage hidden = render(parent);
        // For a centred border this pixel lies outside the frame's own geometry, so whatever
        // painted it has to go when the frame is hidden.
        QCOMPARE(hidden.pixel(outer_left, 44), black);
        QCOMPARE(hidden.pixel(44, 20), black);
    }

    void a_filled_shape_without_border() {
        QWidget parent;
        parent.resize(60, 60);
        shape_control dark(&parent);
        dark.setGeometry(4, 4, 34, 34);
        dark.set_fill_color(QColor(192, 0, 192));
        // A border of width 0 takes nothing from the fill, which therefore reaches the corner
        // pixels checked below.
        dark.set_border(Qt::transparent, 0);
        const QImage image = render(parent);
        QCOMPARE(image.pixel(4, 4), qRgb(192, 0, 192));
        // From 4, a size of 34 ends at pixel 37; 38 is the first one outside.
        QCOMPARE(image.pixel(37, 37), qRgb(192, 0, 192));
        QCOMPARE(image.pixel(38, 38), qRgb(0, 0, 0));
        QVERIFY(dark.testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void a_line_covers_its_path_and_nothing_far_from_it() {
        QWidget parent;
        parent.resize(300, 220);
        line_control line(&parent);
        line.set_color(Qt::white);
        line.set_line_width(15);
        line.set_points(QPointF(107, 188), QPointF(228, 48));
        // The points are in the parent's coordinates, and the control places and sizes itself to
        // hold both ends.
        QVERIFY(line.geometry().contains(QPoint(107, 188)));
        QVERIFY(line.geometry().contains(QPoint(228, 48)));
        const QImage image = render(parent);
        QCOMPARE(image.pixel(107, 188), qRgb(255, 255, 255));
        // The middle of the path: (107 + 228) / 2 is 167.5 and (188 + 48) / 2 is 118.
        QCOMPARE(image.pixel(167, 118), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(173, 118), qRgb(255, 255, 255)); // inside the 15-pixel width
        // This pixel and the next lie inside the line's bounding rectangle but about 45 and 74
        // pixels from its path, so they show that the control paints the line and not its whole
        // rectangle.
        QCOMPARE(image.pixel(200, 150), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(120, 60), qRgb(0, 0, 0));
        QVERIFY(line.testAttribute(Qt::WA_TransparentForMouseEvents));

        // A vertical line still gets room for its width.
        line.set_points(QPointF(232, 25), QPointF(232, 43));
        line.set_line_width(19);
        QVERIFY(line.width() >= 19);
        const QImage vertical = render(parent);
        // A width of 19 around x = 232 reaches about 9.5 pixels to each side, so 224 and 240 are
        // painted and 245 is not.
        QCOMPARE(vertical.pixel(224, 34), qRgb(255, 255, 255));
        QCOMPARE(vertical.pixel(240, 34), qRgb(255, 255, 255));
        QCOMPARE(vertical.pixel(245, 34), qRgb(0, 0, 0));
    }
};

QTEST_MAIN(test_shape_and_line)
#include "test_shape_and_line.moc"
