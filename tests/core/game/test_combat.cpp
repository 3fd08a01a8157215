// The Combat! rules that stand alone: which keys buzz, how the clocks count whole seconds, the
// points below zero and the first to five.
#include "core/game/combat.h"

#include <QTest>

using namespace corvanta;

// Checks the parts of Combat! that need no running game, each on its own: the keys that buzz, the
// whole seconds counted from clock readings, the captions and the score. The clock test passes
// several readings through one running_time, because the result depends on the earlier readings as
// well as the last. The other tests call their functions directly with fixed values.
class test_combat : public QObject {
    Q_OBJECT

private slots:
    void buzzer_keys_data() {
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<int>("player"); // -1: no buzz
        QTest::newRow("Q") << QChar(u'Q') << int(combat_player::q);
        QTest::newRow("q") << QChar(u'q') << int(combat_player::q);
        QTest::newRow("P") << QChar(u'P') << int(combat_player::p);
        QTest::newRow("p") << QChar(u'p') << int(combat_player::p);
        QTest::newRow("a digit") << QChar(u'7') << -1;
        QTest::newRow("a blank") << QChar(u' ') << -1;
        QTest::newRow("the letter next to P") << QChar(u'o') << -1;
        // U+01EA is a separate letter that Unicode can split into Q and a mark; it must not buzz
        // for player Q.
        QTest::newRow("a Q with an accent") << QChar(u'\u01EA') << -1;
    }
    void buzzer_keys() {
        QFETCH(QChar, typed);
        QFETCH(int, player);
        const std::optional<combat_player> buzzer = buzzer_of(typed);
        // No buzz is turned into -1 so that both outcomes fit the one int column.
        QCOMPARE(buzzer ? int(*buzzer) : -1, player);
    }

    // The clock is read at each tick; the seconds it shows at the last reading.
    void clock_seconds_data() {
        QTest::addColumn<float>("start");
        QTest::addColumn<QList<float>>("readings");
        QTest::addColumn<int>("seconds");
        QTest::newRow("at once") << 36000.0f << QList<float>{36000.0f} << 0;
        QTest::newRow("0.5 s goes to the even 0") << 36000.0f << QList<float>{36000.5f} << 0;
        QTest::newRow("1.5 s goes to the even 2") << 36000.0f << QList<float>{36001.5f} << 2;
        QTest::newRow("2.5 s goes to the even 2") << 36000.0f << QList<float>{36002.5f} << 2;
        QTest::newRow("5.5 s is 6: five seconds are up") << 36000.0f << QList<float>{36005.5f} << 6;
        // 2 - 86399 is negative, and adding the 86400 seconds of a day gives 3.
        QTest::newRow("across midnight") << 86399.0f << QList<float>{2.0f} << 3;
        // Time is added up from reading to reading: 2 s, nothing for the step back, then 1.5 s. A
        // small step back must not be taken for midnight, which would add most of a day.
        QTest::newRow("set back one hour after 2 s, then 1.5 s more: 3.5 goes to 4")
            << 36000.0f << QList<float>{36002.0f, 32402.0f, 32403.5f} << 4;
        QTest::newRow("set back one hour at once: the turn does not run out")
            << 36000.0f << QList<float>{32400.0f, 32401.0f} << 1;
    }
    void clock_seconds() {
        QFETCH(float, start);
        QFETCH(QList<float>, readings);
        QFETCH(int, seconds);
        running_time clock;
        clock.start(start);
        int shown = -1;
        // Only the value after the last reading is kept. The call below names the namespace
        // because this method has the same name and would hide the function.
        for (float reading : readings)
            shown = corvanta::clock_seconds(clock, reading);
        QCOMPARE(shown, seconds);
    }

    // Negative numbers are shown with their sign. The status captions have two blanks before the
    // number, the player's own caption one.
    void captions_below_zero() {
        QCOMPARE(answer_clock_caption(-1), QStringLiteral("Time Left -1"));
        QCOMPARE(steal_clock_caption(10), QStringLiteral("Steal Time 10"));
        QCOMPARE(player_score_caption(-2), QStringLiteral("Score -2"));
        QCOMPARE(status_score_caption(combat_player::q, -2), QStringLiteral("Q's Score  -2"));
        QCOMPARE(status_score_caption(combat_player::p, 3), QStringLiteral("P's Score  3"));
    }

    // A tie names Player P as leader, so leader() tells who won only once won() is true.
    void first_to_five_data() {
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("p");
        QTest::addColumn<bool>("won");
        QTest::addColumn<QString>("leader");
        QTest::newRow("0 : 0") << 0 << 0 << false << "Player P";
        QTest::newRow("Q at five") << 5 << 4 << true << "Player Q";
        QTest::newRow("P at five over Q below zero") << -3 << 5 << true << "Player P";
        QTest::newRow("four all") << 4 << 4 << false << "Player P";
    }
    void first_to_five() {
        QFETCH(int, q);
        QFETCH(int, p);
        QFETCH(bool, won);
        QFETCH(QString, leader);
        combat_scores scores;
        // A change is added to a score that starts at zero, and the total may go below zero, as
        // the row with -3 needs.
        scores.change(combat_player::q, q);
        scores.change(combat_player::p, p);
        QCOMPARE(scores.of(combat_player::q), q);
        QCOMPARE(scores.won(), won);
        QCOMPARE(player_name(scores.leader()), leader);
    }
};

QTEST_GUILESS_MAIN(test_combat)
#include "test_combat.moc"
