// The Shape control: a rectangle, filled or framed, with a border of a given width and colour.
// It takes no mouse events: clicks reach whatever lies under it.
#pragma once

#include <QColor>
#include <QWidget>

namespace corvanta {

class shape_control : public QWidget {
    Q_OBJECT

public:
    explicit shape_control(QWidget* parent = nullptr);

    // A transparent fill (the default) leaves only the frame.
    void set_fill_color(const QColor& color);
    const QColor& fill_color() const { return fill_; }

    // A border width of 0 draws no border. The border lies inside the shape's bounds.
    void set_border(const QColor& color, int width);
    const QColor& border_color() const { return border_; }
    int border_width() const { return border_width_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_ = Qt::transparent;
    QColor border_ = Qt::black;
    int border_width_ = 1;
};

} // namespace corvanta
