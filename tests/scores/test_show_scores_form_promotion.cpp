// The promotion panel: when it shows, what it says, its cue, its ten seconds of the clock (across
// midnight and with the clock set back too), the keys it keeps from what it covers, and leaving
// the screen while it shows.
#include "scores_fixture.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace corvanta;

namespace {

// Eleven games give an earlier ten and a latest ten to compare. With ten_then(1140, 1240) the
// first ten average 1140 and the last ten (9 x 1140 + 1240) / 10 = 1150, so the newest score moves
// the average by a tenth of its distance from the others.
QList<int> ten_then(int ten_times, int newest) {
    QList<int> series(10, ten_times);
    series.append(newest);
    return series;
}

// What the screen looked like while its pause ran.
struct seen_during_pause {
    // The flags start false and the texts empty, so a callback that never runs fails the checks
    // rather than passing them by default.
    bool paused = false;
    bool panel_visible = false;
    bool timer_running = false;
    bool play_again_covered = false;
    bool panel_has_focus = false;
    QStringList texts;
};

// A key as the player presses it, on the control that has the focus.
void press(QWidget& window, int key) {
    // Looked up again at each press, because the key before may have moved the focus. With no
    // focused child the window itself takes the key.
    QWidget* focused = window.focusWidget() ? window.focusWidget() : &window;
    // Qt reports Shift+Tab as Key_Backtab with Shift held, so the modifier goes with that key
    // alone.
    QTest::keyClick(focused, static_cast<Qt::Key>(key),
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
}

} // namespace

// Each test records a series and opens the screen with a callback that acts while the promotion
// pause runs. open() comes back once the pause is over, so the callback has to end it, by moving
// the test clock and calling promotion_pause_check() or by leaving the screen. Results are carried
// out in variables and checked after open(): a failing QVERIFY inside the lambda would return from
// the lambda alone, with the pause still running.
class test_show_scores_form_promotion : public QObject {
    Q_OBJECT

private slots:
    void a_promotion_data() {
        QTest::addColumn<QList<int>>("series");
        QTest::addColumn<bool>("sound_on");
        QTest::addColumn<QString>("old_rank");
        QTest::addColumn<QString>("new_rank");
        QTest::addColumn<QStringList>("cues");
        const QStringList both = {QStringLiteral("5applaus.wav"), QStringLiteral("ds9sting.wav")};
        QTest::newRow("math pro to math whiz")
            << ten_then(1140, 1240) << true << "Your old rank was MATH PRO."
            << "Your new rank is MATH WHIZ." << both;
        // The series is the same as above; turning the sound off takes the applause from the
        // expected cues and leaves the promotion cue.
        QTest::newRow("with sound off the promotion cue still plays")
            << ten_then(1140, 1240) << false << "Your old rank was MATH PRO."
            << "Your new rank is MATH WHIZ." << QStringList{QStringLiteral("ds9sting.wav")};
        // The average climbs from 850 to (9 x 850 + 1350) / 10 = 900. The panel is expected to
        // call the old rank PLAYER, not LEARNER.
        QTest::newRow("from LEARNER, whose name is player")
            << ten_then(850, 1350) << true << "Your old rank was PLAYER."
            << "Your new rank is VETERAN." << both;
    }
    void a_promotion() {
        QFETCH(QList<int>, series);
        QFETCH(bool, sound_on);
        QFETCH(QString, old_rank);
        QFETCH(QString, new_rank);
        QFETCH(QStringList, cues);
        scores_fixture fixture;
        fixture.app.state.sound_on = sound_on;
        fixture.record_series(series);

        seen_during_pause seen;
        show_scores_form* screen = fixture.open([&fixture, &seen] {
            // open() has not returned yet, so the form has to come from the fixture and not from
            // the variable being initialised.
            show_scores_form* paused = fixture.screen();
            seen.paused = paused->promotion_pause_running();
            seen.panel_visible = paused->Promotion_screen_container->isVisible();
            seen.timer_running = paused->Timer1.isActive();
            const QPushButton* button = paused->PLAY_AGAIN_COMMAND;
            // childAt() gives the topmost visible child at a point, so it tells what a click there
            // would hit. The button's geometry is in its parent's coordinates, so the button must
            // sit directly on client. The hit may be a label on the panel rather than the panel,
            // hence the isAncestorOf() test.
            const QWidget* top = paused->client->childAt(button->geometry().center());
            seen.play_again_covered = top && top != button &&
                                      (top == paused->Promotion_screen_container ||
                                       paused->Promotion_screen_container->isAncestorOf(top));
            seen.panel_has_focus = paused->focusWidget() == paused->Promotion_screen_container;
            seen.texts = {paused->congratulations_label->text(), paused->promotion_label->text(),
                          paused->old_rank_label->text(), paused->new_rank_label->text(),
                          paused->good_work_label->text()};
            // The test clock jumps and the check is called by hand, so no real ten seconds go by.
            fixture.app.clock.seconds += 10;
            paused->promotion_pause_check();
        });
        QVERIFY(screen);
        QVERIFY(seen.paused);
        QVERIFY(seen.panel_visible);
        QVERIFY(seen.timer_running);
        QVERIFY(seen.play_again_covered);
        QVERIFY(seen.panel_has_focus);
        QCOMPARE(seen.texts, QStringList({QStringLiteral("Congratulations, Ann!!!!"),
                                          QStringLiteral("You've been promoted..."), old_rank,
                                          new_rank, QStringLiteral("Keep up the good work!!!")}));
        // Comparing the whole list also fixes the order, applause before promotion cue, and rules
        // out a cue played twice.
        QCOMPARE(fixture.app.sound.played, cues);
        QVERIFY(!fixture.guard_ended_a_pause);

        QVERIFY(!screen->promotion_pause_running());
        QVERIFY(!screen->Promotion_screen_container->isVisible());
        // The timer was active during the pause too; the end of the pause must not stop it.
        QVERIFY(screen->Timer1.isActive());
        QCOMPARE(screen->focusWidget(), static_cast<QWidget*>(screen->PLAY_AGAIN_COMMAND));
    }

    // However long the name, the congratulations end inside the panel, their marks whole.
    void a_long_name_stays_on_the_panel() {
        scores_fixture fixture;
        fixture.app.state.player_first_name = QStringLiteral("Bartholomew") + QString(190, u'M');
        fixture.record_series(ten_then(1140, 1240));
        QString shown;
        // Both measures start at 0, and 0 <= 0 would pass. If the callback never ran, it is the
        // empty text that fails first.
        int right = 0;
        int panel_width = 0;
        fixture.open([&fixture, &shown, &right, &panel_width] {
            show_scores_form* paused = fixture.screen();
            shown = paused->congratulations_label->text();
            const QFontMetrics metrics = paused->congratulations_label->fontMetrics();
            // The end of the text is measured, not the label's own edge, since a label can cut off
            // text that is too wide for it. Comparing this with the panel's width needs the label
            // to lie directly on the panel.
            right = paused->congratulations_label->x() + metrics.horizontalAdvance(shown);
            panel_width = paused->Promotion_screen_container->width();
            fixture.app.clock.seconds += 10;
            paused->promotion_pause_check();
        });
        QVERIFY2(shown.startsWith(QStringLiteral("Congratulations, Bar")), qPrintable(shown));
        // The ellipsis follows an M of the name and the four marks come after it, so the name is
        // what gets shortened and not the end of the sentence.
        QVERIFY2(shown.endsWith(QStringLiteral("M\u2026!!!!")), qPrintable(shown));
        QVERIFY(right <= panel_width);
    }

    void no_promotion_data() {
        QTest::addColumn<QList<int>>("series");
        // These ten games also average 1150, the figure that brings a promotion after ten games at
        // 1140. Here no earlier ten exists to compare with.
        QList<int> ten(9, 1140);
        ten.append(1240);
        QTest::newRow("ten games: no earlier average") << ten;
        // The average rises from 1100 to 1110 without reaching another rank.
        QTest::newRow("a rise within one rank") << ten_then(1100, 1200);
        QTest::newRow("an average equal to the earlier one") << ten_then(1000, 1000);
        // The average falls from 1160 to (9 x 1160 + 700) / 10 = 1114, so a change of rank alone
        // must not bring up the panel.
        QTest::newRow("a fall to a lower rank") << ten_then(1160, 700);
    }
    void no_promotion() {
        QFETCH(QList<int>, series);
        scores_fixture fixture;
        fixture.record_series(series);
        bool paused = false;
        // The callback runs only when a pause starts, so here it just records that it was called.
        show_scores_form* screen = fixture.open([&paused] { paused = true; });
        QVERIFY(screen);
        QVERIFY(!paused);
        QVERIFY(!screen->Promotion_screen_container->isVisible());
        QCOMPARE(fixture.app.sound.played, QStringList{QStringLiteral("5applaus.wav")});
    }

    void ten_seconds_of_the_clock_data() {
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("not_yet");
        QTest::addColumn<float>("over");
        QTest::newRow("in the morning") << 36000.0f << 36009.5f << 36010.0f;
        // The clock counts seconds from midnight and starts again at 86400. From 86395, 4.5 is 9.5
        // seconds later and 5.0 is ten seconds later.
        QTest::newRow("across midnight") << 86395.0f << 4.5f << 5.0f;
        // 32405 is earlier than the start. Taken for a passage over midnight it would give 32405 -
        // 36000 + 86400 = 82805 seconds and end the pause at once; instead the pause must go on,
        // and be over ten seconds after that check, at 32415.
        QTest::newRow("the clock set back one hour") << 36000.0f << 32405.0f << 32415.0f;
    }
    void ten_seconds_of_the_clock() {
        QFETCH(float, start);
        QFETCH(float, not_yet);
        QFETCH(float, over);
        scores_fixture fixture;
        // Set before the screen opens, so that the pause begins at this time.
        fixture.app.clock.seconds = start;
        fixture.record_series(ten_then(1140, 1240));
        // The two starting values are the opposite of what is expected, so both checks fail if the
        // callback never runs.
        bool running_before = false;
        bool running_after = true;
        fixture.open([&] {
            show_scores_form* paused = fixture.screen();
            fixture.app.clock.seconds = not_yet;
            paused->promotion_pause_check();
            running_before = paused->promotion_pause_running();
            fixture.app.clock.seconds = over;
            paused->promotion_pause_check();
            running_after = paused->promotion_pause_running();
        });
        QVERIFY(running_before);
        QVERIFY(!running_after);
        QVERIFY(!fixture.guard_ended_a_pause);
    }

    // Tab or Shift+Tab, then Space, while the panel shows: nothing it covers takes the keys and
    // the pause goes on. Once it is over the same keys reach Play Again.
    void keys_during_the_pause_data() {
        QTest::addColumn<QList<int>>("moves");
        QTest::newRow("Tab") << QList<int>{Qt::Key_Tab};
        QTest::newRow("Shift+Tab") << QList<int>{Qt::Key_Backtab};
        QTest::newRow("Tab, Tab") << QList<int>{Qt::Key_Tab, Qt::Key_Tab};
        QTest::newRow("Shift+Tab, Tab") << QList<int>{Qt::Key_Backtab, Qt::Key_Tab};
    }
    void keys_during_the_pause() {
        QFETCH(QList<int>, moves);
        scores_fixture fixture;
        fixture.record_series(ten_then(1140, 1240));
        bool panel_kept_focus = false;
        bool still_paused = false;
        bool game_opened = true;
        show_scores_form* screen = fixture.open([&] {
            show_scores_form* paused = fixture.screen();
            for (int key : moves)
                press(*paused, key);
            panel_kept_focus = paused->focusWidget() == paused->Promotion_screen_container;
            // Space clicks a focused button. Had a move brought the focus to Play Again, this
            // press would open the game.
            press(*paused, Qt::Key_Space);
            still_paused = paused->promotion_pause_running();
            game_opened = fixture.app.registry.is_loaded(window_names::game);
            fixture.app.clock.seconds += 10;
            paused->promotion_pause_check();
        });
        QVERIFY(screen);
        QVERIFY(panel_kept_focus);
        QVERIFY(still_paused);
        QVERIFY(!game_opened);
        QVERIFY(!fixture.guard_ended_a_pause);

        QCOMPARE(screen->focusWidget(), static_cast<QWidget*>(screen->PLAY_AGAIN_COMMAND));
        // Play Again has the focus again, and each series of moves has to leave it there.
        for (int key : moves)
            press(*screen, key);
        QCOMPARE(screen->focusWidget(), static_cast<QWidget*>(screen->PLAY_AGAIN_COMMAND));
        // The same key now opens the game, which shows that the panel, and not a dead key, held it
        // back before.
        press(*screen, Qt::Key_Space);
        QVERIFY(fixture.app.registry.is_loaded(window_names::game));
    }

    // Whatever ends the screen while the panel shows, the Load returns at once and nothing
    // touches a window that has gone.
    void leaving_during_the_pause_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("scores_stay");
        QTest::addColumn<QString>("shown");
        QTest::newRow("close box, Yes")
            << "close" << int(answer_yes) << false << window_names::goodbye;
        QTest::newRow("close box, No") << "close" << int(answer_no) << true << QString();
        QTest::newRow("Exit, Yes") << "exit" << int(answer_yes) << false << window_names::goodbye;
        QTest::newRow("Exit, No") << "exit" << int(answer_no) << true << QString();
        QTest::newRow("a level") << "level" << 0 << false << window_names::game;
        QTest::newRow("a help topic") << "help" << 0 << true << window_names::glossary;
        QTest::newRow("the program ends") << "end" << 0 << false << QString();
    }
    void leaving_during_the_pause() {
        QFETCH(QString, action);
        QFETCH(int, answer);
        QFETCH(bool, scores_stay);
        QFETCH(QString, shown);
        scores_fixture fixture;
        fixture.record_series(ten_then(1140, 1240));
        // QPointer turns null when the form is deleted, so the test can tell whether the form
        // still exists before it reads its members.
        QPointer<show_scores_form> paused;
        fixture.open([&] {
            paused = fixture.screen();
            // Queued before the action, because the question is put and answered inside the call
            // to close() or trigger().
            fixture.app.messages.answers.enqueue(answer);
            if (action == QLatin1String("close"))
                paused->close();
            else if (action == QLatin1String("exit"))
                paused->Exit_menu->trigger();
            else if (action == QLatin1String("level"))
                paused->level_set_menu[4]->trigger();
            else if (action == QLatin1String("help"))
                paused->findChild<QAction*>("Scoring_menu")->trigger();
            else
                fixture.app.registry.end_program();
        });
        // This callback never moves the clock, so the action itself must have ended the pause,
        // even when the answer is No and the screen stays.
        QVERIFY(!fixture.guard_ended_a_pause);
        QVERIFY(paused); // its deletion waits for the Load to return, and comes later
        QVERIFY(!paused->promotion_pause_running());
        QCOMPARE(fixture.app.registry.is_loaded(window_names::scores), scores_stay);
        // The timer must stop with a screen that is left and keep running on one that stays.
        QCOMPARE(paused->Timer1.isActive(), scores_stay);
        if (scores_stay)
            QVERIFY(!paused->Promotion_screen_container->isVisible());
        if (!shown.isEmpty())
            QVERIFY(fixture.app.registry.is_loaded(shown));
        // The menu entry at index 4 sets level code 3; index and code differ by one.
        if (action == QLatin1String("level"))
            QCOMPARE(fixture.app.state.level_code, 3);
        if (action == QLatin1String("end"))
            QCOMPARE(fixture.app.quit_requests, 1);
    }
};

QTEST_MAIN(test_show_scores_form_promotion)
#include "test_show_scores_form_promotion.moc"
