// How the score file's readers and the known players' list scale with the file: the start-up
// read of the players' names, the sign-in window opened with its list (and closed again), the
// known-player restore, and the scores screen's Load, on files of 0 to 1,000,000 records, with
// 50 players and with every name distinct. A benchmark, not a test: run it with
// `ctest --preset bench`.
#include "core/files/score_file.h"
#include "core/scores/promotion.h"
#include "core/scores/score_summary.h"
#include "frame/name_form.h"
#include "harness/test_app.h"
#include "scores/show_scores_form.h"

#include <QListWidget>
#include <QTest>

#include <memory>

using namespace corvanta;

namespace {

// Record i of a file: with `distinct`, a name of its own, in no alphabetical order.
QByteArray player_of(int i, bool distinct) {
    const quint32 player = distinct ? static_cast<quint32>(i) * 2654435761u : quint32(i % 50);
    return "Player " + QByteArray::number(player, 16);
}

QByteArray score_file_of(int records, bool distinct) {
    QByteArray bytes;
    bytes.reserve(qsizetype(records) * 48);
    for (int i = 0; i < records; ++i)
        bytes += score_line(player_of(i, distinct), i % 9 - 1, i % 3 == 0, (i * 37) % 2000);
    return bytes;
}

QString file_name_of(int records, bool distinct) {
    return QStringLiteral("kovra_%1_%2.txt").arg(records).arg(distinct ? "distinct" : "50");
}

} // namespace

class bench_score_file : public QObject {
    Q_OBJECT

    std::unique_ptr<test_app> app_;

    void sizes() {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("distinct");
        for (const int records : {0, 1000, 10000, 100000, 1000000}) {
            for (const bool distinct : {false, true}) {
                const QString name = QStringLiteral("%1 records, %2")
                                         .arg(records)
                                         .arg(distinct ? "every name distinct" : "50 players");
                QTest::newRow(qPrintable(name)) << records << distinct;
            }
        }
    }

    score_file file_of(int records, bool distinct) const {
        return score_file(app_->files.file_path(file_name_of(records, distinct)));
    }

private slots:
    void initTestCase() {
        app_ = std::make_unique<test_app>();
        for (const int records : {0, 1000, 10000, 100000, 1000000}) {
            for (const bool distinct : {false, true})
                QVERIFY(app_->files.write(file_name_of(records, distinct),
                                          score_file_of(records, distinct)));
        }
    }
    void cleanupTestCase() { app_.reset(); }

    void start_up_read_data() { sizes(); }
    void start_up_read() {
        QFETCH(int, records);
        QFETCH(bool, distinct);
        const score_file file = file_of(records, distinct);
        player_names_read read;
        QBENCHMARK {
            read = read_player_names(file);
        }
        QVERIFY(read.pass.ok());
        QCOMPARE(read.names.size(), distinct ? records : std::min(records, 50));
    }

    void sign_in_list_fill_data() { sizes(); }
    void sign_in_list_fill() {
        QFETCH(int, records);
        QFETCH(bool, distinct);
        shared_state& state = app_->state;
        state.player_names = read_player_names(file_of(records, distinct)).names;
        state.player_name_count = static_cast<int>(state.player_names.size());
        int listed = 0;
        QBENCHMARK {
            name_form window(app_->context);
            window.form_load();
            listed = window.player_name_list->count();
        }
        QCOMPARE(listed, state.player_name_count);
    }

    void known_player_restore_data() { sizes(); }
    void known_player_restore() {
        QFETCH(int, records);
        QFETCH(bool, distinct);
        const score_file file = file_of(records, distinct);
        const QString name = QString::fromLatin1(player_of(records / 2, distinct));
        player_history_read read;
        QBENCHMARK {
            read = read_player_history(file, name);
        }
        QVERIFY(read.pass.ok());
        QCOMPARE(read.history.games_played > 0, records > 0);
    }

    void scores_screen_load_data() { sizes(); }
    void scores_screen_load() {
        QFETCH(int, records);
        QFETCH(bool, distinct);
        // The screen reads the game folder's own score file.
        const QString own = app_->context.folder.score_file_path();
        QFile::remove(own);
        QVERIFY(QFile::copy(file_of(records, distinct).path(), own));

        // The player of a record from the middle of the file, on its level and kind, whose
        // series calls for no promotion: its pause would wait for a clock that stands still.
        shared_state& state = app_->state;
        set_start_values(state);
        score_summary expected;
        for (int i = records / 2; i <= records; ++i) {
            state.player_full_name = QString::fromLatin1(player_of(i, distinct));
            state.player_first_name = state.player_full_name;
            state.level_code = i % 9 - 1;
            state.is_time_trial_game = i % 3 == 0;
            state.last_game_score = (i * 37) % 2000;
            expected = summarize_scores(read_series(score_file(own), score_series::of(state)).tally,
                                        state);
            if (!promotion_due(expected))
                break;
        }
        QVERIFY(!promotion_due(expected));

        QString shown;
        QBENCHMARK {
            show_scores_form window(app_->context);
            window.form_load();
            shown = window.high_scores_label->text();
        }
        QCOMPARE(shown, expected.high_scores_line);
    }
};

QTEST_MAIN(bench_score_file)
#include "bench_score_file.moc"
