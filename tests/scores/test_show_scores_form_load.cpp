// The scores screen's Load on a real score file: what it shows for a series of games, where the
// scores sit, the shadows kept in step, the game kind's ladders, and the ladders' timer.
#include "platform/geometry.h"
#include "scores_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <utility>
#include <vector>

#include <sys/stat.h>

using namespace corvanta;

namespace {

// Pairs run label first, shadow second, an order that every_shadow_keeps_in_step relies on when it
// unpacks them. A label and shadow that are missing here are not compared by that test, so a new
// shadowed label needs a pair of its own.
std::vector<std::pair<const label_control*, const label_control*>>
shadowed_labels(const show_scores_form& screen) {
    std::vector<std::pair<const label_control*, const label_control*>> pairs = {
        {screen.score_summary_header, screen.score_summary_black},
        {screen.this_label, screen.this_black_label},
        {screen.game_label, screen.game_label_black},
        {screen.player_score, screen.player_score_black},
        {screen.your_highest_label, screen.your_highest_black},
        {screen.score_label, screen.score_black},
        {screen.player_highest_score, screen.player_highest_score_black},
        {screen.your_last_10_game_label, screen.your_last_10_game_black},
        {screen.average_label, screen.average_black},
        {screen.player_average_score, screen.player_average_score_black},
        {screen.rank_label[0], screen.rank_background_label[0]},
        {screen.rank_label[1], screen.rank_background_label[1]},
        {screen.rank_permanance, screen.rank_permanance_black},
        {screen.level_label, screen.level_label_black},
        {screen.level_number_label, screen.level_number_black},
        {screen.rank_for_10_label, screen.rank_for_10_black},
    };
    // The ladder rows and their backgrounds are matched by index, so both arrays must keep the
    // same order.
    for (std::size_t i = 0; i < screen.rank_name_label.size(); ++i)
        pairs.emplace_back(screen.rank_name_label[i], screen.rank_name_background[i]);
    return pairs;
}

// Gives the hidden rows of one ladder, counted from that ladder's own top: `first` is 0 for this
// game's ladder and 8 for the last games' ladder, so label 11 comes back as row 3. It asks
// isHidden and not isVisible, because a row inside a hidden container is not visible although
// nobody hid the row itself.
QList<int> hidden_rows(const show_scores_form& screen, std::size_t first) {
    QList<int> rows;
    for (std::size_t k = 0; k < 8; ++k) {
        if (screen.rank_name_label[first + k]->isHidden())
            rows.append(int(k));
    }
    return rows;
}

} // namespace

class test_show_scores_form_load : public QObject {
    Q_OBJECT

private slots:
    void a_series_shown_data() {
        QTest::addColumn<QList<int>>("series");
        QTest::addColumn<QString>("highest");
        QTest::addColumn<QString>("average"); // empty: the average box is hidden
        QTest::addColumn<QString>("games");
        QTest::addColumn<QString>("high_scores");

        // With one game the average is left empty, which tells the test below to expect the
        // average's panel and container to be hidden.
        QTest::newRow("first game of a series") << QList<int>{1180} << " 1180"
                                                << ""
                                                << "YOUR LAST  1 GAME"
                                                << "Your Highest Scores:   1180   ";
        // The average drops its fraction: 1240 + 1100 + 980 = 3320, and 3320 / 3 = 1106.67 shows
        // as 1106.
        QTest::newRow("three games") << QList<int>{1240, 1100, 980} << " 1240"
                                     << " 1106"
                                     << "YOUR LAST  3 GAME"
                                     << "Your Highest Scores:   1240    1100    980   ";
        // The average takes the last ten games: nine of 900 and one of 800 make 8900, so 890,
        // where all eleven would give 920. The highest score looks further back, since 1230 is the
        // oldest game and lies outside those ten. The list of high scores stops at ten entries, so
        // the 800 drops out of it.
        QTest::newRow("eleven games name ten")
            << QList<int>{1230, 900, 900, 900, 900, 900, 900, 900, 900, 900, 800} << " 1230"
            << " 890"
            << "YOUR LAST  10 GAME"
            << "Your Highest Scores:   1230    900    900    900    900    900    900    900    "
               "900    900   ";
    }
    void a_series_shown() {
        QFETCH(QList<int>, series);
        QFETCH(QString, highest);
        QFETCH(QString, average);
        QFETCH(QString, games);
        QFETCH(QString, high_scores);

        // If the three extra lines were counted, the first row would show a highest of 1240
        // instead of 1180 and more than one game. The first of them differs from the player's name
        // by case alone, so names must match exactly.
        scores_fixture fixture;
        // Games of others, of another level and of the other kind do not count.
        fixture.record_series(series, score_line("ann lee", 1, false, 1240) +
                                          score_line("Ann Lee", 2, false, 1240) +
                                          score_line("Ann Lee", 1, true, 1240));
        show_scores_form* screen = fixture.open();
        QVERIFY(screen && screen->isVisible());

        QCOMPARE(screen->player_score->text(),
                 QStringLiteral(" ") + QString::number(series.last()));
        QCOMPARE(screen->player_highest_score->text(), highest);
        QCOMPARE(screen->high_scores_label->text(), high_scores);
        QCOMPARE(screen->your_last_10_game_label->text(), games);
        // This caption must carry the same count as the one above it: "YOUR LAST  3 GAME" becomes
        // "For Your Last  3 Games", with the double space kept. The replacement works on a copy
        // because replace changes the string it is called on.
        QCOMPARE(screen->rank_for_10_label->text(),
                 QString(games)
                     .replace(QStringLiteral("YOUR LAST"), QStringLiteral("For Your Last"))
                     .replace(QStringLiteral(" GAME"), QStringLiteral(" Games")));
        QCOMPARE(screen->level_label->text(), QStringLiteral("Ten Problem Game"));
        // The level shown is two more than level_code: the fixture's code 1 reads LEVEL 3, and
        // code 4 in the next test reads Level 6.
        QCOMPARE(screen->level_number_label->text(), QStringLiteral(" LEVEL 3"));

        const bool first_game = average.isEmpty();
        QCOMPARE(screen->last_panel->isVisible(), !first_game);
        QCOMPARE(screen->your_last_10_game_container->isVisible(), !first_game);
        if (!first_game) {
            QCOMPARE(screen->player_average_score->text(), average);
            QVERIFY(screen->player_average_score->isVisible());
            QVERIFY(screen->your_last_10_game_label->isVisible());
        }
        QVERIFY(!screen->Promotion_screen_container->isVisible());
        // Comparing the whole list shows that the applause plays exactly once and that no other
        // sound goes with it.
        QCOMPARE(fixture.app.sound.played, QStringList{QStringLiteral("5applaus.wav")});
        QVERIFY(fixture.app.messages.shown.isEmpty());
    }

    void the_window_its_menu_and_its_button() {
        scores_fixture fixture;
        fixture.app.state.level_code = 4;
        fixture.record_series({700});
        show_scores_form* screen = fixture.open();
        QVERIFY(screen);
        const QString gap(26, QLatin1Char(' '));
        QCOMPARE(screen->windowTitle(), QStringLiteral("Corvanta - Level 6") + gap +
                                            QStringLiteral("Ann Playing") + gap +
                                            QStringLiteral("Ten Problem Game"));
        QCOMPARE(screen->client->size(), QSize(632, 434));
        // The menu counts from 0, so level 6 is entry 5. The loop also checks that the other
        // entries are unchecked.
        for (std::size_t i = 0; i < screen->level_set_menu.size(); ++i)
            QCOMPARE(screen->level_set_menu[i]->isChecked(), i == 5);
        QCOMPARE(screen->PLAY_AGAIN_COMMAND->text(), QStringLiteral("Play Again"));
        // Qt reports BitmapCursor for a cursor made from a picture, so this tells the button's own
        // cursor from the standard shapes.
        QCOMPARE(screen->PLAY_AGAIN_COMMAND->cursor().shape(), Qt::BitmapCursor);
        // QCOMPARE needs both sides to have the same type, and focusWidget returns a plain QWidget
        // pointer.
        QCOMPARE(screen->focusWidget(), static_cast<QWidget*>(screen->PLAY_AGAIN_COMMAND));
        QCOMPARE(screen->Promotion_screen_container->pos(), QPoint(-1, -18));
    }

    // Each of the three boxes is placed by its own value, so one screen can hold both positions. A
    // row gives the left edge expected for this game's score, the highest and the average, in that
    // order.
    void scores_below_1000_sit_further_right_data() {
        QTest::addColumn<QList<int>>("series");
        QTest::addColumn<int>("score_left");
        QTest::addColumn<int>("highest_left");
        QTest::addColumn<int>("average_left");
        const int designed = twips(1785);
        QTest::newRow("all below 1000") << QList<int>{0, 999} << 127 << 127 << 127;
        // This game is 998 and the average (1000 + 998) / 2 = 999, so both move right, while the
        // highest, 1000, stays at its designed place.
        QTest::newRow("this game below, the highest not")
            << QList<int>{1000, 998} << 127 << designed << 127;
        // The place follows the number as shown, after the fraction is dropped: 1999 / 2 = 999.5
        // shows as 999 and so sits with the three-digit scores.
        QTest::newRow("an average of 999.5 shows 999")
            << QList<int>{1000, 999} << 127 << designed << 127;
        // 1000 itself is on the four-digit side of the limit.
        QTest::newRow("all 1000 and more")
            << QList<int>{1000, 1240} << designed << designed << designed;
    }
    void scores_below_1000_sit_further_right() {
        QFETCH(QList<int>, series);
        QFETCH(int, score_left);
        QFETCH(int, highest_left);
        QFETCH(int, average_left);
        scores_fixture fixture;
        fixture.record_series(series);
        show_scores_form* screen = fixture.open();
        QVERIFY(screen);
        QCOMPARE(screen->player_score->x(), score_left);
        QCOMPARE(screen->player_highest_score->x(), highest_left);
        QCOMPARE(screen->player_average_score->x(), average_left);
    }

    void every_shadow_keeps_in_step_data() {
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<int>("ticks");
        QTest::newRow("ten problems, before a tick") << false << 0;
        // In a time trial row 3 starts at 450. This game's 1040 and the average of 806 both lie
        // above that, so after two ticks both ladders are still on their way to their ranks.
        QTest::newRow("time trial, mid-walk") << true << 2;
        // A ladder has eight rows, so a walk is over after eight ticks at the latest, and twelve
        // are sure to reach the blinking.
        QTest::newRow("time trial, blinking") << true << 12;
    }
    void every_shadow_keeps_in_step() {
        QFETCH(bool, time_trial);
        QFETCH(int, ticks);
        scores_fixture fixture;
        if (time_trial)
            fixture.play_time_trials();
        fixture.record_series({400, 980, 1040});
        show_scores_form* screen = fixture.open();
        QVERIFY(screen);
        // The timer's handler is called directly, so the test need not wait half a second for each
        // tick.
        for (int tick = 0; tick < ticks; ++tick)
            screen->Timer1_timer();
        for (const auto& [label, shadow] : shadowed_labels(*screen)) {
            const QString name = label->objectName();
            QVERIFY2(shadow->text() == label->text(), qPrintable(name));
            QVERIFY2(shadow->pos() == label->pos() + QPoint(1, 1), qPrintable(name));
            QVERIFY2(shadow->isHidden() == label->isHidden(), qPrintable(name));
            QVERIFY2(shadow->font() == label->font(), qPrintable(name));
            // Positions are relative to the parent, so the one-pixel offset checked above means
            // something only when label and shadow share a parent.
            QCOMPARE(shadow->parentWidget(), label->parentWidget());
            // Behind its label.
            const QObjectList& siblings = label->parentWidget()->children();
            // Qt paints sibling widgets in the order of the children list, so the earlier one lies
            // underneath. A shadow created or raised after its label would cover it.
            QVERIFY2(siblings.indexOf(shadow) < siblings.indexOf(label), qPrintable(name));
        }
    }

    void the_game_kind_writes_its_ladders_data() {
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<QString>("top_row");
        QTest::addColumn<QString>("middle_row");
        QTest::addColumn<QString>("bottom_row");
        QTest::addColumn<QString>("kind");
        QTest::newRow("ten problems") << false << "   0   NOVICE"
                                      << "  1000   CALCULATOR"
                                      << "  1230   OMNIMATH"
                                      << "Ten Problem Game";
        QTest::newRow("time trial") << true << "   0   NOVICE"
                                    << "    450   CALCULATOR"
                                    << "  1250   OMNIMAT"
                                    << "Time Trial Game";
    }
    void the_game_kind_writes_its_ladders() {
        QFETCH(bool, time_trial);
        QFETCH(QString, top_row);
        QFETCH(QString, middle_row);
        QFETCH(QString, bottom_row);
        QFETCH(QString, kind);
        scores_fixture fixture;
        if (time_trial)
            fixture.play_time_trials();
        fixture.record_series({300, 320});
        show_scores_form* screen = fixture.open();
        QVERIFY(screen);
        // Both ladders carry the same texts, one in labels 0 to 7 and the other in 8 to 15. Rows
        // 0, 3 and 7 are compared, leading spaces included.
        for (const std::size_t first : {std::size_t(0), std::size_t(8)}) {
            QCOMPARE(screen->rank_name_label[first]->text(), top_row);
            QCOMPARE(screen->rank_name_label[first + 3]->text(), middle_row);
            QCOMPARE(screen->rank_name_label[first + 7]->text(), bottom_row);
        }
        QCOMPARE(screen->level_label->text(), kind);
        QVERIFY(screen->windowTitle().endsWith(kind));
        // 300 ranks VETERAN in a time trial and NOVICE in a ten-problem game.
        QCOMPARE(screen->this_game_rank, time_trial ? 2 : 0);
    }

    void the_ladders_walk_to_their_ranks() {
        scores_fixture fixture;
        // This game 1000 (rank 3); the average of 1000 and 700 is 850 (rank 1).
        fixture.record_series({700, 1000});
        show_scores_form* screen = fixture.open();
        QVERIFY(screen);
        QCOMPARE(screen->Timer1.interval(), 500);
        QVERIFY(screen->Timer1.isActive());
        QCOMPARE(hidden_rows(*screen, 0), QList<int>());
        // One entry per tick, listing the rows hidden after it. A ladder hides one row at a time
        // from the top, showing the previous one again, until it reaches its rank; from then on
        // that row alternates between shown and hidden.
        const QList<QList<int>> this_game = {{0}, {1}, {2}, {3}, {}, {3}};
        // The average's rank is 1, so this ladder is already blinking at the third tick while the
        // other is still walking. Each ladder therefore has to keep its own progress.
        const QList<QList<int>> last_games = {{0}, {1}, {}, {1}, {}, {1}};
        // No events are processed inside this loop, so the running timer cannot slip in a tick of
        // its own between two checks.
        for (qsizetype tick = 0; tick < this_game.size(); ++tick) {
            screen->Timer1_timer();
            QCOMPARE(hidden_rows(*screen, 0), this_game.at(tick));
            QCOMPARE(hidden_rows(*screen, 8), last_games.at(tick));
        }
    }

    void no_series_in_the_file() {
        scores_fixture fixture;
        fixture.app.files.write(QStringLiteral("kovra.txt"), score_line("Bob", 1, false, 900));
        // Set by hand because record_series, which would otherwise set it, is not used here. This
        // game's score comes from the state and the other figures from the file.
        fixture.app.state.last_game_score = 640;
        show_scores_form* screen = fixture.open();
        QVERIFY(screen);
        QCOMPARE(screen->player_score->text(), QStringLiteral(" 640"));
        QCOMPARE(screen->player_highest_score->text(), QStringLiteral(" 0"));
        // An average over no games must come out as 0 and not divide by zero.
        QCOMPARE(screen->player_average_score->text(), QStringLiteral(" 0"));
        QCOMPARE(screen->your_last_10_game_label->text(), QStringLiteral("YOUR LAST  0 GAME"));
        // The panel is hidden for a series of exactly one game; with none it stays visible and
        // shows zeros.
        QVERIFY(screen->last_panel->isVisible());
        QCOMPARE(screen->last_games_rank, 0);
    }

    // A file that cannot be read is told with the advice that fits what stands there, unless the
    // start-up has told that fault already; the screen shows this game alone.
    void a_score_file_that_cannot_be_read_is_told_data() {
        QTest::addColumn<QString>("in_its_place");
        QTest::addColumn<bool>("after_start_up");
        QTest::addColumn<QString>("first_line"); // empty: no message here
        QTest::addColumn<QString>("advice");
        QTest::newRow("a folder") << "folder" << false << "The score file cannot be used:"
                                  << "Move or rename what stands in its place";
        QTest::newRow("a named pipe") << "pipe" << false << "The score file cannot be used:"
                                      << "Move or rename what stands in its place";
        QTest::newRow("a UTF-16 file")
            << "utf16" << false << "The score file is in an encoding the game does not read:"
            << "save it as plain text (UTF-8)";
        QTest::newRow("a folder the start-up told of")
            << "folder" << true << QString() << QString();
        QTest::newRow("a pipe the start-up told of") << "pipe" << true << QString() << QString();
        QTest::newRow("a UTF-16 file the start-up told of")
            << "utf16" << true << QString() << QString();
    }
    void a_score_file_that_cannot_be_read_is_told() {
        QFETCH(QString, in_its_place);
        QFETCH(bool, after_start_up);
        QFETCH(QString, first_line);
        QFETCH(QString, advice);
        scores_fixture fixture;
        const QString path = fixture.app.files.file_path(QStringLiteral("kovra.txt"));
        // Opening a pipe that has no writer normally blocks, so the pipe rows would hang if the
        // screen simply opened the file. The UTF-16 bytes are given with their length, 12, because
        // they contain zeros: without it QByteArray would stop at the first one and keep three
        // bytes.
        if (in_its_place == QStringLiteral("folder"))
            QVERIFY(fixture.app.files.put_folder_in_place_of(QStringLiteral("kovra.txt")));
        else if (in_its_place == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            fixture.app.files.write(QStringLiteral("kovra.txt"),
                                    QByteArray("\xFF\xFE\"\0A\0n\0n\0\"\0", 12));
        // Start-up runs in the same app, so whatever it notes about the fault is there when the
        // scores screen opens. Its single message is checked and then cleared, which leaves the
        // count below to the scores screen alone. The level is set back to the fixture's value
        // afterwards.
        if (after_start_up) {
            form* splash = fixture.app.registry.show(window_names::startup);
            QVERIFY(splash);
            fixture.app.registry.unload(splash);
            QCOMPARE(fixture.app.messages.shown.size(), 1);
            fixture.app.messages.shown.clear();
            fixture.app.state.level_code = 1;
        }
        fixture.app.state.last_game_score = 1100;
        show_scores_form* screen = fixture.open();
        QVERIFY(screen);
        QCOMPARE(fixture.app.messages.shown.size(), first_line.isEmpty() ? 0 : 1);
        // The message has a fixed layout: the complaint on the first line, the path in the
        // platform's own notation on the second, and the advice somewhere in the text. The word
        // "disk" must not appear, since none of these faults is one of the disk.
        if (!first_line.isEmpty()) {
            const QString& text = fixture.app.messages.shown.first().text;
            QCOMPARE(text.section('\n', 0, 0), first_line);
            QCOMPARE(text.section('\n', 1, 1), QDir::toNativeSeparators(path));
            QVERIFY2(text.contains(advice), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("disk")), qPrintable(text));
        }
        // The score just played does not depend on the file, so it is still shown, while the
        // highest falls back to 0.
        QCOMPARE(screen->player_score->text(), QStringLiteral(" 1100"));
        QCOMPARE(screen->player_highest_score->text(), QStringLiteral(" 0"));
    }

    void sound_off_leaves_out_the_applause() {
        scores_fixture fixture;
        fixture.app.state.sound_on = false;
        fixture.record_series({900, 950});
        QVERIFY(fixture.open());
        QCOMPARE(fixture.app.sound.played, QStringList());
    }
};

QTEST_MAIN(test_show_scores_form_load)
#include "test_show_scores_form_load.moc"
