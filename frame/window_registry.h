// The program's list of loaded windows: load, unload, show, the moves between screens and the end.
#pragma once

#include "core/frame/shared_state.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace corvanta {

class form;

class window_registry {
public:
    using factory = std::function<form*()>;

    explicit window_registry(shared_state& state);
    ~window_registry();
    window_registry(const window_registry&) = delete;
    window_registry& operator=(const window_registry&) = delete;

    void register_window(const QString& name, factory make);

    // A fresh window and its Load; a loaded window is returned as it is. Nothing when the
    // program ended during the Load.
    form* load(const QString& name);
    // Loads when needed, then shows the window, modeless.
    form* show(const QString& name);
    // Runs the window's closing handler; true when the window is gone.
    bool unload(const QString& name);
    bool unload(form* window);

    bool is_loaded(const QString& name) const;
    form* find(const QString& name) const;
    template <class window_type> window_type* find_as(const QString& name) const {
        return qobject_cast<window_type*>(find(name));
    }

    // Unloads the caller (skip_quit_prompt set first), then loads and shows a new game screen.
    void open_game_screen(form* caller);
    // Unloads the game screen and any scores screen, then loads and shows the scores screen.
    void open_scores_screen();
    // Shows the glossary window afresh on the given topic.
    void show_help_topic(int topic);

    // Stops the program at once: every window goes without its closing handler.
    void end_program();
    bool program_ended() const { return ended_; }
    // How the application is told to stop; tests replace it.
    void set_quit_action(std::function<void()> quit) { quit_ = std::move(quit); }

    // Called by a window whose close was accepted.
    void forget(form* window);

private:
    void delete_closed_windows();

    shared_state& state_;
    QHash<QString, factory> factories_;
    QList<QPointer<form>> loaded_;
    // Closed windows wait here until no handler of theirs can still be running.
    QList<QPointer<form>> closed_;
    int loads_running_ = 0;
    QObject timer_owner_;
    bool ended_ = false;
    std::function<void()> quit_;
};

} // namespace corvanta
