// An image control: an SVG picture stretched over the control, drawn sharp at any pixel ratio.
#pragma once

#include <QString>
#include <QWidget>

namespace corvanta {

class image_control : public QWidget {
    Q_OBJECT

public:
    explicit image_control(QWidget* parent = nullptr, const QString& picture = QString());

    void set_picture(const QString& picture);
    const QString& picture() const { return picture_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString picture_;
};

// Draws the picture into `target` of `painter`; pictures are loaded once and kept.
void draw_picture(QPainter& painter, const QString& picture, const QRectF& target);

} // namespace corvanta
