/*
 * Paints a named picture through the shared cache and reports clicks. Each press, double click and
 * release goes to one gesture object first. Its answer at the release decides whether the signal
 * is emitted.
 */
#include "platform/image_control.h"

#include "platform/picture_cache.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvanta {

picture_widget::picture_widget(picture_cache& pictures, QWidget* parent, const QString& picture)
    : QWidget(parent), pictures_(pictures), picture_(picture) {}

void picture_widget::set_picture(const QString& picture) {
    picture_ = picture;
    // Only schedules a repaint; the new name is read when paintEvent runs.
    update();
}

void picture_widget::paintEvent(QPaintEvent*) {
    if (picture_.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    pictures_.draw(painter, picture_, rect());
}

image_control::image_control(picture_cache& pictures, QWidget* parent, const QString& picture)
    : picture_widget(pictures, parent, picture) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void image_control::mousePressEvent(QMouseEvent* event) {
    clicks_.is_click(*event, *this);
    picture_widget::mousePressEvent(event);
}

void image_control::mouseDoubleClickEvent(QMouseEvent* event) {
    clicks_.is_click(*event, *this);
    // As Qt's own press, without the press of a derived control.
    picture_widget::mousePressEvent(event);
}

void image_control::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = clicks_.is_click(*event, *this);
    picture_widget::mouseReleaseEvent(event);
    // Emitted last, so nothing here touches the control after a slot has run.
    if (click)
        emit clicked();
}

} // namespace corvanta
