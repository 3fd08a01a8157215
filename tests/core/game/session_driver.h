// Plays a game on the rules alone, as the game screen would: both clocks tick every 0.1 s on a
// test clock, and the draws of each problem are scripted so that its number or record and the
// square of its answer are known. Every effect is kept by name, in order.
#pragma once

#include "core/game/game_session.h"
#include "core/game/level_table.h"
#include "core_doubles.h"

#include <QStringList>

#include <memory>

namespace corvanta {

inline QString effect_name(const game_effect& effect) {
    using enum game_effect::kind;
    static const QStringList cues = {QStringLiteral("pop"),       QStringLiteral("tada"),
                                     QStringLiteral("cheer"),     QStringLiteral("good"),
                                     QStringLiteral("yes"),       QStringLiteral("click"),
                                     QStringLiteral("correct"),   QStringLiteral("error"),
                                     QStringLiteral("great job"), QStringLiteral("excellent")};
    switch (effect.what) {
    case cue:
        return cues.at(static_cast<qsizetype>(effect.cue));
    case beep:
        return QStringLiteral("beep");
    case praise:
        return QStringLiteral("praise");
    case focus:
        return effect.focus == focus_target::answer_textbox ? QStringLiteral("focus answer")
                                                            : QStringLiteral("focus skip");
    case record_score:
        return QStringLiteral("record %1").arg(effect.record.game_score);
    case open_scores_screen:
        return QStringLiteral("scores screen");
    case play_again:
        return QStringLiteral("play again");
    }
    return {};
}

inline QStringList names(const game_effects& effects) {
    QStringList all;
    for (const game_effect& effect : effects)
        all.append(effect_name(effect));
    return all;
}

// Record n asks for n % 100.
inline problem_bank numbered_bank(int records = problem_bank::max_records) {
    problem_bank bank;
    for (int n = 1; n <= records; ++n) {
        bank.bank_answers[static_cast<std::size_t>(n)] = n % 100;
        bank.bank_texts[static_cast<std::size_t>(n)] = QStringLiteral("Which number is %1?").arg(n);
    }
    bank.record_count = records;
    return bank;
}

class session_driver {
public:
    // A game of the kind on the level, as the game screen's Load sets it up.
    explicit session_driver(int level_code, int game_kind = ten_problem_game) {
        shared_state state;
        set_start_values(state);
        set_game_kind(state, static_cast<game_kind_code>(game_kind));
        state.level_code = level_code;
        state.time_trial_seconds = time_trial_seconds(level_code);
        state.player_full_name = QStringLiteral("Ada Lovelace");
        state.player_first_name = QStringLiteral("Ada");
        setup = game_setup_of(state, numbered_bank());
        load();
    }

    // A fresh game screen on the setup.
    void load() {
        session = std::make_unique<game_session>(setup, source);
        heard.clear();
    }

    game_session& game() { return *session; }
    const game_view& view() const { return session->view(); }
    answer_kind answered_by() const { return level_of(setup.level_code).answered_by; }
    bool word_level() const { return answered_by() != answer_kind::property_boxes; }

    // The draws of the next start: no wish, the number or record k, and on word levels the
    // square that holds the answer.
    void script_problem(int k, int right_square = 3, bool wish = false) {
        source.script.enqueue(wish ? 0.75f : 0.25f);
        const int range = pick_range(setup.level_code);
        source.script.enqueue(scripted_chance::giving(k - 1, range));
        if (word_level())
            source.script.enqueue(scripted_chance::giving(right_square - 1, 5));
    }

    // Problem n takes record n on word levels and the n-th of a list of numbers on levels one and
    // two, unless a test scripted its own.
    void start() {
        if (source.script.isEmpty()) {
            const int n = session->problem_number() + 1;
            script_problem(word_level() ? n : default_number(n));
        }
        keep(session->start_click(clock.now()));
        source.script.clear();
    }

    void tick() {
        clock.advance(0.1);
        keep(session->tick(clock.now()));
        keep(session->timer2_tick(clock.now()));
    }

    void wait(double seconds) {
        for (int ticks = static_cast<int>(seconds * 10 + 0.5); ticks > 0; --ticks)
            tick();
    }

    // Ticks until the problem can be answered; the all-up flask pops once a tick.
    void reveal() {
        for (int ticks = 0; ticks < 20 && session->phase() != game_phase::answering; ++ticks)
            tick();
    }

    // The square whose caption is the answer.
    int right_square() const {
        for (int s = 1; s <= 5; ++s) {
            if (view().squares[static_cast<std::size_t>(s)].caption.toInt() ==
                session->problem().answer)
                return s;
        }
        return -1;
    }
    int wrong_square() const { return right_square() == 1 ? 2 : 1; }

    void answer_right() {
        if (answered_by() == answer_kind::property_boxes) {
            for (property_box box : all_property_boxes) {
                if (has(box) && !view().box(box).ticked)
                    keep(session->property_box_click(box));
            }
        } else if (answered_by() == answer_kind::typed_number) {
            keep(session->answer_edited(QString::number(session->problem().answer)));
            keep(session->answer_enter(clock.now()));
        } else {
            keep(session->square_click(right_square(), clock.now()));
        }
    }

    void answer_wrong() {
        if (answered_by() == answer_kind::property_boxes) {
            for (property_box box : all_property_boxes) {
                if (!has(box) && view().box(box).available) {
                    keep(session->property_box_click(box));
                    return;
                }
            }
        } else if (answered_by() == answer_kind::typed_number) {
            keep(session->answer_edited(QString::number(session->problem().answer + 1)));
            keep(session->answer_enter(clock.now()));
        } else {
            keep(session->square_click(wrong_square(), clock.now()));
        }
    }

    // One problem: start, reveal, `wrong` wrong tries, `seconds` of thinking, the right answer,
    // and the tick that scores it.
    void play_problem(int wrong = 0, double seconds = 0) {
        start();
        reveal();
        for (int i = 0; i < wrong; ++i)
            answer_wrong();
        wait(seconds);
        answer_right();
        tick();
    }

    // Combat!: a key typed on the screen (the buzzer sees it first), the Skip button, a click on
    // an answer square.
    void press(QChar typed) { keep(session->key_press(typed, clock.now())); }
    void skip() { keep(session->skip_click()); }
    void click(int square) { keep(session->square_click(square, clock.now())); }

    bool has(property_box box) const {
        const number_properties& p = session->problem().properties;
        const std::array<bool, property_box_count> flags = {p.odd,       p.even, p.prime,
                                                            p.composite, p.cube, p.square};
        return flags[static_cast<std::size_t>(box)];
    }

    game_setup setup;
    scripted_chance source;
    test_clock clock;
    std::unique_ptr<game_session> session;
    QStringList heard;

private:
    static int default_number(int n) {
        static const QList<int> numbers = {2, 9, 64, 1, 51, 97, 4, 8, 25, 30};
        return n <= numbers.size() ? numbers.at(n - 1) : 30 + n;
    }
    void keep(const game_effects& effects) { heard += names(effects); }
};

} // namespace corvanta
