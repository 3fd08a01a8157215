/*
 * Shows a picture through the shared cache and reports left clicks. Only the path is stored, so a
 * new picture is first loaded or looked up at the next paint.
 */
#include "platform/image_control.h"

#include "platform/picture_cache.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvanta {

image_control::image_control(picture_cache& pictures, QWidget* parent, const QString& picture)
    : QWidget(parent), pictures_(pictures), picture_(picture) {
    // Keeps Qt from filling the background, so the parent shows through wherever the picture is
    // transparent.
    setAttribute(Qt::WA_TranslucentBackground);
}

void image_control::set_picture(const QString& picture) {
    picture_ = picture;
    update();
}

void image_control::paintEvent(QPaintEvent*) {
    if (picture_.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    pictures_.draw(painter, picture_, rect());
}

void image_control::mouseReleaseEvent(QMouseEvent* event) {
    // The release arrives here even after a drag off the control, hence the check that it ended
    // inside.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvanta
