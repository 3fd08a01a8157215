// The whole game as a new player meets it: sign in, play a ten-problem game to its end, the
// scores screen, Play Again, a second game, and the scores screen again with the second record
// and the ladders' new targets.
#include "frame/name_form.h"
#include "game/game_screen_fixture.h"
#include "scores/show_scores_form.h"

#include <QLineEdit>
#include <QPushButton>

using namespace corvanta;

namespace {

// Ten level-one problems, each classified at once or, from `wrong_from` on, after a wrong box.
void play_ten_problems(game_screen_fixture& screen, int wrong_from = 10) {
    const QList<int> numbers = {2, 9, 64, 1, 51, 97, 4, 8, 25, 30};
    for (int problem = 1; problem <= 10; ++problem) {
        screen.start_problem(numbers.at(problem - 1));
        screen.wait(1.0);
        screen.classify(problem >= wrong_from);
        screen.tick();
    }
}

show_scores_form* show_scores(game_screen_fixture& screen) {
    screen.click(screen.game->start_image);
    QCoreApplication::processEvents();
    return screen.app.registry.find_as<show_scores_form>(window_names::scores);
}

number_prop_form* game_screen(game_screen_fixture& screen) {
    screen.game = screen.app.registry.find_as<number_prop_form>(window_names::game);
    return screen.game;
}

} // namespace

class test_full_loop : public QObject {
    Q_OBJECT

private slots:
    void sign_in_play_scores_play_again() {
        // The program as it starts: the real scores screen, nobody signed in yet.
        game_screen_fixture screen(-1);
        test_app& app = screen.app;
        app.registry.register_window(window_names::scores,
                                     [&app] { return new show_scores_form(app.context); });
        app.state.player_full_name.clear();
        app.state.player_first_name.clear();

        auto* sign_in = qobject_cast<name_form*>(app.registry.show(window_names::sign_in));
        QVERIFY(sign_in);
        QTest::keyClicks(sign_in->player_name_textbox, QStringLiteral("Ada Lovelace"));
        QTest::mouseClick(sign_in->ok_button, Qt::LeftButton);
        QVERIFY(game_screen(screen));
        QCOMPARE(app.state.player_first_name, QStringLiteral("Ada"));

        // A new player starts on level one; a first game without a wrong box.
        QCOMPARE(app.state.level_code, -1);
        play_ten_problems(screen);
        // Each problem answered a second after it starts: 122 points.
        const int first = app.state.last_game_score;
        QCOMPARE(first, 1220);
        show_scores_form* scores = show_scores(screen);
        QVERIFY(scores && scores->isVisible());
        QVERIFY(!app.registry.is_loaded(window_names::game));
        QCOMPARE(scores->player_score->text(), QStringLiteral(" %1").arg(first));
        QCOMPARE(scores->player_highest_score->text(), QStringLiteral(" %1").arg(first));
        QVERIFY(!scores->last_panel->isVisible());
        // 1220 is MATH GENIUS.
        QCOMPARE(scores->this_game_rank, 6);

        // Play Again: the same level and kind, waiting on its start button.
        QTest::mouseClick(scores->PLAY_AGAIN_COMMAND, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!app.registry.is_loaded(window_names::scores));
        QVERIFY(game_screen(screen) && screen.game->isVisible());
        QVERIFY(screen.game->start_image->isVisible());
        QCOMPARE(app.state.level_code, -1);
        QVERIFY(app.state.is_ten_problem_game);
        play_ten_problems(screen, 6);
        const int second = app.state.last_game_score;
        QCOMPARE(second, 900);

        QCOMPARE(app.files.read(QStringLiteral("kovra.txt")),
                 score_line("Ada Lovelace", -1, false, first) +
                     score_line("Ada Lovelace", -1, false, second));
        scores = show_scores(screen);
        QVERIFY(scores);
        QCOMPARE(scores->player_score->text(), QStringLiteral(" %1").arg(second));
        QCOMPARE(scores->player_highest_score->text(), QStringLiteral(" %1").arg(first));
        QVERIFY(scores->last_panel->isVisible());
        QCOMPARE(scores->your_last_10_game_label->text(), QStringLiteral("YOUR LAST  2 GAME"));
        const double average = (first + second) / 2.0;
        QCOMPARE(scores->player_average_score->text(),
                 QStringLiteral(" %1").arg(static_cast<int>(average)));
        // 900 is exactly VETERAN; the average of 1060 is CALCULATOR.
        QCOMPARE(scores->this_game_rank, 2);
        QCOMPARE(scores->last_games_rank, 3);
        QCOMPARE(scores->high_scores_label->text(),
                 QStringLiteral("Your Highest Scores:   %1    %2   ").arg(first).arg(second));
    }
};

QTEST_MAIN(test_full_loop)
#include "test_full_loop.moc"
