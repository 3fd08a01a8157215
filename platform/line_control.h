// The Line control: a straight line between two points of its parent, of a given width and colour.
// It takes no mouse events.
#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

namespace corvanta {

class line_control : public QWidget {
    Q_OBJECT

public:
    explicit line_control(QWidget* parent = nullptr);

    // The end points are in the parent's pixels; the control covers just the line.
    void set_points(const QPointF& from, const QPointF& to);
    QPointF from() const { return from_; }
    QPointF to() const { return to_; }

    void set_line_width(int width);
    int line_width() const { return width_; }

    void set_color(const QColor& color);
    const QColor& color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QPointF from_;
    QPointF to_;
    int width_ = 1;
    QColor color_ = Qt::black;
};

} // namespace corvanta
