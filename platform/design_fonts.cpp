#include "platform/design_fonts.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>

namespace corvanta {

namespace {

constexpr double design_dpi = 96;

double logical_dpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : design_dpi;
    return dpi > 0 ? dpi : design_dpi;
}

QFont family_font(const QString& design_family, double points, unsigned style) {
    QFont font(installed_family(design_family));
    font.setPointSizeF(points);
    font.setBold((style & bold) != 0);
    font.setItalic((style & italic) != 0);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The application's style, its check box metrics kept at their 96-dpi size.
class design_metrics_style : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_CheckBoxLabelSpacing: {
            // The dpi by which the style has grown them.
            const double dpi = QCoreApplication::testAttribute(Qt::AA_Use96Dpi) ? design_dpi
                               : option ? option->fontMetrics.fontDpi()
                                        : logical_dpi();
            return dpi == design_dpi ? size : qRound(size * design_dpi / dpi);
        }
        default:
            return size;
        }
    }
};

const QString window_family = QStringLiteral("MS Sans Serif");
constexpr double window_points = 7.5;

} // namespace

QString installed_family(const QString& design_family) {
    static const QHash<QString, QString> families = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
    };
    return families.value(design_family, design_family);
}

void set_design_points(QFont& font, double points) {
    const double dpi = logical_dpi();
    // At the design's own dpi the size is the designed one exactly, not a product that rounds.
    font.setPointSizeF(dpi == design_dpi ? points : points * design_dpi / dpi);
}

QFont design_font(const QString& design_family, double points, unsigned style) {
    QFont font = family_font(design_family, points, style);
    set_design_points(font, points);
    return font;
}

QStyle* design_check_box_style() {
    // One for the program, owned by the application; a proxy without a base style follows the
    // application's style.
    static QPointer<design_metrics_style> style;
    if (!style) {
        style = new design_metrics_style;
        style->setParent(qApp);
    }
    return style;
}

QFont window_default_font() {
    return design_font(window_family, window_points);
}

QFont font_setting_probe_font() {
    // A fixed family, never the desktop's, so that the check measures the font setting alone:
    // "test font length" is at most 70 pixels at 96 dpi and more at 120 dpi.
    return family_font(window_family, window_points, plain);
}

} // namespace corvanta
