// The kinds of control the windows are made of, beyond Qt's own and the Shape and Line controls:
// labels and pictures that report Click, MouseDown and MouseMove as the windows' handlers take
// them, picture boxes, and the one way to set and read a control's colours. The windows make
// them through their design tables (platform/design_table.h).
#pragma once

#include "core/frame/shown_name.h"
#include "platform/click_gesture.h"
#include "platform/image_control.h"

#include <QLabel>
#include <QPointF>

namespace corvanta {

// What a MouseDown or MouseMove hands to its handler: the buttons held, the shift keys, and the
// position in pixels from the control's top-left corner (outside it while a press is held).
struct mouse_args {
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers shift;
    QPointF position;
};

class label_control : public QLabel {
    Q_OBJECT

public:
    explicit label_control(QWidget* parent = nullptr);

    // A label that sizes itself to its text grows and shrinks with each new caption.
    bool auto_size = false;
    void set_caption(const QString& text);

signals:
    // A press and release of the left button over the label; a double click is one Click.
    void clicked();
    void mouse_down(const corvanta::mouse_args& args);
    void mouse_move(const corvanta::mouse_args& args);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click: no MouseDown.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    click_gesture clicks_;
};

// A picture that also reports presses and moves; its Click is image_control's clicked().
class image_button : public image_control {
    Q_OBJECT

public:
    image_button(picture_cache& pictures, QWidget* parent, const QString& picture = QString());

signals:
    void mouse_down(const corvanta::mouse_args& args);
    void mouse_move(const corvanta::mouse_args& args);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// A picture box: a container with its own background colour and, optionally, a picture
// stretched over it. The controls inside it are placed in its own pixels.
class picture_box : public picture_widget {
    Q_OBJECT

public:
    // The cache draws the picture and must outlive the box.
    picture_box(picture_cache& pictures, QWidget* parent);
};

// A caption that holds a player's name between two fixed texts, made to fit one line of at most
// `widest` pixels in the label's font: a name too long for it keeps its start and ends in an
// ellipsis, and the texts around it stay whole. A name of any length then stays on its panel.
QString caption_within(const QLabel& label, const named_line& line, int widest);

// Colours as the handlers set them: the text colour, and the background, which a text box
// paints behind its text and every other control behind itself.
void set_fore_color(QWidget& control, const QColor& color);
QColor fore_color(const QWidget& control);
void set_back_color(QWidget& control, const QColor& color);
QColor back_color(const QWidget& control);

// The text colour of a disabled control, which the style otherwise draws in its own grey: that
// grey is faint on a strong background such as red. An invalid colour brings the style's grey
// back.
void set_disabled_fore_color(QWidget& control, const QColor& color);
QColor disabled_fore_color(const QWidget& control);

// A label's background is drawn only while it is opaque.
void set_back_opaque(QWidget& control, bool opaque);
bool is_back_opaque(const QWidget& control);

} // namespace corvanta
