/*
 * Centres a window, frame included, on its own screen or else the primary one, and leaves it where
 * it is when there is no screen.
 */
#include "platform/geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace corvanta {

void center_form(QWidget& window, center_lift lift) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    int left = (area.width() - outer.width()) / 2;
    int top = (area.height() - outer.height()) / 2;
    // On a 1080-pixel-high screen a 600-pixel frame gets top 240; lifting takes off twips(200),
    // which rounds to 13, giving 227.
    if (lift == center_lift::lifted)
        top -= twips(200);
    // A screen's area need not start at 0,0 on a desktop with several screens, so its origin is
    // added.
    window.move(area.left() + left, area.top() + top);
}

} // namespace corvanta
