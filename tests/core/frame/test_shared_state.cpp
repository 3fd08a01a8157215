// The game kind in the shared state, as each of its writers leaves it: the start values, the game
// screen's Options items, a known player's sign-in and the game screen's Load. Whoever writes it,
// the code and the three flags agree.
#include "core/frame/shared_state.h"
#include "core/frame/sign_in_rules.h"
#include "core/game/game_menus.h"
#include "core/game/game_screen_rules.h"

#include <QTest>

using namespace corvanta;

namespace {

// The newest record of a known player: -1 none, else whether it is a time trial.
player_history history_with(int newest_time_trial) {
    // A history left at its defaults stands for a player without records. Otherwise one game is
    // counted and its record filled in, so the count and the newest record agree.
    player_history history;
    if (newest_time_trial >= 0) {
        history.games_played = 1;
        // Only the time-trial flag varies between rows; the other values just fill the record.
        history.newest = score_record{QStringLiteral("Ann"), QStringLiteral("03-05-2000"), 3,
                                      newest_time_trial == 1, 500};
    }
    return history;
}

} // namespace

// The kind is held twice, as a code and as three flags, and readers may use either. One table
// drives all the writers through the same four comparisons, so a writer that updates only one of
// the two forms fails here.
class test_shared_state : public QObject {
    Q_OBJECT

private slots:
    void the_game_kind_from_each_writer_data() {
        QTest::addColumn<int>("before"); // the kind already set; 0: nothing set at all
        QTest::addColumn<int>("level_code");
        QTest::addColumn<QString>("writer");
        // The "start values" and "Load" writers take no input, and their rows hold 0 there.
        QTest::addColumn<int>("input"); // the Options item's kind, or the sign-in's newest record
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("ten_problem");
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<bool>("combat");
        // Copied into int because a data row takes only values of its column's exact type, and the
        // enumerators have a type of their own.
        const int ten = ten_problem_game;
        const int trial = time_trial_game;
        const int combat = combat_game;
        QTest::newRow("the start values: the ten-problem game")
            << 0 << -1 << "start values" << 0 << ten << true << false << false;
        QTest::newRow("Options: the ten-problem game after a time trial")
            << trial << 1 << "Options" << ten << ten << true << false << false;
        QTest::newRow("Options: the time trial after Combat!")
            << combat << 2 << "Options" << trial << trial << false << true << false;
        // The level code is two less than the level in the row's name: code 2 is level four, where
        // Combat! is allowed, and code 1 in the row after next is level three, where it is
        // refused.
        QTest::newRow("Options: Combat! on level four")
            << ten << 2 << "Options" << combat << combat << false << false << true;
        // A refusal must leave the code and the flags alone; clearing the old flag before testing
        // the level would leave the state without a kind.
        QTest::newRow("Options: Combat! refused on level three leaves the time trial")
            << trial << 1 << "Options" << combat << trial << false << true << false;
        // The kind set beforehand differs from the one expected, so the row passes only if the
        // sign-in really writes it. The next row does the same the other way round.
        QTest::newRow("sign-in: the newest record a time trial")
            << ten << -1 << "sign-in" << 1 << trial << false << true << false;
        QTest::newRow("sign-in: the newest record a ten-problem game")
            << trial << -1 << "sign-in" << 0 << ten << true << false << false;
        QTest::newRow("sign-in: no record leaves the kind")
            << trial << -1 << "sign-in" << -1 << trial << false << true << false;
        // Load fills in the ten-problem game only when no kind is set; the two rows after this one
        // show that it keeps a kind already chosen.
        QTest::newRow("Load: no kind chosen sets the ten-problem game")
            << 0 << -1 << "Load" << 0 << ten << true << false << false;
        QTest::newRow("Load: a time trial stays")
            << trial << 0 << "Load" << 0 << trial << false << true << false;
        QTest::newRow("Load: Combat! stays")
            << combat << 7 << "Load" << 0 << combat << false << false << true;
    }
    void the_game_kind_from_each_writer() {
        QFETCH(int, before);
        QFETCH(int, level_code);
        QFETCH(QString, writer);
        QFETCH(int, input);
        QFETCH(int, code);
        QFETCH(bool, ten_problem);
        QFETCH(bool, time_trial);
        QFETCH(bool, combat);
        // A new state for each row, so no flag carries over from the row before.
        shared_state state;
        if (before != 0)
            set_game_kind(state, static_cast<game_kind_code>(before));
        // Must come before the writer runs, since the choice of Combat! depends on the level.
        state.level_code = level_code;

        // The writer is picked by name. A misspelt name in a row ends in QFAIL, which leaves the
        // function, instead of comparing a state nobody wrote.
        if (writer == QLatin1String("start values"))
            set_start_values(state);
        else if (writer == QLatin1String("Options"))
            choose_game_kind(state, static_cast<game_kind_code>(input));
        else if (writer == QLatin1String("sign-in"))
            restore_known_player(state, history_with(input));
        else if (writer == QLatin1String("Load"))
            settle_game_kind(state);
        else
            QFAIL(qPrintable(QStringLiteral("no such writer: ") + writer));

        // Each row expects exactly one flag to be true, the one that matches the code.
        QCOMPARE(state.game_kind, code);
        QCOMPARE(state.is_ten_problem_game, ten_problem);
        QCOMPARE(state.is_time_trial_game, time_trial);
        QCOMPARE(state.is_combat_game, combat);
    }
};

QTEST_GUILESS_MAIN(test_shared_state)
#include "test_shared_state.moc"
