// A Combat! round on its own: who may buzz after each step of a problem, whose turn it is, when
// the other player may steal, when Skip is offered, the points, and the two clocks.
#include "core/game/combat_round.h"

#include <QTest>

using namespace corvanta;

namespace {

// Plays scripted steps on a combat_round and checks the state they leave behind. A table row holds
// a comma-separated list that step() turns into calls on a fresh round; the test then reads buzz
// rights, turn, invitations, flags and scores once, after the last step. Further tests follow Skip
// through two problems and read both countdowns at chosen moments. Times are handed in as seconds
// counted from start_time, so nothing waits on a real clock.
constexpr float start_time = 36000.0f;

// A word other than Q stands for P without a check, so step() has to pass on words that name a
// player.
combat_player player_of(const QString& letter) {
    return letter == QLatin1String("Q") ? combat_player::q : combat_player::p;
}

// Plays one step: "start" (a Combat! problem start), "animation" (its end), "Q" or "P" (a buzz),
// "Q right", "Q wrong", "steal P", "lock P", "skip", "steal up".
void step(combat_round& round, const QString& action) {
    // The whole-text comparisons come first because their words also fit later branches:
    // "animation" is a single word and would count as a buzz, and "steal up" would end as a steal
    // offer to P.
    const QStringList words = action.split(QLatin1Char(' '));
    if (action == QLatin1String("start")) {
        round.start_problem();
        round.open_buzzer();
    } else if (action == QLatin1String("animation")) {
        round.animation_ended();
    } else if (action == QLatin1String("skip")) {
        round.skip();
    } else if (action == QLatin1String("steal up")) {
        round.steal_time_up();
    } else if (words.size() == 1) {
        round.buzz(player_of(words[0]), start_time);
    } else if (words[1] == QLatin1String("right")) {
        round.win_turn(player_of(words[0]));
    } else if (words[1] == QLatin1String("wrong")) {
        round.lose_turn(player_of(words[0]));
    } else if (words[0] == QLatin1String("steal")) {
        round.offer_steal(player_of(words[1]), start_time);
    } else if (words[0] == QLatin1String("lock")) {
        round.lock_out(player_of(words[1]));
    } else {
        // QFAIL marks the row as failed and returns from this helper alone; the calling loop still
        // goes on to its next step.
        QFAIL(qPrintable(QStringLiteral("no such step: ") + action));
    }
}

// "Q", "P", "QP" or "" for the players that pass `test`.
template <class test> QString players(test passes) {
    QString named;
    for (combat_player player : both_players) {
        if (passes(player))
            named += player == combat_player::q ? QLatin1Char('Q') : QLatin1Char('P');
    }
    return named;
}

} // namespace

class test_combat_round : public QObject {
    Q_OBJECT

private slots:
    void the_steps_of_a_problem_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("may_buzz");
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QString>("invited");
        QTest::addColumn<bool>("first_turn");
        QTest::addColumn<bool>("skip_enabled");
        QTest::addColumn<bool>("steal_running");
        QTest::addColumn<int>("q_points");
        QTest::addColumn<int>("p_points");
        // Fills the steps column, so a row streams the eight others in the order declared above.
        // Splitting an empty text would give a list of one empty string, which step() would play
        // as a buzz by P; hence the separate empty list.
        const auto row = [](const char* name, const char* steps) -> QTestData& {
            return QTest::newRow(name)
                   << (*steps ? QString::fromLatin1(steps).split(QLatin1Char(',')) : QStringList());
        };
        row("before a Combat! problem nobody may buzz", "")
            << ""
            << ""
            << "" << false << true << false << 0 << 0;
        row("a problem start: both may buzz", "start") << "QP"
                                                       << ""
                                                       << "" << false << true << false << 0 << 0;
        row("the end of the animation invites both and offers Skip", "start,animation")
            << "QP"
            << ""
            << "QP" << false << true << false << 0 << 0;
        row("Q buzzes: the buzzer goes off and Skip with it", "start,animation,Q")
            << ""
            << "Q"
            << "" << true << false << false << 0 << 0;
        // The end of the animation invites both players even while Q holds the turn, so being
        // invited does not mean being allowed to buzz.
        row("a buzz during the animation keeps Skip away at its end", "start,Q,animation")
            << ""
            << "Q"
            << "QP" << true << false << false << 0 << 0;
        row("Q right: a point and nobody's turn", "start,Q,Q right")
            << ""
            << ""
            << "" << true << false << false << 1 << 0;
        // The steal offer leaves first_turn true and has Skip enabled; P's buzz clears both, as
        // the next two rows show.
        row("Q wrong: a point lost, P's steal chance", "start,Q,Q wrong,steal P")
            << "P"
            << ""
            << "P" << true << true << true << -1 << 0;
        row("P steals right", "start,Q,Q wrong,steal P,P,P right")
            << ""
            << ""
            << "" << false << false << false << -1 << 1;
        row("P steals wrong: nobody may buzz again", "start,Q,Q wrong,steal P,P,P wrong")
            << ""
            << ""
            << "" << false << false << false << -1 << -1;
        row("the steal time runs out", "start,Q,Q wrong,steal P,steal up,lock P")
            << ""
            << ""
            << "" << true << false << false << -1 << 0;
        row("Skip before anyone buzzed locks both out", "start,animation,skip,lock Q,lock P")
            << ""
            << ""
            << "" << false << true << false << 0 << 0;
        // The scores carry over, and first_turn and Skip stay false as P's buzz left them: a start
        // alone does not turn them back on.
        row("the next problem starts afresh and keeps the points",
            "start,Q,Q wrong,steal P,P,P right,start")
            << "QP"
            << ""
            << "" << false << false << false << -1 << 1;
    }
    void the_steps_of_a_problem() {
        QFETCH(QStringList, steps);
        QFETCH(QString, may_buzz);
        QFETCH(QString, turn);
        QFETCH(QString, invited);
        QFETCH(bool, first_turn);
        QFETCH(bool, skip_enabled);
        QFETCH(bool, steal_running);
        QFETCH(int, q_points);
        QFETCH(int, p_points);
        combat_round round(5, 10);
        for (const QString& action : steps)
            step(round, action);
        QCOMPARE(players([&](combat_player p) { return round.may_buzz(p); }), may_buzz);
        QCOMPARE(players([&](combat_player p) { return round.has_turn(p); }), turn);
        // turn_holder() and has_turn() must agree: a holder exists exactly when one of the players
        // has the turn.
        QCOMPARE(round.turn_holder().has_value(), !turn.isEmpty());
        QCOMPARE(players([&](combat_player p) { return round.invited(p); }), invited);
        QCOMPARE(round.first_turn(), first_turn);
        QCOMPARE(round.skip_enabled(), skip_enabled);
        QCOMPARE(round.steal_running(), steal_running);
        QCOMPARE(round.score_of(combat_player::q), q_points);
        QCOMPARE(round.score_of(combat_player::p), p_points);
    }

    // Skip shows from the end of the animation until it is clicked or the game ends.
    void skip_shows_until_clicked_or_the_end() {
        combat_round round(5, 10);
        round.start_problem();
        QVERIFY(!round.skip_shown());
        QVERIFY(round.animation_ended());
        QVERIFY(round.skip_shown());
        round.skip();
        QVERIFY(!round.skip_shown());
        round.start_problem();
        // Brings Skip and both invitations back first, so that the checks below prove end_game()
        // takes them away.
        round.animation_ended();
        round.end_game();
        QVERIFY(!round.skip_shown());
        QVERIFY(!round.invited(combat_player::q) && !round.invited(combat_player::p));
    }

    void the_clocks_data() {
        QTest::addColumn<int>("answer_limit");
        QTest::addColumn<int>("steal_limit");
        QTest::addColumn<double>("after"); // seconds since the buzz or the steal offer
        QTest::addColumn<int>("answer_left");
        QTest::addColumn<int>("steal_left");
        // The expected values fit the limit less the elapsed seconds, rounded to the nearest whole
        // number with halves going to the even one: 5.5 counts as 6 and leaves 5 - 6 = -1, while
        // 10.5 counts as 10 and leaves 10 - 10 = 0. A result of 0 is still in time; -1 means the
        // time is up.
        QTest::newRow("at once") << 5 << 10 << 0.0 << 5 << 10;
        QTest::newRow("4.4 s") << 5 << 10 << 4.4 << 1 << 6;
        QTest::newRow("5.5 s: the answer time is up") << 5 << 10 << 5.5 << -1 << 4;
        QTest::newRow("10.5 s: 10 s, the steal time not yet") << 5 << 10 << 10.5 << -5 << 0;
        QTest::newRow("11 s: the steal time is up") << 5 << 10 << 11.0 << -6 << -1;
        QTest::newRow("level nine: 8.4 s are in time") << 8 << 15 << 8.4 << 0 << 7;
        QTest::newRow("level nine: 16 s end the steal") << 8 << 15 << 16.0 << -8 << -1;
    }
    void the_clocks() {
        QFETCH(int, answer_limit);
        QFETCH(int, steal_limit);
        QFETCH(double, after);
        QFETCH(int, answer_left);
        QFETCH(int, steal_left);
        combat_round round(answer_limit, steal_limit);
        round.start_problem();
        round.open_buzzer();
        round.buzz(combat_player::q, start_time);
        round.lose_turn(combat_player::q);
        // The steal is offered at the same moment as the buzz, so one reading serves both clocks.
        // The answer countdown must stay readable after the turn is lost.
        round.offer_steal(combat_player::p, start_time);
        // The sum is made in double and then rounded to float. Near 36000 floats lie 1/256 s
        // apart, so the halves 5.5 and 10.5 stay exact and the rounding cases really fall on the
        // half.
        const float now = static_cast<float>(start_time + after);
        QCOMPARE(round.answer_seconds_left(now), answer_left);
        QCOMPARE(round.steal_seconds_left(now), steal_left);
    }
};

QTEST_GUILESS_MAIN(test_combat_round)
#include "test_combat_round.moc"
