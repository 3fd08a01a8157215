#include "platform/pointers.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace corvanta {

QCursor hand_pointer() {
    // The fingertip is the hot spot.
    static const QPixmap picture =
        QIcon(QStringLiteral(":/pictures/hand_icon_image.svg")).pixmap(QSize(32, 32));
    return QCursor(picture, 9, 1);
}

QCursor no_drop_pointer() {
    return QCursor(Qt::ForbiddenCursor);
}

QCursor hourglass_pointer() {
    return QCursor(Qt::WaitCursor);
}

bool has_hand_pointer(const QWidget& control) {
    return control.cursor().shape() == Qt::BitmapCursor;
}

} // namespace corvanta
