// Every window shows the same icon at every load for the whole run. The window system draws an
// icon at several sizes into Qt's pixmap cache under that icon's own key, so a new icon at each
// load would leave a set of dead pixmaps behind every game, and a long session would grow.
#include "frame/form.h"
#include "harness/test_app.h"

#include <QIcon>
#include <QTest>

using namespace corvanta;

class test_window_icons : public QObject {
    Q_OBJECT

private slots:
    void a_window_loaded_again_has_the_same_icon_data() {
        QTest::addColumn<QString>("window");
        // The goodbye window is loaded once: closing it ends the program.
        for (const QString& name : {window_names::sign_in, window_names::game, window_names::scores,
                                    window_names::glossary, window_names::about})
            QTest::newRow(qPrintable(name)) << name;
    }
    void a_window_loaded_again_has_the_same_icon() {
        QFETCH(QString, window);
        test_app app;
        ready_every_window(app);

        QList<qint64> icons;
        for (int load = 0; load < 3; ++load) {
            form* shown = app.registry.show(window);
            QVERIFY(shown);
            QVERIFY(!shown->windowIcon().isNull());
            icons.append(shown->windowIcon().cacheKey());
            shown->skip_quit_prompt = true;
            QVERIFY(app.registry.unload(shown));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(icons, QList<qint64>(3, icons.first()));
    }
};

QTEST_MAIN(test_window_icons)
#include "test_window_icons.moc"
