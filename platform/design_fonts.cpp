#include "platform/design_fonts.h"

#include <QHash>

namespace corvanta {

QString installed_family(const QString& design_family) {
    static const QHash<QString, QString> families = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
    };
    return families.value(design_family, design_family);
}

QFont design_font(const QString& design_family, double points, unsigned style) {
    QFont font(installed_family(design_family));
    font.setPointSizeF(points);
    font.setBold((style & bold) != 0);
    font.setItalic((style & italic) != 0);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont window_default_font() {
    // A fixed design font, never the desktop's, so that the splash's large-fonts check measures
    // the screen's font size alone: "test font length" is at most 70 pixels at 96 dpi and more
    // at 120 dpi.
    return design_font(QStringLiteral("MS Sans Serif"), 7.5);
}

} // namespace corvanta
