/*
 * A see-through widget paints a filled rectangle and then its frame over it, and each setter
 * stores its value and asks for a repaint.
 */
#include "platform/shape_control.h"

#include <QPainter>

namespace corvanta {

shape_control::shape_control(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void shape_control::set_fill_color(const QColor& color) {
    fill_ = color;
    update();
}

void shape_control::set_border(const QColor& color, int width) {
    border_ = color;
    // A negative width counts as 0, so no border is drawn.
    border_width_ = width < 0 ? 0 : width;
    update();
}

void shape_control::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect bounds = rect();
    if (fill_.alpha() > 0)
        painter.fillRect(bounds, fill_);
    if (border_width_ <= 0 || border_.alpha() == 0)
        return;
    // Four bands keep the frame crisp at any width and never spill outside the bounds.
    const int w = qMin(border_width_, qMin(bounds.width(), bounds.height()) / 2 + 1);
    painter.fillRect(QRect(0, 0, bounds.width(), w), border_);
    painter.fillRect(QRect(0, bounds.height() - w, bounds.width(), w), border_);
    // The sides run between the top and bottom bands: at 100 by 40 with a border of 3 they are 34
    // high, so the corners are not painted twice.
    painter.fillRect(QRect(0, w, w, bounds.height() - 2 * w), border_);
    painter.fillRect(QRect(bounds.width() - w, w, w, bounds.height() - 2 * w), border_);
}

} // namespace corvanta
