/*
 * Turns score file faults into message boxes at three moments: at start-up, after a read of the
 * records, and when a game could not be saved. Each report picks its words and advice by the
 * fault, adds the reason it was given and hands them to show_score_file_message(), which lays them
 * out with file_problem_text(). The reports share the list score_file_faults_told in shared_state:
 * start-up enters its faults' reasons without asking, while the two later reports stay silent when
 * theirs is already listed. The start-up report therefore has to run first if its messages are to
 * keep later ones quiet.
 */
#include "frame/file_messages.h"

#include "core/files/score_file.h"
#include "core/frame/shared_state.h"
#include "platform/message_boxes.h"

#include <QDir>

namespace corvanta {

namespace {

const QString score_file_title = QStringLiteral("Score File");

void show_score_file_message(message_box_service& messages, const score_file& file,
                             const QString& what_failed, const QString& reason,
                             const QString& advice) {
    messages.show(file_problem_text(what_failed, file.file_name(), file.folder(), reason, advice),
                  ok_exclamation, score_file_title);
}

// Whether a fault of this reason is still to be told this run; it counts as told from now on.
bool not_yet_told(shared_state& state, const QString& reason) {
    // The key is the exact text of the reason, not the fault: disk_full met twice with the same
    // words is told once, but two reasons for one fault are told separately. Asking also marks the
    // reason as told, so a caller must not ask and then drop a message the player has yet to see.
    if (state.score_file_faults_told.contains(reason))
        return false;
    state.score_file_faults_told.append(reason);
    return true;
}

// What to do about the fault, whichever step met it.
QString remedy(score_file_fault fault) {
    // Without a default label, a compiler that checks switches over enumerations can point out a
    // new fault that has no advice here.
    switch (fault) {
    case score_file_fault::not_a_file:
        return QStringLiteral("Move or rename what stands in its place; the next time the game "
                              "starts it makes a new, empty score file.");
    case score_file_fault::dangling_link:
        return QStringLiteral("Put back the file that the link points to, or remove the link; "
                              "the next time the game starts it then makes a new, empty score "
                              "file in the game folder.");
    case score_file_fault::foreign_encoding:
        return QStringLiteral("The game adds nothing to it until it is saved as plain text, so "
                              "that it never mixes two encodings: open it in a text editor, save "
                              "it as plain text (UTF-8), then start the game again.");
    case score_file_fault::disk_full:
        return QStringLiteral("Make room on the disk: the next game is saved as usual once there "
                              "is room.");
    case score_file_fault::file_too_large:
        return QStringLiteral("The file has reached the largest size a file may have here: lift "
                              "the limit set on the size of files, or keep the game folder on a "
                              "disk that allows larger files.");
    case score_file_fault::write_failed:
        return QStringLiteral("Check that the disk works and has room, then start the game "
                              "again.");
    case score_file_fault::unstorable_record:
        return QStringLiteral("Sign in with a name that can be stored to have your games saved.");
    case score_file_fault::not_readable:
        return QStringLiteral("Check that you may read the file, then start the game again.");
    case score_file_fault::cannot_create:
    case score_file_fault::not_writable:
    case score_file_fault::none:
        break;
    }
    return QStringLiteral("Check that the folder exists and that you may write to it and to the "
                          "file, then start the game again.");
}

// The words for a read that failed, by what keeps the file from being read.
QString read_failure_words(score_file_fault fault) {
    switch (fault) {
    case score_file_fault::not_a_file:
    case score_file_fault::dangling_link:
        return QStringLiteral("The score file cannot be used:");
    case score_file_fault::foreign_encoding:
        return QStringLiteral("The score file is in an encoding the game does not read:");
    // Faults that concern writing land here too: the read has failed, so the sentence speaks of
    // reading even when examine() finds the file not_writable.
    default:
        return QStringLiteral("The score file could not be read:");
    }
}

// A write that went partly in has been taken back.
bool taken_back(score_file_fault fault) {
    return fault == score_file_fault::disk_full || fault == score_file_fault::file_too_large ||
           fault == score_file_fault::write_failed;
}

} // namespace

// All five pieces go in through one arg() call, which replaces the markers in a single pass. With
// chained calls, a path or reason that itself contains "%4" would be taken for a marker and filled
// in.
QString file_problem_text(const QString& what_failed, const QString& file_name,
                          const QString& folder, const QString& reason, const QString& advice) {
    // Callers may pass the sentence with or without its colon: "The score file could not be read:"
    // gets no second one, and the same words without it gain one.
    const QString colon = what_failed.endsWith(QLatin1Char(':')) ? QString() : QStringLiteral(":");
    // The path stands alone so that a long one is never broken inside the sentence.
    return QStringLiteral("%1%2\n%3\n\nReason: %4\n\n%5")
        .arg(what_failed, colon, QDir::toNativeSeparators(QDir(folder).filePath(file_name)), reason,
             advice);
}

void report_score_read(shared_state& state, message_box_service& messages, const score_file& file,
                       const QString& error) {
    // The empty check comes first, so that a read without an error enters nothing in the list of
    // told reasons.
    if (error.isEmpty() || !not_yet_told(state, error))
        return;
    // What stands there now says which advice fits; the reason stays the one the read met.
    score_file_fault fault = file.examine().fault;
    // The file can be in order again by the time it is examined. The read still failed, so the
    // fault becomes not_readable and the advice is to check the right to read, not the folder and
    // write advice that remedy() gives for none.
    if (fault == score_file_fault::none)
        fault = score_file_fault::not_readable;
    show_score_file_message(messages, file, read_failure_words(fault), error,
                            QStringLiteral("The game goes on, but the games already in it cannot "
                                           "be looked up. ") +
                                remedy(fault));
}

void report_score_not_saved(shared_state& state, message_box_service& messages,
                            const score_file& file, int game_score,
                            const score_file_problem& problem) {
    // A save that went well returns before the list is touched; a reason already told, at start-up
    // or by an earlier game, ends here without a box.
    if (problem.ok() || !not_yet_told(state, problem.reason))
        return;
    QString advice = QStringLiteral("The scores screen still shows this game, but it will not be "
                                    "among your saved games. ");
    // For disk_full the advice thus has three parts: the game is not among the saved ones, the
    // file is as it was before, and room must be made on the disk. For not_writable the middle
    // part is left out.
    if (taken_back(problem.fault))
        advice += QStringLiteral("Nothing of it is left in the file, which is as it was before "
                                 "the game. ");
    show_score_file_message(
        messages, file,
        QStringLiteral("Your score of %1 could not be saved in the score file:").arg(game_score),
        problem.reason, advice + remedy(problem.fault));
}

void report_score_file_at_start(shared_state& state, message_box_service& messages,
                                const score_file& file, const score_file_problem& check,
                                const score_pass* pass) {
    // True only when there was a pass and it met no error; the cases below that go on to the
    // skipped lines depend on it.
    const bool read = pass != nullptr && pass->ok();
    const auto tell = [&](const QString& what_failed, const QString& reason,
                          const QString& advice) {
        // The answer is ignored, so start-up shows its message in any case. The call is made for
        // its mark, which keeps a later read or save with the same reason silent.
        not_yet_told(state, reason);
        show_score_file_message(messages, file, what_failed, reason, advice);
    };
    const QString unusable =
        QStringLiteral("The game goes on, but no scores can be kept or looked up. ");
    switch (check.fault) {
    case score_file_fault::not_a_file:
        tell(QStringLiteral("The score file cannot be used:"), check.reason,
             unusable + remedy(check.fault));
        return;
    case score_file_fault::dangling_link:
        tell(QStringLiteral("The score file cannot be used:"), check.reason,
             QStringLiteral("The game goes on, but no scores can be kept or looked up, and "
                            "nothing is made where the link points. ") +
                 remedy(check.fault));
        return;
    case score_file_fault::foreign_encoding:
        tell(read_failure_words(check.fault), check.reason,
             QStringLiteral("The game goes on, but the players and scores in it cannot be looked "
                            "up, and new games cannot be recorded until it is saved as plain "
                            "text: the game adds nothing to it meanwhile, so that it never mixes "
                            "two encodings. Open it in a text editor, save it as plain text "
                            "(UTF-8), then start the game again."));
        return;
    case score_file_fault::cannot_create:
        tell(QStringLiteral("The score file could not be created:"), check.reason,
             QStringLiteral("The game goes on, but no scores can be kept. Check that the folder "
                            "exists and that you may write to it, then start the game again."));
        return;
    case score_file_fault::not_writable:
        if (!read) {
            // Two reasons can be at work here but the box names one, the read's error if there was
            // a pass. The write reason is marked as well, so that a later save failing for it does
            // not open a second box.
            not_yet_told(state, check.reason);
            tell(QStringLiteral("The score file can be neither read nor written:"),
                 pass != nullptr ? pass->error : check.reason,
                 unusable + QStringLiteral("Check that you may read and write the file, then "
                                           "start the game again."));
            return;
        }
        tell(QStringLiteral("The score file can be read but not written:"), check.reason,
             QStringLiteral("The old scores are there and their players are listed, but new "
                            "games cannot be recorded until the file may be written. Make it "
                            "writable, then start the game again."));
        // The file was read, so its skipped lines are still counted below: a file that cannot be
        // written and has 3 bad lines gives two boxes.
        break;
    case score_file_fault::none:
        if (!read) {
            tell(QStringLiteral("The score file could not be read:"),
                 pass != nullptr ? pass->error : QString(),
                 QStringLiteral("The game goes on and new games are recorded, but the players "
                                "and scores already in it cannot be looked up. Check that you "
                                "may read the file, then start the game again."));
            return;
        }
        break;
    default:
        // Making sure of the file writes nothing, so no write of it can fail.
        tell(QStringLiteral("The score file cannot be used:"), check.reason,
             unusable + remedy(check.fault));
        return;
    }
    // pass is not null here: both cases that leave the switch by break have returned already when
    // read was false.
    if (pass->skipped_lines > 0) {
        const bool one = pass->skipped_lines == 1;
        // Shown directly and not through tell(), so no reason is marked as told. One skipped line
        // reads "It is not the record of a game ... or is longer than"; three read "They are not
        // records of a game ... or are longer than". The first arg() call fills %1 to %3 and
        // leaves %4 for the limit.
        show_score_file_message(
            messages, file,
            one ? QStringLiteral("One line of the score file could not be read:")
                : QStringLiteral("%1 lines of the score file could not be read:")
                      .arg(pass->skipped_lines),
            QStringLiteral("%1 not %2 game in the form the game writes, or %3 longer than %4 "
                           "characters.")
                .arg(one ? QStringLiteral("It is") : QStringLiteral("They are"),
                     one ? QStringLiteral("the record of a") : QStringLiteral("records of a"),
                     one ? QStringLiteral("is") : QStringLiteral("are"))
                .arg(score_line_limit),
            QStringLiteral("The game goes on with the other records. %1 untouched in the file, "
                           "and the %2 not counted.")
                .arg(one ? QStringLiteral("That line stays") : QStringLiteral("Those lines stay"),
                     one ? QStringLiteral("game on it is") : QStringLiteral("games on them are")));
    }
}

} // namespace corvanta
