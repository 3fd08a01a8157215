// The registry: fresh windows at every load, the closing handler on unload, and the end of the
// program that asks no window anything.
#include "frame/form.h"
#include "frame/window_registry.h"
#include "harness/test_app.h"

#include <QEventLoop>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace corvanta;

namespace {

// A window that counts its Loads and can refuse to close.
class counting_form : public form {
public:
    // The counter belongs to the fixture and is held by reference, so it adds up over several
    // windows and can be read after they are gone.
    counting_form(app_context& app, const QString& name, int& closes_asked)
        : form(app, name), closes_asked_(closes_asked) {}

    void form_load() override { ++loads; }
    // True lets the window go. With may_close left at false, only skip_quit_prompt gets it closed,
    // which shows whether the caller set that flag.
    bool form_query_unload() override {
        ++closes_asked_;
        return skip_quit_prompt || may_close;
    }

    int loads = 0;
    // A mark that a test sets by hand: finding 0 again proves the object is a new one, not the old
    // one shown once more.
    int state_of_this_load = 0;
    bool may_close = false;

private:
    int& closes_asked_;
};

// A window whose Load runs what it is given.
class loading_form : public form {
public:
    // The function runs inside the registry's own load call, so a test can do there what a real
    // window might, such as running an event loop.
    loading_form(app_context& app, const QString& name, std::function<void()> load)
        : form(app, name), load_(std::move(load)) {}

    void form_load() override { load_(); }

private:
    std::function<void()> load_;
};

struct registry_fixture {
    test_app app;
    int closes_asked = 0;

    registry_fixture() {
        // The name is captured by value because the list it comes from ends with the loop, while
        // the lambda is called later.
        for (const QString& name : {window_names::sign_in, window_names::game, window_names::scores,
                                    window_names::glossary})
            app.registry.register_window(
                name, [this, name] { return new counting_form(app.context, name, closes_asked); });
    }
    // A static_cast because counting_form has no Q_OBJECT for qobject_cast to work with. It holds
    // only for names still registered with the fixture's own builder; a null result stays null.
    counting_form* find(const QString& name) const {
        return static_cast<counting_form*>(app.registry.find(name));
    }
};

} // namespace

class test_window_registry : public QObject {
    Q_OBJECT

private slots:
    void every_load_is_a_fresh_window() {
        registry_fixture fixture;
        auto* first = static_cast<counting_form*>(fixture.app.registry.show(window_names::game));
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->loads, 1);
        first->state_of_this_load = 42;
        // Loading a window that is already loaded returns the same object and does not run its
        // Load again.
        QCOMPARE(fixture.app.registry.load(window_names::game), first);
        QCOMPARE(first->loads, 1);

        // QPointer turns null when the object is deleted, so it can be asked about the old window
        // after the raw pointer has become useless.
        QPointer<form> old = first;
        fixture.app.registry.open_game_screen(first);
        counting_form* second = fixture.find(window_names::game);
        QVERIFY(second && second != first);
        QCOMPARE(second->state_of_this_load, 0);
        QVERIFY(second->isVisible());
        // The old window is gone from the list but deleted only by the event loop.
        QVERIFY(old);
        QVERIFY(!old->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(!old);
    }

    void a_window_outlives_a_nested_loop_of_its_own_handler() {
        registry_fixture fixture;
        QPointer<form> old = fixture.app.registry.show(window_names::sign_in);
        // Starts as false, so the test also fails if the handler never gets as far as the check.
        bool alive_after_nested_loop = false;
        QEventLoop outer;
        QTimer::singleShot(0, &outer, [&] {
            // A handler of the old window moves on, and the next window's Load waits in a
            // modal box, which runs an event loop of its own.
            fixture.app.registry.open_game_screen(old);
            // Qt holds back a deleteLater() made in a handler until control returns to the loop
            // that called it. This inner loop therefore must not delete the old window, whose
            // handler is still on the stack.
            QEventLoop message_box;
            QTimer::singleShot(20, &message_box, &QEventLoop::quit);
            message_box.exec();
            alive_after_nested_loop = !old.isNull();
            outer.quit();
        });
        outer.exec();
        QVERIFY(alive_after_nested_loop);
        QTRY_VERIFY(old.isNull());
        QVERIFY(fixture.find(window_names::game));
    }

    // Unlike the test above, no event loop surrounds the call. Qt carries out a deletion requested
    // in that state as soon as a loop starts, so requesting it before the next window's Load would
    // delete the old window during the pause.
    void a_window_outlives_a_load_that_runs_the_event_loop() {
        registry_fixture fixture;
        QPointer<form> old = fixture.app.registry.show(window_names::game);
        bool alive_during_the_load = false;
        // Replaces the fixture's builder for this name, so find() must not be used for the scores
        // window here.
        fixture.app.registry.register_window(window_names::scores, [&] {
            return new loading_form(fixture.app.context, window_names::scores, [&] {
                // The next window's Load lets the event loop run for a while (a pause of the
                // scores screen) before it returns to the handler that opened it.
                QEventLoop pause;
                QTimer::singleShot(20, &pause, &QEventLoop::quit);
                pause.exec();
                alive_during_the_load = !old.isNull();
            });
        });
        fixture.app.registry.open_scores_screen();
        QVERIFY(alive_during_the_load);
        QTRY_VERIFY(old.isNull());
    }

    // The style keeps what it drew of a window in Qt's pixmap cache under keys that no later
    // window has; kept after the window, they would pile up game after game.
    void a_deleted_window_leaves_nothing_in_the_pixmap_cache() {
        registry_fixture fixture;
        QPointer<form> old = fixture.app.registry.show(window_names::game);
        const QPixmapCache::Key drawn = QPixmapCache::insert(QPixmap(150, 24));
        fixture.app.registry.open_scores_screen();
        QPixmap found;
        QVERIFY(QPixmapCache::find(drawn, &found));
        QTRY_VERIFY(old.isNull());
        QVERIFY(!QPixmapCache::find(drawn, &found));
    }

    void a_refused_close_keeps_the_window() {
        registry_fixture fixture;
        counting_form* window =
            static_cast<counting_form*>(fixture.app.registry.show(window_names::sign_in));
        // may_close is false and nothing has set skip_quit_prompt, so the window refuses, and
        // unload reports that with false.
        QVERIFY(!fixture.app.registry.unload(window_names::sign_in));
        QCOMPARE(fixture.closes_asked, 1);
        QVERIFY(fixture.app.registry.is_loaded(window_names::sign_in));
        QVERIFY(window->isVisible());

        // The close box goes the same way.
        window->close();
        QCOMPARE(fixture.closes_asked, 2);
        QVERIFY(fixture.app.registry.is_loaded(window_names::sign_in));

        window->may_close = true;
        QVERIFY(fixture.app.registry.unload(window));
        QVERIFY(!fixture.app.registry.is_loaded(window_names::sign_in));
    }

    void moving_on_sets_skip_quit_prompt_first() {
        registry_fixture fixture;
        fixture.app.registry.show(window_names::game);
        fixture.app.registry.show(window_names::scores);
        fixture.app.registry.open_scores_screen();
        // Both windows refuse an ordinary close, so that both were asked and still went shows that
        // skip_quit_prompt was set beforehand. The scores window was already open and is replaced
        // too; the new one starts with the flag cleared, so its own closing is asked about as
        // usual.
        QCOMPARE(fixture.closes_asked, 2);
        QVERIFY(!fixture.app.registry.is_loaded(window_names::game));
        counting_form* scores = fixture.find(window_names::scores);
        QVERIFY(scores && scores->isVisible() && !scores->skip_quit_prompt);
    }

    void help_topics_reload_the_glossary() {
        registry_fixture fixture;
        fixture.app.registry.show_help_topic(4);
        counting_form* first = fixture.find(window_names::glossary);
        QCOMPARE(fixture.app.state.topic_index, 4);
        // Without this the glossary could refuse to make way for its successor.
        first->may_close = true;
        fixture.app.registry.show_help_topic(17);
        QCOMPARE(fixture.app.state.topic_index, 17);
        QVERIFY(fixture.find(window_names::glossary) != first);
    }

    void ending_the_program_asks_no_window() {
        registry_fixture fixture;
        counting_form* sign_in =
            static_cast<counting_form*>(fixture.app.registry.show(window_names::sign_in));
        counting_form* glossary =
            static_cast<counting_form*>(fixture.app.registry.show(window_names::glossary));
        fixture.app.registry.end_program();
        // Both windows would have refused, so a count of 0 shows they were not even asked. They
        // are hidden and off the list, yet still allocated, as the isVisible calls need.
        QCOMPARE(fixture.closes_asked, 0);
        QVERIFY(!sign_in->isVisible());
        QVERIFY(!glossary->isVisible());
        QVERIFY(!fixture.app.registry.is_loaded(window_names::sign_in));
        QCOMPARE(fixture.app.quit_requests, 1);
        QVERIFY(fixture.app.registry.program_ended());
        // Once the program has ended, show gives null even for a registered window.
        QVERIFY(!fixture.app.registry.show(window_names::game));
    }
};

QTEST_MAIN(test_window_registry)
#include "test_window_registry.moc"
