/*
 * Picks the one release that is a Click out of a control's mouse events, by remembering for each
 * button whether the press now held is the second of a double click.
 */
#include "platform/click_gesture.h"

#include <QMouseEvent>
#include <QWidget>

namespace corvanta {

bool click_gesture::is_click(const QMouseEvent& event, const QWidget& control) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        second_presses_.setFlag(event.button(), false);
        return false;
    case QEvent::MouseButtonDblClick:
        second_presses_.setFlag(event.button(), true);
        return false;
    case QEvent::MouseButtonRelease: {
        const bool second_press = second_presses_.testFlag(event.button());
        // The mark is read first and then cleared, so it counts for one release only.
        second_presses_.setFlag(event.button(), false);
        return !second_press && event.button() == Qt::LeftButton &&
               control.rect().contains(event.position().toPoint());
    }
    default:
        return false;
    }
}

} // namespace corvanta
