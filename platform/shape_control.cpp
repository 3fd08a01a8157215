#include "platform/shape_control.h"

#include <QGraphicsEffect>
#include <QPainter>

namespace corvanta {

namespace {

// A widget paints only within its geometry; an effect may paint around it. The centred border
// uses one so that the control keeps the designed rectangle as its geometry, where the code
// places it, while the outer half of its border lies beyond.
class outline_beyond_bounds : public QGraphicsEffect {
public:
    // The shape takes it over and deletes it.
    explicit outline_beyond_bounds(shape_control& shape) : shape_(shape) {}

    QRectF boundingRectFor(const QRectF& rect) const override {
        const int reach = shape_.outer_reach();
        return rect.adjusted(-reach, -reach, reach, reach);
    }

protected:
    void draw(QPainter* painter) override { shape_.paint_shape(*painter); }

private:
    shape_control& shape_;
};

} // namespace

shape_control::shape_control(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

shape_control::~shape_control() {
    // The effect asks its shape for its reach while it goes, and the shape is still one here.
    setGraphicsEffect(nullptr);
}

void shape_control::set_fill_color(const QColor& color) {
    fill_ = color;
    update();
}

void shape_control::set_border(const QColor& color, int width, border_place place) {
    border_ = color;
    border_width_ = width < 0 ? 0 : width;
    if (place != place_) {
        place_ = place;
        setGraphicsEffect(place == border_place::centred ? new outline_beyond_bounds(*this)
                                                         : nullptr);
    }
    if (graphicsEffect())
        graphicsEffect()->update();
    update();
}

int shape_control::outer_reach() const {
    return place_ == border_place::centred ? border_width_ / 2 : 0;
}

void shape_control::paint_shape(QPainter& painter) const {
    if (fill_.alpha() > 0)
        painter.fillRect(rect(), fill_);
    if (border_width_ <= 0 || border_.alpha() == 0)
        return;
    const int reach = outer_reach();
    const QRect outer = rect().adjusted(-reach, -reach, reach, reach);
    // Four bands keep the frame crisp at any width; a frame too wide for its shape fills it.
    const int w = qMin(border_width_, qMin(outer.width(), outer.height()) / 2 + 1);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), border_);
    painter.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), border_);
    painter.fillRect(QRect(outer.left(), outer.top() + w, w, outer.height() - 2 * w), border_);
    painter.fillRect(QRect(outer.right() - w + 1, outer.top() + w, w, outer.height() - 2 * w),
                     border_);
}

void shape_control::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_shape(painter);
}

} // namespace corvanta
