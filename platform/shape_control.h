// The Shape control: a rectangle, filled or framed, with a border of a given width and colour.
// It takes no mouse events: clicks reach whatever lies under it.
#pragma once

#include <QColor>
#include <QWidget>

namespace corvanta {

// Where a border of some width lies against the shape's bounds: all inside them, or centred on
// their edge as a thick outline is drawn, half outside and half inside. The bounds (the control's
// geometry) are the designed rectangle in either case.
enum class border_place { inside, centred };

class shape_control : public QWidget {
    Q_OBJECT

public:
    explicit shape_control(QWidget* parent = nullptr);
    ~shape_control() override;

    // A transparent fill (the default) leaves only the frame.
    void set_fill_color(const QColor& color);
    const QColor& fill_color() const { return fill_; }

    // A border width of 0 draws no border.
    void set_border(const QColor& color, int width, border_place place = border_place::inside);
    const QColor& border_color() const { return border_; }
    int border_width() const { return border_width_; }
    border_place border_placement() const { return place_; }

    // How far the border reaches beyond the bounds on each side: 0 for a border inside them.
    int outer_reach() const;

    // Fill and border, in the control's own pixels (a centred border reaches below 0).
    void paint_shape(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_ = Qt::transparent;
    QColor border_ = Qt::black;
    int border_width_ = 1;
    border_place place_ = border_place::inside;
};

} // namespace corvanta
