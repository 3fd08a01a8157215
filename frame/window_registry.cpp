#include "frame/window_registry.h"

#include "frame/form.h"

#include <QGuiApplication>
#include <QPixmapCache>
#include <QThread>
#include <QTimer>

#include <utility>

namespace corvanta {

window_registry::window_registry(shared_state& state) : state_(state) {
    // Queued, so that an end during start-up, before the event loop runs, still stops it.
    quit_ = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };
}

window_registry::~window_registry() {
    ended_ = true;
    for (const QPointer<form>& window : loaded_ + closed_)
        delete window.data();
}

void window_registry::register_window(const QString& name, factory make) {
    factories_.insert(name, std::move(make));
}

form* window_registry::find(const QString& name) const {
    for (const QPointer<form>& window : loaded_) {
        if (window && window->form_name() == name)
            return window.data();
    }
    return nullptr;
}

bool window_registry::is_loaded(const QString& name) const {
    return find(name) != nullptr;
}

form* window_registry::load(const QString& name) {
    if (ended_)
        return nullptr;
    if (form* existing = find(name))
        return existing;
    const auto make = factories_.constFind(name);
    if (make == factories_.constEnd())
        return nullptr;
    form* window = (*make)();
    loaded_.append(window);
    ++loads_running_;
    window->form_load();
    --loads_running_;
    if (ended_)
        return nullptr;
    return find(name) == window ? window : nullptr;
}

form* window_registry::show(const QString& name) {
    form* window = load(name);
    if (window) {
        window->show();
        // The offscreen platform of the tests cannot raise windows and says so every time.
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            window->raise();
        window->activateWindow();
    }
    return window;
}

bool window_registry::unload(form* window) {
    if (!window || !loaded_.contains(window))
        return true;
    window->close();
    return !loaded_.contains(window);
}

bool window_registry::unload(const QString& name) {
    return unload(find(name));
}

void window_registry::forget(form* window) {
    if (!loaded_.removeAll(window))
        return;
    window->hide();
    closed_.append(window);
    QTimer::singleShot(0, &timer_owner_, [this] { delete_closed_windows(); });
}

void window_registry::delete_closed_windows() {
    // A handler of the closed window may still be on the stack below a nested event loop (a
    // message box shown by the next window's Load, or a Load that lets the loop run while it
    // waits): wait until the outermost loop runs again and no Load is under way.
    if (QThread::currentThread()->loopLevel() > 1 || loads_running_ > 0) {
        QTimer::singleShot(50, &timer_owner_, [this] { delete_closed_windows(); });
        return;
    }
    const QList<QPointer<form>> windows = std::exchange(closed_, {});
    for (const QPointer<form>& window : windows)
        delete window.data();
    // The style keeps what it drew of a window's buttons in Qt's pixmap cache under keys of
    // that window's own palettes, which no later window has: dropped with the window, they do
    // not pile up over a long session. The windows still open draw theirs again once.
    QPixmapCache::clear();
}

void window_registry::open_game_screen(form* caller) {
    if (caller) {
        caller->skip_quit_prompt = true;
        unload(caller);
    }
    if (form* game = find(window_names::game)) {
        game->skip_quit_prompt = true;
        unload(game);
    }
    show(window_names::game);
}

void window_registry::open_scores_screen() {
    for (const QString& name : {window_names::game, window_names::scores}) {
        if (form* window = find(name)) {
            window->skip_quit_prompt = true;
            unload(window);
        }
    }
    show(window_names::scores);
}

void window_registry::show_help_topic(int topic) {
    state_.topic_index = topic;
    unload(window_names::glossary);
    show(window_names::glossary);
}

void window_registry::end_program() {
    if (ended_)
        return;
    ended_ = true;
    const QList<QPointer<form>> windows = loaded_;
    for (const QPointer<form>& window : windows) {
        if (window)
            window->close();
    }
    if (quit_)
        quit_();
}

} // namespace corvanta
