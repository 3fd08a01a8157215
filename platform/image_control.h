// An image control: an SVG picture stretched over the control, drawn sharp at any pixel ratio.
#pragma once

#include <QString>
#include <QWidget>

namespace corvanta {

class picture_cache;

class image_control : public QWidget {
    Q_OBJECT

public:
    // The cache draws the picture and must outlive the control.
    image_control(picture_cache& pictures, QWidget* parent, const QString& picture = QString());

    void set_picture(const QString& picture);
    const QString& picture() const { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    picture_cache& pictures_;
    QString picture_;
};

} // namespace corvanta
