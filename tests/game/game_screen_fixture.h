// A game screen of the whole program on fakes, played as a player would: real clicks and keys on
// its controls, its clocks ticked by hand on the fake clock, each problem's draws scripted. A bare
// window stands in for the scores screen.
#pragma once

#include "core/game/level_table.h"
#include "game/number_prop_form.h"
#include "harness/test_app.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>

namespace corvanta {

// The Level items (0 to 8) that pass `test`: &QAction::isEnabled or &QAction::isChecked.
inline QList<int> level_items(const number_prop_form& game, bool (QAction::*test)() const) {
    QList<int> items;
    for (int i = 0; i < 9; ++i) {
        if ((game.level_set_menu[static_cast<std::size_t>(i)]->*test)())
            items.append(i);
    }
    return items;
}
inline QList<int> enabled_level_items(const number_prop_form& game) {
    return level_items(game, &QAction::isEnabled);
}
inline QList<int> checked_level_items(const number_prop_form& game) {
    return level_items(game, &QAction::isChecked);
}

class game_screen_fixture {
public:
    explicit game_screen_fixture(int level_code, int kind = ten_problem_game) {
        register_all_windows(app);
        app.registry.register_window(
            window_names::scores, [this] { return new form(app.context, window_names::scores); });
        set_start_values(app.state);
        app.state.level_code = level_code;
        set_game_kind(app.state, static_cast<game_kind_code>(kind));
        app.state.player_full_name = QStringLiteral("Ada Lovelace");
        app.state.player_first_name = QStringLiteral("Ada");
        app.files.write(QStringLiteral("numbp2.dat"), bank_of(1020));
        app.files.write(QStringLiteral("kovra.txt"), QByteArray());
    }

    number_prop_form* open() {
        game = qobject_cast<number_prop_form*>(app.registry.show(window_names::game));
        return game;
    }

    // The next problem's draws: no wish, number or record k, the square of the answer on word
    // levels, then every flask move upwards, so that the squares pop one a tick.
    void script_problem(int k, int right_square = 3) {
        const int level = app.state.level_code;
        app.random.script.clear();
        app.random.script.enqueue(0.25f);
        app.random.script.enqueue(static_cast<float>((k - 0.5) / pick_range(level)));
        if (level > 0)
            app.random.script.enqueue(static_cast<float>((right_square - 0.5) / 5));
        for (int i = 0; i < 400; ++i)
            app.random.script.enqueue(0.0f);
    }

    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    // A key as a player presses it: to the control that has the focus, released on the one that
    // has the focus then.
    void press(Qt::Key key) {
        const auto focused = [this]() -> QWidget* {
            return game->focusWidget() ? game->focusWidget() : game;
        };
        QTest::keyPress(focused(), key);
        QTest::keyRelease(focused(), key);
    }

    // Both clocks, 0.1 s after the last tick.
    void tick() {
        now += 0.1;
        app.clock.seconds = static_cast<float>(now);
        game->Timer1_timer();
        game->Timer2_timer();
    }
    void wait(double seconds) {
        for (int ticks = static_cast<int>(seconds * 10 + 0.5); ticks > 0; --ticks)
            tick();
    }
    void reveal() {
        for (int ticks = 0; ticks < 20 && game->session().phase() != game_phase::answering; ++ticks)
            tick();
    }

    // Clicks start for a problem scripted as record or number k and reveals it.
    void start_problem(int k, int right_square = 3) {
        script_problem(k, right_square);
        click(game->start_image);
        reveal();
    }

    // Ticks every box the number has, and with `wrong` first the first box it has not.
    void classify(bool wrong) {
        const number_properties& has = game->session().problem().properties;
        const std::array<bool, property_box_count> flags = {has.odd,       has.even, has.prime,
                                                            has.composite, has.cube, has.square};
        for (int pass = wrong ? 0 : 1; pass < 2; ++pass) {
            for (property_box box : all_property_boxes) {
                if (flags[static_cast<std::size_t>(box)] == (pass == 1)) {
                    click(game->property_checkbox(box));
                    if (pass == 0)
                        break;
                }
            }
        }
    }

    // The answer square that holds the answer.
    label_control* right_square() const {
        for (std::size_t s = 1; s <= 5; ++s) {
            if (game->puzzle_square[s]->text().toInt() == game->session().problem().answer)
                return game->puzzle_square[s];
        }
        return nullptr;
    }

    test_app app;
    number_prop_form* game = nullptr;
    double now = 36000.0;
};

} // namespace corvanta
