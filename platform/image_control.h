// Pictures on controls: an SVG picture stretched over a widget and drawn sharp at any pixel
// ratio: an image control, through whose clear parts what lies behind it shows, and which reports
// clicks, or the background of a picture box (platform/controls.h).
#pragma once

#include "platform/click_gesture.h"

#include <QString>
#include <QWidget>

namespace corvanta {

class picture_cache;

// A widget that draws its picture, when it has one, over its whole rectangle.
class picture_widget : public QWidget {
    Q_OBJECT

public:
    // The cache draws the picture and must outlive the widget.
    picture_widget(picture_cache& pictures, QWidget* parent, const QString& picture = QString());

    void set_picture(const QString& picture);
    const QString& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    picture_cache& pictures_;
    QString picture_;
};

// A picture whose Click is a press and release of the left button over it; a double click is
// one Click (platform/click_gesture.h).
class image_control : public picture_widget {
    Q_OBJECT

public:
    image_control(picture_cache& pictures, QWidget* parent, const QString& picture = QString());

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click: no press for the handlers.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    click_gesture clicks_;
};

} // namespace corvanta
