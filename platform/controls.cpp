/*
 * Turns Qt's mouse events into the signals that the windows' handlers take, and sets and reads the
 * controls' colours. A label passes its presses, double clicks and releases through its
 * click_gesture, which decides whether a release emits clicked(). The colour functions change a
 * copy of the control's palette and set it back, choosing the role by the kind of control so that
 * writing and reading agree.
 */
#include "platform/controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace corvanta {

namespace {

mouse_args args_of(const QMouseEvent& event) {
    // A move has no button of its own, so the union is then just the buttons held; for a press it
    // includes the one just pressed.
    return {event.buttons() | event.button(), event.modifiers(), event.position()};
}

bool paints_text_background(const QWidget& control) {
    return qobject_cast<const QLineEdit*>(&control) ||
           qobject_cast<const QPlainTextEdit*>(&control);
}

// A text box draws its text in the Text role; labels, check boxes and panels in WindowText.
QPalette::ColorRole fore_role(const QWidget& control) {
    return paints_text_background(control) ? QPalette::Text : QPalette::WindowText;
}

} // namespace

label_control::label_control(QWidget* parent) : QLabel(parent) {
    // Shows a caption as it is typed: a name such as "<b>Al</b>" would otherwise be taken for
    // markup.
    setTextFormat(Qt::PlainText);
    // Moves arrive over the label with no button held too, as the handlers expect.
    setMouseTracking(true);
}

void label_control::set_caption(const QString& text) {
    setText(text);
    if (auto_size)
        adjustSize();
}

void label_control::mousePressEvent(QMouseEvent* event) {
    // The result is dropped, as a press is never a Click, but the gesture has to see it to clear
    // an old mark.
    clicks_.is_click(*event, *this);
    emit mouse_down(args_of(*event));
    QLabel::mousePressEvent(event);
}

void label_control::mouseDoubleClickEvent(QMouseEvent* event) {
    clicks_.is_click(*event, *this);
    // Calls the press handler of QLabel by name. The inherited double-click handler would call the
    // virtual mousePressEvent and so emit mouse_down for the second press.
    QLabel::mousePressEvent(event);
}

void label_control::mouseMoveEvent(QMouseEvent* event) {
    emit mouse_move(args_of(*event));
    QLabel::mouseMoveEvent(event);
}

void label_control::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = clicks_.is_click(*event, *this);
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

image_button::image_button(picture_cache& pictures, QWidget* parent, const QString& picture)
    : image_control(pictures, parent, picture) {
    setMouseTracking(true);
}

void image_button::mousePressEvent(QMouseEvent* event) {
    emit mouse_down(args_of(*event));
    image_control::mousePressEvent(event);
}

void image_button::mouseMoveEvent(QMouseEvent* event) {
    emit mouse_move(args_of(*event));
    image_control::mouseMoveEvent(event);
}

picture_box::picture_box(picture_cache& pictures, QWidget* parent)
    : picture_widget(pictures, parent) {
    setAutoFillBackground(true);
}

QString caption_within(const QLabel& label, const named_line& line, int widest) {
    const QFontMetrics metrics = label.fontMetrics();
    // The label's own frame and margins take their share of the width too.
    const int around = label.sizeHint().width() - metrics.horizontalAdvance(label.text());
    // With widest 300, 4 pixels around the text and 120 for the fixed texts, the name gets 176. A
    // negative room counts as 0.
    const int room = widest - around - metrics.horizontalAdvance(line.before + line.after);
    return line.before + metrics.elidedText(line.name, Qt::ElideRight, std::max(0, room)) +
           line.after;
}

void set_fore_color(QWidget& control, const QColor& color) {
    QPalette palette = control.palette();
    // Different controls draw their text in different roles, so all three are set. Without a
    // colour group the disabled colour is replaced too, so set_disabled_fore_color has to come
    // after this.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    control.setPalette(palette);
}

QColor fore_color(const QWidget& control) {
    return control.palette().color(fore_role(control));
}

void set_disabled_fore_color(QWidget& control, const QColor& color) {
    const QPalette::ColorRole role = fore_role(control);
    QPalette palette = control.palette();
    // The application's palette for this kind of control still holds the original grey, which
    // changes to the control's own palette do not touch.
    palette.setColor(
        QPalette::Disabled, role,
        color.isValid() ? color : QApplication::palette(&control).color(QPalette::Disabled, role));
    control.setPalette(palette);
}

QColor disabled_fore_color(const QWidget& control) {
    return control.palette().color(QPalette::Disabled, fore_role(control));
}

namespace {

// Buttons and check boxes fill with the Button role, labels and panels with Window.
QPalette::ColorRole back_role(const QWidget& control) {
    return paints_text_background(control) ? QPalette::Base : control.backgroundRole();
}

} // namespace

void set_back_color(QWidget& control, const QColor& color) {
    QPalette palette = control.palette();
    palette.setColor(back_role(control), color);
    control.setPalette(palette);
}

QColor back_color(const QWidget& control) {
    return control.palette().color(back_role(control));
}

void set_back_opaque(QWidget& control, bool opaque) {
    control.setAutoFillBackground(opaque);
}

bool is_back_opaque(const QWidget& control) {
    return control.autoFillBackground();
}

} // namespace corvanta
