/*
 * Builds full paths on a folder made absolute at construction, so a later change of working
 * directory does not move them.
 */
#include "core/files/game_folder.h"

#include "core/files/problem_bank.h"
#include "core/files/score_file.h"

#include <QDir>

namespace corvanta {

game_folder::game_folder(const QString& path) : path_(QDir(path).absolutePath()) {}

QString game_folder::file_path(const QString& file_name) const {
    // QDir gives an absolute file_name back as it is.
    return QDir(path_).filePath(file_name);
}

QString game_folder::score_file_path() const {
    return file_path(QString::fromLatin1(score_file::default_name));
}

QString game_folder::problem_bank_path() const {
    return file_path(QString::fromLatin1(problem_bank::default_name));
}

} // namespace corvanta
