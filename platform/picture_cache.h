// The pictures the windows draw, each SVG loaded once and kept, the window icons, one per picture,
// and the hand pointer made once from its picture. The composition root owns the program's one
// cache and hands it to every window; it goes before the application object does.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QString>

#include <map>
#include <memory>
#include <optional>

class QPainter;
class QRectF;
class QSvgRenderer;

namespace corvanta {

class picture_cache {
public:
    picture_cache();
    ~picture_cache();
    picture_cache(const picture_cache&) = delete;
    picture_cache& operator=(const picture_cache&) = delete;

    // Draws the picture (a resource path such as ":/pictures/flask.svg") stretched over
    // `target`; a picture that cannot be loaded draws nothing.
    void draw(QPainter& painter, const QString& picture, const QRectF& target);

    // Whether the picture loads as an SVG that can be drawn.
    bool is_valid(const QString& picture);

    // The icon made from the picture, the same one at every load of a window: the window system
    // draws an icon at several sizes into Qt's pixmap cache under that icon's own key, so a new
    // icon per load would fill the cache with copies that are never used again.
    const QIcon& icon(const QString& picture);

    // The pointer over what may be clicked: the pointing hand, its fingertip the hot spot.
    const QCursor& hand_pointer();

private:
    QSvgRenderer& renderer(const QString& picture);

    std::map<QString, std::unique_ptr<QSvgRenderer>> renderers_;
    std::map<QString, QIcon> icons_;
    std::optional<QCursor> hand_;
};

} // namespace corvanta
