// The score file's messages: one message for each fault at start-up, whatever the combination of
// what making sure of the file and reading it found; each fault told once a run, whichever step
// meets it; and advice that fits the fault.
#include "core/files/score_file.h"
#include "core/frame/shared_state.h"
#include "fakes/fake_message_boxes.h"
#include "fakes/game_files.h"
#include "frame/file_messages.h"

#include <QTest>

#include <sys/stat.h>

using namespace corvanta;

// Lets the enum travel through a column of test data, from addColumn to QFETCH. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(score_file_fault)

namespace {

// Turns the fault word of a step into the enum. A word that is not in the table raises no error
// but gives the enumerator of value zero; the "-" of a read step goes that way, and its result is
// not used. A new step must therefore use a word listed here.
score_file_fault fault_named(const QString& name) {
    static const QHash<QString, score_file_fault> faults = {
        {QStringLiteral("none"), score_file_fault::none},
        {QStringLiteral("not_a_file"), score_file_fault::not_a_file},
        {QStringLiteral("dangling_link"), score_file_fault::dangling_link},
        {QStringLiteral("foreign_encoding"), score_file_fault::foreign_encoding},
        {QStringLiteral("not_writable"), score_file_fault::not_writable},
        {QStringLiteral("disk_full"), score_file_fault::disk_full},
        {QStringLiteral("file_too_large"), score_file_fault::file_too_large},
    };
    return faults.value(name);
}

} // namespace

// The tests call the report functions directly with made-up faults and reasons and read the texts
// from the fake message boxes, so no full disk or locked file is needed. Each row has its own
// folder and its own shared state. That state is passed to every report, so a row stands for one
// run of the program.
class test_file_messages : public QObject {
    Q_OBJECT

private slots:
    // The read_error column has three meanings: "-" for a read that was not tried, empty for one
    // that went well, and any other text for the error it met. first_lines holds one entry for
    // each expected message, in the order shown.
    void one_message_per_fault_data() {
        QTest::addColumn<score_file_fault>("fault");
        QTest::addColumn<QString>("read_error"); // "-" when the read was not tried
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QStringList>("first_lines");
        QTest::addColumn<QString>("advice");
        // Nothing wrong, so no box may open at all.
        QTest::newRow("sound") << score_file_fault::none << QString() << 0 << QStringList{}
                               << QString();
        QTest::newRow("read-only, read fine")
            << score_file_fault::not_writable << QString() << 0
            << QStringList{"The score file can be read but not written:"}
            << "The old scores are there and their players are listed, but new games cannot be "
               "recorded until the file may be written.";
        // Two separate faults give two messages, the one about writing first. The advice expected
        // here is that of the second.
        QTest::newRow("read-only, with damaged lines")
            << score_file_fault::not_writable << QString() << 3
            << QStringList{"The score file can be read but not written:",
                           "3 lines of the score file could not be read:"}
            << "Those lines stay untouched in the file, and the games on them are not counted.";
        // Here the failed write and the failed read have to be joined in a single message, not
        // told one after the other.
        QTest::newRow("neither readable nor writable")
            << score_file_fault::not_writable << "Permission denied" << 0
            << QStringList{"The score file can be neither read nor written:"}
            << "no scores can be kept or looked up";
        // The same read error as in the row before, but with a file that can be written: the
        // headline speaks of reading only, and the advice says that games are still recorded.
        QTest::newRow("writable but unreadable")
            << score_file_fault::none << "Permission denied" << 0
            << QStringList{"The score file could not be read:"} << "new games are recorded";
        QTest::newRow("cannot be created")
            << score_file_fault::cannot_create << "-" << 0
            << QStringList{"The score file could not be created:"} << "no scores can be kept";
        QTest::newRow("a folder in its place") << score_file_fault::not_a_file << "-" << 0
                                               << QStringList{"The score file cannot be used:"}
                                               << "Move or rename what stands in its place";
        QTest::newRow("a link to a missing file")
            << score_file_fault::dangling_link << "-" << 0
            << QStringList{"The score file cannot be used:"}
            << "nothing is made where the link points. Put back the file that the link points "
               "to, or remove the link;";
        QTest::newRow("in another encoding")
            << score_file_fault::foreign_encoding << "-" << 0
            << QStringList{"The score file is in an encoding the game does not read:"}
            << "new games cannot be recorded until it is saved as plain text";
        // One damaged line has its own wording in the singular; the row with 3 damaged lines
        // covers the plural.
        QTest::newRow("one damaged line")
            << score_file_fault::none << QString() << 1
            << QStringList{"One line of the score file could not be read:"}
            << "That line stays untouched in the file, and the game on it is not counted.";
    }
    void one_message_per_fault() {
        QFETCH(score_file_fault, fault);
        QFETCH(QString, read_error);
        QFETCH(int, skipped);
        QFETCH(QStringList, first_lines);
        QFETCH(QString, advice);
        temporary_game_folder files;
        // Nothing is written at this path. The fault and the outcome of the read are handed in
        // below, as if the steps at start-up had found them.
        const score_file file(files.folder().score_file_path());
        fake_message_boxes messages;
        shared_state state;
        const score_pass pass{skipped, read_error};
        // A null pass says that the read was not tried, which is different from a pass with an
        // empty error, a read that went well.
        report_score_file_at_start(state, messages, file,
                                   score_file_problem{fault, QStringLiteral("why")},
                                   read_error == QStringLiteral("-") ? nullptr : &pass);

        // The count comes first: a wrong count ends the test here, so the loop cannot reach past
        // the messages shown.
        QCOMPARE(messages.shown.size(), first_lines.size());
        for (qsizetype i = 0; i < first_lines.size(); ++i) {
            const QStringList lines = messages.shown.at(i).text.split('\n');
            QCOMPARE(lines.at(0), first_lines.at(i));
            // The second line of a message names the file, with the separators of the platform.
            QCOMPARE(lines.at(1), QDir::toNativeSeparators(file.path()));
            QCOMPARE(messages.shown.at(i).title, QStringLiteral("Score File"));
        }
        // No row expects more than two messages, so the first and the last are all there are. The
        // row without a fault has no advice, and this condition keeps it from asking an empty list
        // for its first message.
        if (!advice.isEmpty())
            QVERIFY2(messages.shown.first().text.contains(advice) ||
                         messages.shown.last().text.contains(advice),
                     qPrintable(messages.shown.last().text));
    }

    // Steps of one run, each "start FAULT", "save FAULT" or "read" with a reason: a fault whose
    // reason has been told is not told again; a new reason is told once.
    void each_fault_is_told_once_a_run_data() {
        // A step is exactly three words parted by single blanks, so a reason has to be one word.
        // "-" stands for no fault or no reason.
        QTest::addColumn<QStringList>("steps"); // "step fault reason"
        QTest::addColumn<QStringList>("told");  // the reason of each message shown, in order
        // Five steps and one message: the start tells of the pipe, and the saves and reads that
        // meet the same reason stay silent, although they go through other report functions.
        QTest::newRow("a pipe: at start, then at every save and scores screen")
            << QStringList{"start not_a_file pipe", "save not_a_file pipe", "read - pipe",
                           "save not_a_file pipe", "read - pipe"}
            << QStringList{"pipe"};
        QTest::newRow("in another encoding: at start, then at every save and scores screen")
            << QStringList{"start foreign_encoding utf16", "save foreign_encoding utf16",
                           "read - utf16", "save foreign_encoding utf16"}
            << QStringList{"utf16"};
        QTest::newRow("read-only: at start, then at the saves")
            << QStringList{"start not_writable denied", "save not_writable denied",
                           "save not_writable denied"}
            << QStringList{"denied"};
        // The first two steps have no fault and say nothing. The third tells "nospace" and the
        // fourth repeats it in silence; the read after it went well. The sixth brings the new
        // reason "big", which is told, and the seventh is silent again.
        QTest::newRow("the disk fills during the run, then the file reaches its limit")
            << QStringList{"start none -",           "save none -", "save disk_full nospace",
                           "save disk_full nospace", "read - -",    "save file_too_large big",
                           "save file_too_large big"}
            << QStringList{"nospace", "big"};
        // The start finds nothing wrong, so the first failed read is the one that tells, and the
        // second stays silent.
        QTest::newRow("a sound file that turns unreadable")
            << QStringList{"start none -", "read - denied", "read - denied"}
            << QStringList{"denied"};
    }
    void each_fault_is_told_once_a_run() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, told);
        temporary_game_folder files;
        const score_file file(files.folder().score_file_path());
        // The messages and the state are made once, outside the loop, because the steps belong to
        // one run. A fresh state for each step would forget what has been told.
        fake_message_boxes messages;
        shared_state state;
        for (const QString& step : steps) {
            const QStringList parts = step.split(QLatin1Char(' '));
            const QString reason = parts.at(2) == QStringLiteral("-") ? QString() : parts.at(2);
            const score_file_problem problem{fault_named(parts.at(1)), reason};
            if (parts.at(0) == QStringLiteral("start")) {
                const score_pass pass;
                // The pass is handed over only for faults that leave the records readable. For the
                // others the pointer is null, as when no read was tried.
                report_score_file_at_start(state, messages, file, problem,
                                           records_readable(problem.fault) ? &pass : nullptr);
            } else if (parts.at(0) == QStringLiteral("save")) {
                report_score_not_saved(state, messages, file, 900, problem);
            } else {
                // A read step passes on only its reason; its fault word plays no part.
                report_score_read(state, messages, file, reason);
            }
        }
        // Takes the rest of the line after "Reason: " from each message: a line "Reason: nospace"
        // gives "nospace". A message without a reason would add an empty text, so an unexpected
        // box still shows up in the comparison.
        QStringList reasons;
        for (const shown_message& message : messages.shown)
            reasons.append(message.text.section(QStringLiteral("Reason: "), 1).section('\n', 0, 0));
        QCOMPARE(reasons, told);
    }

    // The advice of a save or a read that failed fits what keeps the file from serving.
    void the_advice_fits_the_fault_data() {
        // not_said holds words that would send the player the wrong way for the fault of that row,
        // so each row checks what the advice leaves out as well as what it says.
        QTest::addColumn<QString>("step");
        QTest::addColumn<score_file_fault>("fault");
        QTest::addColumn<QString>("in_its_place"); // for a read, what stands at the file's path
        QTest::addColumn<QString>("first_line");
        QTest::addColumn<QString>("advice");
        QTest::addColumn<QString>("not_said");
        // The 900 here has to match the score that the test passes to report_score_not_saved.
        const QString saved = QStringLiteral("Your score of 900 could not be saved in the score "
                                             "file:");
        QTest::newRow("save: the disk is full")
            << "save" << score_file_fault::disk_full << QString() << saved
            << "Nothing of it is left in the file, which is as it was before the game. Make room "
               "on the disk"
            << "Check that the folder exists";
        // Free space on the disk does not raise a limit on the size of a file, so the advice for a
        // full disk must not appear here.
        QTest::newRow("save: the file reached its size limit")
            << "save" << score_file_fault::file_too_large << QString() << saved
            << "Nothing of it is left in the file, which is as it was before the game. The file "
               "has reached the largest size a file may have here"
            << "Make room";
        QTest::newRow("save: a pipe in its place")
            << "save" << score_file_fault::not_a_file << QString() << saved
            << "Move or rename what stands in its place"
            << "disk";
        QTest::newRow("save: a link to a missing file")
            << "save" << score_file_fault::dangling_link << QString() << saved
            << "Put back the file that the link points to"
            << "disk";
        QTest::newRow("save: in another encoding")
            << "save" << score_file_fault::foreign_encoding << QString() << saved
            << "save it as plain text (UTF-8)"
            << "disk";
        // A read report is given no fault, only a reason. The rows for reads therefore put
        // something at the file's path, and the report has to tell from that which advice fits;
        // the fault column is not used.
        QTest::newRow("read: a pipe in its place") << "read" << score_file_fault::none << "pipe"
                                                   << "The score file cannot be used:"
                                                   << "Move or rename what stands in its place"
                                                   << "disk";
        QTest::newRow("read: in another encoding")
            << "read" << score_file_fault::none << "utf16"
            << "The score file is in an encoding the game does not read:"
            << "save it as plain text (UTF-8)"
            << "disk";
        // Nothing stands at the path in this row, so the general message about reading is
        // expected.
        QTest::newRow("read: a file that cannot be read")
            << "read" << score_file_fault::none << QString() << "The score file could not be read:"
            << "Check that you may read the file"
            << "disk";
    }
    void the_advice_fits_the_fault() {
        QFETCH(QString, step);
        QFETCH(score_file_fault, fault);
        QFETCH(QString, in_its_place);
        QFETCH(QString, first_line);
        QFETCH(QString, advice);
        QFETCH(QString, not_said);
        temporary_game_folder files;
        const score_file file(files.folder().score_file_path());
        // The pipe is a real one, made without a writer. Opening such a pipe for reading normally
        // waits for a writer, so a report that simply opened the file could hang here. The other
        // kind of file is given with its length of 4, because its last byte is a zero, at which a
        // plain C string would end after 3.
        if (in_its_place == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(file.path()).constData(), 0600), 0);
        else if (in_its_place == QStringLiteral("utf16"))
            QVERIFY(files.write(file.file_name(), QByteArray("\xFF\xFE\"\0", 4)));
        fake_message_boxes messages;
        shared_state state;
        if (step == QStringLiteral("save"))
            report_score_not_saved(state, messages, file, 900, {fault, QStringLiteral("why")});
        else
            report_score_read(state, messages, file, QStringLiteral("why"));

        QCOMPARE(messages.shown.size(), 1);
        const QString& text = messages.shown.first().text;
        QCOMPARE(text.section('\n', 0, 0), first_line);
        QVERIFY2(text.contains(advice), qPrintable(text));
        // Only the part after the reason is searched, since that is where the advice stands; the
        // headline and the lines before the reason may contain the words.
        QVERIFY2(!text.section(QStringLiteral("Reason: why"), 1).contains(not_said),
                 qPrintable(text));
    }
};

// The message boxes are fakes and no widget is made, so a main function without a GUI application
// is enough and the test runs without a display.
QTEST_GUILESS_MAIN(test_file_messages)
#include "test_file_messages.moc"
