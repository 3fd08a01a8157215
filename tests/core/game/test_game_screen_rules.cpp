// What the game screen's Load settles from the shared state: the game kind, its name and ticked
// item, and when the one-time hint to try the time trial is due.
#include "core/game/game_screen_rules.h"

#include <QTest>

using namespace corvanta;

// Sets flags and counters in a fresh shared_state, calls one rule and compares its answer.
// settle_game_kind() also writes to the state, so its test checks the name, the flags and the code
// afterwards as well as the returned kind. The hint test compares the answer alone.
class test_game_screen_rules : public QObject {
    Q_OBJECT

private slots:
    void the_game_kind_data() {
        QTest::addColumn<bool>("combat");
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<bool>("ten_problem");
        QTest::addColumn<int>("ticked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ten_problem_after");
        QTest::addColumn<int>("code_after"); // the code stood at 0
        QTest::newRow("the ten-problem game")
            << false << false << true << int(ten_problem_game) << "Ten Problem Game" << true
            << int(ten_problem_game);
        // With no kind chosen the rule falls back to the ten-problem game and sets its flag, which
        // was false before.
        QTest::newRow("neither flag: the ten-problem game is set")
            << false << false << false << int(ten_problem_game) << "Ten Problem Game" << true
            << int(ten_problem_game);
        // The flag stays true beside the time trial, so it does not tell by itself which game is
        // on. The code also keeps its 0: in this table it is written for the ten-problem game and
        // not for the other kinds.
        QTest::newRow("time trial, whatever the ten-problem flag holds")
            << false << true << true << int(time_trial_game) << "Time Trial Game" << true << 0;
        QTest::newRow("time trial with the ten-problem flag clear")
            << false << true << false << int(time_trial_game) << "Time Trial Game" << false << 0;
        QTest::newRow("Combat!") << true << false << false << int(combat_game) << "Combat Game"
                                 << false << 0;
        // Combat! has to be tested before the time trial. Both flags stay set afterwards; the rule
        // picks one without clearing the other.
        QTest::newRow("Combat! wins over a time-trial flag")
            << true << true << false << int(combat_game) << "Combat Game" << false << 0;
    }
    void the_game_kind() {
        QFETCH(bool, combat);
        QFETCH(bool, time_trial);
        QFETCH(bool, ten_problem);
        QFETCH(int, ticked);
        QFETCH(QString, name);
        QFETCH(bool, ten_problem_after);
        QFETCH(int, code_after);
        shared_state state;
        state.is_combat_game = combat;
        state.is_time_trial_game = time_trial;
        state.is_ten_problem_game = ten_problem;
        // A known starting value, so that a code the rule leaves alone can be recognized as 0.
        state.game_kind = 0;
        // This call changes the state, so it must come before the comparisons below.
        QCOMPARE(int(settle_game_kind(state)), ticked);
        QCOMPARE(state.game_kind_name, name);
        QCOMPARE(state.is_ten_problem_game, ten_problem_after);
        // A kind chosen elsewhere is left as the menus or the sign-in set it.
        QCOMPARE(state.is_combat_game, combat);
        QCOMPARE(state.is_time_trial_game, time_trial);
        QCOMPARE(state.game_kind, code_after);
    }

    void the_time_trial_hint_data() {
        QTest::addColumn<bool>("has_played_time_trial");
        QTest::addColumn<int>("games_played");
        QTest::addColumn<bool>("due");
        // The count must be exactly 3, as the rows for 2 and 4 show; a threshold of "at least 3"
        // would fail the latter. A time trial already played rules the hint out even at 3.
        QTest::newRow("three games, never a time trial") << false << 3 << true;
        QTest::newRow("a new player") << false << 0 << false;
        QTest::newRow("two games: not yet") << false << 2 << false;
        QTest::newRow("four games: too late") << false << 4 << false;
        QTest::newRow("three games and a time trial") << true << 3 << false;
    }
    void the_time_trial_hint() {
        QFETCH(bool, has_played_time_trial);
        QFETCH(int, games_played);
        QFETCH(bool, due);
        shared_state state;
        state.has_played_time_trial = has_played_time_trial;
        state.games_played = games_played;
        QCOMPARE(time_trial_hint_due(state), due);
    }
};

QTEST_GUILESS_MAIN(test_game_screen_rules)
#include "test_game_screen_rules.moc"
