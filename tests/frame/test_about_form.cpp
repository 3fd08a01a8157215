// The about window: its design over the splash picture, the clicks that close it and the one
// that does not, one copy at most, and a game that goes on behind it.
#include "frame/about_form.h"
#include "frame/window_registry.h"
#include "harness/test_app.h"
#include "platform/controls.h"
#include "platform/image_control.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace corvanta;

namespace {

// Opens the about window on a program built from fakes, compares its geometry and labels with
// fixed figures, sends it mouse clicks, and then looks at the registry, the window's visibility
// and the recorded cues. Each test, and each row of the click table, builds its own fixture, so no
// open window or played cue carries over. Tests about the menu open the game screen first and
// trigger its about_menu action; the others ask the registry for the window directly.
struct about_fixture {
    test_app app;

    // Registration comes first because the tests ask the registry for windows by name; the state
    // has its start values before a test opens one.
    about_fixture() {
        register_all_windows(app);
        set_start_values(app.state);
    }
    // The cast gives null when the registry returns null or another kind of form, so a test checks
    // the pointer before using it.
    about_form* show() { return qobject_cast<about_form*>(app.registry.show(window_names::about)); }
    // The player's names and the problem bank are in place before the window is shown. The bank
    // has 1020 records with the answers n % 100, so the last one has the answer 20.
    form* open_game_screen() {
        app.state.player_full_name = QStringLiteral("Player One");
        app.state.player_first_name = QStringLiteral("Player");
        app.files.write(QStringLiteral("numbp2.dat"), bank_of(1020));
        return app.registry.show(window_names::game);
    }
};

} // namespace

class test_about_form : public QObject {
    Q_OBJECT

private slots:
    void the_design() {
        about_fixture fixture;
        about_form* window = fixture.show();
        QVERIFY(window && window->isVisible());
        QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        // windowType() keeps just the type bits, so the frameless flag tested above does not upset
        // the comparison.
        QCOMPARE(window->windowType(), Qt::Tool);
        QCOMPARE(window->windowTitle(), QStringLiteral(" About Corvanta"));
        QCOMPARE(window->size(), QSize(536, 284));
        QCOMPARE(window->background->geometry(), window->rect());
        QCOMPARE(window->background->picture(),
                 QStringLiteral(":/pictures/chalk_board_splash.svg"));

        const QRect screen = window->screen()->geometry();
        // On a 1920 by 1080 screen at the origin this is (692, 385): (1920 - 536) / 2 across, and
        // (1080 - 284) / 2 = 398 less 13 down. Adding the screen's top left corner keeps it right
        // on a screen that does not start at (0, 0).
        QCOMPARE(window->pos(), screen.topLeft() + QPoint((screen.width() - 536) / 2,
                                                          (screen.height() - 284) / 2 - 13));

        struct expected_label {
            label_control* label;
            const char* caption;
            QRect place;
            double points;
            bool bold;
        };
        for (const expected_label& row : {
                 expected_label{
                     window->Label4, "Brevander Software's", {80, 40, 449, 33}, 15.75, false},
                 expected_label{window->Label1, " Corvanta", {32, 72, 489, 65}, 27.75, false},
                 expected_label{window->Label5, "Version 3.0", {88, 152, 217, 17}, 9.75, true},
             }) {
            QCOMPARE(row.label->text(), QString::fromUtf8(row.caption));
            QCOMPARE(row.label->geometry(), row.place);
            QCOMPARE(row.label->font().family(), QStringLiteral("Comic Neue"));
            // The sizes have quarter points, which pointSize() would lose because it gives whole
            // numbers.
            QCOMPARE(row.label->font().pointSizeF(), row.points);
            QCOMPARE(row.label->font().bold(), row.bold);
            QCOMPARE(fore_color(*row.label), QColor(Qt::white));
            // An opaque label would cover the picture behind its text.
            QVERIFY(!is_back_opaque(*row.label));
        }
        QCOMPARE(window->Label1->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(window->Label5->wordWrap());
    }

    // The points are in the target's own coordinates. The version's (30, 8) is (118, 160) in the
    // window, because Label5 starts at (88, 152).
    void clicks_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("closes");
        // The lowest label ends at 152 + 17 = 169, so a point at height 250 meets bare picture.
        QTest::newRow("the picture, below the labels") << "background" << QPoint(400, 250) << true;
        QTest::newRow("the picture, in a corner") << "background" << QPoint(2, 2) << true;
        QTest::newRow("the product's name") << "Label1" << QPoint(240, 30) << true;
        QTest::newRow("the maker's name") << "Label4" << QPoint(100, 15) << true;
        QTest::newRow("the version") << "Label5" << QPoint(30, 8) << false;
    }
    void clicks() {
        QFETCH(QString, target);
        QFETCH(QPoint, at);
        QFETCH(bool, closes);
        about_fixture fixture;
        about_form* window = fixture.show();
        QVERIFY(window);
        // The lookup goes by object name, so the names in the table must match those of the
        // window's controls.
        auto* control = window->findChild<QWidget*>(target);
        QVERIFY2(control, qPrintable(target));
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
        QCOMPARE(fixture.app.registry.is_loaded(window_names::about), !closes);
        // The window is still read after the click, so closing must not destroy it before control
        // is back in the test.
        QCOMPARE(window->isVisible(), !closes);
        QCOMPARE(fixture.app.sound.played, QStringList());
    }

    void a_right_click_leaves_it_open() {
        about_fixture fixture;
        about_form* window = fixture.show();
        QVERIFY(window);
        // Without a position the click lands in the middle of the label, a place where the left
        // button would close the window.
        QTest::mouseClick(window->Label1, Qt::RightButton);
        QTest::mouseClick(window->background, Qt::RightButton, {}, QPoint(400, 250));
        QVERIFY(fixture.app.registry.is_loaded(window_names::about));
    }

    void choosing_about_again_shows_the_same_window() {
        about_fixture fixture;
        form* game = fixture.open_game_screen();
        QVERIFY(game);
        auto* about_item = game->findChild<QAction*>(QStringLiteral("about_menu"));
        QVERIFY(about_item);
        about_item->trigger();
        // A QPointer turns null when its window is destroyed, so the later comparison with the
        // second window never meets a stale address.
        QPointer<about_form> first = fixture.app.registry.find_as<about_form>(window_names::about);
        QVERIFY(first && first->isVisible());
        about_item->trigger();
        QCOMPARE(fixture.app.registry.find_as<about_form>(window_names::about), first.data());
        int copies = 0;
        // Counting over the whole application also finds a copy that the registry no longer knows.
        for (const QWidget* widget : QApplication::topLevelWidgets())
            copies += qobject_cast<const about_form*>(widget) && widget->isVisible() ? 1 : 0;
        QCOMPARE(copies, 1);

        // Closed, it opens afresh.
        QTest::mouseClick(first->background, Qt::LeftButton, {}, QPoint(400, 250));
        about_item->trigger();
        about_form* second = fixture.app.registry.find_as<about_form>(window_names::about);
        QVERIFY(second && second != first);
        QVERIFY(second->isVisible());
    }

    void a_game_goes_on_behind_it() {
        about_fixture fixture;
        form* game = fixture.open_game_screen();
        QVERIFY(game);
        // This is a copy, while `after` below is a reference to the live state; the two can differ
        // only by what happened in between.
        const shared_state before = fixture.app.state;
        // Taken before the menu item is triggered, so a timer stopped by opening the about window
        // is still in the list.
        const QList<QTimer*> timers = game->findChildren<QTimer*>();
        game->findChild<QAction*>(QStringLiteral("about_menu"))->trigger();

        QVERIFY(fixture.app.registry.is_loaded(window_names::about));
        QCOMPARE(fixture.app.registry.find(window_names::game), game);
        QVERIFY(game->isVisible());
        for (const QTimer* timer : timers)
            QVERIFY(timer->isActive());
        for (const QString& name :
             {window_names::startup, window_names::sign_in, window_names::scores,
              window_names::glossary, window_names::goodbye})
            QVERIFY2(!fixture.app.registry.is_loaded(name), qPrintable(name));
        const shared_state& after = fixture.app.state;
        QCOMPARE(after.level_code, before.level_code);
        QCOMPARE(after.game_kind, before.game_kind);
        QCOMPARE(after.is_time_trial_game, before.is_time_trial_game);
        QCOMPARE(after.sound_on, before.sound_on);
        QCOMPARE(after.last_game_score, before.last_game_score);
        QCOMPARE(after.topic_index, before.topic_index);

        // It outlives the game screen that opened it.
        fixture.app.registry.open_game_screen(game);
        QVERIFY(fixture.app.registry.is_loaded(window_names::about));
        QCOMPARE(fixture.app.sound.played, QStringList());
    }
};

QTEST_MAIN(test_about_form)
#include "test_about_form.moc"
