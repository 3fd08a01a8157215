/*
 * Keeps a line's end points in the parent's pixels and fits the widget around them. Changing the
 * points or the width runs place(), which recomputes the box, while a new colour only repaints.
 */
#include "platform/line_control.h"

#include <QPainter>

#include <cmath>

namespace corvanta {

line_control::line_control(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    place();
}

void line_control::set_points(const QPointF& from, const QPointF& to) {
    from_ = from;
    to_ = to;
    place();
}

void line_control::set_line_width(int width) {
    width_ = width < 1 ? 1 : width;
    place();
}

void line_control::set_color(const QColor& color) {
    color_ = color;
    update();
}

void line_control::place() {
    // Room for the pen's round ends on every side.
    const double margin = std::ceil(width_ / 2.0) + 1;
    // Normalizing lets the points come in any order. At width 4 the margin is 3, so a line from
    // (10,20) to (50,20) gets a box from (7,17) to (53,23).
    const QRectF box = QRectF(from_, to_).normalized().adjusted(-margin, -margin, margin, margin);
    setGeometry(box.toAlignedRect());
    // Both diagonals of a rectangle share one box, so a repaint is requested even if the geometry
    // did not change.
    update();
}

void line_control::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::RoundCap));
    // The painter works in the widget's own pixels, so the widget's position is subtracted from
    // both points.
    const QPointF origin = pos();
    painter.drawLine(from_ - origin, to_ - origin);
}

} // namespace corvanta
