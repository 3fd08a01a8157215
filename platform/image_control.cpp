#include "platform/image_control.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace corvanta {

void draw_picture(QPainter& painter, const QString& picture, const QRectF& target) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto& renderer = renderers[picture];
    if (!renderer)
        renderer = std::make_shared<QSvgRenderer>(picture);
    if (renderer->isValid())
        renderer->render(&painter, target);
}

image_control::image_control(QWidget* parent, const QString& picture)
    : QWidget(parent), picture_(picture) {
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
    draw_picture(painter, picture_, rect());
}

void image_control::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvanta
