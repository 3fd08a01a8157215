// The Clicks and MouseDowns that the clickable labels and pictures report for the mouse events the
// window system sends them: a double click arrives as press, release, double click, release, and
// is one Click; its second half is no press, also where it lands on a control it did not begin on.
#include "platform/controls.h"
#include "platform/image_control.h"
#include "platform/picture_cache.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <memory>

using namespace corvanta;

namespace {

// One control and what it reported.
struct watched_control {
    QString kind;
    std::unique_ptr<QWidget> control;
    int clicks = 0;
    int mouse_downs = 0;
    // False for the plain image, which gets no mouse_down connection here, so its count stays 0
    // and must not be compared.
    bool reports_mouse_down = true;
};

std::unique_ptr<watched_control> make_control(const QString& kind, picture_cache& pictures) {
    auto watched = std::make_unique<watched_control>();
    watched->kind = kind;
    // The handlers hold the plain address of the heap object, not the unique_ptr. Returning the
    // pointer moves only the ownership, so the address stays valid, and the control is destroyed
    // together with its counters.
    const auto click = [raw = watched.get()] { ++raw->clicks; };
    const auto down = [raw = watched.get()] { ++raw->mouse_downs; };
    if (kind == QLatin1String("label")) {
        auto* label = new label_control;
        QObject::connect(label, &label_control::clicked, click);
        QObject::connect(label, &label_control::mouse_down, down);
        watched->control.reset(label);
    } else if (kind == QLatin1String("image button")) {
        auto* image = new image_button(pictures, nullptr);
        // The button takes its clicked signal from image_control and adds mouse_down of its own.
        QObject::connect(image, &image_control::clicked, click);
        QObject::connect(image, &image_button::mouse_down, down);
        watched->control.reset(image);
    } else {
        auto* image = new image_control(pictures, nullptr);
        QObject::connect(image, &image_control::clicked, click);
        watched->reports_mouse_down = false;
        watched->control.reset(image);
    }
    // The size matters to send(): (20, 20) falls inside the 46 by 46 control and (80, 20) outside
    // it.
    watched->control->resize(46, 46);
    return watched;
}

// "press", "release", "double" (the second press of a double click), each of the left button
// over the control; "right ..." for the right button; "... away" released outside the control.
void send(QWidget& control, const QString& step) {
    const Qt::MouseButton button =
        step.startsWith(QLatin1String("right")) ? Qt::RightButton : Qt::LeftButton;
    const QPointF at = step.endsWith(QLatin1String("away")) ? QPointF(80, 20) : QPointF(20, 20);
    // Release is the default, as "release" contains neither of the words tested below.
    QEvent::Type type = QEvent::MouseButtonRelease;
    if (step.contains(QLatin1String("press")))
        type = QEvent::MouseButtonPress;
    else if (step.contains(QLatin1String("double")))
        type = QEvent::MouseButtonDblClick;
    // Qt reports the buttons held after the event, so a release of the only button leaves none,
    // while a press includes its own.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, control.mapToGlobal(at), button, held, Qt::NoModifier);
    // Delivered straight to the control and handled before the call returns. The control need not
    // be shown, and Qt does not turn two quick presses into a double click by itself, so the steps
    // alone decide.
    QApplication::sendEvent(&control, &event);
}

} // namespace

class test_click_gesture : public QObject {
    Q_OBJECT

private slots:
    void clicks_from_mouse_events_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("mouse_downs");
        QTest::newRow("a click") << QStringList{"press", "release"} << 1 << 1;
        QTest::newRow("a double click is one Click")
            << QStringList{"press", "release", "double", "release"} << 1 << 1;
        // The double click event adds nothing, and the third press starts a new click: two of
        // each.
        QTest::newRow("a triple click is two")
            << QStringList{"press", "release", "double", "release", "press", "release"} << 2 << 2;
        QTest::newRow("two clicks further apart than a double click")
            << QStringList{"press", "release", "press", "release"} << 2 << 2;
        QTest::newRow("two double clicks") << QStringList{"press", "release", "double", "release",
                                                          "press", "release", "double", "release"}
                                           << 2 << 2;
        // With no press before it, the double click event counts neither as a press nor, on
        // release, as a click.
        QTest::newRow("the second half of a double click begun elsewhere")
            << QStringList{"double", "release"} << 0 << 0;
        QTest::newRow("released away from the control")
            << QStringList{"press", "release away"} << 0 << 1;
        QTest::newRow("the right button presses but does not click")
            << QStringList{"right press", "right release"} << 0 << 1;
        // The right press and the left press make two MouseDowns; the right double adds none, and
        // only the left release clicks.
        QTest::newRow("a right double click, then a left click")
            << QStringList{"right press",   "right release", "right double",
                           "right release", "press",         "release"}
            << 1 << 2;
    }
    void clicks_from_mouse_events() {
        QFETCH(QStringList, steps);
        QFETCH(int, clicks);
        QFETCH(int, mouse_downs);
        // Declared before the controls, which are given a reference to it, so that it outlives
        // them.
        picture_cache pictures;
        for (const QString& kind :
             {QStringLiteral("label"), QStringLiteral("image button"), QStringLiteral("image")}) {
            // A new control for each kind starts its counters at zero and carries no half-finished
            // click over. A failure names the kind.
            const std::unique_ptr<watched_control> watched = make_control(kind, pictures);
            for (const QString& step : steps)
                send(*watched->control, step);
            QVERIFY2(watched->clicks == clicks, qPrintable(kind));
            if (watched->reports_mouse_down)
                QVERIFY2(watched->mouse_downs == mouse_downs, qPrintable(kind));
        }
    }
};

QTEST_MAIN(test_click_gesture)
#include "test_click_gesture.moc"
