// Combat! on the rules alone: the buzzer, the turns and their answer clock, the steal chance and
// its clock, Skip, the points, the end at five points and the cheer.
#include "session_driver.h"

#include <QTest>

using namespace corvanta;

using enum combat_player;

namespace {

// Plays one action of a row: "Q" or "P" typed, "right" or "wrong" answered by the player who
// has the turn (a square, or a typed number on level nine), "skip", or "wait N" seconds.
void act(session_driver& game, const QString& action) {
    // The comparison is by exact text, so a misspelt action in a table reaches QFAIL. That macro
    // returns from act() alone: the row is reported as failed, but its remaining actions still
    // run.
    if (action == QLatin1String("Q") || action == QLatin1String("P"))
        game.press(action.front());
    else if (action == QLatin1String("right"))
        game.answer_right();
    else if (action == QLatin1String("wrong"))
        game.answer_wrong();
    else if (action == QLatin1String("skip"))
        game.skip();
    else if (action.startsWith(QLatin1String("wait ")))
        game.wait(action.mid(5).toDouble());
    else
        QFAIL(qPrintable(QStringLiteral("no such action: ") + action));
}

// Ticks until `done` holds, at most `seconds`; the captions of the clock label on the way.
template <class condition>
QStringList tick_until(session_driver& game, double seconds, condition done) {
    QStringList clock;
    // Ten ticks make a second, so 10 seconds allow 100 ticks. The condition is tested before each
    // tick: if it holds at the start the list comes back empty, otherwise the last caption is the
    // one shown after the tick that fulfilled it. Running out of ticks raises no failure here, so
    // callers have to check the state themselves.
    for (int ticks = static_cast<int>(seconds * 10); ticks > 0 && !done(); --ticks) {
        game.tick();
        clock.append(game.view().average.caption);
    }
    return clock;
}

// True when all five answer squares are in the state asked for; the question at index 0 is left
// out. Asking for false is not the opposite of asking for true: with some squares clickable and
// others not, both calls return false.
bool clickable_squares(const session_driver& game, bool clickable) {
    for (int s = 1; s <= 5; ++s) {
        if (game.view().squares[static_cast<std::size_t>(s)].clickable != clickable)
            return false;
    }
    return true;
}

} // namespace

// A turn runs from a buzz through press() to an answer or the end of the answer clock. If the
// first player fails, a steal chance with its own clock opens for the other one, and Skip can end
// it. Points are held in combat() and repeated in the view, so the slots check both. Level code 7
// has typed answers, the other codes used here have squares.
class test_game_session_combat : public QObject {
    Q_OBJECT

private slots:
    void a_turn_answered_right() {
        session_driver game(2, combat_game);
        game.start();
        game.reveal();
        // This is a reference into the live view, not a snapshot, so the checks further down see
        // what each later action changed.
        const combat_view& combat = game.view().combat;
        QVERIFY(combat.q.shown && combat.p.shown);
        QVERIFY(combat.q.invitation_shown && combat.p.invitation_shown);
        QVERIFY(combat.skip_shown && combat.skip_enabled);
        QVERIFY(game.heard.contains(QStringLiteral("focus skip")));
        QVERIFY(!game.view().instruction.shown);
        QVERIFY(clickable_squares(game, false));

        // A lower-case letter buzzes as well as a capital. Buzzing gives Q the turn, locks P out
        // and switches key_preview off, and from then on the squares can be clicked.
        game.press(u'q');
        QVERIFY(game.game().combat().has_turn(q));
        QCOMPARE(game.game().combat().buzz_count(), 1);
        QVERIFY(combat.q.border_shown);
        QVERIFY(!combat.q.locked_out);
        QVERIFY(combat.p.locked_out);
        QVERIFY(!game.view().key_preview);
        QCOMPARE(
            game.view().instruction,
            (caption_view{QStringLiteral("Player Q please click on the correct answer."), true}));
        QVERIFY(!combat.q.invitation_shown && !combat.p.invitation_shown);
        QVERIFY(!combat.skip_enabled);
        QVERIFY(clickable_squares(game, true));
        // Both at once: the second key finds the buzzer off.
        game.press(u'P');
        // P gets neither the turn nor a place in the count: the buzz that came first has closed
        // the buzzer for this turn.
        QVERIFY(!game.game().combat().has_turn(p));
        QCOMPARE(game.game().combat().buzz_count(), 1);

        // The clock label appears with the first tick after the buzz and starts at 5.
        game.tick();
        QCOMPARE(game.view().average, (caption_view{QStringLiteral("Time Left 5"), true}));
        game.heard.clear();
        game.answer_right();
        QCOMPARE(game.heard, (QStringList{QStringLiteral("click"), QStringLiteral("praise")}));
        QCOMPARE(game.game().combat().score_of(q), 1);
        QCOMPARE(combat.q.score_caption, QStringLiteral("Score 1"));
        // Combat! reuses the labels of the one-player game: the time bonus label carries Q's
        // points and the total label carries P's.
        QCOMPARE(game.view().time_bonus.caption, QStringLiteral("Q's Score  1"));
        QCOMPARE(game.view().total.caption, QStringLiteral("P's Score  0"));
        QVERIFY(!game.game().combat().has_turn(q));
        QVERIFY(combat.q.border_shown); // until the next problem
        QVERIFY(game.view().correct_shown);
        // The answer ends the turn at once, but it takes this tick to bring up the button and hide
        // the clock.
        game.tick();
        QCOMPARE(game.view().start_caption, QStringLiteral("Next Problem"));
        QVERIFY(game.view().start_shown);
        QVERIFY(!game.view().average.shown);
        QVERIFY(!game.view().game_over_shown);

        // The next problem starts with both players black and nobody's turn.
        game.start();
        QVERIFY(game.view().key_preview);
        QVERIFY(!combat.q.border_shown && !combat.p.locked_out && !combat.q.shown);
        QCOMPARE(game.game().combat().buzz_count(), 0);
        QCOMPARE(game.view().problem_number.caption, QStringLiteral("Problem  2"));
    }

    void turns_and_steals_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("q_points");
        QTest::addColumn<int>("p_points");
        QTest::addColumn<bool>("revealed");
        QTest::addColumn<bool>("q_locked_out");
        QTest::addColumn<bool>("p_locked_out");
        // The helper fills the first two columns and returns the row, so that each call can stream
        // the five expected values after it. Actions are split at commas without trimming, so a
        // blank after a comma would become part of the action's name.
        const auto row = [](const char* name, int level, const char* actions) -> QTestData& {
            return QTest::newRow(name)
                   << level << QString::fromLatin1(actions).split(QLatin1Char(','));
        };
        row("Q wrong, P steals right", 4, "Q,wrong,P,right") << -1 << 1 << false << true << false;
        row("Q wrong, P steals wrong: the answer shows", 4, "Q,wrong,P,wrong")
            << -1 << -1 << true << true << true;
        // P did not buzz, so the lost steal chance costs no point: P stays at 0 but ends locked
        // out. In the row where both are too slow, P did buzz and pays 1 point.
        row("Q wrong, the steal time runs out", 6, "Q,wrong,wait 11")
            << -1 << 0 << true << true << true;
        row("Q too slow, P steals right", 2, "Q,wait 6,P,right")
            << -1 << 1 << false << true << false;
        row("Q too slow, P too slow", 2, "Q,wait 6,P,wait 6") << -1 << -1 << true << true << true;
        // The keys pressed after Skip are there to show that they do nothing: neither player gains
        // or loses a point.
        row("Skip before anyone buzzed locks both out", 6, "skip,Q,P")
            << 0 << 0 << true << true << true;
        row("Skip during the steal stops it", 2, "P,wrong,skip,Q")
            << 0 << -1 << true << true << true;
        // Q's second key falls into the steal chance, which belongs to P. It must not take the
        // turn or stop the clock, so P can still buzz 5 seconds into the 10 and win the point.
        row("the player who lost the turn cannot buzz again", 4, "Q,wrong,Q,wait 5,P,right")
            << -1 << 1 << false << true << false;
        row("the player who buzzed first is still locked out", 2, "P,wrong,Q,wrong,P")
            << -1 << -1 << true << true << true;
        row("level nine: Q types wrong, P types right", 7, "Q,wrong,P,right")
            << -1 << 1 << false << true << false;
        row("level nine: Q types wrong, P types wrong", 7, "Q,wrong,P,wrong")
            << -1 << -1 << true << true << true;
        // With squares 6 seconds are too long, but a typed answer has more time: 8 seconds still
        // count and the 9 of the next row do not.
        row("level nine: 8 s are in time", 7, "Q,wait 8,right") << 1 << 0 << false << false << true;
        // The waits are for two clocks in turn. The 9 seconds use up Q's answer time and open the
        // steal chance, and P then buzzes 14 seconds into its 15.
        row("level nine: 9 s are not, and the steal lasts 15 s", 7, "Q,wait 9,wait 14,P,right")
            << -1 << 1 << false << true << false;
        row("level nine: the steal time runs out after 15 s", 7, "Q,wrong,wait 16")
            << -1 << 0 << true << true << true;
        row("level nine: Skip before anyone buzzed", 7, "skip,P") << 0 << 0 << true << true << true;
    }
    void turns_and_steals() {
        QFETCH(int, level_code);
        QFETCH(QStringList, actions);
        QFETCH(int, q_points);
        QFETCH(int, p_points);
        QFETCH(bool, revealed);
        QFETCH(bool, q_locked_out);
        QFETCH(bool, p_locked_out);
        session_driver game(level_code, combat_game);
        game.start();
        game.reveal();
        game.heard.clear();
        for (const QString& action : actions)
            act(game, action);
        // One more tick lets the rules finish the problem, which brings up the Next Problem button
        // and hides the clock before the checks.
        game.tick();

        const game_view& view = game.view();
        QCOMPARE(game.game().combat().score_of(q), q_points);
        QCOMPARE(game.game().combat().score_of(p), p_points);
        QCOMPARE(view.combat.q.score_caption, QStringLiteral("Score %1").arg(q_points));
        QCOMPARE(view.combat.p.score_caption, QStringLiteral("Score %1").arg(p_points));
        QCOMPARE(view.time_bonus.caption, QStringLiteral("Q's Score  %1").arg(q_points));
        QCOMPARE(view.total.caption, QStringLiteral("P's Score  %1").arg(p_points));
        QCOMPARE(view.combat.q.locked_out, q_locked_out);
        QCOMPARE(view.combat.p.locked_out, p_locked_out);
        QVERIFY(view.start_shown);
        QCOMPARE(view.start_caption, QStringLiteral("Next Problem"));
        // The answer is shown once, with one beep; on level nine in words.
        QCOMPARE(game.heard.count(QStringLiteral("beep")), revealed ? 1 : 0);
        if (level_code == 7) {
            QCOMPARE(view.wrong_answer.shown, revealed);
            if (revealed)
                QCOMPARE(view.wrong_answer.caption, QStringLiteral(" The correct answer is 1."));
        } else {
            // With squares the answer is revealed by marking the right square, and -1 means that
            // none is marked, as after a successful steal.
            QCOMPARE(view.combat.revealed_square, revealed ? game.right_square() : -1);
        }
        QVERIFY(!game.game().combat().has_turn(q) && !game.game().combat().has_turn(p));
        QVERIFY(!game.game().combat().steal_running());
        QVERIFY(!view.average.shown);
        QVERIFY(!game.heard.contains(QStringLiteral("cheer")));
    }

    void the_clocks_count_down_to_minus_one() {
        session_driver game(4, combat_game);
        game.start();
        game.reveal();
        game.press(u'P');
        // The limit of 10 seconds is more than the answer clock needs, so the loop ends because P
        // loses the turn. The label passes 0 and the time is up when it reaches -1, which is why
        // the last two captions are compared.
        const QStringList answer_clock =
            tick_until(game, 10, [&] { return !game.game().combat().has_turn(p); });
        QCOMPARE(answer_clock.last(), QStringLiteral("Time Left -1"));
        QCOMPARE(answer_clock.at(answer_clock.size() - 2), QStringLiteral("Time Left 0"));
        QVERIFY(answer_clock.contains(QStringLiteral("Time Left 5")));
        QCOMPARE(game.view().instruction.caption,
                 QStringLiteral("Sorry, Player P, you took too long to answer."));
        QVERIFY(game.view().combat.p.locked_out);
        QVERIFY(!game.view().combat.p.border_shown);
        QVERIFY(clickable_squares(game, false));
        // The steal chance of Q.
        QVERIFY(game.game().combat().steal_running());
        QVERIFY(game.view().key_preview);
        QVERIFY(!game.view().combat.q.locked_out);
        QVERIFY(game.view().combat.q.invitation_shown);
        QVERIFY(game.view().combat.skip_enabled);
        QCOMPARE(game.heard.last(), QStringLiteral("focus skip"));

        // The steal clock follows the same rule from 10 down to -1. Q lets it run out without
        // buzzing and is locked out all the same, and the right square is revealed.
        const QStringList steal_clock =
            tick_until(game, 15, [&] { return !game.game().combat().steal_running(); });
        QCOMPARE(steal_clock.first(), QStringLiteral("Steal Time 10"));
        QCOMPARE(steal_clock.last(), QStringLiteral("Steal Time -1"));
        // The label still shows -1 when the chance ends; the next tick hides it.
        QVERIFY(game.view().average.shown);
        QVERIFY(game.view().combat.q.locked_out);
        QVERIFY(!game.view().combat.skip_enabled);
        QCOMPARE(game.view().combat.revealed_square, game.right_square());
        QCOMPARE(game.view().instruction.caption,
                 QStringLiteral("Please click on next problem button."));
        game.tick();
        QVERIFY(!game.view().average.shown);
        // Nobody can buzz any more; Q's clicks beep.
        game.press(u'q');
        QCOMPARE(names(game.game().square_click(2, game.clock.now())),
                 QStringList{QStringLiteral("beep")});
        QCOMPARE(game.view().instruction,
                 (caption_view{QStringLiteral("You must type in P or Q"), true}));
        QVERIFY(game.view().instruction_warns);
    }

    void a_buzz_during_the_flask_animation() {
        session_driver game(6, combat_game);
        game.start();
        // One tick brings out the question and the next brings square 1, so Q buzzes while four
        // squares are still to come.
        game.tick();
        game.tick();
        game.press(u'Q');
        QVERIFY(game.game().combat().has_turn(q));
        QCOMPARE(game.game().phase(), game_phase::animating);
        QVERIFY(game.view().squares[1].shown && game.view().squares[1].clickable);
        QVERIFY(!game.view().squares[4].shown);
        game.tick();
        QVERIFY(!game.view().average.shown); // the flask's ticks hide the clock
        game.reveal();
        // Both invitations and Skip come with the end of the animation; the turn stays with Q, and
        // Skip waits for a steal chance.
        const combat_view& combat = game.view().combat;
        QVERIFY(combat.q.invitation_shown && combat.p.invitation_shown);
        QVERIFY(combat.skip_shown);
        QVERIFY(!combat.skip_enabled);
        // A click on the disabled Skip returns no effects and must not take the turn from Q.
        QCOMPARE(names(game.game().skip_click()), QStringList{});
        QVERIFY(game.game().combat().has_turn(q));
        QVERIFY(!game.view().average.shown);
        // Squares that came out after the buzz have to be clickable too, not just those that were
        // out when Q pressed the key.
        QVERIFY(clickable_squares(game, true));
        // The steal chance opens now, and with it Skip and the keys come back. P's right answer
        // leaves the score at -1 to 1.
        game.answer_wrong();
        QVERIFY(combat.skip_enabled);
        QVERIFY(game.view().key_preview);
        game.press(u'P');
        game.answer_right();
        QCOMPARE(game.game().combat().score_of(q), -1);
        QCOMPARE(game.game().combat().score_of(p), 1);
    }

    // A right answer while the flask still brings squares out: they cannot answer it again.
    void a_right_answer_during_the_animation_closes_the_squares() {
        session_driver game(2, combat_game);
        game.start();
        for (int pops = 0; pops < 4; ++pops) // the question and squares 1 to 3
            game.tick();
        game.press(u'p');
        game.answer_right();
        QCOMPARE(game.game().combat().score_of(p), 1);
        // The animation still runs to its end after the answer, so squares 4 and 5 appear in a
        // problem that is already won. They must come out closed, and the end of the animation
        // must not enable Skip as it does in an open problem.
        game.reveal();
        game.tick();
        QVERIFY(game.view().squares[5].shown);
        QVERIFY(clickable_squares(game, false));
        QCOMPARE(names(game.game().square_click(5, game.clock.now())),
                 QStringList{QStringLiteral("beep")});
        QCOMPARE(game.game().combat().score_of(p), 1);
        QVERIFY(!game.view().combat.skip_enabled);
        QCOMPARE(game.view().start_caption, QStringLiteral("Next Problem"));
        QVERIFY(game.view().start_shown);
    }

    // On level nine the second player's lost time shows the answer and closes the box.
    void level_nine_the_second_turn_runs_out() {
        session_driver game(7, combat_game);
        game.start();
        game.reveal();
        // In Combat! the answer box waits for a buzz, whereas in the one-player game the reveal
        // already puts the focus in it.
        QVERIFY(!game.view().answer_box_shown);
        game.press(u'q');
        QCOMPARE(game.view().instruction.caption,
                 QStringLiteral("Player Q please type in the correct answer."));
        QVERIFY(game.view().answer_box_shown && game.view().answer_box_enabled);
        QVERIFY(game.view().type_in_labels_shown && game.view().answer_buttons_shown);
        QCOMPARE(game.heard.last(), QStringLiteral("focus answer"));
        game.answer_wrong();
        QVERIFY(game.view().answer_box_red);
        QVERIFY(!game.view().answer_box_enabled);
        // The answer is kept back after the first error, because P may still steal and would
        // otherwise just have to copy it.
        QVERIFY(!game.view().wrong_answer.shown);
        QCOMPARE(game.view().instruction.caption,
                 QStringLiteral("Please click on next problem button."));
        // P's buzz opens the same box again and takes away the red left by Q's error.
        game.press(u'p');
        QVERIFY(game.view().answer_box_enabled);
        QVERIFY(!game.view().answer_box_red);
        game.heard.clear();
        tick_until(game, 10, [&] { return !game.game().combat().has_turn(p); });
        QCOMPARE(game.game().combat().score_of(p), -1);
        QCOMPARE(game.view().wrong_answer,
                 (caption_view{QStringLiteral(" The correct answer is 1."), true}));
        QVERIFY(!game.view().answer_box_enabled);
        QVERIFY(!game.view().answer_buttons_enabled);
        QVERIFY(!game.view().type_in_labels_shown);
        QCOMPARE(game.heard.count(QStringLiteral("beep")), 1);
        // The right answer comes after the time is up, so it changes nothing and P keeps the lost
        // point.
        game.answer_right();
        QCOMPARE(game.game().combat().score_of(p), -1);
        QVERIFY(game.view().start_shown);
    }

    void a_game_to_five_points() {
        session_driver game(2, combat_game);
        // P wins four and loses one, Q wins four: four all, then P's fifth.
        const QStringList turns = {"Q", "P", "Q", "P", "Q", "P", "Q", "P"};
        // The eight problems are won in turn, which puts both players at 4, one short of the end.
        for (const QString& turn : turns) {
            game.start();
            game.reveal();
            game.press(turn.front());
            game.answer_right();
            game.tick();
        }
        game.start();
        game.reveal();
        // Both miss this problem, the ninth, so each goes from 4 back to 3.
        game.press(u'P');
        game.answer_wrong();
        game.press(u'Q');
        game.answer_wrong();
        game.tick();
        QCOMPARE(game.game().combat().score_of(p), 3);
        QCOMPARE(game.game().combat().score_of(q), 3);
        // P needs both of these problems, going from 3 to 4 to 5. The end panel must not show with
        // the answer itself; the tick that follows brings it.
        for (int problem = 0; problem < 2; ++problem) {
            game.start();
            game.reveal();
            game.press(u'P');
            game.answer_right();
            QVERIFY(!game.view().game_over_shown);
            game.heard.clear();
            game.tick();
        }
        QCOMPARE(game.game().combat().score_of(p), 5);
        // Eight problems won in turn, one missed by both and two more for P make 11, so the end of
        // the game does not count a further problem.
        QCOMPARE(game.game().problem_number(), 11);
        const game_view& view = game.view();
        QVERIFY(view.game_over_shown && view.chalk_board_shown);
        QCOMPARE(view.well_done.text(), QStringLiteral("Well Done, Player P!!!"));
        QCOMPARE(view.start_caption, QStringLiteral("Play Again"));
        QVERIFY(view.start_small_font && view.start_shown);
        QCOMPARE(view.instruction.caption,
                 QStringLiteral("Click on the Play Again button to start another game."));
        QVERIFY(!view.combat.q.shown && !view.combat.p.shown && !view.combat.skip_shown);
        QVERIFY(!view.combat.p.border_shown);
        QCOMPARE(view.total.caption, QStringLiteral("P's Score  5"));
        // The list was cleared before the last tick, so it covers the moment the game ends: no
        // effect that names a record may be among the sounds.
        QVERIFY(game.heard.filter(QStringLiteral("record")).isEmpty());

        // The cheer, once, about a second after the panel showed.
        game.wait(3.0);
        QCOMPARE(game.heard.count(QStringLiteral("cheer")), 1);
        // Play Again asks for a new game screen and nothing else.
        QCOMPARE(names(game.game().start_click(game.clock.now())),
                 QStringList{QStringLiteral("play again")});
    }

    void the_players_labels_only_beep() {
        session_driver game(4, combat_game);
        game.start();
        game.reveal();
        QCOMPARE(names(game.game().player_label_click()), QStringList{QStringLiteral("beep")});
        // The beep is all that happens: no buzz is counted and the keys stay open for both
        // players.
        QCOMPARE(game.game().combat().buzz_count(), 0);
        QVERIFY(game.view().key_preview);
    }

    // Outside Combat! no key buzzes, and Timer2 only counts towards the cheer.
    void a_one_player_game_has_no_buzzer() {
        session_driver game(4);
        game.start();
        QVERIFY(!game.view().key_preview);
        // The buzzer is tried by the key and then by a direct call to buzz(), so the rules
        // themselves must refuse it, not just the key handling.
        game.press(u'q');
        QCOMPARE(game.game().combat().buzz_count(), 0);
        QCOMPARE(game.game().buzz(q, game.clock.now()), game_effects{});
        game.reveal();
        // No clock caption was ever written, and the label that shows Q's score in Combat! holds
        // the time bonus here.
        QCOMPARE(game.view().average.caption, QString());
        QVERIFY(!game.view().combat.q.shown);
        QCOMPARE(game.view().time_bonus.caption, QStringLiteral("Time Bonus  28"));
    }
};

QTEST_GUILESS_MAIN(test_game_session_combat)
#include "test_game_session_combat.moc"
