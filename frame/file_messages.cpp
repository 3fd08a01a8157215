#include "frame/file_messages.h"

#include "core/score_file.h"
#include "platform/message_boxes.h"

#include <QDir>

namespace corvanta {

QString file_problem_text(const QString& what_failed, const QString& file_name,
                          const QString& folder, const QString& reason, const QString& advice) {
    return QStringLiteral("%1 \"%2\" in the folder %3.\n\nReason: %4\n\n%5")
        .arg(what_failed, file_name, QDir::toNativeSeparators(folder), reason, advice);
}

void report_score_file_problem(message_box_service& messages, const score_file& file,
                               const QString& what_failed, const QString& reason) {
    messages.show(
        file_problem_text(QStringLiteral("The score file could not be %1:").arg(what_failed),
                          file.file_name(), file.folder(), reason,
                          QStringLiteral("The game goes on, but scores cannot be kept or looked "
                                         "up. Check that the folder exists, that you may write to "
                                         "it and that the disk is not full, then start the game "
                                         "again.")),
        ok_exclamation, QStringLiteral("Score File"));
}

void report_score_pass(message_box_service& messages, const score_file& file,
                       const score_pass& pass) {
    if (!pass.ok())
        report_score_file_problem(messages, file, QStringLiteral("read"), pass.error);
}

score_file_read read_score_file(message_box_service& messages, const score_file& file) {
    score_file_read contents = file.read();
    report_score_pass(messages, file, score_pass{contents.skipped_lines, contents.error});
    return contents;
}

} // namespace corvanta
