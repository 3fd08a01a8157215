/*
 * Makes renderers, icons and the hand pointer on first request and keeps them. Drawing and the
 * validity check share one renderer per name. Either may therefore come first.
 */
#include "platform/picture_cache.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace corvanta {

picture_cache::picture_cache() = default;
// Defaulted here because unique_ptr needs the complete QSvgRenderer to delete it.
picture_cache::~picture_cache() = default;

QSvgRenderer& picture_cache::renderer(const QString& picture) {
    // A new name gets an empty slot, filled through this reference; a renderer that failed stays
    // too, so it is not loaded again.
    std::unique_ptr<QSvgRenderer>& renderer = renderers_[picture];
    if (!renderer) {
        renderer = std::make_unique<QSvgRenderer>(picture);
        // Said once per picture: the control stays empty, so the fault is easy to miss on screen.
        if (!renderer->isValid())
            qWarning("The picture %s cannot be drawn", qUtf8Printable(picture));
    }
    return *renderer;
}

void picture_cache::draw(QPainter& painter, const QString& picture, const QRectF& target) {
    QSvgRenderer& svg = renderer(picture);
    if (svg.isValid())
        svg.render(&painter, target);
}

bool picture_cache::is_valid(const QString& picture) {
    return renderer(picture).isValid();
}

const QIcon& picture_cache::icon(const QString& picture) {
    const auto found = icons_.find(picture);
    if (found != icons_.end())
        return found->second;
    return icons_.emplace(picture, QIcon(picture)).first->second;
}

const QCursor& picture_cache::hand_pointer() {
    // Made on the first call, since a QPixmap needs the application object to exist.
    if (!hand_) {
        const QPixmap picture =
            QIcon(QStringLiteral(":/pictures/hand_icon_image.svg")).pixmap(QSize(32, 32));
        hand_.emplace(picture, 9, 1);
    }
    return *hand_;
}

} // namespace corvanta
