// The scores screen on fakes: a signed-in player, a score file holding the player's series, the
// screen opened as the game screen opens it, and ways to act while its promotion pause runs.
#pragma once

#include "harness/test_app.h"
#include "scores/show_scores_form.h"

#include <QTimer>

#include <functional>

namespace corvanta {

struct scores_fixture {
    test_app app;
    // Set when a promotion pause ran and had to be ended by the fixture's guard.
    bool guard_ended_a_pause = false;

    scores_fixture() {
        register_all_windows(app);
        set_start_values(app.state);
        app.state.player_full_name = QStringLiteral("Ann Lee");
        app.state.player_first_name = QStringLiteral("Ann");
        app.state.level_code = 1;
        app.state.game_kind_name = QStringLiteral("Ten Problem Game");
        app.files.write(QStringLiteral("numbp2.dat"), bank_of(1020));
    }

    void play_time_trials() {
        set_game_kind(app.state, time_trial_game);
        app.state.game_kind_name = QStringLiteral("Time Trial Game");
    }

    // The player's series in file order, the newest game last, as the game screen leaves it.
    void record_series(const QList<int>& scores, const QByteArray& others = {}) {
        QByteArray lines = others;
        for (const int score : scores) {
            lines += score_line(app.state.player_full_name.toUtf8(), app.state.level_code,
                                app.state.is_time_trial_game, score);
        }
        app.files.write(QStringLiteral("kovra.txt"), lines);
        app.state.last_game_score = scores.isEmpty() ? 0 : scores.last();
    }

    // Opens the screen. `during_pause` runs inside a promotion pause, if one comes; should the
    // pause outlast it, the clock is moved on ten seconds so that no test waits for ever.
    show_scores_form* open(const std::function<void()>& during_pause = {}) {
        QTimer act;
        act.setSingleShot(true);
        QObject::connect(&act, &QTimer::timeout, [this, during_pause] {
            if (during_pause)
                during_pause();
            QTimer::singleShot(2000, &guard_, [this] {
                if (auto* scores = screen(); scores && scores->promotion_pause_running()) {
                    guard_ended_a_pause = true;
                    app.clock.seconds += 10;
                }
            });
        });
        act.start(0);
        app.registry.open_scores_screen();
        return screen();
    }

    show_scores_form* screen() const {
        return app.registry.find_as<show_scores_form>(window_names::scores);
    }

private:
    QObject guard_;
};

} // namespace corvanta
