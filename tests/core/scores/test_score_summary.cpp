// The scores screen's summary: which records count, the averages and their roundings, the
// highest scores, the captions, the ranks, and a long score file read back.
#include "core/scores/score_summary.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <algorithm>
#include <functional>

using namespace corvanta;

namespace {

const QString player = QStringLiteral("Ann Lee");

// The state after a game by Ann Lee on level three (code 1).
shared_state state_after(int last_game_score, bool time_trial = false, int level_code = 1) {
    // set_start_values() runs first so that it cannot undo the values set after it. A level code
    // is the level number less two: -1 is level one, 1 is level three, 7 is level nine. The two
    // kind flags are kept opposite.
    shared_state state;
    set_start_values(state);
    state.player_full_name = player;
    state.player_first_name = QStringLiteral("Ann");
    state.level_code = level_code;
    state.is_time_trial_game = time_trial;
    state.is_ten_problem_game = !time_trial;
    state.game_kind_name =
        time_trial ? QStringLiteral("Time Trial Game") : QStringLiteral("Ten Problem Game");
    state.last_game_score = last_game_score;
    return state;
}

// The scores go straight into the tally, without the test on name, level and kind that
// add_if_matching() makes. They are in playing order, and the newest also becomes last_game_score;
// an empty list gives 0 there, since last() needs an element.
score_summary summary_of(const QList<int>& scores, bool time_trial = false) {
    score_tally tally;
    for (const int score : scores)
        tally.add(score);
    return summarize_scores(tally, state_after(scores.isEmpty() ? 0 : scores.last(), time_trial));
}

QList<int> repeated(int score, int times) {
    return QList<int>(times, score);
}

} // namespace

// Qt Test runs a slot once for each row of the slot of the same name ending in _data. A row is
// streamed in the order of the addColumn() calls, and QFETCH finds a column by name and type, so a
// changed column touches both slots.
class test_score_summary : public QObject {
    Q_OBJECT

private slots:
    // Two averages are at work. The current one is the mean of the last ten games, or of all when
    // there are fewer; the previous one is the mean of the ten before the newest, and stays 0
    // until there are eleven. Captions cut fractions off, while the previous average is rounded,
    // halves to the even number.
    void series_figures_data() {
        QTest::addColumn<QList<int>>("scores"); // matching scores in file order
        QTest::addColumn<int>("highest");
        QTest::addColumn<double>("average");
        QTest::addColumn<int>("previous");
        QTest::addColumn<QString>("average_caption");
        QTest::addColumn<QString>("games_caption");
        QTest::addColumn<bool>("average_shown");
        QTest::addColumn<int>("average_rank");

        // Without games the mean is 0, not a division by zero, and it is still shown. The average
        // is hidden in the one row that has exactly one game.
        QTest::newRow("no game at all") << QList<int>() << 0 << 0.0 << 0 << " 0"
                                        << "YOUR LAST  0 GAME" << true << 0;
        QTest::newRow("first game of a series")
            << QList<int>{1180} << 1180 << 1180.0 << 0 << " 1180"
            << "YOUR LAST  1 GAME" << false << 5;
        QTest::newRow("two games") << QList<int>{700, 1000} << 1000 << 850.0 << 0 << " 850"
                                   << "YOUR LAST  2 GAME" << true << 1;
        QTest::newRow("three games, shown rounded down")
            << QList<int>{1240, 1100, 980} << 1240 << 3320.0 / 3 << 0 << " 1106"
            << "YOUR LAST  3 GAME" << true << 4;
        QTest::newRow("nine games, all in the average")
            << QList<int>{900, 900, 900, 900, 900, 900, 900, 900, 0} << 900 << 800.0 << 0 << " 800"
            << "YOUR LAST  9 GAME" << true << 1;
        // The brackets append 1100 to the list first; without them << would stream it into the row
        // as the next column. Ten games are still one too few for a previous average.
        QTest::newRow("ten games name ten")
            << (repeated(1000, 9) << 1100) << 1100 << 1010.0 << 0 << " 1010"
            << "YOUR LAST  10 GAME" << true << 3;
        // The last ten are all 1000, while the previous ten are the 0 and nine of the 1000s: 9000
        // / 10 = 900. The next row turns this round, with the 0 as the newest game.
        QTest::newRow("eleven games: the average leaves out the first")
            << (QList<int>{0} << repeated(1000, 10)) << 1000 << 1000.0 << 900 << " 1000"
            << "YOUR LAST  10 GAME" << true << 3;
        QTest::newRow("eleven games: the previous average leaves out the newest")
            << (repeated(1000, 10) << 0) << 1000 << 900.0 << 1000 << " 900"
            << "YOUR LAST  10 GAME" << true << 2;
        // (799 + 9 x 800) / 10 = 799.9. An average of 800 has rank 1 in the nine-game row, so the
        // rank must not be taken from a value that was rounded up.
        QTest::newRow("799.9 shows 799 and ranks NOVICE")
            << (QList<int>{799} << repeated(800, 9)) << 800 << 799.9 << 0 << " 799"
            << "YOUR LAST  10 GAME" << true << 0;
        QTest::newRow("1000.5 shows 1000 and ranks CALCULATOR")
            << QList<int>{1000, 1001} << 1001 << 1000.5 << 0 << " 1000"
            << "YOUR LAST  2 GAME" << true << 3;
        // (805 + 9 x 800) / 10 = 800.5 goes to the even 800, and in the next row 801.5 goes to the
        // even 802. Rounding halves up would give 801 here and cutting the fraction would give 801
        // there, so the pair pins the rule down.
        QTest::newRow("previous mean 800.5 rounds to 800")
            << (QList<int>{805} << repeated(800, 9) << 5) << 805 << 720.5 << 800 << " 720"
            << "YOUR LAST  10 GAME" << true << 0;
        QTest::newRow("previous mean 801.5 rounds to 802")
            << (QList<int>{815} << repeated(800, 9) << 5) << 815 << 720.5 << 802 << " 720"
            << "YOUR LAST  10 GAME" << true << 0;
        // Ten times 32767 is 327670, beyond a signed 16-bit integer, so the sum behind the average
        // needs a wider type.
        QTest::newRow("ten of the largest scores do not overflow the previous average")
            << repeated(32767, 11) << 32767 << 32767.0 << 32767 << " 32767"
            << "YOUR LAST  10 GAME" << true << 7;
        QTest::newRow("a thousand games") << repeated(950, 1000) << 950 << 950.0 << 950 << " 950"
                                          << "YOUR LAST  10 GAME" << true << 2;
    }
    void series_figures() {
        QFETCH(QList<int>, scores);
        QFETCH(int, highest);
        QFETCH(double, average);
        QFETCH(int, previous);
        QFETCH(QString, average_caption);
        QFETCH(QString, games_caption);
        QFETCH(bool, average_shown);
        QFETCH(int, average_rank);

        const score_summary summary = summary_of(scores);
        QCOMPARE(summary.matching_game_count, scores.size());
        QCOMPARE(summary.highest_score, highest);
        QCOMPARE(summary.games_in_average, std::min<int>(int(scores.size()), 10));
        QCOMPARE(summary.last_games_average, average);
        QCOMPARE(summary.previous_average, previous);
        QCOMPARE(summary.player_average_score.caption, average_caption);
        QCOMPARE(summary.your_last_10_game_label, games_caption);
        // The expected label is built on a copy, since replace() changes the string it is called
        // on. Both blanks before the number stay: "For Your Last  10 Games".
        QCOMPARE(summary.rank_for_10_label,
                 QString(games_caption)
                     .replace(QStringLiteral("YOUR LAST"), QStringLiteral("For Your Last"))
                     .replace(QStringLiteral(" GAME"), QStringLiteral(" Games")));
        QCOMPARE(summary.average_shown, average_shown);
        QCOMPARE(summary.last_games_rank, average_rank);
        QCOMPARE(summary.new_rank_name, rank_name(average_rank));
        QCOMPARE(summary.old_rank_name,
                 rank_name(rank_for_score(ten_problem_ranks(), summary.previous_average)));
    }

    void only_the_players_level_and_kind_count() {
        const auto record = [](const QString& name, int level, bool time_trial, int score) {
            return score_record{name, QStringLiteral("01-02-2003"), level, time_trial, score};
        };
        // Each record that must be left out differs in one respect and scores 1240, more than the
        // two that count, so a wrong match would show in the count, the highest score and the
        // average alike. The first and the last record count: (900 + 1000) / 2 = 950.
        const std::vector<score_record> records = {
            record(player, 1, false, 900),
            record(QStringLiteral("ann lee"), 1, false, 1240),
            record(QStringLiteral("Ann Lee "), 1, false, 1240),
            record(QStringLiteral("Ann"), 1, false, 1240),
            record(player, 2, false, 1240),
            record(player, -1, false, 1240),
            record(player, 1, true, 1240),
            record(QStringLiteral("Bob"), 1, false, 1240),
            record(player, 1, false, 1000),
        };
        // The series comes from the state, so the same records serve both kinds of game. Matches
        // enter the tally in file order, which decides which games are the last ones.
        const auto summary_for = [&records](const shared_state& state) {
            const score_series series = score_series::of(state);
            score_tally tally;
            for (const score_record& each : records)
                tally.add_if_matching(series, each);
            return summarize_scores(tally, state);
        };
        const score_summary summary = summary_for(state_after(1000));
        QCOMPARE(summary.matching_game_count, 2);
        QCOMPARE(summary.highest_score, 1000);
        QCOMPARE(summary.last_games_average, 950.0);
        QCOMPARE(summary.highest_scores, std::vector<int>({1000, 900}));

        const score_summary trial = summary_for(state_after(1240, true));
        QCOMPARE(trial.matching_game_count, 1);
        QCOMPARE(trial.highest_scores, std::vector<int>({1240}));
    }

    // The line is the heading with two blanks after the colon, then for each score one blank, the
    // number and three blanks. That puts four blanks between neighbours and three at the end.
    void high_scores_line_data() {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QString>("line");
        QTest::newRow("three scores")
            << QList<int>{980, 1240, 1100} << "Your Highest Scores:   1240    1100    980   ";
        QTest::newRow("one score") << QList<int>{0} << "Your Highest Scores:   0   ";
        QTest::newRow("equal scores side by side")
            << QList<int>{900, 1100, 900, 1100, 700}
            << "Your Highest Scores:   1100    1100    900    900    700   ";
        // Of the fourteen scores 5, 3, 2 and 1 fall out. The two 1200s and the two 950s each take
        // two places, so equal scores are not merged.
        QTest::newRow("at most ten, highest first")
            << QList<int>{5, 1200, 3, 1200, 800, 7, 950, 950, 1, 640, 1230, 2, 999, 998}
            << "Your Highest Scores:   1230    1200    1200    999    998    950    950    800"
               "    640    7   ";
        QTest::newRow("no score") << QList<int>() << "Your Highest Scores:  ";
    }
    void high_scores_line() {
        QFETCH(QList<int>, scores);
        QFETCH(QString, line);
        QCOMPARE(summary_of(scores).high_scores_line, line);
    }

    // The fixed seed gives the same 600 scores on each run. They fall on at most 40 values, 0 to
    // 975 in steps of 25, so ties are plentiful and must fill the ten places as a full sort would.
    void highest_scores_are_those_of_a_full_sort() {
        QRandomGenerator random(1357);
        QList<int> scores;
        for (int game = 0; game < 600; ++game)
            scores.append(int(random.bounded(40)) * 25);
        QList<int> sorted = scores;
        std::sort(sorted.begin(), sorted.end(), std::greater<int>());
        const score_summary summary = summary_of(scores);
        QCOMPARE(summary.highest_scores, std::vector<int>(sorted.begin(), sorted.begin() + 10));
    }

    // A score under 1000 gets a left edge of its own, 127 pixels; from 1000 on left_pixels is
    // empty, and value_or(-1) turns that into a number a column can hold.
    void scores_below_1000_move_right_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left"); // -1: the designed place
        QTest::newRow("0") << 0 << " 0" << 127;
        QTest::newRow("999") << 999 << " 999" << 127;
        QTest::newRow("1000") << 1000 << " 1000" << -1;
        QTest::newRow("1240") << 1240 << " 1240" << -1;
    }
    void scores_below_1000_move_right() {
        QFETCH(int, score);
        QFETCH(QString, caption);
        QFETCH(int, left);
        const shown_score shown = show_score(score);
        QCOMPARE(shown.caption, caption);
        QCOMPARE(shown.left_pixels.value_or(-1), left);

        const score_summary summary = summary_of({score});
        QCOMPARE(summary.player_score.caption, caption);
        QCOMPARE(summary.player_score.left_pixels.value_or(-1), left);
        QCOMPARE(summary.player_highest_score.left_pixels.value_or(-1), left);
    }

    // The tally's newest score is 799 but the state says 1230, and rank 7 shows that the state
    // decides. The same 1230 ranks 6 in a time trial, so each kind has its own limits.
    void this_game_is_ranked_from_the_last_game_score() {
        score_tally tally;
        tally.add(1230);
        tally.add(799);
        const score_summary ten = summarize_scores(tally, state_after(1230));
        QCOMPARE(ten.this_game_rank, 7);
        const score_summary trial = summarize_scores(tally, state_after(1230, true));
        QCOMPARE(trial.this_game_rank, 6);
    }

    void captions_of_the_game_kind_data() {
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<int>("level_code");
        QTest::addColumn<QString>("level_label");
        QTest::addColumn<QString>("level_number");
        QTest::newRow("ten problems, level three") << false << 1 << "Ten Problem Game"
                                                   << " LEVEL 3";
        QTest::newRow("time trial, level one") << true << -1 << "Time Trial Game"
                                               << " LEVEL 1";
        QTest::newRow("time trial, level nine") << true << 7 << "Time Trial Game"
                                                << " LEVEL 9";
    }
    void captions_of_the_game_kind() {
        QFETCH(bool, time_trial);
        QFETCH(int, level_code);
        QFETCH(QString, level_label);
        QFETCH(QString, level_number);
        const shared_state state = state_after(500, time_trial, level_code);
        const score_summary summary = summarize_scores(score_tally(), state);
        QCOMPARE(summary.level_label, level_label);
        QCOMPARE(summary.level_number_label, level_number);
        const QString gap(26, QLatin1Char(' '));
        QCOMPARE(scores_window_caption(state),
                 QStringLiteral("Corvanta - Level ") + QString::number(level_code + 2) + gap +
                     QStringLiteral("Ann Playing") + gap + level_label);
    }

    // A long file of fifty players on every level and kind; Ann Lee's own series on level three
    // has a game in every hundred records, scores 0 to 999 in order.
    void a_long_score_file_read_back() {
        QTemporaryDir folder;
        const score_file file(folder.filePath(QStringLiteral("kovra.txt")));
        QByteArray bytes;
        constexpr int record_count = 100'000;
        bytes.reserve(record_count * 40);
        for (int line = 0; line < record_count; ++line) {
            // The level code runs from -1 to 7, changing every 50 lines, and the kind flips every
            // 450, so 900 lines take each of the fifty players through nine levels in both kinds.
            // These records score 1240, above the series under test, so one counted by mistake
            // would become the highest score.
            score_record record{QStringLiteral("Player %1").arg(line % 50),
                                QStringLiteral("01-02-2003"), line / 50 % 9 - 1,
                                line / 450 % 2 == 1, 1240};
            if (line % 100 == 37) {
                record.player_full_name = player;
                record.level_code = 1;
                record.is_time_trial_game = false;
                record.game_score = line / 100;
            } else if (line % 100 == 38) {
                // The same player on another kind, and a name differing only in case.
                record.player_full_name = line % 200 == 38 ? player : QStringLiteral("ANN LEE");
                record.level_code = 1;
                record.is_time_trial_game = line % 200 == 38;
            }
            bytes += format_score_record(record);
        }
        {
            // The block closes the file before it is read. QFile's destructor flushes what is
            // still buffered; without that the reader could find fewer bytes.
            QFile out(file.path());
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(bytes), bytes.size());
        }

        const series_read series = read_series(file, score_series::of(state_after(999)));
        QVERIFY(series.ok());
        const score_summary summary = summarize_scores(series.tally, state_after(999));
        QCOMPARE(summary.matching_game_count, 1000);
        QCOMPARE(summary.highest_score, 999);
        QCOMPARE(summary.last_games_average, 994.5);
        QCOMPARE(summary.previous_average, 994); // 993.5, half to even
        QCOMPARE(summary.highest_scores,
                 std::vector<int>({999, 998, 997, 996, 995, 994, 993, 992, 991, 990}));
        QCOMPARE(summary.player_average_score.caption, QStringLiteral(" 994"));

        // The pass that parses every record finds the same series.
        const score_series series_of_all = score_series::of(state_after(999));
        // The averages depend on which games came last, so this tally relies on read_each()
        // keeping the file order. records_read counts the records that do not match as well, so a
        // skipped one cannot go unnoticed.
        score_tally tally_of_all;
        int records_read = 0;
        const score_pass pass = file.read_each([&](const score_record& record) {
            ++records_read;
            tally_of_all.add_if_matching(series_of_all, record);
        });
        QVERIFY(pass.ok());
        QCOMPARE(records_read, record_count);
        const score_summary from_records = summarize_scores(tally_of_all, state_after(999));
        QCOMPARE(from_records.matching_game_count, summary.matching_game_count);
        QCOMPARE(from_records.highest_scores, summary.highest_scores);
        QCOMPARE(from_records.previous_average, summary.previous_average);
    }

    void the_series_reader_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("scores"); // the series found, in file order
        // A record of the series that the_series_reader() asks for, complete up to its score; the
        // rows add a score and a line end.
        const QByteArray ann = "\"Ann Lee\",\"01-02-2003\",1,#FALSE#,";
        QTest::newRow("lines ending in CR LF")
            << player << QByteArray(ann + "900\r\n" + ann + "950\r\n") << QList<int>{900, 950};
        QTest::newRow("lines ending in LF, the last without an end")
            << player << QByteArray(ann + "900\n" + ann + "950") << QList<int>{900, 950};
        // One name goes on after the player's and the other stops short of it, so comparing
        // beginnings is not enough in either direction.
        QTest::newRow("names that begin like the player's")
            << player
            << QByteArray("\"Ann Lee Jr\",\"01-02-2003\",1,#FALSE#,1\r\n\"Ann\",\"01-02-2003\",1,"
                          "#FALSE#,2\r\n" +
                          ann + "3\r\n")
            << QList<int>{3};
        // The single byte E9 is é in Windows-1252 and is not valid UTF-8 before a quote. The next
        // row writes the letter as the two bytes C3 A9, and either form must match the name.
        QTest::newRow("a name written in Windows-1252")
            << QStringLiteral("Jos\u00e9")
            << QByteArray("\"Jos\xe9\",\"01-02-2003\",1,#FALSE#,700\r\n") << QList<int>{700};
        QTest::newRow("a name written in UTF-8")
            << QStringLiteral("Jos\u00e9")
            << QByteArray("\"Jos\xc3\xa9\",\"01-02-2003\",1,#FALSE#,710\r\n") << QList<int>{710};
        // A score in letters, an empty score and a line that ends after the name add no game, yet
        // the read succeeds and goes on to the 800.
        QTest::newRow("damaged lines of the player are passed over")
            << player
            << QByteArray(ann + "lots\r\n" + ann + "\r\n\"Ann Lee\"\r\n\r\nfree text\r\n" + ann +
                          "800\r\n")
            << QList<int>{800};
        QTest::newRow("a line longer than the reader's chunk")
            << player
            << QByteArray(ann + "1\r\n" + QByteArray(200'000, 'x') + "\r\n" + ann + "2\r\n")
            << QList<int>{1, 2};
        QTest::newRow("an empty file") << player << QByteArray() << QList<int>();
        QTest::newRow("CR alone ends a line")
            << player << QByteArray(ann + "900\r" + ann + "950\r") << QList<int>{900, 950};
        QTest::newRow("a byte order mark before the first record")
            << player << QByteArray("\xEF\xBB\xBF" + ann + "900\r\n") << QList<int>{900};
        // The line agrees with the player's name up to the place of the closing quote, then runs
        // on for four million letters. Its 5 must not count, and the 6 after it must.
        QTest::newRow("a name of megabytes that begins as the player's")
            << player
            << QByteArray("\"Ann Lee" + QByteArray(4'000'000, 'e') +
                          "\",\"01-02-2003\",1,#FALSE#,5\r\n" + ann + "6\r\n")
            << QList<int>{6};
    }
    void the_series_reader() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, scores);
        QTemporaryDir folder;
        const score_file file(folder.filePath(QStringLiteral("kovra.txt")));
        {
            QFile out(file.path());
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(bytes), bytes.size());
        }
        const series_read series = read_series(file, score_series{name, 1, false});
        QVERIFY(series.ok());
        QCOMPARE(series.tally.game_count(), scores.size());
        // The rows list scores in file order and the tally gives them highest first. Whole lists
        // can be compared because no row has more than ten scores.
        QList<int> highest_first = scores;
        std::sort(highest_first.begin(), highest_first.end(), std::greater<int>());
        QCOMPARE(series.tally.highest_scores(),
                 std::vector<int>(highest_first.begin(), highest_first.end()));
    }

    void a_file_that_cannot_be_read_gives_a_reason_data() {
        QTest::addColumn<QString>("in_its_place");
        QTest::newRow("nothing") << QString();
        // Opening a pipe for reading normally waits until it is opened for writing, and reading
        // /dev/zero never reaches an end. That the test finishes at all is therefore part of what
        // these two rows check.
        QTest::newRow("a named pipe, which is never opened") << "pipe";
        QTest::newRow("a link to /dev/zero, which is never opened") << "/dev/zero";
    }
    void a_file_that_cannot_be_read_gives_a_reason() {
        QFETCH(QString, in_its_place);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kovra.txt"));
        // The row "nothing" creates no file. The other two set-ups are checked themselves, since a
        // failed one would leave the path empty and the row would then pass for the wrong reason.
        if (in_its_place == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (!in_its_place.isEmpty())
            QVERIFY(QFile::link(in_its_place, path));
        const series_read series = read_series(score_file(path), score_series{player, 1, false});
        QVERIFY(!series.ok());
        QCOMPARE(series.tally.game_count(), 0);
    }
};

QTEST_GUILESS_MAIN(test_score_summary)
#include "test_score_summary.moc"
