#include "frame/file_messages.h"

#include <QDir>

namespace corvanta {

QString file_problem_text(const QString& what_failed, const QString& file_name,
                          const QString& folder, const QString& reason, const QString& advice) {
    return QStringLiteral("%1 \"%2\" in the folder %3.\n\nReason: %4\n\n%5")
        .arg(what_failed, file_name, QDir::toNativeSeparators(folder), reason, advice);
}

QString score_file_advice() {
    return QStringLiteral(
        "The game goes on, but scores cannot be kept or looked up. Check that the folder exists, "
        "that you may write to it and that the disk is not full, then start the game again.");
}

} // namespace corvanta
