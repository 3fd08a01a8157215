#include "frame/file_messages.h"

#include "core/files/score_file.h"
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

} // namespace

QString file_problem_text(const QString& what_failed, const QString& file_name,
                          const QString& folder, const QString& reason, const QString& advice) {
    const QString colon = what_failed.endsWith(QLatin1Char(':')) ? QString() : QStringLiteral(":");
    // The path stands alone so that a long one is never broken inside the sentence.
    return QStringLiteral("%1%2\n%3\n\nReason: %4\n\n%5")
        .arg(what_failed, colon, QDir::toNativeSeparators(QDir(folder).filePath(file_name)), reason,
             advice);
}

void report_score_file_problem(message_box_service& messages, const score_file& file,
                               const QString& what_failed, const QString& reason) {
    show_score_file_message(
        messages, file, QStringLiteral("The score file could not be %1:").arg(what_failed), reason,
        QStringLiteral("The game goes on, but scores cannot be kept or looked up. Check that the "
                       "folder exists, that you may write to it and that the disk is not full, "
                       "then start the game again."));
}

void report_score_pass(message_box_service& messages, const score_file& file,
                       const score_pass& pass) {
    if (!pass.ok())
        report_score_file_problem(messages, file, QStringLiteral("read"), pass.error);
}

void report_score_file_at_start(message_box_service& messages, const score_file& file,
                                const score_file_check& check, const score_pass* pass) {
    const bool read = pass != nullptr && pass->ok();
    switch (check.fault) {
    case score_file_fault::not_a_file:
        show_score_file_message(
            messages, file, QStringLiteral("The score file cannot be used:"), check.reason,
            QStringLiteral("The game goes on, but no scores can be kept or looked up. Move or "
                           "rename what stands in its place; the next time the game starts it "
                           "makes a new, empty score file."));
        return;
    case score_file_fault::cannot_create:
        show_score_file_message(
            messages, file, QStringLiteral("The score file could not be created:"), check.reason,
            QStringLiteral("The game goes on, but no scores can be kept. Check that the folder "
                           "exists and that you may write to it, then start the game again."));
        return;
    case score_file_fault::not_writable:
        if (read) {
            show_score_file_message(
                messages, file, QStringLiteral("The score file can be read but not written:"),
                check.reason,
                QStringLiteral("The old scores are there and their players are listed, but new "
                               "games cannot be recorded until the file may be written. Make it "
                               "writable, then start the game again."));
        } else {
            show_score_file_message(
                messages, file, QStringLiteral("The score file can be neither read nor written:"),
                pass != nullptr ? pass->error : check.reason,
                QStringLiteral("The game goes on, but no scores can be kept or looked up. Check "
                               "that you may read and write the file, then start the game "
                               "again."));
            return;
        }
        break;
    case score_file_fault::none:
        if (!read) {
            show_score_file_message(
                messages, file, QStringLiteral("The score file could not be read:"),
                pass != nullptr ? pass->error : QString(),
                QStringLiteral("The game goes on and new games are recorded, but the players and "
                               "scores already in it cannot be looked up. Check that you may "
                               "read the file, then start the game again."));
            return;
        }
        break;
    }
    if (pass->skipped_lines > 0) {
        const bool one = pass->skipped_lines == 1;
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
